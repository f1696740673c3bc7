/*
 * Shows the undo history as a virtual list that keeps no copy of it. When the history changes, the
 * subscription only sets the new row count and asks for a repaint; the control then fetches text
 * and colours for the rows it draws, straight from g_memoryMap.undoList.
 */
#include "UI/Shell/UndoListView.h"

#include "Application/Parameters/MemoryMap.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/Commands.h"

#include <wx/listctrl.h>

namespace {

/// Reads the history as it paints, so that a step costs the same however long the history is.
class eHistoryList : public wxListCtrl {
public:
    explicit eHistoryList(wxWindow* parent)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_NONE)
    {
        AppendColumn("Operation");
        SetBackgroundColour(themeColour(eTone::Surface));
        m_undone.SetTextColour(themeColour(eTone::TextDisabled));
        m_newestInEffect.SetBackgroundColour(themeColour(eTone::Highlight));
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            SetColumnWidth(0, GetClientSize().x);
        });
    }

private:
    // Newest on top: with 5 steps, row 0 is step 4 and row 4 is step 0. A row past the end gives a
    // negative step, which OnGetItemText shows as empty.
    static int stepOf(long row) { return g_memoryMap.undoList.count() - 1 - static_cast<int>(row); }

    wxString OnGetItemText(long row, long) const override
    {
        return stepOf(row) >= 0 ? g_memoryMap.undoList.name(stepOf(row)) : wxString();
    }

    wxItemAttr* OnGetItemAttr(long row) const override
    {
        // Steps from position upwards are undone. With 5 steps and position 3, rows 0 and 1 (steps
        // 4 and 3) are greyed and row 2 (step 2) is highlighted. At position 0 every row is
        // greyed.
        const int position = g_memoryMap.undoList.position();
        if (stepOf(row) >= position)
            return &m_undone;
        return stepOf(row) == position - 1 ? &m_newestInEffect : nullptr;
    }

    // Members, because the control reads them through the returned pointer after the call;
    // mutable, because that pointer is not const while the method is.
    mutable wxItemAttr m_undone;
    mutable wxItemAttr m_newestInEffect;
};

} // namespace

eUndoListView::eUndoListView() : m_list(new eHistoryList(body()))
{
    if (g_commands.isInstalled(eCommandId::BuildMemoryMap))
        tools().addTool({"Build memory map", "build", [] { g_commands.run(eCommandId::BuildMemoryMap); }});
    setIcon("undoList");
    setContent(m_list);
    SetSize(scaled(wxSize(300, 400)));
    m_history = g_memoryMap.undoList.subscribe(eUndoChange::History, [this] { refreshList(); });
    // The history may already hold steps when the window opens.
    refreshList();
}

bool eUndoListView::Destroy()
{
    // Deletion comes later: a closed window hears no more.
    m_history.end();
    return eChildFrame::Destroy();
}

void eUndoListView::refreshList()
{
    m_list->SetItemCount(g_memoryMap.undoList.count());
    m_list->Refresh();
}
