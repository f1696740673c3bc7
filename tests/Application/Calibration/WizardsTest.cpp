// Label: wizards
#include "Application/Calibration/SensorPresets.h"
#include "Application/Calibration/TriggerPresets.h"
#include "Application/Checks/ConfigChecks.h"
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Definitions/TreeNode.h"
#include "Platform/Paths.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Feeds sensor records, thermistor points and trigger presets into the calibration code and reads
// back what ended up in the memory map. The plain tests parse small XML texts or fit a curve
// directly, while the fixture tests load a project definition and the sensor library first. A
// wizard test applies a choice through a parameter block that names the target table and the
// variable remembering the choice. It then checks the raw cells, the remembered choice, the status
// text or the undo list. The same worked points serve the curve fit, the refusals and the stored
// byte layout, so changing them alters several expectations at once.
constexpr eNtcPoints kWorkedPoints{{-20, 20, 80}, {28600, 3500, 350}};

// The three window parameters carry the table, the variable that remembers the choice, and the
// mode. An empty table name is used together with a mode, where the choice itself selects the
// table, and by the trigger wizard, which has no single target table.
eParamBlock blockFor(const char* table, const char* variable, const char* mode = "")
{
    eParamBlock block;
    block.name = "Wizard";
    block.wndParam1 = table;
    block.wndParam2 = variable;
    block.wndParam3 = mode;
    return block;
}

// GoogleTest builds a new fixture object for each test, so cells, library entries and undo steps
// changed in one test do not reach the next.
class Wizards : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test looks up tables in
        // a map that did not load.
        ASSERT_TRUE(map.parseXMLFile(projectDefinitionPath(3073), 3073));
        library.initialize();
    }

    /// What the ECU reads from the coolant table for a sensor of this resistance.
    float coolantAt(double resistance, int pullup) const
    {
        const eMemoryMapTblEntry& table = *map.findTable(tables::cltTbl);
        const eMemoryMapTblEntry& axis = *map.findTable(table.xBins);
        // The sensor and its pull-up divide 5 V. For example, 3500 Ohm with a pull-up of 2200
        // gives 5 * 3500 / 5700, about 3.07 V.
        const auto volts = static_cast<float>(5 * resistance / (resistance + pullup));
        int x = 0;
        // Stopping at width - 2 keeps x + 1 a valid cell. A voltage outside the axis therefore
        // uses the first or last pair of cells, with a fraction below 0 or above 1.
        while (x < table.width - 2 && axis.getCellDisplayValue(x + 1, 0, false) < volts)
            ++x;
        // The axis cells are raw numbers, so the voltage is scaled by the axis divider before it
        // is compared with them. The fraction itself has no unit.
        const float fraction = (volts * axis.divider - axis.getCell(x)) / (axis.getCell(x + 1) - axis.getCell(x));
        // Interpolation runs on raw cells, and the table's own divider turns the result into
        // degrees at the end.
        return std::lerp(table.getCell(x), table.getCell(x + 1), fraction) / table.divider;
    }

    eMemoryMap map;
    eCalibrationManager library;
    const eParamBlock coolant = blockFor("cltTbl", "cltWizard");
};

} // namespace

TEST(SensorLibrary, ReadsRecordsWithTheirDefaults)
{
    eCalibrationManager library;
    // The input mixes complete, partial and unusable records. The coil without an x child is
    // dropped, while the second coils section is still read, which leaves two coils.
    library.read(*parseTestXml("<any><coils><coil><x data='1F  2A -A'/></coil><coil name='no child'/></coils>"
                               "<coils><coil name='second'><x data='14'/></coil></coils>"
                               "<pressureSensors><sensor temp1='12x'/></pressureSensors>"
                               "<tempSensors><sensor temp3='200' value1='100000'/></tempSensors></any>")
                      .GetRoot());
    ASSERT_EQ(library.coils.size(), 2U);
    EXPECT_EQ(library.coils[0].name, "undefined coil");
    // Tokens are hexadecimal steps of 0.05: 1F is 31 and gives 1.55, 2A is 42 and gives 2.1, and
    // -A gives -0.5. Columns without a token are 0.
    EXPECT_THAT(library.coils[0].values, ElementsAre(1.55F, 2.1F, -0.5F, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(library.pressureSensors.at(0).points.voltage, ElementsAre(0.5F, 4.5F));
    // Only the third temperature and the first resistance are given, so the other points keep
    // their defaults instead of the whole record being rejected.
    EXPECT_THAT(library.temperatureSensors.at(0).points.temperature, ElementsAre(-40, 0, 200));
    EXPECT_THAT(library.temperatureSensors.at(0).points.resistance, ElementsAre(100000, 4000, 200));
}

TEST(SensorLibrary, ReadsEachCurveTokenAsFarAsItIsHexadecimal)
{
    // Each token is read up to its first character that is not hexadecimal: 12G counts as 12,
    // which is 18 * 0.05 = 0.9, and zz gives 0. A leading blank makes an empty first token, hence
    // the 0 before 0.8, but a run of blanks between tokens is one separator.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"0x1F -A 12G", {1.55F, -0.5F, 0.9F}},
        {" 10 20", {0, 0.8F, 1.6F}},
        {"10   20\t 30", {0.8F, 1.6F, 2.4F}},
        {"+14 zz 0x", {1, 0, 0}},
    };
    for (const auto& [data, expected] : cases) {
        eCalibrationManager library;
        library.read(
            *parseTestXml("<any><coils><coil><x data='" + std::string(data) + "'/></coil></coils></any>").GetRoot());
        // This has to be fatal, because coils[0] is read below.
        ASSERT_EQ(library.coils.size(), 1U) << data;
        std::vector<float> wanted = expected;
        // The cases list just their leading values. Resizing fills the remaining columns with the
        // zeros that the reader is expected to leave there.
        wanted.resize(eInjectorsCal::kColumns);
        EXPECT_THAT(library.coils[0].values, testing::Pointwise(testing::FloatNear(1e-6F), wanted)) << data;
    }
}

TEST(SteinhartHart, SolvesTheWorkedPointsAndKnowsWhatIsNoNtc)
{
    const eSteinhartHart curve = calcSteinhartHart(kWorkedPoints);
    EXPECT_THAT(curve.toString().utf8_string(), HasSubstr("a=1.39e-03,\n\tb=2.45e-04,\n\tc=4.57e-08"));
    // The fitted curve passes through its own points, so the middle resistance has to give back
    // its 20 degrees almost exactly.
    EXPECT_NEAR(curve.temperatureOf(3500), 20, 1e-6);

    // None of these sets determines a curve: no points at all, two resistances at one temperature,
    // one resistance at two temperatures, and a single temperature throughout. Equal values would
    // make a difference in the fit zero, so the result must report that it is no NTC instead of
    // passing on a meaningless curve.
    for (const eNtcPoints& points : {eNtcPoints{}, eNtcPoints{{0, 0, 80}, {9000, 3500, 350}},
                                     eNtcPoints{{0, 20, 80}, {900, 900, 350}}, eNtcPoints{{5, 5, 5}, {900, 500, 350}}})
        EXPECT_FALSE(calcSteinhartHart(points).isNtc());
}

TEST_F(Wizards, DatasheetThermistorsOfAPlainBCurveAreAccepted)
{
    // Resistance in whole ohms at three temperatures of a B-equation sensor; c is then the rounding's noise.
    const auto onBCurve = [](double r25, double beta, std::array<int, 3> temperatures) {
        // The formula is R = r25 * exp(beta * (1/T - 1/298.15)) with T in kelvin. For 10000 Ohm
        // and a beta of 3950 the exponent at 0 degrees is about 1.2126, which gives 33621 Ohm, the
        // same figure as in the first case below. At 25 degrees the exponent is 0 and r25 comes
        // out unchanged.
        eNtcPoints points{temperatures, {}};
        for (std::size_t k = 0; k < 3; ++k)
            points.resistance[k] =
                static_cast<int>(std::lround(r25 * std::exp(beta * (1 / (temperatures[k] + 273.15) - 1 / 298.15))));
        return points;
    };
    const eNtcPoints cases[] = {
        {{0, 25, 100}, {33621, 10000, 698}},  onBCurve(10000, 3950, {0, 25, 100}),
        onBCurve(10000, 3435, {-20, 25, 80}), onBCurve(2252, 3892, {0, 25, 100}),
        onBCurve(5000, 3977, {-10, 25, 90}),  onBCurve(3000, 3950, {-20, 20, 80}),
        onBCurve(2200, 3500, {-20, 20, 110}), {{-10, 40, 110}, {17685, 1584, 156}},
    };
    for (const eNtcPoints& points : cases) {
        const std::string name = ::testing::PrintToString(points.resistance);
        EXPECT_TRUE(calcSteinhartHart(points).isNtc()) << name << calcSteinhartHart(points).toString();
        // A refused sensor would leave the table of the previous case in place, so the readback
        // below would compare against the wrong curve. The assertion stops the test before that.
        ASSERT_TRUE(applyTemperatureSensor(map, coolant, {.points = points})) << name;
        // The choice leaves the circuit at its defaults, so the 2200 passed here has to agree with
        // the pull-up used when the table was computed.
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(coolantAt(points.resistance[k], 2200), points.temperature[k], 1) << name;
    }
    // A curve that bends the wrong way is still refused.
    EXPECT_FALSE(calcSteinhartHart({{-40, 0, 100}, {45000, 5000, 200}}).isNtc());
}

TEST_F(Wizards, EachRefusalSaysWhatIsWrong)
{
    // The third field is text that must not appear, so a refusal cannot pass by blaming another
    // cause as well. In the first two cases 1/T changes by about 2.86e-4 per unit of ln R between
    // 45000 and 5000 Ohm, but by 3.05e-4 between 5000 and 200 Ohm. That makes c negative. The
    // message names the middle point as R 1 because points are counted from 0.
    const struct {
        eTemperatureChoice choice;
        const char* message;
        const char* notMeant;
    } cases[] = {
        {{.points = {{-40, 0, 100}, {45000, 5000, 200}}}, "Calculator is for NTC sensors only.", "widen"},
        {{.points = {{-40, 0, 100}, {45000, 5000, 200}}},
         "Sensor R 1 (5000 Ohm at 0 \u00B0C) bends the curve",
         "check"},
        {{.points = kWorkedPoints, .circuit = {.temperatureMin = 20, .temperatureMax = 24}},
         "ranges leave too few points for the 14 cells",
         "NTC sensors only"},
        {{.points = kWorkedPoints, .circuit = {.voltageMin = 2.0F, .voltageMax = 2.1F}},
         "Please widen the ranges!",
         "NTC sensors only"},
    };
    for (const auto& [choice, message, notMeant] : cases) {
        const eStatus status = applyTemperatureSensor(map, coolant, choice);
        EXPECT_FALSE(status);
        EXPECT_THAT(status.reason().utf8_string(), HasSubstr(message));
        EXPECT_THAT(status.reason().utf8_string(), Not(HasSubstr(notMeant)));
    }
    // Voltages must rise from point 0 to point 1 and the two pressures must differ. Each message
    // quotes the offending numbers with their units.
    const struct {
        ePressurePoints points;
        const char* message;
    } pressures[] = {
        {{{4.5F, 0.5F}, {0, 7}}, "Voltage 1 (0.50 V) must be higher than Voltage 0 (4.50 V)"},
        {{{0.5F, 4.5F}, {7, 7}}, "Pressure 0 and Pressure 1 are both 7.0 bar"},
    };
    for (const auto& [points, message] : pressures) {
        const eStatus status = applyPressureSensor(map, blockFor("oilPressureCal", "cltWizard"), {.points = points});
        EXPECT_THAT(status.reason().utf8_string(), HasSubstr(message));
    }
}

TEST_F(Wizards, TypedThermistorPointsAreRememberedAndLibraryOnesByIndex)
{
    // The remembering variable keeps resistances in steps of 2 Ohm. All three values here are
    // even, so they can be compared exactly after the round trip.
    const eTemperatureChoice typed{.presetIndex = eTemperatureChoice::kUserDefined,
                                   .points = {{-30, 25, 110}, {41000, 2602, 130}}};
    ASSERT_TRUE(applyTemperatureSensor(map, coolant, typed));
    // The library is passed in because a remembered preset is resolved through it, while typed
    // points come from the variable's own bytes.
    const eTemperatureChoice remembered = rememberedTemperatureChoice(map, coolant, library.temperatureSensors);
    EXPECT_EQ(remembered.presetIndex, eTemperatureChoice::kUserDefined);
    EXPECT_EQ(remembered.points.temperature, typed.points.temperature);
    EXPECT_EQ(remembered.points.resistance, typed.points.resistance);

    ASSERT_GE(library.temperatureSensors.size(), 2U);
    // This runs on the same map as the typed choice, so it also shows that a preset replaces the
    // typed points remembered before.
    ASSERT_TRUE(
        applyTemperatureSensor(map, coolant, {.presetIndex = 1, .points = library.temperatureSensors[1].points}));
    const eTemperatureChoice preset = rememberedTemperatureChoice(map, coolant, library.temperatureSensors);
    EXPECT_EQ(preset.presetIndex, 1);
    EXPECT_EQ(preset.points.resistance, library.temperatureSensors[1].points.resistance);
}

TEST_F(Wizards, EveryLibraryThermistorGivesATableThatReproducesItsPoints)
{
    ASSERT_FALSE(library.temperatureSensors.empty());
    // The worked points go in last on purpose: the loop leaves the variable holding the last
    // sensor applied, and its bytes are compared at the end.
    library.temperatureSensors.push_back({"worked", kWorkedPoints});
    for (const eTempSensorCal& sensor : library.temperatureSensors) {
        ASSERT_TRUE(applyTemperatureSensor(map, coolant, {.points = sensor.points})) << sensor.name;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(coolantAt(sensor.points.resistance[k], 2200), sensor.points.temperature[k], 1) << sensor.name;
    }
    // Temperatures take one byte each, with -20 stored as 236. Resistances are halved and stored
    // low byte first: 28600 becomes 14300 or 0x37DC, 3500 becomes 1750 or 0x06D6, and 350 becomes
    // 175.
    EXPECT_THAT(map.findVariable("cltWizard")->bytes(), ElementsAre(0, 236, 20, 80, 0xDC, 0x37, 0xD6, 6, 175, 0));
}

TEST_F(Wizards, AFailureChangesNothingAndLeavesNoUndoStep)
{
    // One copy taken up front is enough, since none of the calls below may change anything. A
    // partial write by any of them shows in the comparison at the end.
    const eImageCopy before = map.copyImages();
    EXPECT_FALSE(applyTemperatureSensor(map, coolant, {}));
    EXPECT_FALSE(applyTemperatureSensor(
        map, coolant, {.points = kWorkedPoints, .circuit = {.temperatureMin = 20, .temperatureMax = 23}}));
    // Here the points are good but the block names another wizard's variable. The refusal must
    // come before the table is written, or the table and the remembered choice would disagree.
    EXPECT_FALSE(applyTemperatureSensor(map, blockFor("cltTbl", "coilsWizard"), {.points = kWorkedPoints}));
    EXPECT_FALSE(applyPressureSensor(map, blockFor("missing", "cltWizard"), {}));
    EXPECT_FALSE(applyPressureSensor(map, blockFor("oilPressureCal", "cltWizard"), {.points = {{2, 2}, {0, 5}}}));
    EXPECT_FALSE(applyCoil(map, blockFor("oilPressureCal", "coilsWizard"), library.coils.at(0), 0));
    EXPECT_TRUE(map.variablesImage == before.variables && map.tablesImage == before.tables);
    // A failed wizard must not leave even an empty step, which the user would otherwise have to
    // undo without seeing an effect.
    EXPECT_FALSE(map.undoList.canUndo());
}

TEST_F(Wizards, APressureLineKeepsTheTablesOwnStepAndUnit)
{
    // With no table in the block, the generic mode takes the target from tableChoice: 5 selects
    // the fuel pressure table and 0 the AC pressure table.
    const eParamBlock block = blockFor("", "cltWizard", "generic");
    for (const char* bins : {"fuelPressureCalBins", "acPressureCalBins"}) {
        // Fixing the two axis cells at 0 V and 5 V makes the expected cells computable by hand.
        map.findTable(bins)->setCellFloat(0, 0, 0);
        map.findTable(bins)->setCellFloat(1, 0, 5);
    }
    ePressureChoice choice{.tableChoice = 5, .points = {{0.5F, 4.5F}, {0, 10}}};
    ASSERT_TRUE(applyPressureSensor(map, block, choice));
    // From 0.5 V at 0 bar to 4.5 V at 10 bar the line rises 2.5 bar per volt. It reaches -1.25 bar
    // at 0 V and 11.25 bar at 5 V, which times 16 is -20 and 180.
    EXPECT_THAT(rawCells(*map.findTable(tables::fuelPressureCal)), ElementsAre(-20, 180)); // 16ths of a bar
    choice.tableChoice = 0;
    ASSERT_TRUE(applyPressureSensor(map, block, choice));
    // The same line in hundredths of a bar: -1.25 and 11.25 become -125 and 1125.
    EXPECT_THAT(rawCells(*map.findTable(tables::acPressureCal)), ElementsAre(-125, 1125));

    const ePressureChoice remembered = rememberedPressureChoice(map, block, library.pressureSensors);
    EXPECT_EQ(remembered.presetIndex, ePressureChoice::kUserDefined);
    EXPECT_EQ(remembered.points.pressure, choice.points.pressure);

    // Overwriting the remembered bytes with 200 puts them out of range. Reading them must then
    // fall back to the first preset and the first table instead of returning indexes that point
    // nowhere.
    std::ranges::fill(map.findVariable("cltWizard")->bytes(), 200);
    const ePressureChoice damaged = rememberedPressureChoice(map, block, library.pressureSensors);
    EXPECT_EQ(std::pair(damaged.presetIndex, damaged.tableChoice), std::pair(0, 0));
}

TEST_F(Wizards, EveryTriggerPresetPassesTheChecks)
{
    const auto presets = listTriggerPresets(dataPath("XML/TRIGGERS"));
    // Without a minimum count, an empty or misplaced folder would let the loop below pass without
    // checking anything.
    ASSERT_GE(presets.size(), 6U);
    for (const eTriggerPreset& preset : presets) {
        wxXmlDocument document;
        ASSERT_TRUE(loadTriggerPreset(preset.path, document));
        applyTriggerPreset(map, eParamBlock(), document, 0, {});
        // Presets are applied one after another to the same map, so a value that one of them
        // leaves behind is also checked in combination with the next. The empty fallback string
        // stands for no finding, and a failure prints the finding next to the preset's name.
        for (const eMemoryMapEntry& variable : map.variables)
            EXPECT_EQ(checkVariable(map, variable).value_or(""), "") << preset.name;
    }
}

TEST_F(Wizards, APresetValueThatCannotBeUsedIsNamedInTheSummary)
{
    const int fallback = map.findVariable(vars::numTeeth)->defaultValue;
    // Moving the value away from its default first shows that the unreadable entry resets it and
    // does not merely leave it alone.
    map.setVariableValue(vars::numTeeth, fallback / 2);
    const wxXmlDocument preset =
        parseTestXml("<p><variables><symbol name='numTeeth' value='abc'/><symbol name='triggerAngle' value='70'/>"
                     "</variables></p>");
    const std::string summary = applyTriggerPreset(map, blockFor("", "triggerWizard"), preset, 2, {}).utf8_string();
    EXPECT_EQ(map.getVariableValue(vars::numTeeth), fallback);
    // One unusable value does not stop the rest of the preset from being applied.
    EXPECT_EQ(map.getVariableValue(vars::triggerAngle), 70);
    EXPECT_THAT(summary, HasSubstr("take their defaults"));
    EXPECT_THAT(summary, HasSubstr(": \"abc\" in the file, " + std::to_string(fallback)));
}

TEST_F(Wizards, APresetTableWithCellsThatCannotBeReadTakesItsDefaultAndIsNamedInTheSummary)
{
    // The defaults are taken from a reset copy, so the map under test keeps its own state.
    eMemoryMap defaults(map);
    defaults.resetToDefaults();
    const std::vector<int> fallback = rawCells(*defaults.findTable("dwellTime"));
    // The three texts have one unreadable cell among twelve, too few cells, and none at all. In
    // each case the whole table falls back, not just the cells that failed.
    for (const char* data : {"1 2 3 4 5 zz 7 8 9 A B C", "1 2 3", ""}) {
        SCOPED_TRACE(data);
        eMemoryMapTblEntry& dwell = *map.findTable("dwellTime");
        // Every cell starts one above its default. Otherwise the defaults restored in the previous
        // round would satisfy the comparison without anything being done.
        for (int x = 0; x < dwell.width; ++x)
            dwell.setCell(x, 0, fallback[x] + 1);
        const wxXmlDocument preset = parseTestXml(
            "<p><variables><symbol name='triggerAngle' value='70'/></variables><tables><symbol name='dwellTime' "
            "width='12' data='" +
            std::string(data) + "'/></tables></p>");
        const std::string summary = applyTriggerPreset(map, blockFor("", "triggerWizard"), preset, 2, {}).utf8_string();
        EXPECT_EQ(rawCells(dwell), fallback);
        EXPECT_EQ(map.getVariableValue(vars::triggerAngle), 70);
        EXPECT_THAT(summary, testing::AllOf(HasSubstr("missing or unreadable cells, and take their default values:\n" +
                                                      g_configTree.pathOf("dwellTime", &map).utf8_string()),
                                            Not(HasSubstr("damaged or beyond their limits"))));
    }
}

TEST_F(Wizards, ATickedGroupTakesThePresetOrTheDefaultsAndOthersStay)
{
    for (const auto name : {vars::triggerAngle, vars::cam2Pattern, vars::vvtCam1TriggerOffset, vars::injCyl3})
        map.setVariableValue(name, name == vars::injCyl3 ? 0 : 3);
    eTriggerGroups groups;
    // With this group off, the cleared output of cylinder 3 must survive, and the summary has to
    // list that cylinder as unassigned.
    groups[eTriggerGroup::InjectorPhase] = false;
    const wxXmlDocument preset = parseTestXml("<p><variables><symbol name='numTeeth' value='36'/></variables><settings>"
                                              "<symbol name='vvti' value='false'/><symbol name='comment' value='Hi'/>"
                                              "</settings></p>");
    const std::string summary = applyTriggerPreset(map, blockFor("", "triggerWizard"), preset, 2, groups).utf8_string();

    const auto value = [&](std::string_view name) { return map.getVariableValue(name); };
    // The teeth come from the preset. The trigger angle and the second cam pattern return from 3
    // to their defaults because the preset does not mention them. The VVT offset stays at 3 since
    // the preset switches vvti off. The wizard variable holds the preset index 2.
    EXPECT_THAT((std::array{value(vars::numTeeth), value(vars::triggerAngle), value(vars::cam2Pattern),
                            value(vars::vvtCam1TriggerOffset), value("triggerWizard")}),
                ElementsAre(36, 60, 0, 3, 2));
    EXPECT_THAT(summary,
                testing::AllOf(HasSubstr("Firing order:  1 -3 -4 -2 \n"), HasSubstr("Cylinder 3 - Unassigned\n"),
                               HasSubstr("-Ignition/Triggers/CAM #2\n"), Not(HasSubstr("-VVTi")),
                               testing::EndsWith("\nHi\n")));
    // However many variables and tables a preset touches, the user takes it back with one undo.
    EXPECT_EQ(map.undoList.count(), 1);
}

TEST(TriggerPresets, AreSortedAndFoundInSubfolders)
{
    const eTempHome home;
    // Two files share the name 60-2 but yield one entry, and the readable .xmlb content is what
    // gets loaded.
    writeTestFile(home.path("60-2.xml"), "damaged");
    writeTestFile(home.path("60-2.xmlb"), "<p><variables/></p>");
    writeTestFile(home.path("sub/4-1.xml"), "<p/>");
    const auto presets = listTriggerPresets(home.path());
    ASSERT_EQ(presets.size(), 2U);
    // Sorting goes by the preset's name and not by its path: 4-1 comes before 60-2 although the
    // path beginning with sub would sort after it.
    EXPECT_EQ(presets[0].path, home.path("sub/4-1.xml"));

    wxXmlDocument document;
    // A document without a variables node is refused, whereas an empty variables node is enough to
    // be accepted.
    EXPECT_FALSE(loadTriggerPreset(presets[0].path, document));
    EXPECT_TRUE(loadTriggerPreset(presets[1].path, document));
}
