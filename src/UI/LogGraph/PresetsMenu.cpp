/*
 * Fills a menu with the user's presets as nested submenus, followed by the entries for saving and
 * managing them. Choosing a preset applies it to the page the menu was built for; saving goes the
 * other way and stores that page under a name.
 */
#include "UI/LogGraph/PresetsMenu.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/LogPresets.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "UI/LogGraph/ManagePresetsDialog.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/WindowPrompts.h"

#include <wx/menu.h>

namespace {

void appendPresets(wxMenu& menu, const std::vector<ePresetNode>& nodes, eLogPage& page)
{
    for (const ePresetNode& node : nodes) {
        const wxString label = literalMenuLabel(node.label);
        // A leaf holds an index into the preset list. The action copies that preset but only
        // refers to the page.
        if (node.children.empty())
            appendAction(menu, label, [preset = g_appConfig.userLogPresets[node.preset], &page] {
                applyPreset(preset, page, g_logMap);
            });
        else
            appendPresets(appendSubmenu(menu, label), node.children, page);
    }
}

void savePreset(const eLogPage& page)
{
    // Cancel becomes an empty name, so one test covers both.
    const wxString name = userPrompts()
                              .askText({getText(eText::PresetNamePrompt), getText(eText::SavePresetCaption), {}})
                              .value_or(wxString());
    if (name.empty())
        return;
    reportFailure(saveAsPreset(name, page, g_logMap));
}

} // namespace

void buildPresetsMenu(wxMenu& menu, eLogPage& page)
{
    // Must precede the tree, whose nodes index the list as it stands then.
    adoptDefaultPresets(g_logMap);
    appendPresets(menu, buildPresetTree(g_appConfig.userLogPresets), page);
    menu.AppendSeparator();
    appendAction(menu, getText(eText::SaveEntry), [&page] {
        savePreset(page);
    }).Enable(g_appConfig.userLogPresets.size() < kMaxLogPresets);
    appendAction(menu, getText(eText::ManageEntry), [] { eManagePresetsDialog(dialogParent()).ShowModal(); });
}
