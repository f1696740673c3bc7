#pragma once

#include "Application/Help/HelpDraft.h"

#include <wx/grid.h>

/// The descriptions of an item's parameters or channels, each marked as missing, saved or changed.
class eHelpDescriptionGrid : public wxGrid {
public:
    enum Column { kMarker, kName, kDescription, kColumnCount };

    explicit eHelpDescriptionGrid(wxWindow* parent);

    void fill(const std::vector<eHelpParamDescription>& rows);
    std::vector<eHelpParamDescription> rows() const;
    void markRows(const std::vector<eHelpParamDescription>& stored);
    void setFontSize(int points);

private:
    void OnSize(wxSizeEvent& event);

    int m_fittedWidth = 0;
};
