#pragma once

#include "Application/Definitions/LogMapEntry.h"

#include <vector>

/// The scale of a gauge, in the user's units.
struct eGaugeScale {
    /// Null gives the scale of a gauge without a channel.
    static eGaugeScale of(const eLogMapEntry* channel);

    bool hasRange() const;
    /// Where a value lies, limited to 0 to 1; 0 without a range.
    double fractionOf(double value) const;
    bool isRedAt(double fraction) const;

    double lower = 1;
    double upper = 10;
    double tickStep = 1;
    /// Labels show their value divided by it.
    double labelDivisor = 1;
    /// May lie outside 0 to 1.
    double redlineFraction = 1;
    /// A code: see `formatGaugeNumber`.
    int decimals = 1;
    /// Tells which side of the redline is red.
    eAlarmCondition alarmCondition = eAlarmCondition::None;

    bool operator==(const eGaugeScale&) const = default;
};

/// The code 0 gives no decimals, 3 gives two, and any other gives one.
wxString formatGaugeNumber(double value, int decimals);
/// For the bar gauge, which cuts a whole number where the dial rounds it.
wxString formatScaleValue(double value, int decimals);

struct eDialTick {
    double fraction = 0;
    bool isRed = false;
    /// Empty for a minor tick, and where a label would crowd its neighbour.
    wxString label;
};

struct eDialMarks {
    std::vector<eDialTick> major;
    std::vector<eDialTick> minor;
    /// "x1000"; empty when the labels are not divided.
    wxString divisorBadge;
};

/// The marks that fit a dial of `side` pixels.
eDialMarks layOutDial(const eGaugeScale& scale, int side);
