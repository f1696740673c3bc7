#pragma once

#include "Application/Parameters/MemoryMap.h"
#include "UI/Parameters/VariablesWindow.h"
#include "UI/Widgets/PropertyGrid.h"
#include "support/gui/AppFixture.h"

/// The whole program, and a user's moves in the variables window that was opened last.
class eVariablesFixture : public eAppFixture {
protected:
    eVariablesWindow& open(const wxString& treePath) { return *(m_window = &openFromTree<eVariablesWindow>(treePath)); }

    ePropertyGrid& grid() const { return m_window->grid(); }

    wxPGProperty& row(const wxString& label) const
    {
        for (auto each = grid().GetIterator(wxPG_ITERATE_PROPERTIES | wxPG_ITERATE_HIDDEN); !each.AtEnd(); ++each)
            if ((*each)->GetLabel() == label)
                return **each;
        throw std::runtime_error("no such row: " + label.utf8_string());
    }

    wxString shown(const wxString& label) const { return row(label).GetDisplayedString(); }

    /// Clicks the row's label, which leaves the keyboard with the grid.
    void select(const wxString& label) { click(grid(), wxPoint(20, row(label).GetY() + grid().GetRowHeight() / 2)); }

    void enter(const wxString& label, const wxString& text)
    {
        select(label);
        type(text + '\n');
    }

    int inEcu(const eNameRef& variable) { return ecu()->memory.getVariableValue(variable, -1); }

private:
    eVariablesWindow* m_window = nullptr;
};
