#include "Application/Help/HelpContents.h"
#include "Application/Help/HelpItemText.h"
#include "Common/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    if (!loadXml(document, {data, size}))
        return 0;
    for (const wxXmlNode* item : xmlChildren(getItemsNode(document))) {
        assembleItemText(item, {.expandIntoBody = true});
        assembleItemText(item, {.keepDeviceMarkers = true});
    }
    eHelpContents contents;
    static_cast<void>(readGeneralHelpContents(contents, document, document));
    return 0;
}
