/*
 * Gives the help author a writable copy of the help and runs the passes that bring scope files in
 * step with the project tree. A pass sends one file after another through a helper that loads or
 * creates the document, lets a callback edit its items and saves it if its bytes have changed. The
 * paths come from the help manager, so a pass writes to the folder that is set there at the time.
 */
#include "Application/Help/HelpAuthoring.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Help/HelpDefaultEntries.h"
#include "Application/Help/HelpManager.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "Platform/Paths.h"
#include "Platform/Preferences.h"
#include "Platform/UserFolders.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

/// The target appears only once it is whole, so an interrupted copy is made again.
eStatus copyFolder(const wxString& source, const wxString& target)
{
    // The files gather under a temporary name, and the final rename makes them the target. Files
    // left by an interrupted run are replaced by the next one.
    const wxString unfinished = target + ".new";
    wxArrayString files;
    wxDir::GetAllFiles(source, &files);
    for (const wxString& file : files) {
        // Keeps the path below the source: with source "a/en", the file "a/en/img/x.png" goes to
        // "img/x.png" in the unfinished folder.
        const wxString copy = unfinished + file.Mid(source.length());
        std::vector<std::uint8_t> bytes;
        eStatus status = readFile(file, bytes);
        if (status)
            status = createFolder(wxPathOnly(copy));
        if (status)
            status = safeReplace(copy, bytes);
        if (!status)
            return status;
    }
    // The returned status reports a failed rename, so the toolkit's own message is held back.
    const wxLogNull quiet;
    return wxRenameFile(unfinished, target, false) ? eStatus()
                                                   : eStatus::failure(formatText(eText::HelpFileNotCreated, target));
}

eStatus copyShippedHelp(const wxString& root)
{
    for (const eHelpLanguage& language : eHelpManager::languages()) {
        const wxString source = dataPath("Resources/Help") + '/' + language.folder;
        // English is recognised by its place, not its name: it has to stay the first of the
        // languages.
        const bool isEnglish = &language == eHelpManager::languages().data();
        const wxString target = root + '/' + (isEnglish ? kAuthoringEnglishFolder : language.folder);
        // Skipping a target that exists keeps what the author has changed there, and lets a run
        // after a failure go on with the languages still to be copied.
        if (!wxDirExists(source) || wxDirExists(target))
            continue;
        if (eStatus copied = copyFolder(source, target); !copied)
            return copied;
    }
    return {};
}

class eHelpPass {
public:
    void updateScope(const wxString& path, const std::function<void(wxXmlNode& items)>& update)
    {
        wxXmlDocument scope;
        if (!wxFileExists(path)) {
            createXmlRoot(scope, "content", {{"version", "4"}});
        } else if (const eStatus loaded = loadXmlFile(scope, path); !loaded) {
            m_failures << loaded.reason() << '\n';
            return;
        }

        // Taken before a missing "items" element is added, so that addition alone already counts
        // as a change and a new file gets written even if the callback adds nothing.
        const std::vector<std::uint8_t> before = xmlToBytes(scope);
        wxXmlNode* items = getItemsNode(scope);
        update(items ? *items : *addXmlChild(scope.GetRoot(), "items"));
        if (xmlToBytes(scope) == before)
            return;
        eStatus saved = createFolder(wxPathOnly(path));
        if (saved)
            saved = saveXmlFile(scope, path);
        if (!saved)
            m_failures << saved.reason() << '\n';
    }

    // Each reason was stored with a line break after it; the last one is cut off here.
    eStatus result() const { return m_failures.empty() ? eStatus() : eStatus::failure(m_failures.BeforeLast('\n')); }

private:
    wxString m_failures;
};

} // namespace

eStatus startHelpAuthoring()
{
    wxString root = readPreference(preferences::kHelpAuthoringFolder).value_or(wxString());
    if (root.empty()) {
        root = documentsFolder() + "/QYX help";
        eStatus status = copyShippedHelp(root);
        // The folder is remembered only after the copy has succeeded. Stored earlier, it would
        // make the next start skip the copying and work with incomplete help.
        if (status)
            status = writePreference(preferences::kHelpAuthoringFolder, root);
        if (!status)
            return status;
    }
    g_helpManager.beginAuthoring(root);
    return {};
}

eStatus updateHelp()
{
    eHelpPass pass;
    for (const auto& item : g_configTree.items) {
        pass.updateScope(g_helpManager.scopePath(item->helpScope),
                         [&](wxXmlNode& items) { addDefaultEntries(items, *item, eHelpPassKind::Update); });
    }
    // These entries come from the log map and not from the tree's items, so they go into a scope
    // of their own. Ones that exist are left as they are.
    pass.updateScope(g_helpManager.scopePath(eHelpTopic::inScope(kMiscScopeName, {}).scopeFile), [](wxXmlNode& items) {
        for (const eTreeHelpRef& help : listTreeHelpItems(g_logMap))
            addMissingItem(items, help);
    });
    return pass.result();
}

eStatus upgradeHelp()
{
    eHelpPass pass;
    for (const auto& item : g_configTree.items) {
        // Scope names start with a backslash, which is dropped here: "\DBW.xml" becomes "DBW.xml"
        // in the folder.
        pass.updateScope(g_helpManager.languageFolder() + "/UpdatedHelp/" + item->helpScope.AfterLast('\\'),
                         [&](wxXmlNode& items) { addDefaultEntries(items, *item, eHelpPassKind::Upgrade); });
    }
    return pass.result();
}
