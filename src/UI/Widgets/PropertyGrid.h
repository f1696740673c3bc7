#pragma once

#include "Application/Settings/PropertyItem.h"

#include <wx/propgrid/propgrid.h>

#include <functional>
#include <memory>
#include <vector>

/// The property grid in the program's look, for dialogs and document windows alike.
class ePropertyGrid : public wxPropertyGrid {
public:
    /// The row colour that leaves a row in the theme's own.
    static constexpr eColour kPlainRow{255, 255, 255};

    /// `style` is added to the grid's own, which has no margin and a fixed splitter.
    explicit ePropertyGrid(wxWindow* parent, long style = wxBORDER_THEME);
    ~ePropertyGrid() override;
    ePropertyGrid(const ePropertyGrid&) = delete;
    ePropertyGrid& operator=(const ePropertyGrid&) = delete;
    ePropertyGrid(ePropertyGrid&&) = delete;
    ePropertyGrid& operator=(ePropertyGrid&&) = delete;

    /// Appends the row under a name of its own, so that labels may repeat: find rows by pointer or client data.
    wxPGProperty* addRow(std::unique_ptr<wxPGProperty> row);
    wxPGProperty* addCategory(const wxString& heading);

    /// `colour` is the row's background in light mode and its text in dark mode.
    void setRowColour(wxPGProperty* row, eColour colour);
    /// Shows a value set by the program, in an open editor too. No change event is sent.
    void showValue(wxPGProperty* row, const wxVariant& value);

    bool hasPendingEdit() const { return GetEditorControl() && IsEditorsValueModified(); }
    /// Forgets what has been typed into the open editor.
    void discardPendingEdit();
    /// Runs `action` from the event loop once the keyboard has left the selected row's editor, at once if it is not
    /// there: a message shown while the editor is open would be answered by the key that leaves the cell.
    void afterEditorLeft(std::function<void()> action);
    /// Runs now what waits for the editor to be left, as when the dialog is accepted.
    void runWhatWaitsForTheEditor();

    /// The column widths at which no label or value is cut off.
    int widestLabel() const;
    int widestValue() const;

private:
    struct eWaiting {
        const wxPGProperty* row;
        std::function<void()> action;
    };

    bool DoOnValidationFailure(wxPGProperty* row, wxVariant& refused) override;
    void applyColours();
    void OnCharHook(wxKeyEvent& event);
    bool isEditing(const wxPGProperty* row) const;
    bool isWindowActive() const;
    void runIfEditorLeft();

    unsigned m_rowsAdded = 0;
    bool m_isReasonDue = false;
    std::vector<eWaiting> m_waiting;
    /// The row whose editor Enter has left, though the editor keeps the keyboard.
    const wxPGProperty* m_leftByEnter = nullptr;
    /// The row whose list has closed while its window was not active, until the window is active again: the toolkit
    /// gives the window back its activation only a while after the list, later still on a busy machine.
    const wxPGProperty* m_listClosedOn = nullptr;
};

/// A drop-down row whose value is that of the chosen entry. It shows nothing for a value that no entry has.
std::unique_ptr<wxPGProperty> makeChoiceRow(const wxString& label, const ePropertyChoices& choices, int value);
/// Set the row's value afterwards.
void setRowChoices(wxPGProperty& row, const ePropertyChoices& choices);

std::unique_ptr<wxPGProperty> makeCheckBoxRow(const wxString& label, bool checked);
