// Label: projects
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Text.h"
#include "support/RecordingPrompts.h"
#include "support/RecordingWorkspace.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Applies small project documents to a model and checks the values, warnings and refusals that
// follow. The documents are put together from text by the helpers here, or written by
// buildProjectXML from a model with a shipped definition. The version in the document, set against
// the version of the model, decides which conversions run, so a test must define its model before
// it loads. Where warnings name items by their place in the global g_configTree, the test that
// filled the tree clears it again.
std::string variable(const std::string& name, const std::string& value)
{
    return "<symbol name='" + name + "' value='" + value + "'/>";
}

// The cells in data are hexadecimal, so "C8" stands for 200. The width is written as given and
// need not match the number of cells, which lets a test describe a table that is too short.
std::string table(const std::string& name, const std::string& data, int width = 3)
{
    return "<symbol name='" + name + "' width='" + std::to_string(width) + "' data='" + data + "'/>";
}

wxXmlDocument project(int version, const std::string& variables, const std::string& tables = {})
{
    // The version is given as a whole number and written as a decimal text: 3073 becomes 3.073.
    return parseTestXml("<project version='" + firmwareVersionText(version).utf8_string() + "'><variables>" +
                        variables + "</variables><tables>" + tables + "</tables></project>");
}

std::string definedTable(const std::string& name, const std::string& more = "storage='sword' min='-999' max='999'")
{
    // The single default of 7 fills all three cells, so a table that still reads 7 throughout has
    // not taken its cells from the file.
    return "<symbol name='" + name + "' width='3' default='7' " + more + "/>";
}

class ProjectLoader : public testing::Test {
protected:
    // For documents that should load: a refusal fails the test, and the warning is handed back so
    // the caller can check it or expect none.
    std::string load(const wxXmlDocument& document)
    {
        const eProjectLoad result = applyProjectXML(map, document);
        EXPECT_TRUE(result.status) << result.status.reason();
        return result.warning.utf8_string();
    }

    void useShipped(eMemoryMap& target, int version)
    {
        ASSERT_TRUE(target.parseXMLFile(projectDefinitionPath(version), version));
    }

    // The table must exist in the model, since the result of the search is used without a check.
    std::vector<int> cells(const eNameRef& name) const { return rawCells(*map.findTable(name)); }

    eRecordingPrompts prompts;
    eMemoryMap map;
};

TEST_F(ProjectLoader, ARefusedDocumentChangesNothing)
{
    useShipped(map, 3073);
    // Values that differ from the defaults, so that a refused load which had already reset the
    // model would be noticed.
    map.setVariableValue(vars::rpmLimit, 5555);
    map.userNames.setUserName(0, "Fan");
    const eImageCopy before = map.copyImages();
    // A version below 3, one that is no number and one far too large for an int all count as V2.
    // The last case has a good version but lacks the variables element.
    const std::pair<const char*, const char*> kCases[] = {
        {"<project version='2.999'><variables/></project>", "V2 projects"},
        {"<project version='three'><variables/></project>", "V2 projects"},
        {"<project version='1e30'><variables/></project>", "V2 projects"},
        {"<project version='3.073'><memorymap/></project>", "not a valid V3 project"},
    };
    for (const auto& [text, reason] : kCases)
        EXPECT_THAT(loadProjectXML(map, parseTestXml(text), "title").reason().utf8_string(), HasSubstr(reason));
    // A document without a root element must be refused as well.
    EXPECT_FALSE(loadProjectXML(map, wxXmlDocument()));
    EXPECT_EQ(map.copyImages(), before);
    EXPECT_EQ(map.userNames.getUserName(0), "Fan");
    EXPECT_EQ(map.projectFileName, "");

    // The version is read as a decimal number, so 3.05 is 3050 and not 3005. Without the attribute
    // it counts as 3000.
    EXPECT_EQ(projectVersionOf(parseTestXml("<project version='3.05'/>")), 3050);
    EXPECT_EQ(projectVersionOf(parseTestXml("<project/>")), 3000);
}

TEST_F(ProjectLoader, WhatIsMissingUnreadableOrOutOfRangeTakesItsDefault)
{
    defineModel(map,
                "<symbol name='a' storage='ubyte' max='50' default='1'/><symbol name='b' storage='ubyte' default='2'/>"
                "<symbol name='c' storage='ubyte' default='3'/>",
                definedTable("good") + definedTable("short") + definedTable("garbled") + definedTable("lambdaTable"));
    // The file does not mention this variable. The 9 must give way to the default of 3, which
    // shows that a load starts from defaults and not from what the model held.
    map.setVariableValue("c", 9);
    const wxXmlDocument document =
        project(3073, variable("a", "51") + variable("b", "1.5") + variable("stranger", "1"),
                table("good", "1  -A   +3") + table("short", "1 2") + table("garbled", "1 Z 3") + table("alien", "Z") +
                    table("afrTable", "4 5 6"));
    // The warning names a table as the tree does.
    static_cast<void>(g_configTree.read(
        *parseTestXml("<p><configuration><item name='F'><table name='Short curve' variable='short'/></item>"
                      "</configuration></p>")
             .GetRoot(),
        map));
    ASSERT_TRUE(loadProjectXML(map, document));
    // The tree is global, and the warning has been built by now.
    g_configTree.clear();

    EXPECT_THAT(map.variableBytes().first(3), ElementsAre(1, 2, 3));
    EXPECT_THAT(cells("good"), ElementsAre(1, -10, 3));
    EXPECT_THAT(cells("lambdaTable"), ElementsAre(4, 5, 6));
    EXPECT_THAT(cells("short"), Each(7));
    EXPECT_THAT(cells("garbled"), Each(7));
    // All complaints arrive in a single message. Names that the model does not know are passed
    // over in silence, even when their cells are unreadable.
    EXPECT_EQ(prompts.messages.size(), 1U);
    EXPECT_THAT(prompts.shown(),
                AllOf(HasSubstr("Short curve, garbled"), Not(HasSubstr("alien")), Not(HasSubstr("stranger"))));
}

TEST_F(ProjectLoader, EachRuleAppliesOnlyAcrossItsOwnBoundary)
{
    // The file holds the value held. A load into a model across the boundary must give up when the
    // model is newer and down when it is older. Where down equals held, nothing is converted on
    // the way back.
    struct eCase {
        int boundary;
        const char* name;
        bool isTable;
        int held, up, down;
    };
    // Examples from the rows: overrunFuel goes from 20 to 20 - 100 = -80 upwards and to 120
    // downwards, and boostTarget2 doubles from 20 to 40. The boostBlendTargetSource rows show that
    // 20 becomes 30 while 21 stays.
    constexpr eCase kCases[] = {
        {3017, "overrunFuel", true, 20, -80, 120},
        {3018, "idleDSGTorqueCorr", true, 20, -80, 120},
        {3019, "TPSScaleTbl", true, 20, -80, 120},
        {3019, "tcUserTorqRedScle", true, 20, -80, 120},
        {3023, "shortTrimKIScale", true, 20, -80, 20},
        {3023, "lambdaTrimKP", false, 23, 2, 23},
        {3024, "revMatchFuelCorrection", false, 20, -80, 20},
        {3028, "fuelTrim8", false, 20, -80, 20},
        {3041, "boostTarget2", true, 20, 40, 20},
        {3045, "tcMinRPM", false, -5, -3, -5},
        {3050, "boostBlendTargetSource", false, 20, 30, 20},
        {3050, "boostBlendTargetSource", false, 21, 21, 21},
        {3054, "diffCtrlTPSBin", true, 20, 100, 20},
    };
    for (const eCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto converted = [&](int from, int to) {
            defineModel(map, c.isTable ? "" : "<symbol storage='sword' name='" + std::string(c.name) + "'/>",
                        c.isTable ? definedTable(c.name) : "", to);
            // The document offers the name both as a variable and as a table, and the model has
            // just one of them. The cells read 14, which is hexadecimal for 20, so a table row
            // must have 20 as its held value.
            load(project(from, variable(c.name, std::to_string(c.held)), table(c.name, "14 14 14")));
            return c.isTable ? cells(c.name)[2] : map.getVariableValue(c.name);
        };
        // For fuelTrim8 with the boundary 3028, going from 3027 to 3028 converts and so does the
        // way back. From 3028 to 3099 and from 3000 to 3027 the boundary is not crossed, and the
        // 20 must stay.
        EXPECT_EQ(converted(c.boundary - 1, c.boundary), c.up);
        EXPECT_EQ(converted(c.boundary, c.boundary - 1), c.down);
        EXPECT_EQ(converted(c.boundary, 3099), c.held);
        EXPECT_EQ(converted(3000, c.boundary - 1), c.held);
    }
}

TEST_F(ProjectLoader, ConvertsBeforeLimitingOrResamplingAndOnlyWhatTheFileHeld)
{
    const std::string percent = "storage='sbyte' min='-100' max='100' xBins='axis'";
    defineModel(
        map, "<symbol name='fuelTrim1' storage='sbyte' min='-50' max='50'/><symbol name='fuelTrim2' storage='sbyte'/>",
        "<symbol name='axis' bins='1' storage='ubyte' width='3' max='255' default='0 1 2'/>" +
            definedTable("warmupTbl", percent) + definedTable("warmupTbl2", percent) +
            definedTable("fuelIATCorr", percent));
    // The 140 becomes 40 and fits the limit of 50; a check before the conversion would have thrown
    // it out. Likewise C8 96 64, which is 200, 150 and 100, becomes 100, 50 and 0. The two cells
    // of warmupTbl2 are converted and then spread over three bins.
    EXPECT_EQ(
        load(project(3016, variable("fuelTrim1", "140"),
                     table("warmupTbl", "C8 96 64") + table("warmupTbl2", "C8 64", 2) + table("axis", "0 64", 2))),
        "");
    EXPECT_EQ(map.getVariableValue("fuelTrim1"), 40);
    // The file lacks fuelTrim2 and fuelIATCorr, so their defaults stay as they are. Converting
    // these too would take 100 off values that already suit the new version.
    EXPECT_EQ(map.getVariableValue("fuelTrim2"), 0);
    EXPECT_THAT(cells("axis"), ElementsAre(0, 50, 100));
    EXPECT_THAT(cells("warmupTbl"), ElementsAre(100, 50, 0));
    EXPECT_THAT(cells("warmupTbl2"), ElementsAre(100, 50, 0));
    EXPECT_THAT(cells("fuelIATCorr"), Each(7));
}

TEST_F(ProjectLoader, NewItemsAreFilledFromWhatAnOldProjectUsed)
{
    eMemoryMap old;
    useShipped(old, 3016);
    useShipped(map, 3073);
    const std::pair<std::string_view, std::string_view> kCopies[] = {
        {tables::vvtiRpmBins10, tables::vvtiRpmBins10_2},
        {tables::rpmBins, tables::rpmBins2},
        {tables::idleArmedAirFlow, tables::idleInactiveAirFlow}};
    // The sources are changed first, so that a target can match only if it was copied, not because
    // both have the same default.
    for (const auto& [source, target] : kCopies)
        old.scaleTable(source, 0.5F, 3);
    old.setVariableValue(vars::idleDBWBlendPoint, 17);
    old.setVariableValue("dbwEnable", 1);
    load(buildProjectXML(old));

    for (const auto& [source, target] : kCopies)
        EXPECT_EQ(cells(target), rawCells(*old.findTable(source))) << target;
    // One number of the old project becomes every cell of the new table.
    EXPECT_THAT(cells(tables::idleDBWBlendPointTbl), Each(17));
    EXPECT_EQ(map.getVariableValue(vars::dbwMode), 1);

    load(project(3044, variable("dbwEnable", "1") + variable("dbwBMWITB", "1")));
    EXPECT_EQ(map.getVariableValue(vars::dbwMode), 3);
    // The same model is loaded again without a reset by the test. The document has neither switch,
    // so the mode must fall back to 0 and not stay at 3.
    load(project(3044, {}));
    EXPECT_EQ(map.getVariableValue(vars::dbwMode), 0) << "the switches of the load before have survived";
}

TEST_F(ProjectLoader, AnAxisLoadsAsStoredWhateverQuantityItShowedBefore)
{
    useShipped(map, 3073);
    const wxXmlDocument document = buildProjectXML(map);
    const eTablesImage saved = map.tablesImage;
    // Leaves a limit on these axes that belongs to another quantity. The load must not judge the
    // stored cells by it, or the table image would no longer equal the one saved.
    for (const std::string_view axis : {tables::pwmXAxis, tables::diffCtrlTPSBin, tables::lcLoadBins})
        map.findTable(axis)->maxValue = 1;
    load(document);
    EXPECT_TRUE(map.tablesImage == saved);
}

TEST_F(ProjectLoader, TheOldDefaultsConvertToTheNewOnes)
{
    eMemoryMap old;
    useShipped(old, 3016);
    useShipped(map, 3073);
    // Copied before the load, which overwrites map.
    const eMemoryMap defaults(map);
    EXPECT_EQ(load(buildProjectXML(old)), "");
    for (const eMemoryMapTblEntry& expected : defaults.tables) {
        // Only tables that the old definition also has can be expected to come through a
        // conversion.
        if (old.findTable(expected.name)) {
            EXPECT_EQ(cells(expected.name), rawCells(expected)) << expected.name;
        }
    }
    for (const eMemoryMapEntry& expected : defaults.variables) {
        if (!expected.name.EndsWith("Checksum")) {
            EXPECT_EQ(map.getVariableValue(expected.name), expected.getValue()) << expected.name;
        }
    }

    // The opposite direction: the newer defaults go into the older model. The warning must name
    // boostTarget1, while warmupTbl converts back to the old defaults and goes unmentioned.
    useShipped(map, 3016);
    EXPECT_THAT(load(buildProjectXML(defaults)), AllOf(HasSubstr("boostTarget1"), Not(HasSubstr("warmupTbl"))));
    EXPECT_EQ(cells(tables::warmupTbl), rawCells(*old.findTable(tables::warmupTbl)));
}

TEST_F(ProjectLoader, WhatIsNotConvertedIsNamedByItsPathInTheTree)
{
    eMemoryMap newer;
    useShipped(newer, 3073);
    // Loads into the global model, because the paths compared below come from the global tree.
    ASSERT_TRUE(loadProjectDefinition(3016));
    const eProjectLoad load = applyProjectXML(g_memoryMap, buildProjectXML(newer));
    const std::string warning = load.warning.utf8_string();
    const std::string heading = "not converted. Check them before starting the engine:\n";
    ASSERT_THAT(warning, HasSubstr(heading));
    // The list runs from the end of the heading to the end of that line, with commas between the
    // items.
    const wxString listed = fromUtf8(warning.substr(warning.find(heading) + heading.size())).BeforeFirst('\n');
    const std::vector<wxString> items = splitString(listed, ',');
    // An axis is found in the window of its table; a bare label such as "kP" names many rows.
    EXPECT_THAT(items, Contains(g_configTree.pathOf(fromUtf8(tables::diffCtrlTPSBin), &g_memoryMap)));
    EXPECT_THAT(warning, Not(HasSubstr(tables::diffCtrlTPSBin)));
    for (const wxString& item : items)
        EXPECT_TRUE(item.Contains('/')) << item;
    g_configTree.clear();
}

TEST_F(ProjectLoader, AValueThatIsNotConvertedIsLeftOutOfAnImportButNamedOnlyAsNotConverted)
{
    useShipped(map, 3016);
    // The newer fuel trim of 0 lies beyond the older limits; the injector size is damaged in any firmware.
    const wxXmlDocument newer = project(3073, variable("fuelTrim1", "0") + variable("injectorsSize", "abc"));
    // The choice concerns tables only, so the lists of variables must be the same for all three.
    for (const eUnusedTables unused :
         {eUnusedTables::TakeDefaults, eUnusedTables::ValuesAreLeftOut, eUnusedTables::AreLeftOut}) {
        SCOPED_TRACE(static_cast<int>(unused));
        const eProjectLoad load = applyProjectXML(map, newer, unused);
        ASSERT_TRUE(load.status);
        EXPECT_THAT(load.unusedVariables,
                    ElementsAre(eUnusedValue{"fuelTrim1", "0"}, eUnusedValue{"injectorsSize", "abc"}));
        // A value that was readable but could not be converted is unused without being damaged;
        // the text "abc" is both.
        EXPECT_THAT(load.damagedVariables, ElementsAre(eUnusedValue{"injectorsSize", "abc"}));
        const std::string warning = load.warning.utf8_string();
        EXPECT_THAT(warning.substr(warning.find("not converted")),
                    HasSubstr(g_configTree.pathOf("fuelTrim1", &map).utf8_string()));
    }
}

TEST_F(ProjectLoader, AUserFunctionThatCannotBeUsedIsSkippedAndNamedWhileTheRestLoads)
{
    useShipped(map, 3073);
    const std::string fan = "<function id='0' name='Fan' opStartIdx='0' numOps='1'/><operator id='0' value='95'/>";
    // The first Pump claims operators 30 to 33, while the file has only operator 30. It is named
    // by its number counted from 1, so id 1 reads as function 2. The second has an id that fits no
    // function and is named by that id.
    const std::pair<const char*, const char*> kCases[] = {
        {"<function id='1' name='Pump' opStartIdx='30' numOps='4'/><operator id='30' value='7'/>",
         "User function 2 (\"Pump\")"},
        {"<function id='12' name='Pump'/>", "id 12 (\"Pump\")"},
    };
    for (const auto& [damaged, named] : kCases) {
        const wxXmlDocument document =
            parseTestXml("<project version='3.073'><variables>" + variable("rpmLimit", "6100") +
                         "</variables><tables/>" + "<userFunctions>" + fan + damaged + "</userFunctions></project>");
        const eProjectLoad result = applyProjectXML(map, document);
        ASSERT_TRUE(result.status) << damaged;
        EXPECT_THAT(result.warning.utf8_string(), HasSubstr(named));
        EXPECT_EQ(map.getVariableValue(vars::rpmLimit), 6100);
        const eUserFunctions functions(map);
        EXPECT_EQ(std::pair(functions.getFunctionName(0), functions.getOperator(0, 0).value),
                  std::pair(wxString("Fan"), 95));
        // The place of the skipped function is left empty, with no half-read name or operator
        // count.
        EXPECT_EQ(std::pair(functions.getFunctionName(1), functions.getNumOps(1)), std::pair(wxString(), 0));
    }
}

TEST_F(ProjectLoader, TheFunctionElementsCountAndAComparisonDisturbsNobody)
{
    useShipped(map, 3073);
    eUserFunctions(map).setFunctionName(2, "Table");
    wxXmlDocument document = buildProjectXML(map);
    wxXmlNode* root = document.GetRoot();
    // The fourth child, after variables, tables and userNames, holds the functions.
    wxXmlNode* stored = root->GetChildren()->GetNext()->GetNext()->GetNext();
    root->RemoveChild(stored);
    // Removing a node only detaches it, so it has to be deleted separately.
    delete stored;
    eUserFunctions(map).setFunctionName(2, "Element");
    // The tables in the document still carry the name "Table" and the new element says "Element",
    // which shows which of the two wins on loading.
    eUserFunctions(map).saveAllXML(root);

    const eRecordingWorkspace workspace;
    // A model in this role is only there to be compared with. Loading into it must not report
    // changes, or windows showing the edited tune would react.
    eMemoryMap comparison(eModelRole::Comparison);
    comparison.copyFrom(map);
    ASSERT_TRUE(loadProjectXML(comparison, document, "file"));
    EXPECT_EQ(eUserFunctions(comparison).getFunctionName(2), "Element");
    EXPECT_EQ(workspace.modelChanges.size() + workspace.titleChanges + workspace.treeLabelChanges, 0U);
}

} // namespace
