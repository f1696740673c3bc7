#pragma once

#include "UI/Native/PixelSurface.h"

#include <array>

/// The colours of the log graph in one theme.
struct eGraphPalette {
    ePixel evenPane;
    ePixel oddPane;
    ePixel selection;
    ePixel selectionEdge = 0x909090;
    ePixel separator;
    ePixel paneFrame = 0xB0B0C0;
    ePixel strongGrid;
    ePixel weakGrid;
    ePixel text;
    /// Of a channel that this device model does not have.
    ePixel absentChannel;
    /// The strokes from a min or max mark to its text.
    ePixel callout;
    ePixel cursor;
    ePixel timeBand = 0xB0B0C0;
    ePixel timeBandEdge = 0x6060A0;
    ePixel timeText = 0x000000;
    ePixel markerDot = 0xFF0000;
    /// One for each slot of a page.
    std::array<ePixel, 16> traces;
};

const eGraphPalette& graphPalette();

/// For text on a box in the slot's colour.
ePixel textOnTrace(int slot);
ePixel labelBackground();
