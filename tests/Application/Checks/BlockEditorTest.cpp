// Label: variables
#include "Application/Checks/BlockEditor.h"
#include "Application/Checks/ChoiceLabels.h"
#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/Names.h"
#include "Application/Settings/AppConfig.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Text.h"
#include "support/RecordingLink.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestModel.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// Runs edits through the block editor on the shipped project definition and checks the three
// places an edit must reach: the global memory map, the undo list and the ECU, which a recording
// link stands in for. Helpers find the block that holds a variable and enter a number in it the
// way the editor would. The later tests cover how values are shown, stepped and offered as
// choices, in both unit systems and for both models. The map, the unit option and the model flag
// are globals, so setup reloads the definition and teardown resets the two switches.
class BlockEditor : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
        // The ECU starts with the same memory as the map, so a later mismatch can only come from
        // an edit that was not sent.
        ecu.memory = g_memoryMap.copyImages();
    }
    void TearDown() override
    {
        // Both switches outlive the fixture. Left set, they would change units and pin labels in
        // whichever test runs next.
        g_appConfig.setOption(eOption::UsedUnits, 0);
        g_fernlowModel = false;
    }

    static const eParamBlock& blockOf(const wxString& variable)
    {
        // The walk visits all blocks without stopping early, so if several hold the variable, the
        // last one visited is returned.
        const eParamBlock* found = nullptr;
        g_configTree.forEachBlock([&](const eParamBlock& block) {
            if (std::ranges::count(block.params, variable, &eParamBlockParam::variable) > 0)
                found = &block;
        });
        // A throw expression as one branch leaves the other an lvalue, so the returned reference
        // is to the tree's own block and not to a temporary copy.
        return found ? *found : throw std::runtime_error("no block has " + variable.utf8_string());
    }

    static eEditOutcome set(const wxString& variable, double number)
    {
        // blockOf has already established that the parameter exists, so the result of find can be
        // dereferenced without a check. The number is in the units currently chosen for display.
        const eParamBlock& block = blockOf(variable);
        return eBlockEditor(g_memoryMap, block)
            .setNumber(*std::ranges::find(block.params, variable, &eParamBlockParam::variable), number);
    }

    static int value(const char* name) { return g_memoryMap.getVariableValue(name, -1); }
    static eMemoryMapEntry& variable(const char* name) { return *g_memoryMap.findVariable(name); }
    static std::vector<int> cells(std::string_view name) { return rawCells(*g_memoryMap.findTable(name)); }

    eTempHome home;
    eRecordingPrompts prompts;
    eRecordingLink ecu;
};

TEST_F(BlockEditor, FuelPressureCurvesFollowTheRail)
{
    set("fuelRailBasepressure", 450);
    set("fuelRailType", 2);
    // With rail type 2, the cells climb evenly from 80 to the rail pressure of 450 in cell 13,
    // then go on in steps of 50. One step is 370 / 13, about 28.46, and fractions are cut off:
    // 108, 136, 165.
    EXPECT_THAT(cells(tables::fprDelta),
                ElementsAre(80, 108, 136, 165, 193, 222, 250, 279, 307, 336, 364, 393, 421, 450, 500, 550));
    const std::vector<int> corrections = cells(tables::fprDeltaCorrection);
    // The correction is the square root of rail pressure over cell pressure, in percent: 450/450
    // gives 100, 450/500 gives 95 and 450/550 gives 90.
    EXPECT_THAT(std::vector(corrections.end() - 3, corrections.end()), ElementsAre(100, 95, 90));
    set("fuelRailBasepressure", 350);
    // The cell that holds the rail pressure moves with it: at 350 it is cell 12 and no longer cell
    // 13.
    EXPECT_EQ(cells(tables::fprDelta)[12], 350);

    set("fuelRailType", 1);
    set("fuelRailBasepressure", 300);
    // Rail type 1 starts at 50 and reaches 300 in cell 8, so a step is 250 / 8 = 31.25. The last
    // seven cells again rise by 50.
    EXPECT_THAT(cells(tables::fprDelta),
                ElementsAre(50, 81, 112, 143, 175, 206, 237, 268, 300, 350, 400, 450, 500, 550, 600, 650));
    // Corrections are rounded, not cut off: sqrt(300/50) is 2.449 and is stored as 245.
    EXPECT_THAT(cells(tables::fprDeltaCorrection),
                ElementsAre(245, 192, 164, 145, 131, 121, 113, 106, 100, 93, 87, 82, 77, 74, 71, 68));
    EXPECT_TRUE(ecu.matches(g_memoryMap));
    // Five edits make five steps. The curves recomputed along with them do not add steps of their
    // own.
    EXPECT_EQ(g_memoryMap.undoList.count(), 5);
}

TEST_F(BlockEditor, CurvesThatCameFromTheEcuStayUntilAnEditTheyFollowFrom)
{
    const eImageCopy defaults = g_memoryMap.copyImages();
    // Curves of the ECU's own that the formula would not give: a refresh must not rewrite them.
    g_memoryMap.findTable(tables::fprDelta)->setCell(15, 0, 999);
    g_memoryMap.findTable(tables::fprDeltaCorrection)->setCell(0, 0, 7);
    // The ECU gets the altered curves too, so anything sent by the refresh would be the editor's
    // doing and not a leftover difference.
    ecu.memory = g_memoryMap.copyImages();
    const eImageCopy before = g_memoryMap.copyImages();
    // Refreshing the display runs when nothing has been edited, so it must not write, send or
    // record anything.
    eBlockEditor(g_memoryMap, blockOf("fuelRailType")).updateUnits();
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
    EXPECT_TRUE(ecu.sawNothing());
    EXPECT_EQ(g_memoryMap.undoList.count(), 0);

    // The edit they follow from brings them along, in its own undo step.
    set("fuelRailBasepressure", 310);
    EXPECT_NE(cells(tables::fprDelta)[15], 999);
    EXPECT_NE(cells(tables::fprDeltaCorrection)[0], 7);
    EXPECT_TRUE(ecu.matches(g_memoryMap));
    // A single undo has to bring back the rail pressure together with both hand-made curves, in
    // the map and in the ECU.
    g_memoryMap.undoList.undo();
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
    EXPECT_TRUE(ecu.matches(g_memoryMap));

    // So does restoring the block's defaults.
    eBlockEditor(g_memoryMap, blockOf("fuelRailBasepressure")).restoreDefaults();
    // After the undo the rail pressure is already at its default, yet restoring still has to
    // rebuild the curves, since they differ from the defaults.
    EXPECT_TRUE(g_memoryMap.copyImages() == defaults);
    EXPECT_TRUE(ecu.matches(g_memoryMap));
}

TEST_F(BlockEditor, ATriggerTypeBringsItsTeethInOneStep)
{
    set("primTrigerType", 12);
    // Type 12 comes with a fixed tooth count of 45, which the editor writes along with the type.
    EXPECT_EQ(value("numTeeth"), 45);
    EXPECT_TRUE(ecu.matches(g_memoryMap));
    set("primTrigerType", 2);
    // Type 2 brings no tooth count of its own, so the 45 stays.
    EXPECT_EQ(value("numTeeth"), 45);
    g_memoryMap.undoList.undo();
    g_memoryMap.undoList.undo();
    // Two undos cover both type changes and also return the teeth to 60, so the tooth count has no
    // step of its own.
    EXPECT_EQ(value("numTeeth"), 60);
    EXPECT_EQ(g_memoryMap.undoList.name(0), "Change value of  Trigger type");
}

// The unit of the gains is not fixed in the definition but follows the control type, and it has to
// change in both directions.
TEST_F(BlockEditor, LaunchGainsTakeTheUnitOfTheControlledValue)
{
    set("lcControlType", 1);
    EXPECT_EQ(variable("lcCutKI").getUnit(), fromUtf8("%/(°*s)"));
    set("lcControlType", 0);
    EXPECT_EQ(variable("lcCutKD").getUnit(), "%/(RPM/s)");
}

TEST_F(BlockEditor, TheEcuNeverSeesMoreTorqueThanTheGearboxTakes)
{
    // Starting from 0 shows that the derived torque value is computed by the edit and was not
    // there before.
    g_memoryMap.setVariableValue(vars::maxEngineTrqNmINV, 0);
    EXPECT_FALSE(set("dsgMDNorm", 700).isTorqueLimited);
    EXPECT_GT(value("maxEngineTrqNmINV"), 0);

    set("dsgEnable", 16);
    // The earlier edits are forgotten, so the upload list below holds what the limited edit sends
    // and nothing else.
    ecu.forgetRequests();
    set("dsgMDNorm", 600).tellUser();
    EXPECT_EQ(value("dsgMDNorm"), 509);
    // Exactly one upload is expected. If the limit were applied after sending, the ECU would
    // briefly hold 600 and a second upload would follow.
    EXPECT_THAT(ecu.variableUploads, ElementsAre(variable("dsgMDNorm").byteRange()));
    EXPECT_TRUE(ecu.matches(g_memoryMap));
    EXPECT_THAT(prompts.shown(), testing::HasSubstr("Maximum torque for MQB platform is 509Nm"));
}

TEST_F(BlockEditor, RestoringIsAStepAVariableAndSendsInitMasks)
{
    const eParamBlock& block = blockOf("fuelPumpOutput");
    // A conflict is reported but does not block the edit, which is why it counts as the first undo
    // step below.
    EXPECT_TRUE(set("fuelPumpOutput", 2).conflict);
    ecu.forgetRequests();
    eBlockEditor(g_memoryMap, block).restoreDefaults();
    EXPECT_EQ(value("fuelPumpOutput"), 1);
    // Restoring records one step per parameter of the block, on top of the one for the edit above.
    EXPECT_EQ(g_memoryMap.undoList.count(), 1 + std::ssize(block.params));
    EXPECT_THAT(ecu.initMasks, Contains(block.params[0].initMask));
    EXPECT_TRUE(ecu.matches(g_memoryMap));
}

TEST_F(BlockEditor, NumbersHaveTheirPrecisionAndUnit)
{
    EXPECT_EQ(numberText(variable("coolantFanTimeToEngage")), "0.50 s");
    EXPECT_EQ(numberText(variable("lcCutKP")), "0.250 %/RPM");
    EXPECT_EQ(numberText(variable("canStreamBaseID")), "600");
    EXPECT_EQ(numberText(variable("fuelRailBasepressure")), "300 kPa");
    EXPECT_EQ(numberText(variable("password")), "");
    // In kPa the value is a whole number, so typing cannot begin with a decimal separator. In psi
    // it has decimals and can.
    EXPECT_FALSE(canStartNumber(variable("fuelRailBasepressure"), ','));
    g_appConfig.setOption(eOption::UsedUnits, 1);
    // 300 kPa times 0.145 is 43.5 psi.
    EXPECT_EQ(numberText(variable("fuelRailBasepressure")), "43.5 " + variable("fuelRailBasepressure").getUnit());
    // One kPa is about 0.145 psi, so the step is 0.15 to stay close to one stored unit.
    EXPECT_EQ(displayRange(variable("fuelRailBasepressure")).step, 0.15);
    EXPECT_TRUE(canStartNumber(variable("fuelRailBasepressure"), ','));
}

TEST_F(BlockEditor, EveryNumberStaysInItsLimitsAndCanBeSteppedInBothUnitSystems)
{
    for (const int units : {0, 1}) {
        g_appConfig.setOption(eOption::UsedUnits, units);
        for (eMemoryMapEntry& each : g_memoryMap.variables) {
            // Variables with a very narrow range are skipped, because the test needs room for a
            // step on both sides of the middle.
            if (!isNumberKind(valueKindOf(each)) || each.maxValue - each.minValue < 10)
                continue;
            SCOPED_TRACE(each.name.utf8_string());
            // Entries far beyond either end must be clamped to the limits. The limits are given
            // without the offset, whereas stored values include it.
            EXPECT_GE(rawValueFor(each, -1e9), each.minValue + each.valueOffset);
            EXPECT_LE(rawValueFor(each, 1e9), each.maxValue + each.valueOffset);
            each.setValue((each.minValue + each.maxValue) / 2 + each.valueOffset);
            // The step starts from the rounded number on display, so one that is too small could
            // round back to the same stored value and the control would appear stuck. This is most
            // likely in converted units.
            EXPECT_GT(rawValueFor(each, steppedNumber(each, displayNumber(each), 1)), each.getValue());
            EXPECT_LT(rawValueFor(each, steppedNumber(each, displayNumber(each), -1)), each.getValue());
        }
    }
}

TEST_F(BlockEditor, AValueOutsideItsListIsOfferedAsItIsAndMarkedUnknown)
{
    eMemoryMapEntry& rail = variable("fuelRailType");
    // The list is taken while the variable still holds its loaded value, as the reference for
    // every case below.
    const ePropertyChoices listed = variableChoices(g_memoryMap, rail);
    ASSERT_FALSE(listed.empty());
    struct eCase {
        int value;
        std::optional<ePropertyChoice> added;
    };
    const eCase cases[] = {
        {listed.front().value, std::nullopt},
        {listed.back().value, std::nullopt},
        {listed.back().value + 1,
         ePropertyChoice{wxString::Format("%d (unknown)", listed.back().value + 1), listed.back().value + 1}},
        {200, ePropertyChoice{"200 (unknown)", 200}},
    };
    for (const eCase& each : cases) {
        SCOPED_TRACE(each.value);
        rail.setValue(each.value);
        ePropertyChoices expected = listed;
        // The unknown entry goes after the regular ones, so their order and positions stay as they
        // are.
        if (each.added)
            expected.push_back(*each.added);
        EXPECT_EQ(variableChoices(g_memoryMap, rail), expected);
        // Building the choices must not correct the value: what the ECU holds stays until the user
        // picks something else.
        EXPECT_EQ(rail.getValue(), each.value);
    }

    // A key of the list that the running model lacks is held all the same.
    g_fernlowModel = true;
    eMemoryMapEntry& input = g_memoryMap.variables.at(g_memoryMap.findVariableByParamList("analogInputs"));
    const auto lacking =
        std::ranges::find_if(input.paramList.items, [](const eParamListItem& item) { return !item.isAvailable(); });
    // If each item were available on this model, there would be nothing to test and lacking would
    // point past the end.
    ASSERT_NE(lacking, input.paramList.items.end());
    input.setValue(lacking->key);
    EXPECT_EQ(variableChoices(g_memoryMap, input).back(),
              (ePropertyChoice{wxString::Format("%d (unknown)", lacking->key), lacking->key}));
}

TEST_F(BlockEditor, ChoicesCarryTheModelsPinsAndTheUsersNames)
{
    const auto choicesOf = [](const wxString& list) {
        return variableChoices(g_memoryMap, g_memoryMap.variables.at(g_memoryMap.findVariableByParamList(list)));
    };
    g_memoryMap.userNames.setUserName(22, "Oil");
    g_userFunctions.setFunctionName(11, "Horn");
    // Functions are indexed from 0 but shown from 1, so index 11 appears as Fn 12. The stored
    // choice is 101 plus the index, here 112.
    EXPECT_THAT(choicesOf("switches"), Contains(ePropertyChoice{"Fn 12 (Horn)", 112}));
    EXPECT_THAT(choicesOf("switches"), Contains(ePropertyChoice{"Fn 1", 101}));
    EXPECT_THAT(choicesOf("analogInputs"), Contains(ePropertyChoice{"Oil, Analog input 1 (B31)", 7}));
    // Counted before the model flag changes, since the other model offers two inputs fewer.
    const std::size_t glornInputs = choicesOf("analogInputs").size();

    g_fernlowModel = true;
    EXPECT_THAT(choicesOf("analogInputs"), Contains(ePropertyChoice{"Oil, Analog input 1 (B20)", 7}));
    EXPECT_EQ(choicesOf("analogInputs").size(), glornInputs - 2);
    EXPECT_EQ(choiceLabel(g_memoryMap, "other", "Analog input 1 (B31)"), "Analog input 1 (B20)");
    // An empty label stands for a missing entry and is shown as Invalid instead of as a blank
    // line.
    EXPECT_EQ(choiceLabel(g_memoryMap, "other", ""), "Invalid");
}

TEST_F(BlockEditor, OnlyThePinsThatMovedAreRelabelledForTheOlderModel)
{
    // Each pair gives a label and what it becomes with the model flag set. The last four are
    // controls that must stay as they are, including one label without any pin.
    const std::pair<const char*, const char*> pins[] = {
        {"Ignition output 4 (15A, B14)", "Ignition output 4 (15A, B16)"},
        {"Ignition output 5 (15A, B1)", "Ignition output 5 (15A, B8)"},
        {"Analog input 1 (B31)", "Analog input 1 (B20)"},
        {"Analog input 2 (B4)", "Analog input 2 (B3)"},
        {"Analog input 3 (B17)", "Analog input 3 (B11)"},
        {"Analog input 4 (B30)", "Analog input 4 (B19)"},
        {"Analog input 5 (B35)", "Analog input 5 (B35)"},
        {"Ignition output 1 (15A, G8)", "Ignition output 1 (15A, G8)"},
        {"Aux 1 (5A, G21)", "Aux 1 (5A, G21)"},
        {"Ignition output 4", "Ignition output 4"},
    };
    for (const auto& [glorn, fernlow] : pins) {
        g_fernlowModel = false;
        // With the flag off, every label passes through unchanged, even those that have another
        // pin on the other model.
        EXPECT_EQ(relabelPinForModel(glorn), glorn);
        g_fernlowModel = true;
        EXPECT_EQ(relabelPinForModel(glorn), fernlow) << glorn;
    }
}

} // namespace
