#pragma once

#include <wx/window.h>

#include <functional>
#include <stdexcept>
#include <vector>

class wxMenu;

// Labels are compared as the user reads them: without "&", a shortcut and the blanks around them.

wxString plainLabel(const wxString& label);

/// Every shown window of a type at or below `root`, in the order of creation.
template <class Window>
std::vector<Window*> findAll(wxWindow& root)
{
    std::vector<Window*> found;
    if (auto* self = dynamic_cast<Window*>(&root))
        found.push_back(self);
    for (wxWindow* child : root.GetChildren()) {
        if (child->IsShown()) {
            const std::vector<Window*> below = findAll<Window>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// The first shown window of a type that has the label or name, if one is given. Its absence ends the test.
template <class Window>
Window& find(wxWindow& root, const wxString& labelOrName = {})
{
    for (Window* window : findAll<Window>(root)) {
        if (labelOrName.empty() || plainLabel(window->GetLabel()) == labelOrName || window->GetName() == labelOrName)
            return *window;
    }
    throw std::runtime_error("no such window: " + labelOrName.utf8_string() + ' ' + typeid(Window).name());
}

void clickButton(wxWindow& root, const wxString& label);

/// Clicks the tool with that label or tooltip on any toolbar below `root`.
void clickTool(wxWindow& root, const wxString& label);

/// Replaces what a text field holds by typing.
void fillIn(wxWindow& field, const wxString& text);

/// Runs `open`, which must pop up a menu, and picks the entry at `path`, such as "Zoom|Zoom in".
void pickFromPopup(const std::function<void()>& open, const wxString& path);
void pickFromContextMenu(wxWindow& window, wxPoint at, const wxString& path);

/// Runs `open` and returns the paths of the entries of the menu that pops up, disabled ones in brackets.
std::vector<std::string> readPopup(const std::function<void()>& open);
