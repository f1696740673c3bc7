/*
 * Finds help that no known project tree shows any more, and removes the findings that the caller
 * passes back. Each file in the language folder is matched to a top item of the loaded tree: with
 * a match its entries are checked one by one, without one the file is kept or reported as a whole.
 * A finding carries only names, so removal opens the file again and copes with an entry that has
 * gone in the meantime.
 */
#include "Application/Help/HelpDeadItems.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Help/HelpGenerators.h"
#include "Application/Help/HelpManager.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>

namespace {

constexpr const char* kSpecialScopes[] = {kMiscScopeName, kGeneralScopeName, "TOC", "meta"};

/// "DBW" for "\DBW.xml" and for "\fernlow_DBW.xml".
wxString topItemIdOf(const wxString& scopeFile)
{
    const wxString name = eHelpTopic{scopeFile, {}}.scopeName();
    wxString rest;
    return name.StartsWith(wxString(kFernlowDevice) + '_', &rest) ? rest : name;
}

/// The trees of the loaded and of every other shipped firmware version: help stays while one of them shows it.
class eKnownTrees {
public:
    // Reads the other versions' definitions from disk, so one instance should serve a whole
    // search.
    eKnownTrees()
    {
        for (const int version : shippedVersions()) {
            wxXmlDocument project;
            // The loaded version is left out because g_configTree stands for it in the tests
            // below.
            if (version == loadedDefinitionVersion() || !loadXmlFile(project, projectDefinitionPath(version)))
                continue;
            // Only the help paths are wanted, which need no model.
            eMemoryMap scratch;
            static_cast<void>(m_others.emplace_back().read(*project.GetRoot(), scratch));
        }
    }

    bool isKept(const wxString& scopeFile) const
    {
        const wxString id = topItemIdOf(scopeFile);
        // File names are compared without regard to case, unlike the item ids in hasNode().
        const auto isSame = [&](const wxString& other) { return id.IsSameAs(other, false); };
        const auto hasItem = [&](const eConfigTreeStructure& tree) {
            // Paths that a tree lists as left out count as well, so their files are not reported
            // although the tree has no such item.
            return std::ranges::any_of(tree.leftOutHelpPaths, isSame) ||
                   std::ranges::any_of(tree.items, [&](const auto& item) { return isSame(item->helpPath); });
        };
        return std::ranges::any_of(kSpecialScopes, isSame) || hasItem(g_configTree) ||
               std::ranges::any_of(m_others, hasItem);
    }

    bool hasNode(const eTreeNode& topItem, const wxString& id) const
    {
        // The top item's own entry is tested apart from the nodes below it. In the other versions
        // only the item with the same help path is searched, so an equal id elsewhere does not
        // keep an entry.
        if (id == topItem.helpPath || eConfigTreeStructure::findNodeInGroup(topItem, id, true))
            return true;
        return std::ranges::any_of(m_others, [&](const eConfigTreeStructure& tree) {
            return std::ranges::any_of(tree.items, [&](const auto& other) {
                return other->helpPath == topItem.helpPath && eConfigTreeStructure::findNodeInGroup(*other, id, true);
            });
        });
    }

private:
    std::vector<eConfigTreeStructure> m_others;
};

void findInScope(const wxString& scopeFile, const eKnownTrees& known, std::vector<eDeadHelpItem>& dead,
                 wxString& unreadable)
{
    wxXmlDocument scope;
    // A file that cannot be loaded adds its reason and no finding, so it is not offered for
    // removal.
    if (const eStatus loaded = loadXmlFile(scope, g_helpManager.scopePath(scopeFile)); !loaded) {
        unreadable << (unreadable.empty() ? "" : "\n") << loaded.reason();
        return;
    }

    const auto owner = std::ranges::find_if(
        g_configTree.items, [&](const auto& item) { return item->helpScope.IsSameAs(scopeFile, false); });
    if (owner == g_configTree.items.end()) {
        const wxString id = topItemIdOf(scopeFile);
        // The "edited" flag can stay unset here, since a whole file needs a decision in any case.
        if (!known.isKept(scopeFile))
            dead.push_back({{scopeFile, id}, getXmlAttribute(findHelpItem(scope, id), "name"), true});
        return;
    }

    const eTreeNode& topItem = **owner;
    for (const wxXmlNode* item : xmlChildren(getItemsNode(scope))) {
        const wxString id = getXmlAttribute(item, "id");
        // A value other than "0" counts as edited; a missing one counts as "0".
        if (!known.hasNode(topItem, id))
            dead.push_back({{scopeFile, id}, topItem.name, false, getXmlAttribute(item, "edited", "0") != "0"});
    }
}

eStatus removeDeadItem(const eDeadHelpItem& dead)
{
    const wxString path = g_helpManager.scopePath(dead.topic.scopeFile);
    if (dead.isWholeFile) {
        const wxLogNull quiet;
        // A file that is already gone is a success, as is a missing entry below, so the same
        // finding can be removed twice.
        return !wxFileExists(path) || wxRemoveFile(path)
                   ? eStatus()
                   : eStatus::failure(formatText(eText::HelpFileNotDeleted, path));
    }
    wxXmlDocument scope;
    if (eStatus loaded = loadXmlFile(scope, path); !loaded)
        return loaded;
    wxXmlNode* item = findHelpItem(scope, dead.topic.item);
    if (!item)
        return {};
    removeNode(item);
    return saveXmlFile(scope, path);
}

} // namespace

wxString eDeadHelpItem::label() const
{
    return isWholeFile ? topic.scopeFile.AfterLast('\\').Upper() : scopeLabel + ' ' + topic.item;
}

std::vector<eDeadHelpItem> findDeadItems(eStatus* unreadable)
{
    wxArrayString paths;
    // Without wxDIR_DIRS the search does not enter subfolders. The scope names made below depend
    // on that, as they keep only the last part of each path.
    if (const wxString folder = g_helpManager.languageFolder(); wxDirExists(folder))
        wxDir::GetAllFiles(folder, &paths, "*.xml", wxDIR_FILES | wxDIR_HIDDEN);
    // Gives the findings and the failures an order that does not depend on the file system.
    paths.Sort();

    const eKnownTrees known;
    std::vector<eDeadHelpItem> dead;
    wxString failures;
    for (const wxString& path : paths)
        findInScope('\\' + path.AfterLast('/'), known, dead, failures);
    if (unreadable)
        *unreadable = failures.empty() ? eStatus() : eStatus::failure(failures);
    return dead;
}

eStatus removeDeadItems(std::span<const eDeadHelpItem> items)
{
    // Every item loads and saves its file anew, so several from one file build on each other's
    // result. What was removed before a failure stays removed.
    for (const eDeadHelpItem& item : items) {
        if (eStatus removed = removeDeadItem(item); !removed)
            return removed;
    }
    return {};
}
