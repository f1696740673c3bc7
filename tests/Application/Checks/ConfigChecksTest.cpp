// Label: variables
#include "Application/Checks/BlockEditor.h"
#include "Application/Checks/BlockRules.h"
#include "Application/Checks/ConfigChecks.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestModel.h"

namespace {

using testing::HasSubstr;
using eSettings = std::vector<std::pair<const char*, int>>;

// Loads the newest shipped definition before each test, so the variable names and numbers in the
// tables below hold for that definition. Each row goes through check(), which puts the defaults
// back first, so the rows are independent of each other and of their order.
class ConfigChecks : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no case runs against a model
    // that did not load.
    void SetUp() override { ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true)); }

    /// What the check of the first variable says when these differ from the defaults.
    static std::string check(const eSettings& settings)
    {
        // Without this reset the settings of one table row would still be in force for the next
        // one.
        g_memoryMap.setDefaults(true);
        // A name or value that the model refuses is reported with its name, and the remaining
        // settings are still applied.
        for (const auto& [name, value] : settings)
            EXPECT_TRUE(g_memoryMap.setVariableValue(name, value)) << name;
        // Only the variable of the first pair is checked; the other pairs just set the scene.
        // Swapping two pairs therefore tests the same clash from its other side. The list must not
        // be empty, and its first name must exist in the model. "No complaint" comes back as an
        // empty string.
        return checkVariable(g_memoryMap, *g_memoryMap.findVariable(settings[0].first)).value_or("").utf8_string();
    }

    // As a member it is built before SetUp() loads the definition and outlives the test body.
    eTempHome home;
};

TEST_F(ConfigChecks, SoundSetUpsPass)
{
    // Several rows sit right beside a failing one in EachFaultIsNamed: a triggerAngle of 180
    // passes and 181 does not, and a firstTriggerTooth of 28 passes only once primTrigerType is 1.
    // Change both tables together when a limit moves.
    const eSettings cases[] = {
        {{"fireInjectorTwicePerCycle", 1}, {"injAngleCtrl", 0}},
        {{"triggerAngle", 180}},
        {{"triggerAngle", 700}, {"numCylinders", 0}},
        {{"numTeeth", 36}},
        {{"firstTriggerTooth", 20}},
        {{"firstTriggerTooth", 28}, {"primTrigerType", 1}},
        {{"firstTriggerTooth", 29}, {"primTrigerType", 2}},
        {{"firstTriggerTooth", 30}},
        {{"drivenAxleSource", 4}},
        {{"ignCyl1", 2}},
        {{"injCyl1", 2}},
        {{"fuelPumpOutput", 101}, {"coolantFanOutput", 101}},
        {{"fuelPumpOutput", 100}, {"coolantFanOutput", 100}},
        {{"fuelPumpOutput", 15}, {"dbwMode", 1}},
    };
    // The loop has to bind by reference: the failure message works out the row number from the
    // address of the element within the array.
    for (const eSettings& settings : cases)
        EXPECT_EQ(check(settings), "") << &settings - cases;
}

TEST_F(ConfigChecks, EachFaultIsNamed)
{
    // Each message is only a part of the full text. Some rows state one clash from both ends: with
    // fuelPumpOutput at 19 the check names cylinder 3, and with ignCyl3 at 3 it names the fuel
    // pump, because the ignition list numbers the same output differently. A numTeeth of 36 passes
    // by itself but fails here once numCylinders is 5.
    const std::pair<eSettings, const char*> cases[] = {
        {{{"fireInjectorTwicePerCycle", 1}}, "Squirt Twice Per Cycle option must not be enabled.\nPlease disable"},
        {{{"triggerAngle", 181}}, "The maximum valid value for 4 cylinders is 180 degrees! \n\n"},
        {{{"numTeeth", 35}}, "The declared number of primary trigger teeth is incorrect."},
        {{{"numCylinders", 5}, {"numTeeth", 36}}, "The declared number of primary trigger teeth is incorrect."},
        {{{"numTeeth", 0}}, "must be greater than zero.\n"},
        {{{"firstTriggerTooth", 28}}, "would occur at the missing tooth gap."},
        {{{"firstTriggerTooth", 29}, {"primTrigerType", 1}}, "would occur at the missing tooth gap."},
        {{{"firstTriggerTooth", 27}, {"primTrigerType", 18}}, "would occur at the missing tooth gap."},
        {{{"cam2Pattern", 1}, {"drivenAxleSource", 4}, {"nonDrivenAxleSource", 4}},
         "for driven axle speed and CAM 2 trigger! \n\nCAM 2 input selected for non-driven axle"},
        {{{"fuelPumpOutput", 19}}, "- Ignition/Coils/Ignition outputs/Cylinder 3 \n"},
        {{{"ignCyl3", 3}, {"fuelPumpOutput", 19}}, "Fuel pump/Output \n"},
        {{{"fuelPumpOutput", 8}}, "2 \n"},
        {{{"injCyl1", 7}}, "Fuel pump/Output \n"},
        {{{"fuelPumpOutput", 14}, {"idleValveType", 3}},
         "- H-Bridge output is used by Idle control (stepper motor!) \n"},
        {{{"idleValveType", 5}, {"fuelPumpOutput", 16}}, "Fuel pump/Output \n"},
        {{{"fuelPumpOutput", 13}, {"dbwMode", 1}}, "- H-Bridge output is used by  electronic throttle (DBW)! \n"},
    };
    for (const auto& [settings, message] : cases)
        EXPECT_THAT(check(settings), HasSubstr(message));

    // This one is compared in full, to fix the layout: a heading with the path of the checked
    // variable, an empty line, then a line for the clashing entry.
    EXPECT_EQ(check({{"fuelPumpOutput", 5}, {"coolantFanOutput", 5}}),
              "The following entries have the same value as Outputs/Fuel pump/Output \n\n"
              "- Outputs/Coolant fan/Output \n");
}

TEST_F(ConfigChecks, AnAnalogInputClashesWithItsOwnKindOnly)
{
    const int first = g_memoryMap.findVariableByParamList("analogInputs");
    // The settings hold bare character pointers, so these two strings must live as long as the
    // calls that use their c_str().
    const std::string a = g_memoryMap.variables.at(first).name.utf8_string();
    // Searching on from first + 1 gives a second variable with the same list. at() throws if the
    // index is outside the model.
    const std::string b =
        g_memoryMap.variables.at(g_memoryMap.findVariableByParamList("analogInputs", first + 1)).name.utf8_string();
    // The same number in an output setting would be a matter for the H-Bridge check, as the
    // fuelPumpOutput rows above show; for an analog input it means something else and must pass.
    EXPECT_EQ(check({{a.c_str(), 13}, {"idleValveType", 3}}), "");
    EXPECT_NE(check({{a.c_str(), 13}, {b.c_str(), 13}}), "");
}

TEST_F(ConfigChecks, AnInputOfAnotherAnalogListClashesBothWays)
{
    // The fuel temperature's list adds the flex fuel sensor to the same analog input codes.
    EXPECT_THAT(check({{"fuelTempInput", 7}, {"oilTempInput", 7}}),
                HasSubstr("- Sensor and inputs/Temperature sensors/Temperature inputs/"));
    // The same two settings in reverse order, so that the complaint is also raised from the oil
    // temperature's side.
    EXPECT_THAT(check({{"oilTempInput", 7}, {"fuelTempInput", 7}}),
                HasSubstr("- Sensor and inputs/Temperature sensors/Temperature inputs/"));
    EXPECT_EQ(check({{"fuelTempInput", 1}}), "");
    // Both inputs are set but their codes differ, 7 against 6, so there is nothing to report.
    EXPECT_EQ(check({{"fuelTempInput", 7}, {"oilTempInput", 6}}), "");
}

TEST_F(ConfigChecks, ThrottleAndPedalInputsShareTheAnalogPinsByName)
{
    // Equal numbers are not enough for a clash here, nor are they needed for a pass: the last two
    // rows have equal codes and must still be accepted.
    const struct {
        eSettings settings;
        bool clashes;
    } cases[] = {
        {{{"tpsInputCheck", 7}, {"oilTempInput", 7}}, true},
        {{{"oilTempInput", 7}, {"tpsInputCheck", 7}}, true},
        {{{"ppsInputCheck", 13}, {"fuelTempInput", 13}}, true},
        {{{"ppsInputMain", 4}, {"tpsInputCheck", 4}}, true},
        {{{"tpsInputMain", 6}, {"oilTempInput", 7}}, false},
        // The same codes name other things here: the pedal's check on the TPS, and the flex fuel sensor.
        {{{"ppsInputCheck", 1}, {"fuelTempInput", 1}}, false},
        {{{"tpsInputCheck", 99}, {"oilTempInput", 99}}, false},
    };
    for (const auto& [settings, clashes] : cases) {
        SCOPED_TRACE(settings[0].first + std::string(" with ") + settings[1].first);
        // The second call to check() is evaluated only when the expectation fails, to print the
        // message that was or was not expected.
        EXPECT_EQ(check(settings).empty(), !clashes) << check(settings);
    }
}

TEST_F(ConfigChecks, ACheckThatLacksAVariableIsSkipped)
{
    // This model holds numTeeth alone, with the default 35 that EachFaultIsNamed shows to be wrong
    // in the full model. The check must give up quietly when the variables it compares with are
    // absent.
    eMemoryMap map;
    defineModel(map, R"(<symbol name="numTeeth" storage="ubyte" min="0" max="180" default="35"/>)");
    EXPECT_EQ(checkVariable(map, map.variables[0]), std::nullopt);
}

class ShippedBlocks : public eShippedDefinitionsTest {};

TEST_P(ShippedBlocks, AreCompleteAndTheirDefaultsPassEveryCheck)
{
    // Taken before any block is opened, as the reference for the comparison inside the loop.
    const eImageCopy defaults = g_memoryMap.copyImages();
    g_configTree.forEachBlock([&](const eParamBlock& block) {
        SCOPED_TRACE(block.helpPath.utf8_string());
        EXPECT_THAT(missingRows(g_memoryMap, block), testing::IsEmpty());
        EXPECT_EQ(validateRules(g_memoryMap, block), "");
        // Every row is given its own current value, which is the default, and no rule may report
        // anything for it.
        for (const eBlockRow& row : blockRows(g_memoryMap, block))
            EXPECT_FALSE(processRules(g_memoryMap, block, *row.param, row.variable->getFloatValue()))
                << row.param->name;
        eBlockEditor(g_memoryMap, block).updateUnits();
        // Compared after each block, so the first failure carries the help path of the block that
        // caused the change.
        EXPECT_TRUE(g_memoryMap.copyImages() == defaults) << "opening the block changes the project";
    });
    // Goes over the whole model, so variables that appear in no block are checked as well.
    for (const eMemoryMapEntry& variable : g_memoryMap.variables)
        EXPECT_EQ(checkVariable(g_memoryMap, variable).value_or(""), "") << variable.name;
}

INSTANTIATE_TEST_SUITE_P(, ShippedBlocks, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

} // namespace
