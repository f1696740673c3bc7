#pragma once

#include <vector>

/// A rectangle of the log graph, in pixels.
struct eGraphBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const eGraphBox&) const = default;
};

/// Where the text of a min or max mark goes: a slanted stroke from the point, then a level one under or over the text.
struct eCalloutPlace {
    /// +1 right or -1 left; +1 down or -1 up.
    int across = 1;
    int down = -1;
    /// How far the text's middle lies from the knee.
    int length = 0;
    eGraphBox text;
    /// Where the slanted stroke meets the level one, and the column where that ends, under or over the text's far end.
    int kneeX = 0;
    int kneeY = 0;
    int endX = 0;
    /// False where each place's strokes cross a text: the text then stands alone by its point, since strokes cut short
    /// there would lead from nowhere and read as a level of the trace.
    bool hasStrokes = true;

    bool operator==(const eCalloutPlace&) const = default;
};

struct eCalloutRequest {
    int x = 0;
    int y = 0;
    int textWidth = 0;
    int textHeight = 0;
    /// Room between the level stroke and a text below it.
    int gapBelow = 0;
    bool toTheRight = false;
    /// Near the pane's top the callout turns down.
    bool turnsDown = false;
};

/// The first of the places that hides least of the text, behind the pane's edges or behind what is `taken` (axis
/// labels, captions and other callouts), and of those the one whose strokes cross the fewest of these texts; the usual
/// place comes first, longer strokes only where short ones are covered or cross a text.
eCalloutPlace placeCallout(const eCalloutRequest& request, const eGraphBox& pane, const std::vector<eGraphBox>& taken);
