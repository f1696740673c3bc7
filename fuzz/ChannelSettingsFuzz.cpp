/*
 * Reads any XML as channel settings into a small map, writes them, reads them into a second map,
 * and aborts if the settings of channel 1 differ.
 */
#include "Application/Definitions/LogMap.h"
#include "Application/Logging/ChannelSettings.h"
#include "Common/Xml.h"

#include <cstdlib>

namespace {

// Built anew for each use, so that neither an earlier input nor the first map can leave settings
// in the second.
eLogMap smallMap()
{
    eLogMap map;
    constexpr std::string_view kDefinition = R"(<log><frameData><variables>
        <symbol guid="0" name="frameStamp" userName="Stamp" storage="ubyte" type="value"/>
        <symbol guid="1" name="RPM" userName="RPM" storage="word" type="value"/>
        </variables></frameData></log>)";
    wxXmlDocument document;
    // Aborts when the built-in definition does not load as two channels, since the comparison
    // would then have no channel 1 to rely on.
    if (!loadXml(document, {reinterpret_cast<const std::uint8_t*>(kDefinition.data()), kDefinition.size()}) ||
        !map.read(*document.GetRoot()) || map.channelCount() != 2)
        std::abort();
    return map;
}

} // namespace

/// Whatever settings a file yields are written so that they read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    if (!loadXml(document, {data, size}))
        return 0;
    eLogMap first = smallMap();
    readChannelSettings(document.GetRoot(), first);

    wxXmlDocument written;
    writeChannelSettings(first, written);
    eLogMap second = smallMap();
    readChannelSettings(written.GetRoot(), second);
    if (eChannelSettings::of(first.getEntry(1)) != eChannelSettings::of(second.getEntry(1)))
        std::abort();
    return 0;
}
