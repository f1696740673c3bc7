#include "Application/Help/HelpDeadItems.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Help/HelpGenerators.h"
#include "Application/Help/HelpManager.h"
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

bool isKept(const wxString& scopeFile)
{
    const wxString id = topItemIdOf(scopeFile);
    const auto isSame = [&](const wxString& other) { return id.IsSameAs(other, false); };
    return std::ranges::any_of(kSpecialScopes, isSame) || std::ranges::any_of(g_configTree.leftOutHelpPaths, isSame) ||
           std::ranges::any_of(g_configTree.items, [&](const auto& item) { return isSame(item->helpPath); });
}

void findInScope(const wxString& scopeFile, std::vector<eDeadHelpItem>& dead)
{
    wxXmlDocument scope;
    if (!loadXmlFile(scope, g_helpManager.scopePath(scopeFile)))
        return;

    const auto owner = std::ranges::find_if(
        g_configTree.items, [&](const auto& item) { return item->helpScope.IsSameAs(scopeFile, false); });
    if (owner == g_configTree.items.end()) {
        const wxString id = topItemIdOf(scopeFile);
        if (!isKept(scopeFile))
            dead.push_back({{scopeFile, id}, getXmlAttribute(findHelpItem(scope, id), "name"), true});
        return;
    }

    const eTreeNode& topItem = **owner;
    for (const wxXmlNode* item : xmlChildren(getItemsNode(scope))) {
        const wxString id = getXmlAttribute(item, "id");
        if (id != topItem.helpPath && !eConfigTreeStructure::findNodeInGroup(topItem, id, true))
            dead.push_back({{scopeFile, id}, topItem.name, false, getXmlAttribute(item, "edited", "0") != "0"});
    }
}

eStatus removeDeadItem(const eDeadHelpItem& dead)
{
    const wxString path = g_helpManager.scopePath(dead.topic.scopeFile);
    if (dead.isWholeFile) {
        const wxLogNull quiet;
        return !wxFileExists(path) || wxRemoveFile(path) ? eStatus() : eStatus::failure("Could not delete " + path);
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

std::vector<eDeadHelpItem> findDeadItems()
{
    wxArrayString paths;
    if (const wxString folder = g_helpManager.languageFolder(); wxDirExists(folder))
        wxDir::GetAllFiles(folder, &paths, "*.xml", wxDIR_FILES | wxDIR_HIDDEN);
    paths.Sort();

    std::vector<eDeadHelpItem> dead;
    for (const wxString& path : paths)
        findInScope('\\' + path.AfterLast('/'), dead);
    return dead;
}

eStatus removeDeadItems(std::span<const eDeadHelpItem> items)
{
    for (const eDeadHelpItem& item : items) {
        if (eStatus removed = removeDeadItem(item); !removed)
            return removed;
    }
    return {};
}
