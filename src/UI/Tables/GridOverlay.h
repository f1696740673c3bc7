#pragma once

#include "Application/Tables/GridLayout.h"
#include "Application/Tables/LiveTrail.h"
#include "Common/Colour.h"

#include <vector>

class eTable3DCfg;
class eTemporaryLines;
class wxDC;

// What is drawn over a grid's cached picture at every paint.

void paintLiveMarker(wxDC& dc, const eTable3DCfg& view, const eGridLayout& layout);
void paintSelectionOutline(wxDC& dc, const eCellRange& selection, const eGridLayout& layout);

/// What the live marker and the trail show, and where: a tick that leaves this as it is needs no paint.
struct eLiveOverlay {
    bool operator==(const eLiveOverlay&) const = default;

    ePoint centre;
    bool hasX = false;
    bool hasY = false;
    eColour colour;
    std::vector<eTrailSegment> trail;
    /// All that the marker and the trail cover.
    std::vector<eRect> boxes;
};

eLiveOverlay liveOverlay(const eTable3DCfg& view, const eGridLayout& layout);
/// The trail of `overlay`.
void paintHistoryLines(eTemporaryLines& lines, const eLiveOverlay& overlay, const eGridLayout& layout);
