/*
 * Reads the input as a log map and runs each channel's conversions on a made-up frame, then builds
 * the picker choices. Nothing is compared.
 */
#include "Application/Definitions/ChannelChoices.h"
#include "Application/Definitions/LogMap.h"
#include "Common/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    eLogMap map;
    if (!loadXml(document, {data, size}) || !map.read(*document.GetRoot()))
        return 0;

    eLogFrame frame;
    // Every payload bit is set, so unsigned fields show their largest raw value.
    frame.payload.fill(0xFF);
    for (const eLogMapEntry& channel : map.channels) {
        const int raw = channel.getValue(frame, channel.elementCount);
        channel.formatValue(raw);
        channel.getListLabel(raw);
        channel.getTickStep();
        channel.setFloatValue(frame, channel.getDisplayValue(frame));
    }
    channelPickerChoices(map, true);
    return 0;
}
