/*
 * Holds the fixed table of output drivers and builds the labels under which they are shown. Each
 * label is put together by labelFor, which picks the pin of one of the two models; the output test
 * adds a shorter name and the time limit to that.
 */
#include "Application/Checks/OutputDrivers.h"

#include "Common/AppIdentity.h"

namespace {

constexpr int kIgnitionLimitMs = 20;

// The order is the drivers' numbering, so a row must not be moved. Rows without a last value get
// the default of 0, no limit.
constexpr eOutputDriver kDrivers[] = {
    {"Aux 1", 5, "G21", "G21"},
    {"Aux 2", 5, "G13", "G13"},
    {"Aux 3", 5, "G5", "G5"},
    {"Aux 4", 5, "G20", "G20"},
    {"Aux 5", 5, "G12", "G12"},
    {"Aux 6", 5, "G4", "G4"},
    {"Injector 1", 5, "G7", "G7"},
    {"Injector 2", 5, "G15", "G15"},
    {"Injector 3", 5, "G23", "G23"},
    {"Injector 4", 5, "G6", "G6"},
    {"Injector 5", 5, "G14", "G14"},
    {"Injector 6", 5, "G22", "G22"},
    {"HBRIDGE1 A", 6, "G2", "G2"},
    {"HBRIDGE1 B", 6, "G10", "G10"},
    {"HBRIDGE2 A", 6, "G3", "G3"},
    {"HBRIDGE2 B", 6, "G11", "G11"},
    {"Ignition output 1", 15, "G8", "G8", kIgnitionLimitMs},
    {"Ignition output 2", 15, "G16", "G16", kIgnitionLimitMs},
    {"Ignition output 3", 15, "G9", "G9", kIgnitionLimitMs},
    {"Ignition output 4", 15, "B14", "B16", kIgnitionLimitMs},
    {"Ignition output 5", 15, "B1", "B8", kIgnitionLimitMs},
    {"Ignition output 6", 15, "G1", "G1", kIgnitionLimitMs},
};

/// The output test's list is one of short names, with its notes lined up behind the longest pin.
constexpr int kLongestTestLabel = 25;

// The default argument is read at each call, so a label follows the model set at that moment.
wxString labelFor(const wxString& name, const eOutputDriver& driver, bool fernlow = g_fernlowModel)
{
    return wxString::Format("%s (%dA, %s)", name, driver.amps, fernlow ? driver.fernlowPin : driver.glornPin);
}

} // namespace

std::span<const eOutputDriver> outputDrivers()
{
    return kDrivers;
}

wxString outputLabel(const eOutputDriver& driver)
{
    return labelFor(driver.name, driver);
}

wxString outputLabel(const eOutputDriver& driver, bool fernlow)
{
    return labelFor(driver.name, driver, fernlow);
}

wxString outputTestLabel(const eOutputDriver& driver)
{
    if (driver.onTimeLimitMs == 0)
        return outputLabel(driver);
    wxString name = driver.name;
    name.Replace("Ignition output", "Ignition out");
    wxString label = labelFor(name, driver);
    // "Ignition out 1 (15A, G8)" has 24 characters and gets one space, the one with G16 has 25 and
    // gets none. The lower bound matters because Pad takes an unsigned count.
    label.Pad(std::max<int>(0, kLongestTestLabel - static_cast<int>(label.length())));
    return label << wxString::Format(" (limited to %dms)", driver.onTimeLimitMs);
}
