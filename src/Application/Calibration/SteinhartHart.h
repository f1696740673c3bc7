#pragma once

#include "Application/Calibration/CalibrationManager.h"

class eMemoryMapTblEntry;

/// The curve of a thermistor: 1 / T = a + b ln R + c (ln R)^3.
struct eSteinhartHart {
    /// False too for points through which no such curve runs. A c that is rounding noise of points on a plain B curve
    /// passes, even when it is a little below zero.
    bool isNtc() const;
    /// In degrees Celsius.
    double temperatureOf(double resistance) const;
    wxString toString() const;

    double a = 0;
    double b = 0;
    double c = 0;
};

eSteinhartHart calcSteinhartHart(const eNtcPoints& points);

/// The ECU's side of the voltage divider, and the part of the sensor's curve that the table should cover.
struct eNtcCircuit {
    int pullup = 2200;
    float voltageMin = 0.15F;
    float voltageMax = 4.85F;
    float temperatureMin = -40;
    float temperatureMax = 130;
};

enum class eNtcOutcome { Filled, NotAnNtc, RangesTooNarrow };

/// A table of 10 or 14 columns gets its axis too, placed where the curve needs it; any other keeps its axis.
/// Nothing is written for a curve that is no NTC's or ranges that leave fewer points than the table has cells.
eNtcOutcome generateNtcTable(const eSteinhartHart& curve, const eNtcCircuit& circuit, eMemoryMapTblEntry& table,
                             eMemoryMapTblEntry& axis);
