/*
 * Sets up a live-updating splitter and paints its sash itself: first the whole band in a
 * background colour, then a narrow line centred on it.
 */
#include "UI/Tables/ThinTableSplitter.h"

#include "UI/Widgets/Theme.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

constexpr eColour kLineColour{130, 135, 144};

} // namespace

eThinTableSplitter::eThinTableSplitter(wxWindow* parent, double gravity, int minimumPaneSize)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE)
{
    SetSashGravity(gravity);
    SetMinimumPaneSize(minimumPaneSize);
    // By default wxWidgets may unsplit on a double click on the sash; the veto stops that. A
    // minimum pane size above zero likewise keeps a drag from closing a pane.
    Bind(wxEVT_SPLITTER_DOUBLECLICKED, [](wxSplitterEvent& event) { event.Veto(); });
}

void eThinTableSplitter::DrawSash(wxDC& dc)
{
    const int band = GetSashSize();
    if (!IsSplit() || band <= 0)
        return;
    const auto fill = [&](int offset, int thickness, const wxColour& colour) {
        // Offsets count from the leading edge of the sash, whichever way the window is split.
        const int start = GetSashPosition() + offset;
        const wxSize client = GetClientSize();
        dc.SetBrush(colour);
        dc.DrawRectangle(GetSplitMode() == wxSPLIT_VERTICAL ? wxRect(start, 0, thickness, client.y)
                                                            : wxRect(0, start, client.x, thickness));
    };
    // At least one pixel and never wider than the band. The early return above ensures that band
    // is at least 1, which clamp() needs for valid bounds.
    const int line = std::clamp(scaled(1), 1, band);
    dc.SetPen(*wxTRANSPARENT_PEN);
    fill(0, band, g_darkMode ? toWx(g_appConfig.getBackgroundColour()) : themeColour(eTone::Panel));
    // A band of 5 with a line of 1 puts the line at offset 2. It must follow the band, which would
    // paint over it.
    fill((band - line) / 2, line, toWx(kLineColour));
}
