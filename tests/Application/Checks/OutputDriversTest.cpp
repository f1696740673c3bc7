// Label: throttle
#include "Application/Checks/OutputDrivers.h"
#include "Common/AppIdentity.h"

#include <gmock/gmock.h>

namespace {

// Builds the labels afresh on each call, in the order of outputDrivers(). The pins in them depend
// on g_fernlowModel at that moment, so set the flag before calling.
std::vector<std::string> testLabels()
{
    std::vector<std::string> labels;
    for (const eOutputDriver& driver : outputDrivers())
        labels.push_back(outputTestLabel(driver).utf8_string());
    return labels;
}

TEST(OutputDrivers, TheOutputTestListsThemByNumberWithTheirNotesLinedUp)
{
    // ElementsAre fixes both number and order. A two-character pin such as G8 is followed by two
    // spaces and G16 by one, so the notes start in the same column.
    EXPECT_THAT(testLabels(),
                testing::ElementsAre(
                    "Aux 1 (5A, G21)", "Aux 2 (5A, G13)", "Aux 3 (5A, G5)", "Aux 4 (5A, G20)", "Aux 5 (5A, G12)",
                    "Aux 6 (5A, G4)", "Injector 1 (5A, G7)", "Injector 2 (5A, G15)", "Injector 3 (5A, G23)",
                    "Injector 4 (5A, G6)", "Injector 5 (5A, G14)", "Injector 6 (5A, G22)", "HBRIDGE1 A (6A, G2)",
                    "HBRIDGE1 B (6A, G10)", "HBRIDGE2 A (6A, G3)", "HBRIDGE2 B (6A, G11)",
                    "Ignition out 1 (15A, G8)  (limited to 20ms)", "Ignition out 2 (15A, G16) (limited to 20ms)",
                    "Ignition out 3 (15A, G9)  (limited to 20ms)", "Ignition out 4 (15A, B14) (limited to 20ms)",
                    "Ignition out 5 (15A, B1)  (limited to 20ms)", "Ignition out 6 (15A, G1)  (limited to 20ms)"));
    // Six aux, six injector and four bridge outputs take indexes 0 to 15, so 19 is the fourth
    // ignition output.
    EXPECT_EQ(outputLabel(outputDrivers()[19]), "Ignition output 4 (15A, B14)");
}

TEST(OutputDrivers, TheOlderModelHasTwoIgnitionOutputsOnOtherPins)
{
    // The flag is program-wide. Both results are copied while it is set, and it is cleared before
    // the expectations so later tests see the usual model.
    g_fernlowModel = true;
    const std::vector<std::string> labels = testLabels();
    const wxString userLogicLabel = outputLabel(outputDrivers()[20]);
    g_fernlowModel = false;
    EXPECT_EQ(labels[19], "Ignition out 4 (15A, B16) (limited to 20ms)");
    EXPECT_EQ(labels[20], "Ignition out 5 (15A, B8)  (limited to 20ms)");
    EXPECT_EQ(labels[0], "Aux 1 (5A, G21)");
    EXPECT_EQ(userLogicLabel, "Ignition output 5 (15A, B8)");
}

} // namespace
