#pragma once

#include <wx/string.h>

#include <vector>

class eFrameStore;
class eLogView;

/// "01:01" or "01:00:00", followed by so many truncated decimals, three at the most.
wxString formatLogTime(double seconds, int decimals = 0);

/// "C= 00:01.25s " for the cursor, or "S= ..." for the start of the selection.
wxString positionReadout(const eLogView& view);
/// Empty without a selection.
wxString lengthReadout(const eLogView& view);

struct eTimeGridLine {
    int x = 0;
    bool isStrong = false;
};

struct eTimeLabel {
    int x = 0;
    wxString text;
};

std::vector<eTimeGridLine> timeGridLines(const eLogView& view);
/// With `timeOfDay` they tell when the frames arrived, else how long after the first.
std::vector<eTimeLabel> timeLabels(const eLogView& view, const eFrameStore& store, bool timeOfDay);
/// The x of each frame in which the driver has set a new marker.
std::vector<int> markerDots(const eLogView& view, const eFrameStore& store);
