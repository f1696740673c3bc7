/*
 * Takes the input as a help scope, assembles each of its items in two modes and reads the general
 * contents from it. The same bytes then become a scope file on disk, whose first item is read,
 * saved, changed and saved again through the draft functions.
 */
#include "Application/Help/HelpContents.h"
#include "Application/Help/HelpDraft.h"
#include "Application/Help/HelpItemText.h"
#include "Application/Help/HelpManager.h"
#include "Common/Xml.h"
#include "Platform/Files.h"

#include <wx/utils.h>

namespace {

/// The editor writes what it read back into the same file, so its own changes to a scope are fuzzed as well.
void editInPlace(std::span<const std::uint8_t> bytes, const wxXmlDocument& document)
{
    // Runs once per process; later inputs overwrite the same file in the folder made here.
    static const bool isAuthoring = [] {
        g_helpManager.beginAuthoring(wxGetHomeDir() + "/help");
        return static_cast<bool>(createFolder(g_helpManager.languageFolder()));
    }();
    const wxString scopeFile = "\\Fuzzed.xml";
    if (!isAuthoring || !safeReplace(g_helpManager.scopePath(scopeFile), bytes))
        return;
    if (const wxXmlNode* item = findXmlChild(getItemsNode(document), "item")) {
        const eHelpTopic topic{scopeFile, getXmlAttribute(item, "id")};
        eHelpDraft draft = readHelpDraft(topic);
        static_cast<void>(saveHelpDraft(topic, draft));
        // The first save writes back what was read. This one puts a device block in front of the
        // body, so that the text really changes.
        draft.body = "\n{{fernlow:a\n}}\n" + draft.body;
        static_cast<void>(saveHelpDraft(topic, draft));
        static_cast<void>(readHelpDraft(topic));
    }
}

} // namespace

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
    editInPlace({data, size}, document);
    return 0;
}
