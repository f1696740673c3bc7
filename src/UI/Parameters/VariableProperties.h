#pragma once

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <functional>
#include <memory>

class eMemoryMap;
class eMemoryMapEntry;
class ePropertyGrid;

/// The row of the password. It has no text field: its button and its keys lead to the password dialog.
class ePasswordPropertyVW : public wxStringProperty {
public:
    ePasswordPropertyVW(const wxString& label, std::function<void()> onButton);

    bool OnEvent(wxPropertyGrid* grid, wxWindow* editor, wxEvent& event) override;

private:
    std::function<void()> m_onButton;
};

/// A row of the kind that the variable needs, still without its value.
std::unique_ptr<wxPGProperty> makeVariableProperty(const wxString& label, const eMemoryMapEntry& variable,
                                                   std::function<void()> onPasswordButton);

/// Brings value, unit, limits and choices up to date. What the user is typing stays, unless the value has changed.
void showVariable(ePropertyGrid& grid, wxPGProperty& row, const eMemoryMap& map, const eMemoryMapEntry& variable);

/// What a choice, check box or number row holds, as `displayNumber` gives it.
double numberInRow(const wxPGProperty& row);
