/*
 * Builds menu entries that carry their own action, and the labels for them. Each action is bound
 * to the menu under the entry's id, so it lives as long as the menu does.
 */
#include "UI/Widgets/MenuActions.h"

#include "Common/Text.h"
#include "UI/Widgets/IconRegistry.h"

#include <wx/control.h>
#include <wx/menu.h>

wxMenuItem& appendAction(wxMenu& menu, const wxString& label, std::function<void()> action, const wxString& icon)
{
    auto* item = new wxMenuItem(&menu, wxID_ANY, label);
    if (!icon.empty())
        item->SetBitmap(g_iconRegistry.getBundle(icon));
    menu.Append(item);
    menu.Bind(
        wxEVT_MENU, [action = std::move(action)](wxCommandEvent&) { action(); }, item->GetId());
    return *item;
}

wxMenu& appendSubmenu(wxMenu& menu, const wxString& label)
{
    return *menu.AppendSubMenu(new wxMenu, label)->GetSubMenu();
}

wxString labelWithKey(eText label, eKeyFunction function)
{
    const wxString key = g_keyMap.getBinding(function).key.toText();
    // Without a key the label's closing tab has nothing to separate, and is trimmed off.
    return key.empty() ? trimmed(getText(label)) : getText(label) + key;
}

wxString literalMenuLabel(const wxString& name)
{
    // "A&B" becomes "A&&B", which is shown as "A&B"; a tab would start the shortcut.
    wxString label = wxControl::EscapeMnemonics(name);
    label.Replace("\t", " ");
    // The toolkit takes an empty label for that of a stock item.
    return label.empty() ? wxString(" ") : label;
}
