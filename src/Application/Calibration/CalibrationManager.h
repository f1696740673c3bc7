#pragma once

#include <wx/string.h>

#include <array>
#include <vector>

class wxXmlNode;

/// A coil's dwell or an injector's dead time at each of the twelve battery voltages, in milliseconds.
struct eInjectorsCal {
    static constexpr int kColumns = 12;

    wxString name;
    std::array<float, kColumns> values{};
};

using eCoilsCal = eInjectorsCal;

/// Two points of a linear sensor, in volts and bar.
struct ePressurePoints {
    std::array<float, 2> voltage{0.5F, 4.5F};
    std::array<float, 2> pressure{0, 7};
};

struct ePressureSensorCal {
    wxString name;
    ePressurePoints points;
};

/// Three points of an NTC thermistor, in degrees Celsius and ohms.
struct eNtcPoints {
    std::array<int, 3> temperature{-40, 0, 100};
    std::array<int, 3> resistance{45000, 5000, 200};
};

struct eTempSensorCal {
    wxString name;
    eNtcPoints points;
};

/// The library of predefined parts. The ECU remembers a choice by its position, so records are only ever appended.
struct eCalibrationManager {
    /// Reads the shipped "sensors.xml". Without it the library is empty.
    void initialize();
    /// Appends the records under the file's root element.
    void read(const wxXmlNode& root);

    std::vector<eTempSensorCal> temperatureSensors;
    std::vector<eInjectorsCal> injectors;
    std::vector<eCoilsCal> coils;
    std::vector<ePressureSensorCal> pressureSensors;
};

extern eCalibrationManager g_calibrationManager;
