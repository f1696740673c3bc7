#pragma once

#include "Application/Tables/GridLayout.h"
#include "Application/Tables/LiveTrail.h"
#include "Common/Colour.h"

#include <wx/gdicmn.h>

#include <memory>
#include <vector>

class eTable3DCfg;
class eTemporaryLines;
class wxDC;
struct _cairo_surface;

// What is drawn over a grid's cached picture at every paint.

/// The ring around the operating point, drawn once beside the window's pictures (on the X server) and then only
/// copied: stroking it at every paint costs both sides more than the rest of the marker.
class eMarkerRing {
public:
    eMarkerRing();
    ~eMarkerRing();
    eMarkerRing(const eMarkerRing&) = delete;
    eMarkerRing& operator=(const eMarkerRing&) = delete;

    void paint(wxDC& dc, wxPoint centre, int radius);

private:
    struct eRelease {
        void operator()(_cairo_surface* surface) const;
    };

    std::unique_ptr<_cairo_surface, eRelease> m_sprite;
    int m_radius = 0;
};

void paintLiveMarker(wxDC& dc, const eTable3DCfg& view, const eGridLayout& layout, eMarkerRing& ring);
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
