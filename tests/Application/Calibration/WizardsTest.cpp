// Label: wizards
#include "Application/Calibration/SensorPresets.h"
#include "Application/Calibration/TriggerPresets.h"
#include "Application/Checks/ConfigChecks.h"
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

constexpr eNtcPoints kWorkedPoints{{-20, 20, 80}, {28600, 3500, 350}};

eParamBlock blockFor(const char* table, const char* variable, const char* mode = "")
{
    eParamBlock block;
    block.name = "Wizard";
    block.wndParam1 = table;
    block.wndParam2 = variable;
    block.wndParam3 = mode;
    return block;
}

class Wizards : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.parseXMLFile(projectDefinitionPath(3073), 3073));
        library.initialize();
    }

    /// What the ECU reads from the coolant table for a sensor of this resistance.
    float coolantAt(double resistance, int pullup) const
    {
        const eMemoryMapTblEntry& table = *map.findTable(tables::cltTbl);
        const eMemoryMapTblEntry& axis = *map.findTable(table.xBins);
        const auto volts = static_cast<float>(5 * resistance / (resistance + pullup));
        int x = 0;
        while (x < table.width - 2 && axis.getCellDisplayValue(x + 1, 0, false) < volts)
            ++x;
        const float fraction = (volts * axis.divider - axis.getCell(x)) / (axis.getCell(x + 1) - axis.getCell(x));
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
    library.read(*parseTestXml("<any><coils><coil><x data='1F  2A -A'/></coil><coil name='no child'/></coils>"
                               "<coils><coil name='second'><x data='14'/></coil></coils>"
                               "<pressureSensors><sensor temp1='12x'/></pressureSensors>"
                               "<tempSensors><sensor temp3='200' value1='100000'/></tempSensors></any>")
                      .GetRoot());
    ASSERT_EQ(library.coils.size(), 2U);
    EXPECT_EQ(library.coils[0].name, "undefined coil");
    EXPECT_THAT(library.coils[0].values, ElementsAre(1.55F, 2.1F, -0.5F, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(library.pressureSensors.at(0).points.voltage, ElementsAre(0.5F, 4.5F));
    EXPECT_THAT(library.temperatureSensors.at(0).points.temperature, ElementsAre(-40, 0, 200));
    EXPECT_THAT(library.temperatureSensors.at(0).points.resistance, ElementsAre(100000, 4000, 200));
}

TEST(SteinhartHart, SolvesTheWorkedPointsAndKnowsWhatIsNoNtc)
{
    const eSteinhartHart curve = calcSteinhartHart(kWorkedPoints);
    EXPECT_THAT(curve.toString().utf8_string(), HasSubstr("a=1.39e-03,\n\tb=2.45e-04,\n\tc=4.57e-08"));
    EXPECT_NEAR(curve.temperatureOf(3500), 20, 1e-6);

    for (const eNtcPoints& points : {eNtcPoints{}, eNtcPoints{{0, 0, 80}, {9000, 3500, 350}},
                                     eNtcPoints{{0, 20, 80}, {900, 900, 350}}, eNtcPoints{{5, 5, 5}, {900, 500, 350}}})
        EXPECT_FALSE(calcSteinhartHart(points).isNtc());
}

TEST_F(Wizards, EveryLibraryThermistorGivesATableThatReproducesItsPoints)
{
    ASSERT_FALSE(library.temperatureSensors.empty());
    library.temperatureSensors.push_back({"worked", kWorkedPoints});
    for (const eTempSensorCal& sensor : library.temperatureSensors) {
        ASSERT_TRUE(applyTemperatureSensor(map, coolant, {.points = sensor.points})) << sensor.name;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(coolantAt(sensor.points.resistance[k], 2200), sensor.points.temperature[k], 1) << sensor.name;
    }
    EXPECT_THAT(map.findVariable("cltWizard")->bytes(), ElementsAre(0, 236, 20, 80, 0xDC, 0x37, 0xD6, 6, 175, 0));
}

TEST_F(Wizards, AFailureChangesNothingAndLeavesNoUndoStep)
{
    const eImageCopy before = map.copyImages();
    EXPECT_FALSE(applyTemperatureSensor(map, coolant, {}));
    EXPECT_FALSE(applyTemperatureSensor(
        map, coolant, {.points = kWorkedPoints, .circuit = {.temperatureMin = 20, .temperatureMax = 23}}));
    EXPECT_FALSE(applyTemperatureSensor(map, blockFor("cltTbl", "coilsWizard"), {.points = kWorkedPoints}));
    EXPECT_FALSE(applyPressureSensor(map, blockFor("missing", "cltWizard"), {}));
    EXPECT_FALSE(applyPressureSensor(map, blockFor("oilPressureCal", "cltWizard"), {.points = {{2, 2}, {0, 5}}}));
    EXPECT_FALSE(applyCoil(map, blockFor("oilPressureCal", "coilsWizard"), library.coils.at(0), 0));
    EXPECT_TRUE(map.variablesImage == before.variables && map.tablesImage == before.tables);
    EXPECT_FALSE(map.undoList.canUndo());
}

TEST_F(Wizards, APressureLineKeepsTheTablesOwnStepAndUnit)
{
    const eParamBlock block = blockFor("", "cltWizard", "generic");
    for (const char* bins : {"fuelPressureCalBins", "acPressureCalBins"}) {
        map.findTable(bins)->setCellFloat(0, 0, 0);
        map.findTable(bins)->setCellFloat(1, 0, 5);
    }
    ePressureChoice choice{.tableChoice = 5, .points = {{0.5F, 4.5F}, {0, 10}}};
    ASSERT_TRUE(applyPressureSensor(map, block, choice));
    EXPECT_THAT(rawCells(*map.findTable(tables::fuelPressureCal)), ElementsAre(-20, 180)); // 16ths of a bar
    choice.tableChoice = 0;
    ASSERT_TRUE(applyPressureSensor(map, block, choice));
    EXPECT_THAT(rawCells(*map.findTable(tables::acPressureCal)), ElementsAre(-125, 1125));

    const ePressureChoice remembered = rememberedPressureChoice(map, block, library.pressureSensors);
    EXPECT_EQ(remembered.presetIndex, ePressureChoice::kUserDefined);
    EXPECT_EQ(remembered.points.pressure, choice.points.pressure);

    std::ranges::fill(map.findVariable("cltWizard")->bytes(), 200);
    const ePressureChoice damaged = rememberedPressureChoice(map, block, library.pressureSensors);
    EXPECT_EQ(std::pair(damaged.presetIndex, damaged.tableChoice), std::pair(0, 0));
}

TEST_F(Wizards, EveryTriggerPresetPassesTheChecks)
{
    const auto presets = listTriggerPresets(dataPath("XML/TRIGGERS"));
    ASSERT_GE(presets.size(), 6U);
    for (const eTriggerPreset& preset : presets) {
        wxXmlDocument document;
        ASSERT_TRUE(loadTriggerPreset(preset.path, document));
        applyTriggerPreset(map, eParamBlock(), document, 0, {});
        for (const eMemoryMapEntry& variable : map.variables)
            EXPECT_EQ(checkVariable(map, variable).value_or(""), "") << preset.name;
    }
}

TEST_F(Wizards, ATickedGroupTakesThePresetOrTheDefaultsAndOthersStay)
{
    for (const auto name : {vars::triggerAngle, vars::cam2Pattern, vars::vvtCam1TriggerOffset, vars::injCyl3})
        map.setVariableValue(name, name == vars::injCyl3 ? 0 : 3);
    eTriggerGroups groups;
    groups[eTriggerGroup::InjectorPhase] = false;
    const wxXmlDocument preset = parseTestXml("<p><variables><symbol name='numTeeth' value='36'/></variables><settings>"
                                              "<symbol name='vvti' value='false'/><symbol name='comment' value='Hi'/>"
                                              "</settings></p>");
    const std::string summary = applyTriggerPreset(map, blockFor("", "triggerWizard"), preset, 2, groups).utf8_string();

    const auto value = [&](std::string_view name) { return map.getVariableValue(name); };
    EXPECT_THAT((std::array{value(vars::numTeeth), value(vars::triggerAngle), value(vars::cam2Pattern),
                            value(vars::vvtCam1TriggerOffset), value("triggerWizard")}),
                ElementsAre(36, 60, 0, 3, 2));
    EXPECT_THAT(summary,
                testing::AllOf(HasSubstr("Firing order:  1 -3 -4 -2 \n"), HasSubstr("Cylinder 3 - Unassigned\n"),
                               HasSubstr("-Ignition/Triggers/CAM #2\n"), Not(HasSubstr("-VVTi")),
                               testing::EndsWith("\nHi\n")));
    EXPECT_EQ(map.undoList.count(), 1);
}

TEST(TriggerPresets, AreSortedAndFoundInSubfolders)
{
    const eTempHome home;
    writeTestFile(home.path("60-2.xml"), "damaged");
    writeTestFile(home.path("60-2.xmlb"), "<p><variables/></p>");
    writeTestFile(home.path("sub/4-1.xml"), "<p/>");
    const auto presets = listTriggerPresets(home.path());
    ASSERT_EQ(presets.size(), 2U);
    EXPECT_EQ(presets[0].path, home.path("sub/4-1.xml"));

    wxXmlDocument document;
    EXPECT_FALSE(loadTriggerPreset(presets[0].path, document));
    EXPECT_TRUE(loadTriggerPreset(presets[1].path, document));
}
