#pragma once

#include <wx/string.h>

#include <span>

/// One of the ECU's output drivers and the connector pin that it drives on each model.
struct eOutputDriver {
    const char* name;
    int amps;
    const char* glornPin;
    const char* fernlowPin;
    /// The ECU's own limit on how long the output may stay on; 0 for none.
    int onTimeLimitMs = 0;
};

/// By the numbers that the ECU gives them, from 1.
std::span<const eOutputDriver> outputDrivers();

/// "Aux 1 (5A, G21)", with the pin of the model in use.
wxString outputLabel(const eOutputDriver& driver);
wxString outputLabel(const eOutputDriver& driver, bool fernlow);
/// The same for the output test, which also names the ECU's limit of the on time.
wxString outputTestLabel(const eOutputDriver& driver);
