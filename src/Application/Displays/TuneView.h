#pragma once

#include "Application/Displays/ChannelReading.h"
#include "Application/Displays/Mixture.h"
#include "Common/Geometry.h"

/// The tune display's bands: the bar in the first, and a row of tiles in each of the others.
struct eTuneLayout {
    /// The slot in the settings of the tile at a point; none on the bar.
    std::optional<int> slotAt(ePoint point) const;
    /// Tiles count row by row.
    eRect tileRect(int tile) const;
    eRect headerRect(int tile) const;
    eRect valueRect(int tile) const;
    /// Heights in the bar are fractions of it.
    double barUnit() const { return 4 * bandHeight(); }
    double fontScale(double displayScale) const;
    double bandHeight() const { return static_cast<double>(size.height) / (rows + 1); }

    eSize size;
    int columns = 3;
    int rows = 3;

    bool operator==(const eTuneLayout&) const = default;
};

/// The index in `g_logMap` of a slot's channel; -1 for none.
int quickTuneChannel(int slot);
void setQuickTuneChannel(int slot, int channel);

/// All that the tune display shows. While it stays the same, there is nothing to repaint.
struct eTuneView {
    /// By the settings, from the displayed frame.
    static eTuneView displayed();

    int columns = 3;
    int rows = 3;
    bool showAfr = false;
    bool fromLog = false;
    eMixture mixture;
    /// Row by row.
    std::vector<eReadout> tiles;

    bool operator==(const eTuneView&) const = default;
};
