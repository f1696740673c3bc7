#pragma once

#include "Application/Desktops/FrameLayout.h"
#include "Application/Displays/ChannelReading.h"
#include "Application/Displays/GaugeScale.h"

/// The numbers are stored in the options and the desktops file.
enum class eGaugeType { Round, Value, Bar };
enum class eGaugeSize { Small, Medium, Big };

/// An unknown number gives a round gauge, and a small one.
eGaugeType toGaugeType(int stored);
eGaugeSize toGaugeSize(int stored);

/// At 96 DPI: the size of the dial for a round gauge, else that of the whole window.
eSize presetGaugeSize(eGaugeType type, eGaugeSize size);

/// The side of a round gauge while `edge` is dragged: at a corner, the dimension that has changed more leads.
int draggedDialSide(eSize proposed, eSize start, eFramePart edge);

/// All that a gauge shows. While it stays the same, there is nothing to repaint.
struct eGaugeView {
    static eGaugeView of(eGaugeType type, const eChannelReading& reading);

    eGaugeType type = eGaugeType::Round;
    eGaugeScale scale;
    eReadout readout;
    wxString unit;
    /// The option `GaugesStyle`.
    int style = 1;
    /// Where the needle points or the bar ends.
    double fraction = 0;
    bool beyondRedline = false;

    bool operator==(const eGaugeView&) const = default;
};
