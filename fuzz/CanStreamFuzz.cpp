#include "Application/UserLogic/CanStreamFiles.h"
#include "Common/Xml.h"
#include "support/TestModel.h"

#include <cstdlib>

/// The input is a stream file. Whatever is taken from it must stay well-formed when it is edited.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static eMemoryMap map;
    if (map.tables.empty())
        defineModel(map, "", "<symbol name='userCANStream' storage='ubyte' width='320' min='0' max='255'/>");
    map.resetToDefaults();
    wxXmlDocument document;
    bool wasConverted = false;
    if (!loadXml(document, {data, size}) || !loadCanStream(map, document, wasConverted))
        return 0;

    eUserCanStream stream(userCanBlock(map));
    stream.addMessage({});
    for (int index = 0; index < stream.messageCount(); ++index)
        stream.insertChannel(index, {});
    stream.removeMessage(0);
    if (!stream.isWellFormed())
        std::abort();
    return 0;
}
