/*
 * Reads and changes rows of the first property grid shown below a window, found by their labels.
 * Text and toggles go through real clicks and keys, while a choice is set through the grid itself.
 * A missing grid, row or entry throws.
 */
#include "support/gui/PropertyRows.h"

#include "support/gui/Controls.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

#include <wx/propgrid/propgrid.h>

namespace {

wxPGProperty& rowOf(wxWindow& root, const wxString& label)
{
    wxPGProperty* row = find<wxPropertyGrid>(root).GetPropertyByLabel(label);
    if (!row)
        throw std::runtime_error("no such row: " + label.utf8_string());
    return *row;
}

void clickValue(wxWindow& root, const wxString& label, int x)
{
    auto& grid = find<wxPropertyGrid>(root);
    // `x` counts from the splitter, so the click falls in the value column, halfway down the row.
    click(grid, wxPoint(grid.GetSplitterPosition() + x, rowOf(root, label).GetY() + grid.GetRowHeight() / 2));
}

} // namespace

wxString rowText(wxWindow& root, const wxString& label)
{
    return rowOf(root, label).GetDisplayedString();
}

void typeIntoRow(wxWindow& root, const wxString& label, const wxString& text)
{
    clickValue(root, label, 60);
    // Selecting the old value first makes the typed text replace it; the final Enter confirms it.
    press("Ctrl+A");
    type(text + "\n");
}

void toggleRow(wxWindow& root, const wxString& label)
{
    clickValue(root, label, 12);
}

void chooseInRow(wxWindow& root, const wxString& label, const wxString& entry)
{
    wxPGProperty& row = rowOf(root, label);
    const wxPGChoices& choices = row.GetChoices();
    for (unsigned index = 0; index < choices.GetCount(); ++index) {
        // The first label that begins with `entry` wins, so a short text may match an earlier
        // entry than the one meant.
        if (choices.GetLabel(index).StartsWith(entry)) {
            // Passes the choice's value, which can differ from its index, and sends the change
            // event as an editor would.
            find<wxPropertyGrid>(root).ChangePropertyValue(&row, static_cast<long>(choices.GetValue(index)));
            settle();
            return;
        }
    }
    throw std::runtime_error("no such entry: " + entry.utf8_string());
}
