#pragma once

#include "Application/Calibration/CalibrationManager.h"
#include "Platform/Status.h"

class eMemoryMapTblEntry;

/// The curve of a thermistor: 1 / T = a + b ln R + c (ln R)^3.
struct eSteinhartHart {
    /// False too for points through which no such curve runs. A c below zero passes while it moves no temperature over
    /// the points' own resistances by half a degree: that is the noise of resistances rounded to the ohm.
    bool isNtc() const;
    /// In degrees Celsius.
    double temperatureOf(double resistance) const;
    wxString toString() const;

    double a = 0;
    double b = 0;
    double c = 0;
    /// The resistances of the points that the curve runs through.
    double leastResistance = 100;
    double mostResistance = 1e6;
};

eSteinhartHart calcSteinhartHart(const eNtcPoints& points);

/// Says which of the entered values keeps the points off an NTC's curve, naming the rows as the wizard does.
eStatus checkNtcPoints(const eNtcPoints& points);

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
