/*
 * Lists the rows in which the open project differs from a chosen file, with a summary below, and
 * lets the user take single rows over. Parameters and tables share one list, and m_rows holds what
 * it shows at the moment. A change of view, a newly opened file, changed data and a changed title
 * end in refreshData, which asks the comparison for its rows again and rebuilds the list only when
 * they differ. Taking a row over goes straight to the comparison, without touching the list here.
 */
#include "UI/Projects/ProjectCompare.h"

#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/FileChooser.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/Theme.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

std::vector<eReportList::eColumn> columnsOf(bool tables)
{
    if (tables)
        return {{"Tables", 400}, {"Unit", 60}, {"Table type", 100}, {"Change", 250}};
    return {{"Parameters", 460}, {"Unit", 60}, {"Current value", 160}, {"File value", 160}};
}

wxString summaryOf(const wxString& path, const std::vector<eDifference>& rows)
{
    if (path.empty())
        return getText(eText::CompareOpenProject);
    const auto takenOver = static_cast<std::size_t>(std::ranges::count(rows, true, &eDifference::isTakenOver));
    // Rows taken over stay in the list, so they are counted apart: five rows with two taken over
    // read "3 differences, 2 taken over from the file".
    const std::size_t count = rows.size() - takenOver;
    wxString text = count == 0 ? getText(eText::NoDifferencesInView)
                               : wxString::Format(count == 1 ? "%zu difference" : "%zu differences", count);
    if (takenOver > 0)
        text << wxString::Format(", %zu taken over from the file", takenOver);
    return text;
}

} // namespace

eProjectCompare::eProjectCompare(std::shared_ptr<eProjectComparison> comparison)
    : m_comparison(std::move(comparison)),
      m_list(new eReportList(body())),
      m_summary(new wxStaticText(body(), wxID_ANY, wxString()))
{
    setIcon("table");
    tools().addTool({"Open project to compare", "open", [this] { openFile(); }});
    tools().addSeparator();
    tools().addTool(
        {"View variables", "variableView", [this] { showView(false); }, {}, [this] { return !m_showTables; }});
    tools().addTool({"View tables", "tableView", [this] { showView(true); }, {}, [this] { return m_showTables; }});

    m_summary->SetForegroundColour(themeColour(eTone::TextMuted));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, wxSizerFlags(1).Expand());
    sizer->Add(m_summary, wxSizerFlags().Expand().Border(wxALL, scaled(6)));
    body()->SetSizer(sizer);
    SetSize(890, 500);

    m_list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &eProjectCompare::OnListRightClick, this);
    showView(false);
    subscribeForLife(eWindowChange::Data, [this] { refreshData(); });
    m_saved = workspaceEvents().subscribe(eWorkspaceEvent::TitleChanged, [this] { refreshData(); });
}

void eProjectCompare::refreshData()
{
    // Most edits change no row, and the list then keeps its selection and column widths.
    std::vector<eDifference> rows =
        m_showTables ? m_comparison->tableDifferences() : m_comparison->parameterDifferences();
    if (rows != m_rows) {
        // Read before showRows replaces the rows, because the scroll position belongs to the old
        // ones.
        const long top = m_list->GetTopItem();
        m_rows = std::move(rows);
        showRows();
        // Asking for the last row of the old page brings the old top row back to the top. With top
        // 40 and 20 rows a page this is row 59, or row 49 when only 50 rows are left.
        if (top > 0 && !m_rows.empty())
            m_list->EnsureVisible(std::min<long>(top + m_list->GetCountPerPage(), std::ssize(m_rows)) - 1);
    }
    const wxString& path = m_comparison->filePath();
    m_summary->SetLabelText(summaryOf(path, m_rows));
    setTitle(eWindowId::comparator().title + (m_showTables ? " Tables" : " Parameters") + "      " + path);
}

void eProjectCompare::showView(bool tables)
{
    m_showTables = tables;
    m_rows.clear();
    // Needed although there are no rows yet: the views have different columns, and refreshData
    // leaves the list alone when the new view turns out to be empty too.
    showRows();
    refreshData();
}

void eProjectCompare::showRows()
{
    std::vector<eReportList::eRow> rows;
    // A row taken over from the file stays, yellow and bold, with black text on the yellow in both themes.
    const wxColour kTakenOver(255, 255, 0);
    for (const eDifference& difference : m_rows) {
        if (difference.isTakenOver)
            rows.push_back({difference.cells, kTakenOver, *wxBLACK, true});
        else
            rows.push_back({difference.cells, {}});
    }
    m_list->show(columnsOf(m_showTables), std::move(rows));
}

void eProjectCompare::openFile()
{
    // The window can be destroyed while the file dialog is open. After it, only the local copies
    // may be used until the weak reference has been tested; the shared pointer keeps the
    // comparison alive meanwhile.
    const wxWeakRef<wxWindow> self(this);
    const std::shared_ptr<eProjectComparison> comparison = m_comparison;
    const std::optional<wxString> path =
        askFileInWorkingFolder({.title = getText(eText::OpenProject),
                                .filter = getText(eText::V3ProjectFiles) + " (*.qyx3;*.qyxg3)|*.qyx3;*.qyxg3"});
    if (!path)
        return;
    if (!comparison->open(*path))
        userPrompts().showMessage(
            {.text = getText(eText::OpenedFileCorrupted), .caption = getText(eText::Information)});
    else if (self) // an ECU that connects behind a dialog closes the windows
        refreshData();
}

void eProjectCompare::OnListRightClick(wxListEvent& event)
{
    // The list has one row for each element of m_rows, in the same order, so its index serves for
    // both. A click beside the rows gives -1.
    const long index = event.GetIndex();
    if (index < 0 || index >= std::ssize(m_rows) || !m_rows[index].canBeTakenOver())
        return;
    // The action holds its own copy of the row and a share in the comparison, so it depends
    // neither on m_rows nor on this window.
    const eDifference row = m_rows[index];
    wxMenu menu;
    appendAction(menu, getText(eText::UseFileValue) + literalMenuLabel(row.label()),
                 [comparison = m_comparison, row] { comparison->takeOver(row); });
    m_list->PopupMenu(&menu);
}
