// Label: tables
#include "Application/Tables/AxisSources.h"
#include "Application/Tables/TableAxes.h"
#include "Application/Tables/TableClass.h"
#include "support/ShippedDefinitions.h"
#include "support/TestModel.h"

#include <map>

namespace {

using eValues = std::map<std::string, int>;

// Joins the description, log channel, unit, raw limits and divider in a fixed order, so that one
// string comparison covers them all and a mismatch shows the whole entry.
std::string descriptionOf(const eMemoryMapTblEntry& bins)
{
    return wxString::Format("%s|%s|%s|%d..%d/%g", bins.desc, bins.logdep, bins.unit, bins.minValue, bins.maxValue,
                            bins.divider)
        .utf8_string();
}

/// A model with one table over the bins "x" and "y", and only the variables given.
struct eScene {
    // Variables must be declared in the model before setVariableValue can fill them, hence the two
    // passes over values. What is not listed in values stays undeclared, which is a different case
    // from a variable that is zero.
    eScene(const char* wndClass, const eValues& values, const std::string& table = "t", int height = 2,
           const std::string& moreTables = R"(<symbol name="mapBinsL8" storage="word"/>)")
    {
        std::string variables = R"(<symbol name="unrelated" storage="ubyte"/>)";
        for (const auto& entry : values)
            variables += R"(<symbol storage="ubyte" name=")" + entry.first + "\"/>";
        std::string tables = R"(<symbol storage="sword" width="2" xBins="x" yBins="y" name=")" + table +
                             "\" height=\"" + std::to_string(height) + "\"/>" + moreTables;
        // The four bins start with the caption "own", so a test can tell bins that were described
        // from bins that were left alone.
        for (const std::string name : {"x", "y", "dbwMAPBins", "dbwRPMBins"})
            tables += R"(<symbol storage="sword" width="2" desc="own" name=")" + name + "\"/>";
        defineModel(model, variables, tables);
        for (const auto& [name, value] : values)
            model.setVariableValue(name, value);
        block.wndClass = wndClass;
        block.variable = table;
    }

    // Gives only the names of the chosen bins. They need not exist in the model, so cases may
    // expect names such as tpsBins that the scene never defines.
    std::string axes() const
    {
        const eTableAxes found = tableAxes(model, block);
        return (found.xBins + ' ' + found.yBins).utf8_string();
    }

    // Describes first and looks up the captions afterwards, because describeAxes writes them into
    // the model's bins. Both chosen bins must exist here, as the results of findTable are
    // dereferenced.
    std::string captions()
    {
        describeAxes(model, block);
        const eTableAxes found = tableAxes(model, block);
        return (model.findTable(found.xBins)->desc + ", " + model.findTable(found.yBins)->desc).utf8_string();
    }

    // Tests change the model and the block directly between calls; axes() and captions() work out
    // their answer anew each time.
    eMemoryMap model;
    eParamBlock block;
};

// The table name is part of a case because some classes treat one particular table differently
// from the others.
struct eCase {
    const char* wndClass;
    eValues values;
    const char* expected;
    const char* table = "t";
};

TEST(TableAxes, TheVariablesChooseTheBins)
{
    // An absent variable is not the same as a zero: without alphaNUseMAPForAFR the AFR table takes
    // tpsBins, with 0 it takes tpsBinsL8. The engine torque class changes its bins for
    // engineTorqueNm but not for "t", and the class name in small letters matches nothing, so the
    // table keeps its own x and y.
    const std::vector<eCase> cases{
        {"eTable3DIgnition", {{"fuelingType", 2}}, "tpsBins y"},
        {"eTable3DIgnition", {{"fuelingType", 3}}, "mapBins y"},
        {"eTable3DWithLoad", {{"fuelingType", 3}}, "tpsBins y"},
        {"eTable3DWithLoad", {}, "mapBins y"},
        {"eTable3DWithLoadAFR", {{"fuelingType", 1}}, "tpsBins y"},
        {"eTable3DWithLoadAFR", {{"fuelingType", 1}, {"alphaNUseMAPForAFR", 0}}, "tpsBinsL8 y"},
        {"eTable3DWithLoadAFR", {{"fuelingType", 1}, {"alphaNUseMAPForAFR", 1}}, "mapBinsL8 y"},
        {"eTableInjAngle", {{"fuelingType", 1}}, "tpsBins8B y"},
        {"eTable3DWithLoadWarmup", {{"fuelingType", 1}}, "x tpsBinsWarmup"},
        {"eTable3DBoost", {{"enableMAPControlBoost", 2}}, "targetBoostBins y"},
        {"eTable3DBoost", {{"enableMAPControlBoost", 3}}, "tpsBoostBins y"},
        {"eTableETCOpening", {}, "x y"},
        {"eTableETCOpening", {{"dbwUseMAPAsYAxis", 0}}, "x dbwRPMBins"},
        {"eTable3DEngineTorque", {{"dsgUseCombinedLoad", 1}}, "dsgCombinedLoadBin y", "engineTorqueNm"},
        {"eTable3DEngineTorque", {{"fuelingType", 2}}, "tpsBinsDSG y", "engineTorqueNm"},
        {"eTable3DEngineTorque", {{"fuelingType", 2}}, "x y"},
        {"etable3dwithload", {}, "x y"},
    };
    // Each case gets a scene of its own, so no variable carries over to the next one.
    for (const eCase& c : cases)
        EXPECT_EQ(eScene(c.wndClass, c.values, c.table).axes(), c.expected) << c.wndClass;

    // The same values gave mapBinsL8 above. The empty last argument leaves that table out of the
    // model, and the choice falls back to mapBins.
    const eValues lambdaByMap{{"fuelingType", 1}, {"alphaNUseMAPForAFR", 1}};
    EXPECT_EQ(eScene("eTable3DWithLoadAFR", lambdaByMap, "t", 2, "").axes(), "mapBins y");
}

TEST(TableAxes, ABlockMayNameBothLoadAxes)
{
    // One parameter alone changes nothing. Once both are set they replace the usual load bins: the
    // first serves fuelingType 0, the second fuelingType 1.
    eScene scene("eTable3DWithLoad", {{"fuelingType", 0}});
    scene.block.wndParam1 = "a";
    EXPECT_EQ(scene.axes(), "mapBins y");
    scene.block.wndParam2 = "b";
    EXPECT_EQ(scene.axes(), "a y");
    scene.model.setVariableValue("fuelingType", 1);
    EXPECT_EQ(scene.axes(), "b y");
}

TEST(TableAxes, TheVariablesDescribeTheBins)
{
    // "own" marks an axis that was not described. customFuelCorrection3 follows the variables
    // ending in 3, not the plain fuelCustomCorrXAxisType: 115 gives Baro, while 30 belongs to no
    // source and leaves y as it was.
    const std::vector<eCase> cases{
        {"eAccEnrichCorrectionTable", {{"accEnrichCorXAxisT", 1}, {"accEnrichCorYAxisT", 1}}, "MAP, TPS rate"},
        {"eTable3DDiffCtrl", {{"diffControlYAxis", 1}}, "VSS, TC slip"},
        {"eTableETCOpening", {{"dbwUseMAPAsYAxis", 2}}, "own, Prethrottle boost"},
        {"eEngineNoise", {}, "own, own"},
        {"eEngineNoise", {{"knockNoiseUseTPS", 0}}, "own, MAP"},
        {"eBoostTargetTable", {{"boostXAxis", 2}}, "TPS, own"},
        {"eTableDSGReduction", {{"dsgUseCombinedLoad", 1}}, "own, Combined load", "dsgCutReduction"},
        {"eTableDSGReduction", {{"dsgUseCombinedLoad", 1}}, "own, own"},
        {"eTable3DCustomFuelCorr",
         {{"fuelCustomCorrXAxisType", 2}, {"fuelCustomCorrXAxisType3", 115}, {"fuelCustomCorrYAxisType3", 30}},
         "Baro, own",
         "customFuelCorrection3"},
        {"eTable3DPWM2", {{"pwm2TableYAxisType", 3}}, "MAP, IAT"},
    };
    for (const eCase& c : cases)
        EXPECT_EQ(eScene(c.wndClass, c.values, c.table).captions(), c.expected) << c.wndClass;
}

TEST(TableAxes, ANitrousFuelTableTakesItsUnitFromItsStage)
{
    eScene scene("eNitrousTable", {{"nitrousS1Type", 0}, {"nitrousS2Type", 3}}, "t", 1);
    scene.block.wndParam2 = "fuel";
    describeAxes(scene.model, scene.block);
    EXPECT_EQ(descriptionOf(*scene.model.findTable("x")), "DC|nitrousStage1DC|%|0..100/1");
    EXPECT_EQ(descriptionOf(*scene.model.findTable("t")), "Nitrous fuel dose||g/min|-2500..2500/1");
    // The model stays the same and only the block now names its stage. Describing again overwrites
    // the earlier result: x turns from DC to engine RPM, and the table's upper limit drops from
    // 2500 to 100.
    scene.block.wndParam1 = "stage1";
    EXPECT_EQ(scene.captions(), "Engine RPM, own");
    EXPECT_EQ(scene.model.findTable("t")->maxValue, 100);
}

TEST(TableAxes, ARotarySwitchIsNamedByNumberOrByVariable)
{
    eScene scene("eRotarySwitchTable", {{"selector", 21}}, "t", 1);
    // A parameter is either a number or the name of a variable holding one, so "selector" stands
    // for 21. Numbers run through the families in turn: 9 is still a plain switch, while 12 is the
    // third on CAN. An unknown name gives "zero", but a number beyond the families gives an empty
    // channel.
    const std::map<std::string, std::string> cases{{"9", "rotarySwitch9"},
                                                   {"12", "rotarySwitchCAN3"},
                                                   {"selector", "rotarySwitchBT2"},
                                                   {"missing", "zero"},
                                                   {"35", ""}};
    for (const auto& [parameter, channel] : cases) {
        scene.block.wndParam1 = parameter;
        EXPECT_EQ(rotarySwitchChannel(scene.model, scene.block), channel);
    }
}

// The flag says whether the class is known. The first two calls must stay silent, one for an
// undefined class and one for a known class, so the prompt found at the end comes from the third
// call.
TEST(TableClass, OnlyAClassThatIsNamedButUnknownIsReported)
{
    const eRecordingPrompts prompts;
    eParamBlock block;
    block.wndClass = kUndefinedWindowClass;
    reportUnknownTableClass(block, false);
    block.wndClass = "eNitrousTable";
    reportUnknownTableClass(block, true);
    EXPECT_EQ(prompts.shown(), "");
    reportUnknownTableClass(block, false);
    EXPECT_THAT(prompts.shown(), testing::HasSubstr("Unknown wnd class type 'eNitrousTable'"));
}

TEST(AxisSources, FamiliesAreNumberedAndGapsChangeNothing)
{
    // The CAN analog inputs are spread over separate number ranges, 17 being #4 and 109 being #11.
    // The limits are raw: 255 with a divider of 51 is 5 V.
    const std::vector<std::pair<int, std::string>> cases{
        {7, "Analog Input #4|analogIn4|V|0..255/51"},
        {17, "CAN Analog #4|CANain4|V|0..255/51"},
        {109, "CAN Analog #11|CANain11|V|0..255/51"},
        {2, "CLT|CLT|°C|-40..200/1"},
        {30, "CLT|CLT|°C|-40..200/1"},
        {125, "CLT|CLT|°C|-40..200/1"},
    };
    // One entry serves all cases, so their order matters: 30 and 125 are gaps, and they are
    // expected to leave the CLT description written by source 2.
    eMemoryMapTblEntry bins;
    for (const auto& [source, expected] : cases) {
        describeTableAxisSource(bins, source);
        EXPECT_EQ(descriptionOf(bins), expected) << source;
    }
    EXPECT_EQ(bins.unitKind, eUnitKind::Celsius);
    // A negative divider multiplies instead: -4 is stored as 0.25, so a raw 10 reads as 40.
    describeAxisEntry(bins, {"", "", "", 0, 1, -4});
    EXPECT_EQ(bins.divider, 0.25F);
}

// The tests below read g_memoryMap, g_configTree and g_logMap without loading them, so they depend
// on the base fixture for their contents.
class ShippedTables : public eShippedDefinitionsTest {};

TEST_P(ShippedTables, HaveCaptionedBinsOfTheirOwnSizeUnderEveryStrategy)
{
    for (int fuelingType = 0; fuelingType <= 3; ++fuelingType) {
        g_memoryMap.setVariableValue("fuelingType", fuelingType);
        for (const eParamBlock* block : g_configTree.collectParamBlocks()) {
            SCOPED_TRACE(block->variable.utf8_string());
            const eMemoryMapTblEntry& table = *g_memoryMap.findTable(block->variable);
            // The bins have to be described before their captions are checked, and again for each
            // fuelingType, as another strategy may choose other bins.
            describeAxes(g_memoryMap, *block);
            // A failed ASSERT_TRUE leaves only this lambda, so a missing x axis does not keep the
            // y axis from being checked.
            const auto expectBins = [](const wxString& name, int count) {
                const eMemoryMapTblEntry* bins = g_memoryMap.findTable(name);
                ASSERT_TRUE(bins) << name;
                EXPECT_EQ(bins->width, count) << name;
                EXPECT_NE(bins->desc, "") << name;
            };
            const eTableAxes axes = tableAxes(g_memoryMap, *block);
            expectBins(axes.xBins, table.width);
            if (table.height > 1)
                expectBins(axes.yBins, table.height);
        }
    }
}

TEST_P(ShippedTables, EveryAxisSourceHasItsChannel)
{
    // Covers each value a byte can hold. The entry is new for every source, so a gap shows up as
    // an empty channel and passes, rather than repeating the channel of the source before it.
    for (int source = 0; source < 256; ++source) {
        eMemoryMapTblEntry bins;
        describeTableAxisSource(bins, source);
        EXPECT_TRUE(bins.logdep.empty() || g_logMap.findEntry(bins.logdep)) << bins.logdep;
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedTables, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

} // namespace
