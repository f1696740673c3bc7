#pragma once

#include "Application/Tables/CellLook.h"
#include "Application/Tables/GridLayout.h"
#include "UI/Native/PixelSurface.h"

#include <wx/bitmap.h>
#include <wx/font.h>

class wxWindow;

/// Keeps the picture of a grid's cells, headers and titles, and paints again only the cells whose look has changed.
class eGridPainter {
public:
    explicit eGridPainter(const wxWindow& grid) : m_grid(grid) {}

    /// Brings the picture up to date.
    ePixelSurface& paint(const eTable3DCfg& view, const eGridLayout& layout, std::vector<eCellLook> looks);
    /// Shows the picture as `paint` left it.
    void show(wxDC& dc);

    /// Whether `paint` would leave the picture as it is.
    bool isCurrent(const eTable3DCfg& view, const eGridLayout& layout, const std::vector<eCellLook>& looks) const;

    /// The font of the cells at this size.
    wxFont cellFont(const eTable3DCfg& view, const eGridLayout& layout) const;

private:
    /// A change in any of this needs the whole picture anew.
    struct eFrame {
        eGridLayout layout;
        wxString xTitle;
        wxString yTitle;
        wxString cornerText;
        float widestCellText;
        bool dark;

        bool operator==(const eFrame&) const = default;
    };

    eFrame frameOf(const eTable3DCfg& view, const eGridLayout& layout) const;
    bool headerNumbersDiffer(const std::vector<eCellLook>& looks) const;
    void chooseFonts(const eTable3DCfg& view, const std::vector<eCellLook>& looks);
    wxFont fontThatFits(const wxFont& font, const wxString& text, int width) const;
    void paintBackground(wxDC& dc) const;
    void paintCell(wxDC& dc, const eCellLook& look) const;
    void paintMarks(wxDC& dc, const eCellLook& look, const wxRect& box) const;
    void paintText(wxDC& dc, const eCellLook& look, wxRect box, int lockWidth = 0) const;

    const wxWindow& m_grid;
    ePixelSurface m_picture;
    std::optional<eFrame> m_frame;
    std::vector<eCellLook> m_looks;
    wxFont m_cellFont;
    wxFont m_boldFont;
    wxFont m_xHeaderFont;
};
