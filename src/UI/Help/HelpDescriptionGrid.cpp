/*
 * Lists names with their descriptions in a grid where only the description column can be edited,
 * and colours the narrow first column by how each description compares with a stored one. fill()
 * replaces all rows, rows() reads them back, and markRows() goes through rows() so that both sides
 * are compared with the same line ends. Row heights follow the wrapped text, so they are refitted
 * after a fill, a new column width, font or control width, and once a cell editor has closed.
 */
#include "UI/Help/HelpDescriptionGrid.h"

#include "UI/Widgets/Theme.h"

#include <wx/settings.h>

namespace {

const eColour kMissingColour{186, 38, 28};
const eColour kSavedColour{34, 168, 22};
const eColour kChangedColour{250, 226, 15};

constexpr int kMarkerWidth = 10;
constexpr int kNameWidth = 120;
constexpr int kEditorRoom = 20;

} // namespace

eHelpDescriptionGrid::eHelpDescriptionGrid(wxWindow* parent)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_THEME)
{
    CreateGrid(0, kColumnCount);
    SetMinSize(scaled(wxSize(100, 100)));
    HideRowLabels();
    DisableDragGridSize();
    SetDefaultCellOverflow(false);
    SetDefaultCellBackgroundColour(themeColour(eTone::Surface));
    SetDefaultCellTextColour(themeColour(eTone::Text));
    SetLabelBackgroundColour(themeColour(eTone::SurfaceAlt));
    SetLabelTextColour(themeColour(eTone::Text));
    SetGridLineColour(themeColour(eTone::Grid));
    SetColLabelSize(GetCharHeight() + scaled(8));

    // The grid ignores a width below its acceptable minimum, so that minimum is lowered before the
    // narrow marker column is sized.
    SetColMinimalAcceptableWidth(1);
    SetColSize(kMarker, scaled(kMarkerWidth));
    SetColSize(kName, scaled(kNameWidth));
    SetColLabelValue(kMarker, wxString());
    SetColLabelValue(kName, "Name");
    SetColLabelValue(kDescription, "Description");
    for (const int column : {kMarker, kName, kDescription}) {
        // The attribute takes over its renderer and editor, and the grid takes over the attribute,
        // so nothing is deleted here.
        auto* attributes = new wxGridCellAttr;
        attributes->SetRenderer(new wxGridCellAutoWrapStringRenderer);
        attributes->SetEditor(new wxGridCellAutoWrapStringEditor);
        attributes->SetReadOnly(column != kDescription);
        SetColAttr(column, attributes);
    }

    const auto refitRows = [this](wxEvent& event) {
        event.Skip();
        // Sizing the rows closes the cell editor, so it waits until none is open.
        CallAfter([this] {
            if (!IsCellEditControlEnabled())
                AutoSizeRows(false);
        });
    };
    Bind(wxEVT_GRID_COL_SIZE, refitRows);
    Bind(wxEVT_GRID_EDITOR_HIDDEN, refitRows);
    // The row grows to give the open editor room; the refit after the editor is hidden takes that
    // room back.
    Bind(wxEVT_GRID_EDITOR_SHOWN,
         [this](wxGridEvent& event) { SetRowSize(event.GetRow(), GetRowSize(event.GetRow()) + scaled(kEditorRoom)); });
    Bind(wxEVT_SIZE, &eHelpDescriptionGrid::OnSize, this);
}

void eHelpDescriptionGrid::fill(const std::vector<eHelpParamDescription>& rows)
{
    if (GetNumberRows() > 0)
        DeleteRows(0, GetNumberRows());
    AppendRows(static_cast<int>(rows.size()));
    for (int row = 0; row < GetNumberRows(); ++row) {
        SetCellValue(row, kName, rows[row].name);
        SetCellValue(row, kDescription, rows[row].description);
    }
    AutoSizeRows(false);
}

std::vector<eHelpParamDescription> eHelpDescriptionGrid::rows() const
{
    std::vector<eHelpParamDescription> rows;
    for (int row = 0; row < GetNumberRows(); ++row) {
        rows.push_back({GetCellValue(row, kName), GetCellValue(row, kDescription)});
        // Without this, a text that differs only in its line ends, "a\r\nb" against "a\nb", would
        // be marked as changed.
        rows.back().description.Replace("\r\n", "\n");
    }
    return rows;
}

void eHelpDescriptionGrid::markRows(const std::vector<eHelpParamDescription>& stored)
{
    const std::vector<eHelpParamDescription> shown = rows();
    // Rows are matched by position, not by name, and a row beyond the end of `stored` counts as
    // changed. An empty description is missing whatever is stored. With one stored row "Gain" and
    // the shown rows "Gain", "" and "Mix", the markers are green, red and yellow.
    for (int row = 0; row < GetNumberRows(); ++row) {
        const wxString& description = shown[row].description;
        const bool isSaved = row < std::ssize(stored) && stored[row].description == description;
        const eColour& written = isSaved ? kSavedColour : kChangedColour;
        SetCellBackgroundColour(row, kMarker, toWx(description.empty() ? kMissingColour : written));
    }
    ForceRefresh();
}

void eHelpDescriptionGrid::setFontSize(int points)
{
    wxFont font = GetDefaultCellFont();
    font.SetPointSize(points);
    SetDefaultCellFont(font);
    AutoSizeRows(false);
    ForceRefresh();
}

void eHelpDescriptionGrid::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // A change of height alone ends here, since the wrapping depends only on the width.
    if (std::exchange(m_fittedWidth, GetSize().x) == GetSize().x)
        return;
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + scaled(4);
    // The description takes what the other columns and a scroll bar leave. Unscaled, with a width
    // of 600 and a scroll bar of 17, that is 600 - 130 - 21 = 449; at 250 it would be 99, so the
    // minimum of 120 holds.
    SetColSize(kDescription, std::max(scaled(kNameWidth), m_fittedWidth - GetColLeft(kDescription) - scrollBar));
    AutoSizeRows(false);
}
