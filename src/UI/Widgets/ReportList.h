#pragma once

#include <wx/listctrl.h>

#include <vector>

/// A read-only list of texts in the theme's colours, whose columns are as wide as their texts need.
class eReportList : public wxListCtrl {
public:
    struct eColumn {
        wxString heading;
        /// The least width at 96 DPI; 0 hides the column.
        int width;
    };

    struct eRow {
        /// Those missing at the end are empty.
        std::vector<wxString> cells;
        /// Not set: rows alternate between two tints.
        wxColour background;
        /// Not set: the theme's.
        wxColour text = {};
        bool isBold = false;
    };

    explicit eReportList(wxWindow* parent);

    void show(const std::vector<eColumn>& columns, std::vector<eRow> rows);
    const std::vector<eRow>& rows() const { return m_rows; }

private:
    int widthOf(const eColumn& column, std::size_t index) const;
    void stretchLastColumn();

    wxString OnGetItemText(long row, long column) const override;
    wxItemAttr* OnGetItemAttr(long row) const override;

    std::vector<eRow> m_rows;
    int m_lastColumnWidth = 0;
    mutable wxItemAttr m_look;
};
