#include "UI/Developer/MemoryDumpWindow.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "UI/Widgets/Theme.h"

#include <wx/listctrl.h>

class eMemoryDumpWindow::eList : public wxListCtrl {
public:
    explicit eList(wxWindow* parent)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_NONE,
                     wxDefaultValidator, "listCtrl")
    {
        SetBackgroundColour(themeColour(eTone::Surface));
        m_header.SetBackgroundColour(g_darkMode ? themeColour(eTone::Highlight) : wxColour(255, 255, 128));
    }

    void show(eMemoryDump dump)
    {
        ClearAll();
        m_dump = std::move(dump);
        for (std::size_t column = 0; column < m_dump.columns.size(); ++column)
            AppendColumn(m_dump.columns[column].heading, wxLIST_FORMAT_LEFT, widthOf(column));
        SetItemCount(static_cast<long>(m_dump.rows.size()));
        Refresh();
    }

private:
    int widthOf(std::size_t column) const
    {
        if (m_dump.columns[column].width == 0)
            return 0;
        wxString longest = m_dump.columns[column].heading;
        const int headingWidth = GetTextExtent(longest).x;
        for (const eMemoryDump::eRow& row : m_dump.rows) {
            if (column < row.cells.size() && row.cells[column].length() > longest.length())
                longest = row.cells[column];
        }
        return std::max(m_dump.columns[column].width, std::max(headingWidth, GetTextExtent(longest).x) + scaled(20));
    }

    wxString OnGetItemText(long row, long column) const override
    {
        const std::vector<wxString>& cells = m_dump.rows[row].cells;
        return column < std::ssize(cells) ? cells[column] : wxString();
    }

    wxItemAttr* OnGetItemAttr(long row) const override { return m_dump.rows[row].isHeader ? &m_header : nullptr; }

    eMemoryDump m_dump;
    mutable wxItemAttr m_header;
};

eMemoryDumpWindow::eMemoryDumpWindow(std::function<void()> build) : m_list(new eList(body()))
{
    addViewTool(eDumpView::Variables, "variableView", "View variables");
    addViewTool(eDumpView::Tables, "tableView", "View tables");
    addViewTool(eDumpView::Structures, "structure", "View structures");
    addViewTool(eDumpView::LogStructures, "logCategory", "View log structures");
    tools().addTool({"Build memory map", "build", std::move(build)});

    setTitle("Memory map view");
    setIcon("table");
    setContent(m_list);
    SetSize(675, 400);
    showView(eDumpView::Variables);
}

void eMemoryDumpWindow::addViewTool(eDumpView view, const wxString& icon, const wxString& hint)
{
    tools().addTool({hint, icon, [this, view] { showView(view); }, {}, [this, view] { return m_view == view; }});
}

void eMemoryDumpWindow::showView(eDumpView view)
{
    m_view = view;
    m_list->show(dumpMemoryMap(view, g_memoryMap, g_logMap));
}
