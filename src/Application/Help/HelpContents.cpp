/*
 * Builds the tables of contents of the general help and of the project tree, both as nested
 * entries made by recursion. The general one joins two documents by item id: one gives order and
 * nesting, the other names and "edited" values. The tree's comes from a flat index whose entries
 * point to their parents.
 */
#include "Application/Help/HelpContents.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Help/HelpManager.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <wx/filefn.h>

#include <algorithm>

namespace {

eHelpContents readEntries(const wxXmlNode* parent, const wxXmlDocument& generalScope)
{
    eHelpContents entries;
    for (const wxXmlNode* entry : xmlChildren(parent, "entry")) {
        const wxString id = getXmlAttribute(entry, "id");
        const wxXmlNode* item = findHelpItem(generalScope, id);
        // An item without a name is listed under its id.
        entries.push_back({eHelpTopic::inScope(kGeneralScopeName, id), getXmlAttribute(item, "name", id),
                           getXmlAttributeInt(item, "edited", 0), readEntries(entry, generalScope)});
    }
    return entries;
}

wxString translatedOrEnglishPath(const wxString& scopeFile)
{
    const wxString path = g_helpManager.scopePath(scopeFile);
    // The English path is returned untested; if that file is missing too, loading it fails and the
    // caller gets the reason.
    return wxFileExists(path) ? path : g_helpManager.englishScopePath(scopeFile);
}

eHelpContents entriesBelow(const eTreeIndex& index, int parent)
{
    eHelpContents entries;
    // Starts just after the parent, so the index must hold children behind their parents. The scan
    // runs to the end, because entries of deeper levels may lie between two siblings.
    for (int at = parent + 1; at < std::ssize(index); ++at) {
        const eTreeIndexEntry& entry = index[at];
        if (entry.parent != parent)
            continue;
        const eHelpTopic topic{entry.help.scopeFile, entry.help.name};
        // Only leaves are checked for a page already listed. A branch is added even if it repeats
        // one, as its children would be lost otherwise.
        if (entry.isBranch())
            entries.push_back({topic, entry.label, 0, entriesBelow(index, at)});
        else if (std::ranges::find(entries, topic, &eHelpContentsEntry::topic) == entries.end())
            entries.push_back({topic, entry.label});
    }
    return entries;
}

} // namespace

eStatus readGeneralHelpContents(eHelpContents& contents)
{
    wxXmlDocument toc;
    if (eStatus loaded = loadXmlFile(toc, translatedOrEnglishPath("\\TOC.xml")); !loaded)
        return loaded;
    wxXmlDocument generalScope;
    // The language is chosen for each file on its own, so a translated order can go with English
    // pages.
    const wxString path = translatedOrEnglishPath(eHelpTopic::inScope(kGeneralScopeName, {}).scopeFile);
    if (eStatus loaded = loadXmlFile(generalScope, path); !loaded)
        return loaded;
    return readGeneralHelpContents(contents, toc, generalScope);
}

eStatus readGeneralHelpContents(eHelpContents& contents, const wxXmlDocument& toc, const wxXmlDocument& generalScope)
{
    // Tested before the assignment, so a failure leaves the caller's contents as they were.
    if (!getItemsNode(generalScope))
        return eStatus::failure(getText(eText::HelpContentsInvalid));
    contents = readEntries(toc.GetRoot(), generalScope);
    return {};
}

eHelpContents projectTreeHelpContents()
{
    return entriesBelow(buildTreeIndex(g_configTree, g_logMap), kNoEntry);
}
