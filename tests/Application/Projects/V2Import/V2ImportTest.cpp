// Label: import
#include "Application/Checks/ConfigChecks.h"
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Projects/V2Import/ProjectImporterBase.h"
#include "Application/Projects/V2Import/V2Project.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <random>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using eValues = std::map<std::string, int>;

// Turns V2 projects into V3 models and checks the values, tables and log lines that result. Most
// tests use convert, which resets the V2 model, applies a few changes and runs convertV2Project
// into the V3 model; convert itself resets only the V2 side. Others load V2 documents with
// loadV2Project or send a whole file through importV2Project. The last tests drive
// eProjectImporterBase directly with tables small enough to work out by hand.
class V2Import : public testing::Test {
protected:
    void SetUp() override
    {
        // A failure here keeps the test body from running, so the tests can rely on both models
        // being loaded.
        ASSERT_TRUE(loadV2Definition(v2));
        ASSERT_TRUE(v3.parseXMLFile(projectDefinitionPath(3073), 3073));
    }

    /// Converts the V2 defaults with these changes, and returns the log.
    std::string convert(const eValues& values)
    {
        // Without this, the changes of one call would still be there in the next, since a test may
        // call this many times.
        v2.resetToDefaults();
        for (const auto& [name, value] : values)
            EXPECT_TRUE(v2.setVariableValue(name, value)) << name;
        eImportLog log;
        // The conversion returns the names it could not find in a definition, and there must be
        // none.
        EXPECT_THAT(convertV2Project(v2, v3, log), IsEmpty());
        return log.plainText().utf8_string();
    }

    std::vector<int> cells(const char* table) { return rawCells(*v3.findTable(table)); }

    eRecordingPrompts prompts;
    eMemoryMap v2;
    eMemoryMap v3;
};

/// A one-row table of a definition, with its default cells.
std::string curve(const std::string& name, int width, const std::string& attributes, const std::string& hex = "0")
{
    // The defHex attribute makes the default hexadecimal, so "FF" is 255. The wide limits keep
    // them from interfering with the numbers under test.
    return "<symbol name='" + name + "' width='" + std::to_string(width) + "' storage='sword' min='-9000' max='9000' " +
           attributes + " defHex='1' default='" + hex + "'/>";
}

} // namespace

TEST_F(V2Import, NoBranchNamesAnythingThatADefinitionLacks)
{
    std::mt19937 random(1);
    std::set<std::string> unknown;
    for (int run = 0; run < 120; ++run) {
        for (eMemoryMapEntry& variable : v2.variables)
            variable.setValue(run <= 24 ? run : static_cast<int>(random() % (run % 2 == 0 ? 3 : 9)));
        eImportLog log;
        // Names are gathered over all runs, so that one failure lists everything missing.
        unknown.merge(convertV2Project(v2, v3, log));
        ASSERT_THAT(log.plainText().utf8_string(), Not(HasSubstr("size mismatch")));
    }
    EXPECT_EQ(unknown, std::set<std::string>{});
}

TEST_F(V2Import, SettingsAreConverted)
{
    struct eCase {
        eValues from;
        eValues to;
        const char* logged = "";
    };
    // Some of the numbers explained: an inverted throttle sensor swaps its end points, so 20 and
    // 230 become a tpsMin of 230 and a tpsMax of 20, while the old tpsMin of 9 moves to ppsMin.
    // Throttle limits grow tenfold, from 3 to 30. A fuel trim of 97 becomes 97 - 100 = -3. An
    // integral limit of 10 or of -10 becomes the pair -2 and 2. Ignition events 7, 8, 7, 8 repeat,
    // which is recognised as wasted spark.
    const eCase cases[] = {
        {{{"etcEnable", 1},
          {"etcPosSeneorInvAin", 1},
          {"etcPositionMin", 20},
          {"etcPositionMax", 230},
          {"tpsMin", 9},
          {"dbwSpeedLimit", 11}},
         {{"tpsMin", 230}, {"tpsMax", 20}, {"ppsMin", 9}, {"dbwMode", 1}, {"dbwThrottleSpeedLimit", 13}},
         "\nDBW\n"},
        {{{"fuelTempInput", 0}, {"gearBoxTempInput", 3}},
         {{"fuelTempInput", 1}, {"customTemperatureInput2", 3}, {"customTemperature2", 7}, {"numGears", 7}}},
        {{{"useBuiltInMap", 1}, {"useMapCalibrationForInternalMAPSensorAin", 1}},
         {{"useBuiltInMap", 0}, {"mapAnalogIn", 14}}},
        {{{"vssSource", 2}, {"vssFreqDivider", 4}},
         {{"vssSource", 1}, {"drivenAxleSource", 5}, {"drivenAxleDivider", 4}}},
        {{{"fuelCutTPSLimit", 3}, {"fuelTrim2", 97}, {"stagedInjectionEnabled", 1}},
         {{"overrunPPSOn", 30}, {"overrunPPSOff", 40}, {"fuelTrim2", -3}, {"overrunIgnEnterRate", 8}}},
        {{{"idleValveType", 7}, {"idleOnIfTPSBelow", 3}},
         {{"idleValveType", 0}, {"idleOnIfTPSBelow", 30}},
         "uses ignition / fuel cut"},
        {{{"idleValveType", 0}}, {}, "\nIdle\nIdle are not used in V2 project\n\nOutputs\n"},
        {{{"knockSensorGain", 77}},
         {{"firingOrder2", 3}, {"ignCyl4", 4}, {"ignOutputsMode", 0}, {"knockSensorGainCyl4", 77}},
         "Firing order: 1-3-4-2\n"},
        {{{"ignitionEvent1", 7}, {"ignitionEvent2", 8}, {"ignitionEvent3", 7}, {"ignitionEvent4", 8}},
         {{"ignOutputsMode", 1}},
         "Firing order: 1-3-2-4 , separate coils wasted spark \n"},
        {{{"ignitionEvent2", 16}}, {{"firingOrder2", 0}}, "Firing order: 1-0-4-2 , odd fire engine ? \n"},
        {{{"secTrigerType", 16}}, {{"secTrigerPattern", 4}, {"camLongerFactor", 320}}, "Longer than factor 2.5"},
        {{{"secTrigerType", 18}}, {{"secTrigerPattern", 18}}},
        {{{"altCtrlEnable", 1},
          {"altUsedPWM", 2},
          {"diffCtrlEnableInput", 1},
          {"diffControlType", 0},
          {"altCtrlIntegralLimit", 10}},
         {{"pwm1Function", 2}, {"pwm2Function", 0}, {"altCtrlIntegralLimitMin", -2}, {"altCtrlIntegralLimitMax", 2}}},
        {{{"altCtrlEnable", 1}, {"altCtrlIntegralLimit", -10}},
         {{"altCtrlIntegralLimitMin", -2}, {"altCtrlIntegralLimitMax", 2}}},
        {{{"pitLimitEnabled", 1}, {"pitLimitTorqueReductionMode", 3}, {"pitLimitETCMaxOpen", 100}},
         {{"pitLimitTorqueReductionMode", 1}, {"pitLimiterOverrideDBW", 0}}},
    };
    for (const eCase& each : cases) {
        EXPECT_THAT(convert(each.from), HasSubstr(each.logged));
        // No case expects -999, so getting it back cannot be taken for a match.
        for (const auto& [name, value] : each.to)
            EXPECT_EQ(v3.getVariableValue(name, -999), value) << name;
    }
    // Checked after all the cases: none of these conversions may put a question or message to the
    // user.
    EXPECT_EQ(prompts.shown(), "");
}

TEST_F(V2Import, SingleSettingsBecomeTables)
{
    convert({{"aseDuration", 100}, {"idleAfterstartAdd", 90}, {"idleAfterstartDuration", 30}});
    EXPECT_THAT(cells("aseRuntimeBin"), ElementsAre(0, 3, 7, 12, 17, 22, 27, 32));
    const eMemoryMapTblEntry& ase = *v3.findTable("aseTbl");
    // The V2 curve is a percentage around 100, and the new table holds only what exceeds 100. The
    // enrichment starts in full at runtime 0, is halved at the second runtime bin and is 0 from
    // the third on.
    EXPECT_EQ(ase.getRawCell(0, 0), v2.findTable("aseTbl")->getRawCell(0) - 100);
    EXPECT_EQ(ase.getRawCell(1, 0), ase.getRawCell(0, 0) / 2);
    for (int y = 0; y < ase.height; ++y) {
        for (int x = 2; x < ase.width; ++x)
            EXPECT_EQ(ase.getRawCell(x, y), 0) << x << ", " << y;
    }
    EXPECT_THAT(cells("idleRPMIncreaseRuntimeBin"), ElementsAre(0, 10, 20, 30));
    // An increase of 90 that lasts 30 fades in a straight line over the runtimes 0, 10, 20 and 30,
    // which gives 90, 60, 30 and 0. Only the first four cells, one for each runtime, are compared.
    std::vector<int> rampRow = cells("idleAfterstartRPMincrease");
    rampRow.resize(4);
    EXPECT_THAT(rampRow, ElementsAre(90, 60, 30, 0));
}

TEST_F(V2Import, CurvesThatShareTheirBinsKeepTheirTemperatures)
{
    // The first of each pair is a straight line; the second has a step, which draws the shared bins to itself.
    v2.setVariableValue("enablePrimePulse", 1);
    for (int x = 0; x < 16; ++x) {
        // The bins run from 0 to 150. The first curve is 250 minus the temperature, and after the
        // conversion takes off 100 it is 150 minus the temperature. The primePulseTable follows
        // 150 minus the temperature from the start.
        v2.findTable("cltBins")->setCell(x, 0, 10 * x);
        v2.findTable("aseTbl")->setCell(x, 0, 250 - 10 * x);
        v2.findTable("aseTbl2")->setCell(x, 0, x < 2 ? 200 : 100);
        v2.findTable("primePulseTable")->setCell(x, 0, 150 - 10 * x);
        v2.findTable("engineStartDelay")->setCell(x, 0, x < 2 ? 500 : 0);
    }
    eImportLog log;
    convertV2Project(v2, v3, log);
    for (int point = 0; point < 8; ++point) {
        // Whichever eight bins the conversion picks, a point on the line must still fit its own
        // bin: at 40 degrees the value must be 110. If the bins were moved for the second curve
        // without resampling the first, this would fail.
        EXPECT_EQ(v3.findTable("aseTbl")->getRawCell(0, point), 150 - cells("aseCltBins")[point]);
        EXPECT_EQ(cells("primePulseTable")[point], 150 - cells("cltBinsCranking")[point]);
    }
}

TEST_F(V2Import, OnlyEightCylindersAreTaken)
{
    // The log repeats the number in the project, while the model is limited to 8 and the user is
    // told.
    EXPECT_THAT(convert({{"numCylinders", 12}}), HasSubstr("Num cylinders: 12\n"));
    EXPECT_THAT(prompts.shown(), HasSubstr("more than 8 cylinders"));
    EXPECT_EQ(v3.getVariableValue("numCylinders"), 8);
    EXPECT_EQ(v3.getVariableValue("injCyl8"), 8);
}

TEST_F(V2Import, TheSampleProjectBecomesASoundTune)
{
    eImportLog log;
    ASSERT_TRUE(importV2Project(fixturePath("v2/turbo.qyxg"), v3, log));
    EXPECT_EQ(v3.getVariableValue("engineDisplacement"), 1781);
    EXPECT_EQ(v3.getVariableValue("boostControlType"), 1);
    // Lookups need bins in rising order, and equal neighbours are allowed. Tables that are not
    // bins are passed over.
    for (const eMemoryMapTblEntry& table : v3.tables)
        EXPECT_TRUE(!table.bins || std::ranges::is_sorted(rawCells(table))) << table.name;
    // An empty result means that the check has nothing to object to.
    for (const eMemoryMapEntry& variable : v3.variables)
        EXPECT_EQ(checkVariable(v3, variable), std::nullopt) << variable.name;
}

TEST_F(V2Import, ATableOfAnotherSizeIsNamedInTheLog)
{
    eImportLog log;
    // A table of the wrong size does not make the load fail. It is named in the log, and the
    // tables after it are still read.
    ASSERT_TRUE(
        loadV2Project(v2,
                      parseTestXml("<p version='2.100'><variables/><tables>"
                                   "<symbol name='veTable' width='8' height='8' data='1'/>"
                                   "<symbol name='cltBins' width='16' data='-1E 0 A 0 0 0 0 0 0 0 0 0 0 0 0 0 '/>"
                                   "</tables></p>"),
                      log));
    EXPECT_THAT(log.plainText().utf8_string(), HasSubstr("WARNING: Table veTable"));
    std::vector<int> bins = rawCells(*v2.findTable("cltBins"));
    // Only the first four cells matter here: -1E, 0 and A are hexadecimal for -30, 0 and 10.
    bins.resize(4);
    EXPECT_THAT(bins, ElementsAre(-30, 0, 10, 0));
}

TEST_F(V2Import, ATableWithCellsThatCannotBeReadKeepsItsDefaultAndIsNamedInTheLog)
{
    v2.resetToDefaults();
    const std::vector<int> defaults = rawCells(*v2.findTable("cltBins"));
    // The first row has all 16 cells, one of them unreadable; the second has only 3. Neither may
    // be taken over in part, so even the readable -1E must not appear in the table.
    for (const char* data : {"-1E zz A 0 0 0 0 0 0 0 0 0 0 0 0 0", "-1E 0 A"}) {
        SCOPED_TRACE(data);
        eImportLog log;
        ASSERT_TRUE(loadV2Project(v2,
                                  parseTestXml("<p version='2.100'><variables/><tables><symbol name='cltBins' "
                                               "width='16' data='" +
                                               std::string(data) + "'/></tables></p>"),
                                  log));
        EXPECT_EQ(rawCells(*v2.findTable("cltBins")), defaults);
        EXPECT_THAT(log.plainText().utf8_string(),
                    testing::AllOf(HasSubstr("missing or unreadable cells, and take their default values"),
                                   HasSubstr(g_configTree.pathOf("cltBins", &v2).utf8_string())));
    }
}

TEST_F(V2Import, AValueThatIsNoNumberIsNamedInTheLog)
{
    eImportLog log;
    ASSERT_TRUE(loadV2Project(v2,
                              parseTestXml("<p version='2.100'><variables><symbol name='injectorsSize' value='abc'/>"
                                           "</variables><tables/></p>"),
                              log));
    // The text "abc" is replaced by 440, and the log shows both, so the user can see what was in
    // the file and what is used now.
    EXPECT_EQ(v2.getVariableValue("injectorsSize"), 440);
    EXPECT_THAT(log.plainText().utf8_string(), HasSubstr(": \"abc\" in the file, 440"));
}

TEST_F(V2Import, WhatIsNoV2ProjectChangesNothing)
{
    const eTempHome home;
    const std::string whole = readTestFile(fixturePath("v2/turbo.qyxg"));
    // An undo step and a changed value make it visible if a refused import had already cleared or
    // reset the model.
    v3.undoList.add("an edit");
    v3.setVariableValue("rpmLimit", 1234);
    const eImageCopy before = v3.copyImages();
    // The cases are a text that is no XML, a real project cut in half, a document with a V3
    // version, and one with a V2 version but no tables element.
    for (const std::string& content : {std::string("a text"), whole.substr(0, whole.size() / 2),
                                       std::string("<p version='3.073'><variables/><tables/></p>"),
                                       std::string("<p version='2.100'><variables/></p>")}) {
        writeTestFile(home.path("file.qyxg"), content);
        eImportLog log;
        EXPECT_THAT(importV2Project(home.path("file.qyxg"), v3, log).reason().utf8_string(), HasSubstr("V2 file"));
        EXPECT_TRUE(v3.variablesImage == before.variables && v3.tablesImage == before.tables);
        EXPECT_TRUE(v3.undoList.canUndo());
    }
}

TEST(V2Transfer, CurvesKeepTheirEngineeringValues)
{
    eMemoryMap from;
    eMemoryMap to;
    // A divider turns the stored number into the engineering value: the bins 0, 255 and 510 with
    // divider 2 mean 0, 127.5 and 255.
    defineModel(from, "",
                curve("bins", 3, "divider='2'", "0 FF 1FE") + curve("ramp", 3, "divider='4'", "0 2 66") +
                    curve("flat", 3, "", "64 64 64") + curve("one", 1, "", "7"));
    defineModel(to, "",
                curve("bins3", 3, "divider='4'") + curve("three", 3, "divider='10'") + curve("bins2", 2, "", "5 6") +
                    curve("two", 2, "divider='10'"));
    eProjectImporterBase io(from, to);
    const auto cells = [&](const char* name) { return rawCells(*to.findTable(name)); };

    // The bins keep their meaning under divider 4 and become 0, 510 and 1020. The ramp means 0,
    // 0.5 and 25.5; with 1 added and divider 10 it is stored as 10, 15 and 265.
    io.importCurve({"bins", "ramp"}, {"bins3", "three"}, "Copied", 1);
    EXPECT_THAT(cells("bins3"), ElementsAre(0, 510, 1020));
    EXPECT_THAT(cells("three"), ElementsAre(10, 15, 265));

    // The flat curve of 100 becomes 0 in every cell, and in that case the target bins keep their 5
    // and 6.
    io.importCurve({"bins", "flat"}, {"bins2", "two"}, "", -100);
    EXPECT_THAT(cells("bins2"), ElementsAre(5, 6));
    EXPECT_THAT(cells("two"), Each(0));

    // The last bin is stored as 254, so the curve must be read at 254 and not at 255: 0.5 + 25 *
    // 126.5 / 127.5 is about 25.3, stored as 253. Taking the end value instead would give 255.
    io.importCurve({"bins", "ramp"}, {"bins2", "two"}, "");
    EXPECT_THAT(cells("bins2"), ElementsAre(0, 254));
    EXPECT_THAT(cells("two"), ElementsAre(0, 253));

    // One cell stands against three. Its 7 fills all of them, stored as 70 because of divider 10,
    // and the mismatch is still logged. The two imports without a title leave no line in the log.
    io.importSameSizeTable("three", "one");
    EXPECT_THAT(cells("three"), Each(70));
    EXPECT_EQ(io.plainText(), "Table Copied imported\nWARNING: Table one could not be imported due to size mismatch\n");
}

TEST(V2Transfer, AMapIsRegriddedEvenOverEqualBins)
{
    eMemoryMap from;
    eMemoryMap to;
    // Both rows of the source lie at the same y of 5, so there is no distance to interpolate over,
    // and a plain division by it would fail.
    defineModel(from, "",
                curve("x", 2, "", "0 64") + curve("y", 2, "", "5 5") + curve("map", 2, "height='2'", "A 15 1E 28"));
    defineModel(to, "", curve("x", 3, "") + curve("y", 1, "") + curve("map", 3, ""));
    // The first row, 10 and 21, is used. Each value is doubled and then lowered by 1, so the ends
    // become 19 and 41. The middle lies at 15.5 and is cut to 15 before the scaling, which gives
    // 29.
    eProjectImporterBase(from, to).importMap("", {"map", "x", "y"}, {"map", "x", "y"}, -1, 2);
    EXPECT_THAT(rawCells(*to.findTable("x")), ElementsAre(0, 50, 100));
    EXPECT_THAT(rawCells(*to.findTable("map")), ElementsAre(19, 29, 41));
}
