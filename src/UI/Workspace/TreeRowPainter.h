#pragma once

#include <wx/font.h>
#include <wx/gdicmn.h>

class eTreeOutline;
class wxDC;
class wxWindow;

/// Measures and draws the rows of the project tree. An `area` is a whole row in client coordinates.
class eTreeRowPainter {
public:
    eTreeRowPainter(const wxWindow& window, const eTreeOutline& outline);

    int rowHeight() const { return m_rowHeight; }
    wxRect arrowRect(int entry, const wxRect& area) const;
    bool isLabelCut(int entry, const wxRect& area) const;
    /// The width of a row that shows the whole label.
    int wholeWidth(int entry) const;

    void draw(wxDC& dc, int entry, const wxRect& area, bool isHovered) const;

private:
    wxRect labelRect(int entry, const wxRect& area) const;
    const wxFont& fontOf(int entry) const;

    void drawBackground(wxDC& dc, const wxRect& area, bool isSelected) const;
    void drawArrow(wxDC& dc, int entry, const wxRect& area, const wxColour& colour) const;
    void drawLabel(wxDC& dc, int entry, const wxRect& area, const wxColour& colour) const;

    const wxWindow& m_window;
    const eTreeOutline& m_outline;
    wxFont m_font;
    wxFont m_boldFont;
    int m_rowHeight = 0;
};
