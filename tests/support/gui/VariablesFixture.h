#pragma once

#include "Application/Parameters/MemoryMap.h"
#include "UI/Parameters/VariablesWindow.h"
#include "UI/Widgets/PropertyGrid.h"
#include "support/gui/AppFixture.h"

#include <functional>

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

    /// The edit is one undo step that the ECU follows both ways; it stays in force.
    void expectEdit(const std::function<void()>& edit, const char* variable, int value)
    {
        SCOPED_TRACE(variable);
        const int before = inEcu(variable);
        const int steps = g_memoryMap.undoList.position();
        const std::size_t masks = ecu()->initMasks().size();
        edit();
        EXPECT_TRUE(waitUntil([&] { return inEcu(variable) == value; })) << inEcu(variable);
        EXPECT_EQ(g_memoryMap.undoList.position(), steps + 1);
        EXPECT_TRUE(waitUntil([&] { return ecu()->initMasks().size() > masks; }));
        choose(eCommandId::Undo);
        EXPECT_EQ(inEcu(variable), before);
        choose(eCommandId::Redo);
        EXPECT_TRUE(ecuHoldsProject());
    }

    void pick(const wxString& label, const wxString& keys)
    {
        select(label);
        press("Enter");
        press(keys);
    }

private:
    eVariablesWindow* m_window = nullptr;
};
