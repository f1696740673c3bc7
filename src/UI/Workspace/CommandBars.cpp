/*
 * Builds the menu bar and toolbar once from the command catalogue, then keeps their enabled and
 * checked states current. The menus come first, because each tool looks up its command's menu
 * entry to share the state found for it. `update` asks the commands, compares with what was last
 * shown and touches a control only where needed. The list of desktops stands apart: `listDesktops`
 * refills its submenu, whose entries are not among `m_items`.
 */
#include "UI/Workspace/CommandBars.h"

#include "UI/Widgets/IconRegistry.h"
#include "UI/Workspace/CommandCatalogue.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Ctrl+1 to Ctrl+9, then Ctrl+0 for the tenth.
constexpr int kDesktopsWithShortcut = 10;

constexpr std::pair<eMenu, eText> kMenuTitles[] = {
    {eMenu::File, eText::MenuFile},   {eMenu::Edit, eText::MenuEdit},     {eMenu::Desktops, eText::MenuDesktops},
    {eMenu::Tools, eText::MenuTools}, {eMenu::Window, eText::MenuWindow}, {eMenu::Help, eText::MenuHelp},
};

void appendSubMenu(wxMenu& menu, std::unique_ptr<wxMenu> subMenu, eText title, const char* icon)
{
    // The item takes over the submenu, and `menu` takes over the item. The bitmap is set before
    // the item is appended, as wxWidgets asks.
    auto* item = new wxMenuItem(&menu, wxID_ANY, getText(title), {}, wxITEM_NORMAL, subMenu.release());
    item->SetBitmap(g_iconRegistry.getBundle(icon));
    menu.Append(item);
}

wxItemKind kindOf(eCommandId id)
{
    return g_commands.isCheckable(id) ? wxITEM_CHECK : wxITEM_NORMAL;
}

} // namespace

// `update` comes last: entries and tools are created enabled and unticked, and it corrects those
// that differ.
eCommandBars::eCommandBars(wxFrame& frame, wxToolBar& toolbar) : m_toolbar(toolbar)
{
    buildMenuBar(frame);
    buildToolbar();
    update();
}

void eCommandBars::buildMenuBar(wxFrame& frame)
{
    auto* bar = new wxMenuBar;
    for (const auto& [which, title] : kMenuTitles) {
        std::unique_ptr<wxMenu> menu(buildMenu(which));
        if (which == eMenu::Edit) {
            // With no naming command installed, the empty menu is deleted here and no submenu
            // appears.
            if (std::unique_ptr<wxMenu> names(buildMenu(eMenu::UserNames)); names->GetMenuItemCount() > 0)
                appendSubMenu(*menu, std::move(names), eText::MenuUserNames, "userNames");
        } else if (which == eMenu::Desktops) {
            // The bar owns this submenu through its parent; `m_desktopMenu` only points to it.
            auto desktops = std::make_unique<wxMenu>();
            m_desktopMenu = desktops.get();
            appendSubMenu(*menu, std::move(desktops), eText::MenuSwitchDesktop, "desktop");
        }
        if (menu->GetMenuItemCount() > 0)
            bar->Append(menu.release(), getText(title));
    }
    frame.SetMenuBar(bar);
}

// The caller owns the returned menu. `m_items`, `m_itemStates` and `m_isCheckable` grow together
// here, since `update` reads them by one index.
wxMenu* eCommandBars::buildMenu(eMenu which)
{
    auto* menu = new wxMenu;
    int group = 0;
    for (const eMenuCommand& command : commandCatalogue()) {
        if (command.menu != which || !g_commands.isInstalled(command.id))
            continue;
        // Commands that are not installed are skipped before `group` changes, so a group without
        // entries leaves no double separator, and the count prevents a leading one.
        if (std::exchange(group, command.group) != command.group && menu->GetMenuItemCount() > 0)
            menu->AppendSeparator();
        auto* item = new wxMenuItem(menu, commandWindowId(command.id), command.menuLabel(),
                                    command.hint ? getText(*command.hint) : wxString(), kindOf(command.id));
        if (command.icon && !item->IsCheckable())
            item->SetBitmap(g_iconRegistry.getBundle(command.icon));
        m_items.emplace_back(command.id, menu->Append(item));
        // As a new entry is.
        m_itemStates.push_back({.enabled = true, .checked = false});
        m_isCheckable.push_back(item->IsCheckable());
    }
    return menu;
}

void eCommandBars::buildToolbar()
{
    int group = 0;
    for (const eToolbarEntry& tool : toolbarCatalogue()) {
        if (!g_commands.isInstalled(tool.id))
            continue;
        if (std::exchange(group, tool.group) != tool.group && m_toolbar.GetToolsCount() > 0)
            m_toolbar.AddSeparator();
        const eMenuCommand& command = menuCommand(tool.id);
        // An empty label becomes the command's name, a null one gives no text, and other text is
        // used as it stands.
        const wxString label = tool.label && !*tool.label ? command.name() : wxString(tool.label);
        const wxString shortcut = command.shortcut().empty() ? wxString() : " (" + command.shortcut() + ')';
        m_toolbar.AddTool(commandWindowId(tool.id), label, g_iconRegistry.getToolBundle(command.icon),
                          command.name() + shortcut, kindOf(tool.id));
        eToolState state{.id = tool.id};
        // `BuildMemoryMap` is in no menu, so its `item` stays empty and `update` asks for its
        // state directly.
        if (const auto item = std::ranges::find(m_items, tool.id, &decltype(m_items)::value_type::first);
            item != m_items.end())
            state.item = item - m_items.begin();
        m_tools.push_back(state);
    }
    m_toolbar.Realize();
}

void eCommandBars::update()
{
    // This runs whenever the program idles, and a tool's command has a menu entry too: its conditions are asked once.
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const auto& [id, item] = m_items[index];
        eCommandState& state = m_itemStates[index];
        const bool enabled = g_commands.isEnabled(id);
        if (std::exchange(state.enabled, enabled) != enabled)
            item->Enable(enabled);
        if (m_isCheckable[index]) {
            // A click ticks the entry itself, and the command may refuse: the entry is set whether it seems to
            // differ or not.
            state.checked = g_commands.isChecked(id);
            item->Check(state.checked);
        }
    }
    for (eToolState& tool : m_tools) {
        // Relies on the loop above having refreshed `m_itemStates` in this same call.
        const eCommandState state = tool.item ? m_itemStates[*tool.item]
                                              : eCommandState{.enabled = g_commands.isEnabled(tool.id),
                                                              .checked = g_commands.isChecked(tool.id)};
        if (std::exchange(tool.shown.enabled, state.enabled) != state.enabled)
            m_toolbar.EnableTool(commandWindowId(tool.id), state.enabled);
        if (std::exchange(tool.shown.checked, state.checked) != state.checked)
            m_toolbar.ToggleTool(commandWindowId(tool.id), state.checked);
    }
}

void eCommandBars::listDesktops(const std::vector<eTabItem>& tabs)
{
    // Destroying the items is harmless to `update`, which holds no pointers to them.
    while (m_desktopMenu->GetMenuItemCount() > 0)
        m_desktopMenu->Destroy(m_desktopMenu->FindItemByPosition(0));
    for (int index = 0; index < std::ssize(tabs); ++index) {
        // An ampersand in a name would become a mnemonic, and a tab would turn the rest into a
        // shortcut. The blank stands in for an empty label, which wxWidgets does not accept here.
        wxString label = wxControl::EscapeMnemonics(tabs[index].name);
        label.Replace("\t", " ");
        if (label.empty())
            label = " ";
        // Index 0 gives (0 + 1) % 10 = 1, index 9 gives 10 % 10 = 0; from index 10 on there is no
        // shortcut.
        if (index < kDesktopsWithShortcut)
            label << "\tCtrl+" << (index + 1) % kDesktopsWithShortcut;
        m_desktopMenu->Append(kFirstDesktopId + index, label);
    }
}
