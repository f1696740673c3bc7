#include "UI/Displays/ValueListView.h"

#include "Application/Displays/ChannelReading.h"
#include "Application/Logging/LogCursor.h"
#include "UI/Native/TextLayouts.h"
#include "UI/Widgets/Theme.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>

#include <cairo.h>

namespace {

constexpr int kCellIndent = 6;
/// How near a divider of the header the mouse grabs it, and how narrow a column can be dragged.
constexpr int kDividerReach = 4;
constexpr int kLeastDraggedColumn = 24;
constexpr int kRowPadding = 2;
constexpr eColour kLogText{0, 0, 160};
constexpr eColour kDarkGrid{64, 64, 64};
constexpr eColour kDarkHeader{50, 50, 50};

/// Measuring text is what a repaint spends most on. A plain text fits without measuring if the sum of its letters'
/// widths, plus one pixel each for rounding, does.
bool surelyFits(const wxString& text, const eValueListView::eLetterWidths& widths, int room)
{
    int width = 0;
    for (const wxUniChar letter : text) {
        if (!letter.IsAscii())
            return false;
        width += widths[letter.GetValue()] + 1;
    }
    return width <= room;
}

wxString fitted(const wxString& text, wxDC& dc, int room, const eValueListView::eLetterWidths& widths)
{
    if (surelyFits(text, widths, room) || dc.GetTextExtent(text).x <= room)
        return text;
    return wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, room, wxELLIPSIZE_FLAGS_NONE);
}

void fillRect(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(colour);
    dc.DrawRectangle(rect);
}

} // namespace

eValueListView::eValueListView(wxWindow* parent)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      m_header(new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE)),
      m_rowHeight(GetCharHeight() + scaled(kRowPadding)),
      m_font(GetFont()),
      m_logFont(m_font.Italic()),
      m_letterWidths(letterWidths(m_font)),
      m_logLetterWidths(letterWidths(m_logFont))
{
    ownAttributes(*this, eTone::Surface);
    ownAttributes(*m_header, eTone::SurfaceAlt);
    SetBackgroundColour(toWx(g_appConfig.getBackgroundColour()));
    SetMinSize({1, 1});
    m_header->SetMinSize({1, m_rowHeight + scaled(kRowPadding)});
    m_header->SetCanFocus(false);
    m_header->DisableFocusFromKeyboard();
    Bind(wxEVT_PAINT, &eValueListView::OnPaint, this);
    m_header->Bind(wxEVT_PAINT, &eValueListView::OnPaintHeader, this);
    for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEAVE_WINDOW})
        m_header->Bind(type, &eValueListView::OnHeaderMouse, this);
    m_header->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragged.reset(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        fitColumns();
    });
}

eValueListView::eLetterWidths eValueListView::letterWidths(const wxFont& font) const
{
    eLetterWidths widths{};
    for (std::size_t letter = ' '; letter < widths.size(); ++letter)
        GetTextExtent(wxString(static_cast<char>(letter)), &widths[letter], nullptr, nullptr, nullptr, &font);
    // Control characters are never drawn as narrow as a space could suggest.
    for (std::size_t letter = 0; letter < ' '; ++letter)
        widths[letter] = widths['W'];
    return widths;
}

void eValueListView::setRows(std::vector<eValueRow> rows)
{
    m_rows = std::move(rows);
    m_values.assign(m_rows.size(), {});
    if (GetItemCount() != m_rows.size())
        SetItemCount(m_rows.size());

    int nameWidth = 0;
    int unitWidth = 0;
    for (const eValueRow& row : m_rows) {
        nameWidth = std::max(nameWidth, GetTextExtent(row.name).x);
        unitWidth = std::max(unitWidth, GetTextExtent(row.unit).x);
    }
    m_defaultColumns = eValueColumns::forTexts(nameWidth, unitWidth, getDisplayScale());
    fitColumns();
    updateLive();
}

void eValueListView::updateLive()
{
    if (std::exchange(m_fromLog, isShowingLogCursor()) != isShowingLogCursor())
        Refresh(false);
    for (size_t row = 0; row < m_rows.size(); ++row) {
        wxString text = eChannelReading::displayed(m_rows[row].channel).listText();
        if (text == m_values[row])
            continue;
        m_values[row] = std::move(text);
        if (IsRowVisible(row))
            RefreshRect({m_columns.name, GetItemRect(row).y, m_columns.value, m_rowHeight}, false);
    }
}

void eValueListView::chooseColumns(std::optional<eValueColumns> columns)
{
    m_chosen = columns;
    if (columns)
        setColumns(*columns);
    else
        fitColumns();
}

void eValueListView::fitColumns()
{
    setColumns(m_chosen.value_or(m_defaultColumns).fittedTo(GetClientSize().x));
}

void eValueListView::OnHeaderMouse(wxMouseEvent& event)
{
    const int x = event.GetX();
    if (event.LeftDown()) {
        m_dragged = m_columns.dividerAt(x, scaled(kDividerReach));
        if (m_dragged && !m_header->HasCapture())
            m_header->CaptureMouse();
    } else if (m_dragged && event.Dragging()) {
        chooseColumns(m_columns.withDivider(*m_dragged, x, scaled(kLeastDraggedColumn)));
    } else if (event.LeftUp() && m_dragged) {
        // A slow machine may drop the last motions of a quick drag: the divider ends where the button comes up.
        chooseColumns(m_columns.withDivider(*m_dragged, x, scaled(kLeastDraggedColumn)));
        m_dragged.reset();
        if (m_header->HasCapture())
            m_header->ReleaseMouse();
    }
    const bool onDivider = m_dragged || (!event.Leaving() && m_columns.dividerAt(x, scaled(kDividerReach)));
    m_header->SetCursor(onDivider ? wxCursor(wxCURSOR_SIZEWE) : wxNullCursor);
}

void eValueListView::setColumns(const eValueColumns& columns)
{
    m_columns = columns;
    Refresh(false);
    m_header->Refresh(false);
}

bool eValueListView::showsNameWhole(size_t row) const
{
    return GetTextExtent(m_rows.at(row).name).x <= m_columns.name - scaled(kCellIndent) - 1;
}

bool eValueListView::showsUnitWhole(size_t row) const
{
    return GetTextExtent(m_rows.at(row).unit).x <= std::max(m_columns.unit - scaled(kCellIndent) - 1, 0);
}

void eValueListView::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    // Each of these makes the context's font anew, though rows nearly always share both. The DC keeps a copy that
    // shares the font's data; comparing fonts by their attributes costs more than a new one.
    if (const wxFont& font = m_fromLog ? m_logFont : m_font; dc.GetFont().GetRefData() != font.GetRefData())
        dc.SetFont(font);
    if (const wxColour colour = textColour(row); dc.GetTextForeground() != colour)
        dc.SetTextForeground(colour);
    drawCells(dc, rect, {m_rows[row].name, m_values[row], m_rows[row].unit},
              m_fromLog ? m_logLetterWidths : m_letterWidths);
}

void eValueListView::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const
{
    fillRect(dc, rect, IsSelected(row) ? themeColour(eTone::Selection) : toWx(m_rows[row].background));
    if (g_darkMode)
        drawGridLines(dc, rect, toWx(kDarkGrid));
}

void eValueListView::OnPaint(wxPaintEvent&)
{
    // As the list box paints itself, but only the rows inside the update region: a live update refreshes a few rows
    // all over the list, and the region's bounding box, which the list box would paint, holds nearly all of them.
    wxPaintDC dc(this);
    const wxRegion& dirty = GetUpdateRegion();
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    // Each row is clipped to itself. The DC's own clipping copies the path and, once done, clips anew to the
    // whole window, which cost as much as drawing the row.
    auto* cairo = static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
    wxRect rect(0, 0, GetClientSize().x, m_rowHeight);
    for (size_t row = GetVisibleBegin(); row < GetVisibleEnd(); ++row, rect.y += m_rowHeight) {
        if (dirty.Contains(rect) == wxOutRegion)
            continue;
        cairo_save(cairo);
        cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
        cairo_clip(cairo);
        OnDrawBackground(dc, rect, row);
        OnDrawItem(dc, rect, row);
        cairo_restore(cairo);
    }
}

void eValueListView::OnPaintHeader(wxPaintEvent&)
{
    wxPaintDC dc(m_header);
    const wxRect rect = m_header->GetClientRect();
    fillRect(dc, rect, g_darkMode ? toWx(kDarkHeader) : themeColour(eTone::SurfaceAlt));
    drawGridLines(dc, rect, g_darkMode ? toWx(kDarkGrid) : themeColour(eTone::Border));
    dc.SetFont(m_font);
    dc.SetTextForeground(toWx(g_appConfig.getForegroundColour()));
    drawCells(dc, rect, {"Name", "Value", "Unit"}, m_letterWidths);
}

void eValueListView::drawCells(wxDC& dc, const wxRect& rect, const std::array<wxString, 3>& texts,
                               const eLetterWidths& letters) const
{
    const wxWindow& window = *dc.GetWindow();
    // A DC measures each text that it draws, to track the area drawn on; its graphics context does not, and the
    // shared layouts lay each value out only once.
    wxGraphicsContext* context = dc.GetGraphicsContext();
    const std::array widths{m_columns.name, m_columns.value, m_columns.unit};
    const int top = rect.y + (rect.height - m_rowHeight + scaled(kRowPadding)) / 2;
    int left = rect.x;
    for (size_t column = 0; column < widths.size(); left += widths[column++]) {
        const int room = widths[column] - scaled(kCellIndent) - 1;
        // Text is what a repaint spends its time on, and a live update exposes only values.
        if (room <= 0 || !window.IsExposed(left, rect.y, widths[column], rect.height))
            continue;
        const wxString text = fitted(texts[column], dc, room, letters);
        if (context)
            textLayouts().draw(*context, dc.GetFont(), dc.GetTextForeground(), text, left + scaled(kCellIndent), top);
        else
            dc.DrawText(text, left + scaled(kCellIndent), top);
    }
}

void eValueListView::drawGridLines(wxDC& dc, const wxRect& rect, const wxColour& colour) const
{
    fillRect(dc, {rect.x, rect.GetBottom(), rect.width, 1}, colour);
    fillRect(dc, {rect.x + m_columns.name, rect.y, 1, rect.height}, colour);
}

wxColour eValueListView::textColour(size_t row) const
{
    if (m_rows[row].textColour && !IsSelected(row))
        return toWx(*m_rows[row].textColour);
    return m_fromLog && !g_darkMode ? toWx(kLogText) : themeColour(eTone::Text);
}
