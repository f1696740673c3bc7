/*
 * Shows the loaded definitions as a list, in one of four views chosen by tool buttons. Choosing a
 * view takes a new dump of the global maps and converts its columns and rows for the list, so
 * pressing the current view's button again refreshes it. The build tool just runs the function
 * that the window was given.
 */
#include "UI/Developer/MemoryDumpWindow.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/Theme.h"

eMemoryDumpWindow::eMemoryDumpWindow(std::function<void()> build) : m_list(new eReportList(body()))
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
    // The last function tells whether this view is the current one. Both functions hold the
    // window's pointer and must not be called after it is gone.
    tools().addTool({hint, icon, [this, view] { showView(view); }, {}, [this, view] { return m_view == view; }});
}

void eMemoryDumpWindow::showView(eDumpView view)
{
    m_view = view;
    eMemoryDump dump = dumpMemoryMap(view, g_memoryMap, g_logMap);
    std::vector<eReportList::eColumn> columns;
    for (const eMemoryDump::eColumn& column : dump.columns)
        columns.push_back({column.heading, column.width});
    std::vector<eReportList::eRow> rows;
    // The dump is a local copy that is not read again, so its cells can be moved out. Rows other
    // than headers pass an unset colour.
    for (eMemoryDump::eRow& row : dump.rows)
        rows.push_back({std::move(row.cells), row.isHeader ? themeColour(eTone::Highlight) : wxColour()});
    m_list->show(columns, std::move(rows));
}
