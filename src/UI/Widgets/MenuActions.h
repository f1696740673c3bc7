#pragma once

#include "Application/Settings/KeyMap.h"
#include "Common/Texts.h"

#include <functional>

class wxMenu;
class wxMenuItem;

/// An entry of a pop-up menu that runs `action`. `icon` is a name of the icon registry.
wxMenuItem& appendAction(wxMenu& menu, const wxString& label, std::function<void()> action, const wxString& icon = {});

wxMenu& appendSubmenu(wxMenu& menu, const wxString& label);

/// A label that ends in a tab, followed by the key that the function has now.
wxString labelWithKey(eText label, eKeyFunction function);

/// A label that shows a name as it is: no part of it becomes a mnemonic or a shortcut.
wxString literalMenuLabel(const wxString& name);
