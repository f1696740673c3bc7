// Label: definitions
#include "Application/Definitions/Names.h"
#include "Platform/Paths.h"
#include "support/ShippedDefinitions.h"

#include <wx/filefn.h>

#include <map>
#include <set>

namespace {

using ShippedTree = eShippedDefinitionsTest;
// Holds the definitions against each other: the tests walk the blocks of g_configTree and look up
// the names they quote in g_memoryMap, in g_logMap or among a block's own labels.
// GivesEverySettingAPlace goes the other way, from the memory map back to the tree. The whole
// suite runs once for each value of everyOne(), and nameOf supplies the suffix of the test's name.
// The bodies only read these globals, so they must be filled before a body starts. Where a rule
// depends on the definition, version() decides.
INSTANTIATE_TEST_SUITE_P(, ShippedTree, ShippedTree::everyOne(), ShippedTree::nameOf);

/// The axes to which a table's window can switch, beside those of its definition.
struct eOtherAxes {
    // Names of bin tables whose width must equal the width of the table shown.
    std::vector<std::string_view> x = {};
    // The same for the other axis: the width of these is held against the height of the table.
    std::vector<std::string_view> y = {};
};

// The classes that a table's window may have. TablesFitEveryAxisOfTheirClass checks this in both
// directions: a table of a class not listed fails, and so does a class listed that no table uses.
// One inner list fills x alone; an empty list in front of it, as for eTable3DWithLoadWarmup,
// leaves x empty and fills y.
const std::map<wxString, eOtherAxes> kTableClasses = {
    {"eTable3DWithLoad", {{tables::mapBins, tables::tpsBins}}},
    {"eTable3DIgnition", {{tables::mapBins, tables::tpsBins}}},
    {"eTable3DWithLoadAFR", {{tables::mapBinsL8, tables::tpsBinsL8}}},
    {"eTable3DWithLoad8", {{tables::mapBins8, tables::tpsBins8}}},
    {"eTable3DWithLoad8B", {{tables::mapBins8B, tables::tpsBins8B}}},
    {"eTableInjAngle", {{tables::mapBins8B, tables::tpsBins8B}}},
    {"eTable3DWithLoadWarmup", {{}, {tables::mapBinsWarmup, tables::tpsBinsWarmup}}},
    {"eTable3DBoost", {{tables::mapBoostBins, tables::targetBoostBins, tables::tpsBoostBins}}},
    {"eTableETCOpening", {{}, {tables::dbwRPMBins, tables::dbwMAPBins}}},
    {"eTable3DEngineTorque", {{tables::dsgCombinedLoadBin, tables::tpsBinsDSG, tables::eTqMapBins8}}},
    {"eTable3DVVTi", {{tables::vvtiMapBins10, tables::vvtiTPSBins10}}},
    {"eTable3DPWM1", {}},
    {"eTable3DPWM2", {}},
    {"eTableCustomAirflowCorr", {}},
    {"eTableDSGReduction", {}},
    {"eTable3DCustomFuelCorr", {}},
    {"eTable3DCustomIgnCorr", {}},
    {"eLCTableWithLoad", {}},
    {"eAccEnrichTable", {}},
    {"eTable3DDiffCtrl", {}},
    {"eBoostTargetTable", {}},
    {"eUpshiftPreload", {}},
    {"eAccEnrichCorrectionTable", {}},
    {"eALSTable", {}},
    {"eTable3DWithLoadFuelTrim", {}},
    {"eEngineNoise", {}},
    {"eUpshiftTrqReduction", {}},
    {"eRotarySwitchTable", {}},
    {"eCustomFreqTb", {}},
    {"eNitrousTable", {}},
    {"eBoostDCCCor", {}},
    {kUndefinedWindowClass, {}},
};

// Collects in the order in which forEachBlock visits. The pointers lead to the tree's own blocks,
// not to copies, which TellsItsWindowsApart needs to compare addresses.
std::vector<const eParamBlock*> blocksOfKind(eNodeKind kind)
{
    std::vector<const eParamBlock*> blocks;
    g_configTree.forEachBlock([&](const eParamBlock& block) {
        if (block.kind == kind)
            blocks.push_back(&block);
    });
    return blocks;
}

// The labels are the parameter names of the rule's own block, so a rule cannot refer to a
// parameter of another block.
void expectRuleResolves(const eParamBlockRule& rule, const std::set<wxString>& labels)
{
    // Guards the access to args[0] below. A failed ASSERT leaves only this helper; the caller goes
    // on with the next rule.
    ASSERT_FALSE(rule.args.empty());
    if (rule.isVariable)
        EXPECT_TRUE(g_memoryMap.findVariable(rule.args[0])) << rule.args[0];
    else
        EXPECT_TRUE(labels.contains(rule.args[0])) << rule.args[0];
    // The second argument is optional: a number, or the label of another parameter to compare
    // with.
    if (rule.args.size() > 1) {
        EXPECT_TRUE(rule.args[1].IsNumber() || labels.contains(rule.args[1])) << rule.args[1];
    }
    // Checks both directions: a Veto with targets fails, and so does any other action without
    // them.
    EXPECT_EQ(rule.targets.empty(), rule.action == eRuleAction::Veto);
    for (const wxString& target : rule.targets)
        EXPECT_TRUE(labels.contains(target)) << target;
}

} // namespace

TEST_P(ShippedTree, ParametersAndRulesResolve)
{
    // Gathered over the whole tree, since no single block needs to use all the actions.
    std::set<eRuleAction> actions;
    for (const eParamBlock* block : blocksOfKind(eNodeKind::ParamBlock)) {
        SCOPED_TRACE(block->parentName + "/" + block->name);
        EXPECT_FALSE(block->params.empty());
        // New for each block: two blocks may use the same label, but one block may not use it
        // twice.
        std::set<wxString> labels;
        for (const eParamBlockParam& param : block->params) {
            EXPECT_TRUE(labels.insert(param.name).second) << param.name;
            EXPECT_TRUE(g_memoryMap.findVariable(param.variable)) << param.variable;
        }
        // Rules wait until all labels are known, so a rule may name a parameter that stands after
        // others in the block.
        for (const eParamBlockRule& rule : block->rules) {
            expectRuleResolves(rule, labels);
            actions.insert(rule.action);
        }
    }
    using enum eRuleAction;
    // The set is sorted, so the order here is that of the enumerators' values. An action that a
    // definition does not use fails as well.
    EXPECT_THAT(actions, testing::ElementsAre(Disable, Enable, Veto, Gray, Control));
}

TEST_P(ShippedTree, TablesFitEveryAxisOfTheirClass)
{
    std::set<wxString> classes;
    for (const eParamBlock* block : blocksOfKind(eNodeKind::Table)) {
        SCOPED_TRACE(block->variable);
        const eMemoryMapTblEntry* table = g_memoryMap.findTable(block->variable);
        // Ends the test at once, as the lines below read through the pointer.
        ASSERT_TRUE(table);
        // Must come before the call of at(), which throws for a class that is not in the map.
        ASSERT_TRUE(kTableClasses.contains(block->wndClass)) << block->wndClass;
        EXPECT_FALSE(table->xBins.empty());
        classes.insert(block->wndClass);

        // A copy, because a block with axes of its own replaces the list below.
        eOtherAxes axes = kTableClasses.at(block->wndClass);
        // The first parameter of this class names a variable, not a table of bins.
        if (block->wndClass == "eRotarySwitchTable") {
            EXPECT_TRUE(g_memoryMap.findVariable(block->wndParam1));
        } else if (block->wndClass == "eTable3DWithLoad" && !block->wndParam1.empty()) {
            // Axes named by the block take the place of the usual ones. Once the first is given,
            // the second must name a table too.
            axes = {};
            for (const wxString& name : {block->wndParam1, block->wndParam2}) {
                ASSERT_TRUE(g_memoryMap.findTable(name)) << name;
                EXPECT_EQ(g_memoryMap.findTable(name)->width, table->width) << name;
            }
        }
        for (const std::string_view name : axes.x)
            EXPECT_EQ(g_memoryMap.findTable(name)->width, table->width) << name;
        for (const std::string_view name : axes.y)
            EXPECT_EQ(g_memoryMap.findTable(name)->width, table->height) << name;
    }
    // Keeps the map free of classes that went out of use.
    for (const auto& [name, axes] : kTableClasses)
        EXPECT_TRUE(classes.contains(name)) << "no table has the class " << name;
}

TEST_P(ShippedTree, WizardsFindTheirTableAndRoomForTheirChoice)
{
    // The least storage that the variable for a wizard's choice must have. A size of 9 fails for
    // ePressureWizard, and 10 or more passes. Classes missing here are only counted, not checked.
    const std::map<wxString, int> choiceBytes = {{"ePressureWizard", 10},
                                                 {"eTemperatureWizard", 10},
                                                 {"eCoilsWizard", 1},
                                                 {"eInjectorsWizard", 1},
                                                 {"eTriggerWizard", 1}};
    std::set<wxString> classes;
    for (const eParamBlock* block : blocksOfKind(eNodeKind::Wizard)) {
        // Noted before the skip, so that the comparison at the end sees the unlisted classes too.
        classes.insert(block->wndClass);
        if (!choiceBytes.contains(block->wndClass))
            continue;
        // The first parameter names the table that the wizard fills, except for eTriggerWizard,
        // which is excused from it.
        EXPECT_TRUE(block->wndClass == "eTriggerWizard" || g_memoryMap.findTable(block->wndParam1)) << block->name;
        const eMemoryMapEntry* choice = g_memoryMap.findVariable(block->wndParam2);
        ASSERT_TRUE(choice) << block->name;
        EXPECT_GE(choice->getStorageSize(), choiceBytes.at(block->wndClass)) << block->name;
    }
    // The class must be there from 3040 on and absent before. Erasing it also lets one list of
    // classes below serve all definitions.
    EXPECT_EQ(classes.erase("eComment") != 0, version() >= 3040);
    EXPECT_THAT(classes, testing::UnorderedElementsAre("eAutotune", "eUserCANStream", "eDBWWizard", "ePressureWizard",
                                                       "eTemperatureWizard", "eCoilsWizard", "eInjectorsWizard",
                                                       "eTriggerWizard"));
}

TEST_P(ShippedTree, IconsLogGroupsAndFunctionsExist)
{
    for (const auto& item : g_configTree.items)
        EXPECT_TRUE(wxFileExists(dataPath("icons/" + item->icon + ".svg"))) << item->icon;
    for (const eParamBlock* block : blocksOfKind(eNodeKind::LogGroup))
        EXPECT_TRUE(g_logMap.findLogGroup(block->name)) << block->name;
    // An exact count, the same for all definitions: adding a function to the tree means changing
    // it here.
    EXPECT_EQ(blocksOfKind(eNodeKind::Function).size(), 12u);
}

TEST_P(ShippedTree, GivesEverySettingAPlace)
{
    // Settings that may lack a place in the tree, used for variables and tables alike.
    const std::set<wxString> internal = {
        "variablesChecksum", "tablesChecksum", "initMask",          "calToolState",
        "dbwPIDTuning",      "maxVeRpm",       "maxEngineTrqNmINV", "stagedInjectionForceMAP",
        "idleDBWBlendPoint", "userFunctions",  "userCANStream",     "autotuneDirtyFlags",
        "commentData"};
    for (const eMemoryMapEntry& variable : g_memoryMap.variables) {
        if (internal.contains(variable.name) || variable.name.EndsWith("Wizard"))
            continue;
        // The tree reports a failed search in the text it returns, so this ending must match its
        // wording exactly.
        EXPECT_FALSE(g_configTree.getVariablePath(variable.name).EndsWith("not found !")) << variable.name;
    }
    for (const eMemoryMapTblEntry& table : g_memoryMap.tables) {
        // Tables with bins set are left out, as they need no entry of their own.
        if (internal.contains(table.name) || table.bins)
            continue;
        EXPECT_FALSE(g_configTree.getTablePath(table.name, "/").EndsWith("not found !")) << table.name;
    }
}

// A desktop finds a window again by its item and window name, the tree by its title.
TEST_P(ShippedTree, TellsItsWindowsApart)
{
    // Shared by both kinds, so a table may not have the title of a parameter window either.
    std::set<wxString> titles;
    for (const eNodeKind kind : {eNodeKind::ParamBlock, eNodeKind::Table}) {
        for (const eParamBlock* block : blocksOfKind(kind)) {
            const wxString title = block->parentName + " - " + block->windowName;
            EXPECT_TRUE(titles.insert(title).second) << title;
            // Compares addresses: a second block with the same window name under one top item
            // would make the search return the first for both.
            EXPECT_EQ(g_configTree.findParamBlock(g_configTree.findTopItem(*block)->name, block->windowName), block)
                << title;
        }
    }
}

TEST_P(ShippedTree, HasTheItemsAndPathsThatTheProgramQuotes)
{
    for (const char* strategy :
         {"Knock sensors", "Boost", "DBW", "Traction control", "VVT", "Nitrous", "DSG Gearbox", "Timers"})
        EXPECT_TRUE(g_configTree.findItem(strategy)) << strategy;

    EXPECT_EQ(g_configTree.getTablePath("veTable", "/"), "Fueling/VE table 1");
    EXPECT_EQ(g_configTree.getTablePath("dwellTime", "/"), "Ignition/Coils/Coil dwell table");
    // One row chooses its variable by version(), dbwMode from 3045 on and dbwEnable before, while
    // its path stays the same.
    const std::pair<const char*, const char*> paths[] = {
        {"ignCyl1", "Ignition/Coils/Ignition outputs/Cylinder 1"},
        {"injCyl1", "Fueling/Injectors/Injectors phase/Cylinder 1"},
        {"idleValveType", "Idle/Airflow/Actuator/Actuator type"},
        {version() >= 3045 ? "dbwMode" : "dbwEnable", "DBW/Parameters/Enable"},
        {"primTrigerType", "Ignition/Triggers/Primary trigger/Trigger type"},
        {"primTrigEdge", "Sensor and inputs/Digital inputs/Primary trigger/Trigger edge"},
    };
    for (const auto& [variable, path] : paths)
        EXPECT_EQ(g_configTree.getVariablePath(variable), path);
}
