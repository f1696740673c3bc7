// Label: model
#include "Application/Definitions/HelpName.h"
#include "DefinitionFixture.h"
#include "support/RecordingLink.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One tree that serves most tests below. Its oddities are deliberate: numbers in names, a wizard
// named like the group that holds it, an unknown element, a variable the model lacks, and blocks
// under one, two and three groups. Changing a name or a level shifts the expected help paths and
// search results.
constexpr const char* kEngineTree = R"(
  <item name="Fuel 2" icon="fuel">
    <paramblock name="General" windowName="Fuel setup" icon="ignored" featureIncl="65540" glornOnly="1">
      <param name="Mode" variable="mode" initMask="fuel" color="3" fernlowOnly="2"/>
      <param name="Lost" variable="nothing" initMask="unlisted"/>
    </paramblock>
    <table name="Curve" variable="curve" wndClass="eCustomFreqTb" wndParam2="b"/>
    <group name="Trims">
      <table name="Surface" windowName="Trim table" variable="surface"/>
      <group name="Cyl. 3">
        <paramblock name="Bank"><param name="Gain" variable="gain"/></paramblock>
        <table name="Deep" variable="deep"/>
        <group name="Deeper"><paramblock name="Hidden"><param name="Far" variable="far"/></paramblock></group>
      </group>
      <group name="Probes">
        <paramblock name="Probe #1"><param name="Gain" variable="probe1"/></paramblock>
        <paramblock name="Probe #2"><param name="Gain" variable="probe2"/></paramblock>
        <paramblock name="Probe #3"><param name="On" variable="probeOn"/><param name="Gain" variable="probe3"/></paramblock>
      </group>
      <wizard name="Trims"/>
    </group>
    <function name="Output #3"/>
    <logGroup name="Knock 2" windowName="ignored"/>
    <unknown name="Skipped"/>
  </item>
  <item name="DBW"><paramblock name="General"/></item>)";

// Reads into a tree of its own, not g_configTree, but against the global g_memoryMap, which
// SetUp() fills with the small model.
class ConfigTreeTest : public eDefinitionFixture {
protected:
    void SetUp() override { loadSmallModel(); }

    // Returns the errors met while reading. Each call replaces the earlier nodes, so fetch
    // pointers and references again afterwards.
    std::vector<wxString> read(const std::string& items)
    {
        return m_tree.read(parse("<configuration>" + items + "</configuration>"), g_memoryMap);
    }

    const eTreeNode& node(const char* name) const
    {
        // Searches by plain name and only under the item "Fuel 2". A missing node throws, which
        // fails the test with the name instead of following a null pointer.
        const eTreeNode* found = m_tree.findNode("Fuel 2", name, false);
        if (!found)
            throw std::invalid_argument(name);
        return *found;
    }

    eConfigTreeStructure m_tree;
};

TEST(HelpNameTest, FoldsNumbersOrCutsAtTheHash)
{
    // With folding, each digit other than 0 becomes 1, so "Injector 25" gives "Injector11" and
    // "Bank 10" keeps its 0. Without it the name is cut at a '#' that follows a space, while the
    // one in "A#1" turns into an underscore. The last row shows that digits after words such as
    // "cyl" and "output" are folded even then.
    const struct {
        const char* name;
        bool collapseNumbers;
        const char* key;
    } cases[] = {
        {"a.b-c d,e\\f/g", false, "a_b_cdefg"},
        {"Injector 25", true, "Injector11"},
        {"Bank 10", true, "Bank10"},
        {"Output #3", true, "Output_1"},
        {"A#1 Output #3", false, "A_1Output"},
        {"cyl8 cyl9 output 5 output6 _paramout3", false, "cyl1cyl9output1output6_paramout1"},
    };
    for (const auto& [name, collapseNumbers, key] : cases)
        EXPECT_EQ(normalizeItemName(name, collapseNumbers), key);
}

TEST_F(ConfigTreeTest, EveryNodeGetsItsKindIconAndHelpLocation)
{
    EXPECT_THAT(read(kEngineTree), IsEmpty());
    // The icon attribute in the tree is ignored for a block. Tables go by the model: "curve" has
    // only a width and gets the 2d icon, "surface" has a height too, and "deep", which the model
    // lacks, falls back to 3d. Help paths are normalised at each level, so "Cyl. 3" becomes
    // "Cyl_1".
    const struct {
        const char* name;
        eNodeKind kind;
        const char* icon;
        const char* helpPath;
    } cases[] = {
        {"General", eNodeKind::ParamBlock, "listView", "General"},
        {"Curve", eNodeKind::Table, "table2d", "Curve"},
        {"Trims", eNodeKind::Group, "group", "Trims"},
        {"Surface", eNodeKind::Table, "table3d", "Trims/Surface"},
        {"Deep", eNodeKind::Table, "table3d", "Trims/Cyl_1/Deep"},
        // A numbered sibling shares the help of the first while its parameters are the same.
        {"Probe #2", eNodeKind::ParamBlock, "listView", "Trims/Probes/Probe_1"},
        {"Probe #3", eNodeKind::ParamBlock, "listView", "Trims/Probes/Probe_3"},
        {"Output #3", eNodeKind::Function, "function", "Output"},
        {"Knock 2", eNodeKind::LogGroup, "log", "logGroup_Knock1"},
    };
    for (const auto& [name, kind, icon, helpPath] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(node(name).kind, kind);
        EXPECT_EQ(node(name).icon, icon);
        EXPECT_EQ(node(name).helpPath, helpPath);
        // All nodes carry the scope of their top item: "Fuel 2" loses its space and its 2 becomes
        // 1.
        EXPECT_EQ(node(name).helpScope, "\\Fuel1.xml");
    }
    // The last child of the group "Trims" is the wizard of the same name. Its help path is the
    // group's own, not "Trims/Trims".
    const eTreeNode& namesake = *node("Trims").children().back();
    EXPECT_EQ(namesake.kind, eNodeKind::Wizard);
    EXPECT_EQ(namesake.helpPath, "Trims");
    // General, Curve, Trims, Output #3 and Knock 2; the unknown element leaves no node.
    EXPECT_EQ(m_tree.items[0]->children().size(), 5U);
}

TEST_F(ConfigTreeTest, BlocksCarryTheirAttributesAndDefaults)
{
    read(kEngineTree);
    const eParamBlock& general = *node("General").asBlock();
    EXPECT_EQ(general.windowName, "Fuel setup");
    EXPECT_EQ(general.parentName, "Fuel 2");
    // The attribute says 65540, which is 65536 + 4; only the low part is kept.
    EXPECT_EQ(general.featureIncl, 4);
    ASSERT_EQ(general.params.size(), 2U);
    EXPECT_EQ(general.params[0].color, 3);
    EXPECT_TRUE(general.existsOnRunningModel());
    // The parameter has fernlowOnly="2", so a number other than 1 also counts as set, and the
    // current model is not the older one.
    EXPECT_FALSE(general.params[0].existsOnRunningModel());

    const eParamBlock& curve = *node("Curve").asBlock();
    // Without a windowName the node's name is used.
    EXPECT_EQ(curve.windowName, "Curve");
    EXPECT_EQ(curve.wndClass, "eCustomFreqTb");
    EXPECT_EQ(curve.wndParam2, "b");
    EXPECT_EQ(node("Surface").asBlock()->wndClass, "undefined class");
    EXPECT_EQ(node("Surface").asBlock()->parentName, "Trims");
    // A log group does not take its windowName attribute; it shows its name.
    EXPECT_EQ(node("Knock 2").asBlock()->windowName, "Knock 2");
}

TEST_F(ConfigTreeTest, InitMasksAreMarkedInTheModelUntilTheNextRead)
{
    const int modeByte = g_memoryMap.findVariable("mode")->byteOffset;
    read(kEngineTree);
    const auto& params = node("General").asBlock()->params;
    // The word "fuel" is looked up in the model's initMask list, where its value is 4. A word that
    // is not in that list gives 0.
    EXPECT_EQ(params[0].initMask, 4);
    EXPECT_EQ(params[1].initMask, 0);
    // The mark covers the one byte of "mode": a change in its top bit alone yields the mask 4, and
    // the byte after it yields nothing.
    EXPECT_EQ(g_memoryMap.getChangedBitFlags(modeByte, 0x80), 4U);
    EXPECT_EQ(g_memoryMap.getChangedBitFlags(modeByte + 1, 0xFF), 0U);

    read("<item/>");
    // Reading a new tree removes the marks of the old one, for every bit of the byte.
    EXPECT_EQ(g_memoryMap.getChangedBitFlags(modeByte, 0xFF), 0U);
    ASSERT_EQ(m_tree.items.size(), 1U);
    EXPECT_EQ(m_tree.items[0]->name, "undefined name");
    EXPECT_EQ(m_tree.items[0]->icon, "configuration");
}

TEST_F(ConfigTreeTest, ItemsFollowTheEcuAndTheModel)
{
    // Features of 5 are the bits 4 and 1. A mask counts as met only if all its bits are there: 4
    // is met, but 6 also needs bit 2. So an item that includes 6 is dropped, and one that excludes
    // 6 stays. 256 has nothing in its low byte and asks for nothing, and "yes" is not a number and
    // counts as not set.
    const struct {
        const char* attribute;
        std::uint8_t features;
        bool fernlow;
        bool isKept;
    } cases[] = {
        {"featureIncl='4'", 5, false, true},   {"featureIncl='6'", 5, false, false},
        {"featureExcl='4'", 5, false, false},  {"featureExcl='6'", 5, false, true},
        {"featureIncl='256'", 0, false, true}, {"glornOnly='1'", 0, false, true},
        {"glornOnly='1'", 0, true, false},     {"glornOnly='yes'", 0, true, true},
        {"fernlowOnly='1'", 0, false, false},  {"fernlowOnly='1'", 0, true, true},
    };
    eRecordingLink link;
    for (const auto& [attribute, features, fernlow, isKept] : cases) {
        link.features = features;
        g_fernlowModel = fernlow;
        read(std::string("<item ") + attribute + "/>");
        EXPECT_EQ(!m_tree.items.empty(), isKept) << attribute;
    }
}

TEST_F(ConfigTreeTest, TheOlderModelHasItsOwnThrottleHelp)
{
    read(kEngineTree);
    EXPECT_EQ(m_tree.items[1]->helpScope, "\\DBW.xml");
    g_fernlowModel = true;
    // The scope is fixed while reading, so the tree must be read again after the flag changes.
    // Only the DBW item gets the prefix, and its children share it.
    read(kEngineTree);
    EXPECT_EQ(m_tree.items[0]->helpScope, "\\Fuel1.xml");
    EXPECT_EQ(m_tree.items[1]->children()[0]->helpScope, "\\fernlow_DBW.xml");
}

TEST_F(ConfigTreeTest, RulesKeepWhatIsSetAndReportUnknownWords)
{
    // The first rule skips atrgt2 and goes one past atrgt40; the second has an unknown condition
    // and no action.
    const auto errors = read(R"(<item name="Fuel 2"><group name="G"><paramblock name="B">
        <rule type="var" arg1="x" cond1="gt" cond2="eq" atrgt1="a" atrgt3="c" atrgt40="y" atrgt41="z" action="gray"/>
        <rule arg1="x" cond1="bigger%s" arg2="5"/>
      </paramblock></group></item>)");
    // The "%s" must come through unchanged, which shows that the word is not used as a format
    // string. The missing action is reported as an empty word, hence the two spaces.
    EXPECT_THAT(errors, ElementsAre("Unknown condition bigger%s in \"Fuel 2 > G > B\"",
                                    "Unknown action  in \"Fuel 2 > G > B\""));
    EXPECT_EQ(m_prompts.shown(), "");

    const auto& rules = node("B").asBlock()->rules;
    ASSERT_EQ(rules.size(), 2U);
    EXPECT_TRUE(rules[0].isVariable);
    // There are as many conditions as arguments: cond2 is dropped because this rule has no arg2.
    EXPECT_THAT(rules[0].conds, ElementsAre(eRuleCondition::Greater));
    // The gap at atrgt2 is closed up, and targets after the fortieth are not read.
    EXPECT_THAT(rules[0].targets, ElementsAre("a", "c", "y"));
    EXPECT_EQ(rules[0].action, eRuleAction::Gray);
    EXPECT_THAT(rules[1].args, ElementsAre("x", "5"));
    // The second argument has no condition of its own. It is stored as unknown, but only the
    // misspelt word is reported.
    EXPECT_THAT(rules[1].conds, ElementsAre(eRuleCondition::Unknown, eRuleCondition::Unknown));
    EXPECT_EQ(rules[1].action, eRuleAction::Unknown);
}

TEST_F(ConfigTreeTest, NodesAreFoundByNameHelpPathAndWindow)
{
    read(std::string(kEngineTree) + R"(<item name="DBW"><wizard name="Tuner"/></item>)");
    // Two items are now named "DBW", at index 1 and 2, and the later one wins.
    EXPECT_EQ(m_tree.findItem("DBW"), m_tree.items[2].get());
    EXPECT_EQ(m_tree.findItem("dbw"), nullptr);
    EXPECT_EQ(m_tree.findNode("DBW", "Tuner", false), m_tree.items[2]->children()[0].get());
    // By name an item is not found inside itself, whereas by help path, as in the next line, it
    // is.
    EXPECT_EQ(m_tree.findNode("DBW", "DBW", false), nullptr);
    EXPECT_EQ(m_tree.findNode("Fuel1", "Fuel1", true), m_tree.items[0].get());
    EXPECT_EQ(m_tree.findNode("Fuel1", "Trims/Cyl_1/Bank", true), &node("Bank"));
    // This search goes by window title, so "Trim table" finds the node that the tree calls
    // "Surface".
    EXPECT_EQ(m_tree.findParamBlock("Fuel 2", "Trim table"), &node("Surface"));
    EXPECT_EQ(m_tree.findParamBlock("Fuel 2", "Surface"), nullptr);
    EXPECT_EQ(m_tree.findTopItem(node("Hidden")), m_tree.items[0].get());
    EXPECT_EQ(m_tree.findTopItem(*m_tree.items[0]), nullptr);
    // Despite the name, only the tables are collected, at whatever depth, in tree order.
    EXPECT_THAT(m_tree.collectParamBlocks(), ElementsAre(&node("Curve"), &node("Surface"), &node("Deep")));
}

TEST_F(ConfigTreeTest, PathsReachOneGroupForTablesAndTwoForVariables)
{
    read(kEngineTree);
    EXPECT_EQ(m_tree.getTablePath("curve", "/"), "Fuel 2/Curve");
    // The last part is the window title, not the node's name.
    EXPECT_EQ(m_tree.getTablePath("surface", " / "), "Fuel 2 / Trims / Trim table");
    // This table lies two groups down, which is too deep for the search. The caller gets a message
    // in place of a path.
    EXPECT_EQ(m_tree.getTablePath("deep", "/"), "Table deep not found !");
    EXPECT_EQ(m_tree.getVariablePath("mode"), "Fuel 2/General/Mode");
    // The bank is two groups down, but the path names only the inner group and leaves out "Trims".
    EXPECT_EQ(m_tree.getVariablePath("gain"), "Fuel 2/Cyl. 3/Bank/Gain");
    EXPECT_EQ(m_tree.getVariablePath("far"), "Variable far not found !");
}

TEST_F(ConfigTreeTest, TablesAndVariablesAreLabelledAsTheTreeShowsThem)
{
    read(kEngineTree);
    // Unlike the paths, labels use the name in the tree, so "surface" gives "Surface" and not its
    // title. They also reach "far", three groups down, and a name the tree does not show is
    // returned as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"curve", "Curve"}, {"surface", "Surface"}, {"mode", "Mode"}, {"far", "Far"}, {"unshown", "unshown"},
    };
    for (const auto& [name, label] : cases)
        EXPECT_EQ(m_tree.labelOf(name), label) << name;
}

TEST_F(ConfigTreeTest, AxesComeFromTheWindowClassOrElseTheTable)
{
    // Some window classes bring their own axes. eTable3DEngineTorque does so only for the table
    // engineTorqueNm; with "surface" it gives loadBins and rpmBins, which come from the small
    // model, just as an unknown class does.
    const struct {
        const char* wndClass;
        const char* table;
        std::vector<wxString> x;
        std::vector<wxString> y;
    } cases[] = {
        {"eTable3DPWM1", "surface", {"pwmTableXAxisType"}, {"rpmBins"}},
        {"eTable3DWithLoadWarmup", "surface", {"tpsBinsWarmup", "mapBinsWarmup"}, {"tpsBinsWarmup", "mapBinsWarmup"}},
        {"eTable3DEngineTorque", "surface", {"loadBins"}, {"rpmBins"}},
        {"eTable3DEngineTorque", "engineTorqueNm", {"tpsBins8", "eTqMapBins8"}, {}},
        {"other", "surface", {"loadBins"}, {"rpmBins"}},
    };
    for (const auto& [wndClass, table, x, y] : cases) {
        eParamBlock block(eNodeKind::Table);
        block.wndClass = wndClass;
        block.variable = table;
        EXPECT_EQ(block.getXAxisVariables(g_memoryMap), x) << wndClass;
        EXPECT_EQ(block.getYAxisVariables(g_memoryMap), y) << wndClass;
    }
}

TEST_F(ConfigTreeTest, TheDumpWritesEachListOnceWithLabelsAndKeys)
{
    read(R"(<item name="I"><group name="Skipped"/><paramblock name="B">
        <param name="P" variable="mode"/><param name="Q" variable="mode"/></paramblock></item>)");
    const eTempHome home;
    ASSERT_TRUE(m_tree.dump(home.path("tree.txt"), g_memoryMap));
    // Both parameters use "mode", so its choices and their keys follow P only. The group is left
    // out altogether.
    EXPECT_EQ(readTestFile(home.path("tree.txt")), "I \nB \nP \nOff 0\nOn 3\nQ \n\n");
}

} // namespace
