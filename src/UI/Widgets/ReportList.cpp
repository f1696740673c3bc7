/*
 * Keeps the rows itself and answers the virtual list control's requests for the text and look of a
 * row. `show` replaces columns and rows together, and the last column takes the room left over,
 * again after each resize.
 */
#include "UI/Widgets/ReportList.h"

#include "UI/Widgets/Theme.h"

eReportList::eReportList(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxBORDER_NONE)
{
    SetBackgroundColour(themeColour(eTone::Surface));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter(&eReportList::stretchLastColumn);
    });
}

void eReportList::show(const std::vector<eColumn>& columns, std::vector<eRow> rows)
{
    ClearAll();
    // The rows are stored before the columns are added because `widthOf` measures them.
    m_rows = std::move(rows);
    for (std::size_t index = 0; index < columns.size(); ++index) {
        m_lastColumnWidth = widthOf(columns[index], index);
        AppendColumn(columns[index].heading, wxLIST_FORMAT_LEFT, m_lastColumnWidth);
    }
    SetItemCount(static_cast<long>(m_rows.size()));
    stretchLastColumn();
    Refresh();
}

int eReportList::widthOf(const eColumn& column, std::size_t index) const
{
    if (column.width == 0)
        return 0;
    wxString longest;
    for (const eRow& row : m_rows) {
        if (index < row.cells.size() && row.cells[index].length() > longest.length())
            longest = row.cells[index];
    }
    // Only the text with the most characters is measured, not each cell. At 96 DPI a least width
    // of 60 and a text of 100 pixels give 124.
    const int textWidth = std::max(GetTextExtent(column.heading).x, GetTextExtent(longest).x);
    return std::max(scaled(column.width), textWidth + scaled(24));
}

void eReportList::stretchLastColumn()
{
    const int last = GetColumnCount() - 1;
    int room = GetClientSize().x;
    for (int column = 0; column < last; ++column)
        room -= GetColumnWidth(column);
    // With 500 pixels of room and 300 taken by the others, the last column gets 200, or its own
    // width if that is larger.
    if (last >= 0)
        SetColumnWidth(last, std::max(room, m_lastColumnWidth));
}

wxString eReportList::OnGetItemText(long row, long column) const
{
    const std::vector<wxString>& cells = m_rows[row].cells;
    return column < std::ssize(cells) ? cells[column] : wxString();
}

wxItemAttr* eReportList::OnGetItemAttr(long row) const
{
    // One `m_look` serves all rows, so each call sets colours and font anew, or the previous row's
    // would remain.
    const wxColour& own = m_rows[row].background;
    m_look.SetBackgroundColour(own.IsOk() ? own : themeColour(row % 2 == 0 ? eTone::Surface : eTone::SurfaceAlt));
    m_look.SetTextColour(m_rows[row].text.IsOk() ? m_rows[row].text : themeColour(eTone::Text));
    m_look.SetFont(m_rows[row].isBold ? GetFont().Bold() : GetFont());
    return &m_look;
}
