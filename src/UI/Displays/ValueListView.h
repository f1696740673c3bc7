#pragma once

#include "Application/Displays/ValueList.h"

#include <wx/vlbox.h>

#include <array>

/// The rows of a log group's window: name, live value and unit.
class eValueListView : public wxVListBox {
public:
    using eLetterWidths = std::array<int, 128>;

    explicit eValueListView(wxWindow* parent);

    const std::vector<eValueRow>& rows() const { return m_rows; }
    void setRows(std::vector<eValueRow> rows);
    /// Reads the channels, and repaints the values that have changed.
    void updateLive();
    const wxString& valueText(int row) const { return m_values.at(row); }
    bool isShowingLog() const { return m_fromLog; }

    /// The widths that show every name and unit in full.
    const eValueColumns& defaultColumns() const { return m_defaultColumns; }
    const eValueColumns& columns() const { return m_columns; }
    /// Widths that the user has chosen, by dragging a divider of the header or before; none: the default ones.
    /// A change of the list's width keeps them as far as it can.
    void chooseColumns(std::optional<eValueColumns> columns);
    int rowHeight() const { return m_rowHeight; }
    /// The row's name, or its unit, is drawn in full.
    bool showsNameWhole(size_t row) const;
    bool showsUnitWhole(size_t row) const;

    /// A sibling that shows the columns' titles, for the owner to place above the list.
    wxWindow& header() const { return *m_header; }

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t) const override { return m_rowHeight; }
    void OnPaint(wxPaintEvent& event);
    void OnPaintHeader(wxPaintEvent& event);
    void OnHeaderMouse(wxMouseEvent& event);
    void setColumns(const eValueColumns& columns);
    void fitColumns();

    void drawCells(wxDC& dc, const wxRect& rect, const std::array<wxString, 3>& texts,
                   const eLetterWidths& letters) const;
    void drawGridLines(wxDC& dc, const wxRect& rect, const wxColour& colour) const;
    wxColour textColour(size_t row) const;
    eLetterWidths letterWidths(const wxFont& font) const;

    wxWindow* m_header;
    std::vector<eValueRow> m_rows;
    std::vector<wxString> m_values;
    eValueColumns m_defaultColumns;
    eValueColumns m_columns;
    std::optional<eValueColumns> m_chosen;
    /// The divider that follows the mouse.
    std::optional<int> m_dragged;
    int m_rowHeight;
    wxFont m_font;
    wxFont m_logFont;
    eLetterWidths m_letterWidths;
    eLetterWidths m_logLetterWidths;
    bool m_fromLog = false;
};
