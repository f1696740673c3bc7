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
    /// Of the level stroke.
    int length = 0;
    eGraphBox text;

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
/// labels and other callouts); the usual place comes first, longer strokes only where short ones are covered.
eCalloutPlace placeCallout(const eCalloutRequest& request, const eGraphBox& pane, const std::vector<eGraphBox>& taken);
