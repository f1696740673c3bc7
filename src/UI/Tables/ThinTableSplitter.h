#pragma once

#include <wx/splitter.h>

/// A splitter whose sash is a thin line, and which the user cannot unsplit.
class eThinTableSplitter : public wxSplitterWindow {
public:
    /// `gravity` is the first pane's share of a change in size.
    eThinTableSplitter(wxWindow* parent, double gravity, int minimumPaneSize);

    void DrawSash(wxDC& dc) override;
};
