// Label: variables
#include "Application/Checks/BlockEditor.h"
#include "Application/Checks/BlockRules.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Settings/AppConfig.h"
#include "support/RecordingLink.h"
#include "support/TempHome.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using eRuleAction::Control, eRuleAction::Disable, eRuleAction::Enable, eRuleAction::Gray, eRuleAction::Veto;
using enum eRuleCondition;

// Checks how the rules of a parameter block decide which rows are shown, greyed or hidden and
// which edits are refused. The fixture defines a small model and a block with the rows On, Low,
// High and Gain. Each test assigns rules, changes values in the map and reads the row states as a
// string with one character per row returned. Refusals are tested through the block editor, so the
// rules are seen both when the block is drawn and when a number is entered.
class BlockRules : public testing::Test {
protected:
    BlockRules()
    {
        // Gain has a divider of 10, so its default raw value 1 reads as 0.1 and shows whether a
        // rule compares raw or displayed numbers. High defaults to 200, the limit that most
        // comparisons use.
        defineModel(map, R"(<symbol name="on" type="bool" storage="ubyte" min="0" max="1" default="0"/>
            <symbol name="low" storage="word" unit="kPa" min="0" max="400" default="100"/>
            <symbol name="high" storage="word" unit="kPa" min="0" max="400" default="200"/>
            <symbol name="gain" storage="ubyte" divider="10" min="0" max="200" default="1"/>
            <symbol name="numCylinders" storage="ubyte" min="1" max="8" default="4"/>
            <symbol name="trim" storage="ubyte" min="0" max="9" default="0" cylindersDependent="1"/>)");
        block.name = "Block";
        add("On", "on");
        add("Low", "low");
        add("High", "high");
        add("Gain", "gain");
    }
    ~BlockRules() override { g_appConfig.setOption(eOption::UsedUnits, 0); }

    eParamBlockParam& add(const wxString& label, const wxString& variable)
    {
        // The returned reference lets a caller set further fields right away. It must not be kept,
        // because the next add may move the vector's elements.
        return block.params.emplace_back(eParamBlockParam{{}, label, variable});
    }

    /// '+' editable, 'g' greyed, '-' hidden.
    std::string states() const
    {
        std::string text;
        for (const eBlockRow& row : blockRows(map, block))
            text += !row.isShown ? '-' : row.isEnabled ? '+' : 'g';
        return text;
    }

    bool accepts(int param, double number)
    {
        // An accepted number is also written to the map, so a call that returns true changes the
        // state for what follows.
        return !eBlockEditor(map, block).setNumber(block.params[param], number).isVetoed;
    }

    eTempHome home;
    eMemoryMap map;
    eParamBlock block;
};

TEST_F(BlockRules, ActionsFollowAWatchedRowOrVariable)
{
    // Disable hides its targets when the condition is met, so True and False give opposite
    // results. Gray and Control give the same result with either condition: Gray greys while the
    // watched value is on, and Control hides while it is off. A comparison with a single argument
    // or an unknown action has no effect.
    const struct {
        eRuleCondition condition;
        eRuleAction action;
        const char* whenOff;
        const char* whenOn;
    } cases[] = {
        {True, Disable, "++++", "+-+-"},    {False, Disable, "+-+-", "++++"},
        {True, Gray, "++++", "+g+g"},       {False, Gray, "++++", "+g+g"},
        {True, Control, "+-+-", "++++"},    {False, Control, "+-+-", "++++"},
        {Greater, Disable, "++++", "++++"}, {True, eRuleAction::Unknown, "++++", "++++"},
    };
    for (const auto& each : cases) {
        for (const bool isVariable : {false, true}) {
            SCOPED_TRACE(&each - cases);
            // The flag switches the watched name from a row label to a variable name. The targets
            // are row labels in both cases.
            block.rules = {{{isVariable ? "on" : "On"}, {each.condition}, each.action, {"Low", "Gain"}, isVariable}};
            map.setVariableValue("on", 0);
            EXPECT_EQ(states(), each.whenOff);
            map.setVariableValue("on", 1);
            EXPECT_EQ(states(), each.whenOn);
        }
    }
}

TEST_F(BlockRules, EnableActsOnlyWhenItFires)
{
    // The first rule hides Low and High while On is 0. The second brings Low back when Gain reads
    // 0.1, so a later rule overrides an earlier one.
    block.rules = {{{"On"}, {False}, Disable, {"Low", "High"}}, {{"Gain", "0.1"}, {Equal}, Enable, {"Low"}}};
    EXPECT_EQ(states(), "++-+");
    map.setVariableValue("gain", 2);
    // At a raw value of 2, Gain reads 0.2 and the second rule does not fire. Low is then hidden by
    // the first rule, not by the Enable.
    EXPECT_EQ(states(), "+--+");
}

TEST_F(BlockRules, EveryComparisonGreysAndVetoesAlike)
{
    // The three characters tell whether the comparison holds when Low is 199, 200 and 201 against
    // 200.
    const std::pair<eRuleCondition, std::string> cases[] = {
        {Greater, "001"},  {Less, "100"},           {Equal, "010"},
        {NotEqual, "101"}, {GreaterOrEqual, "011"}, {LessOrEqual, "110"},
    };
    for (const auto& [condition, holds] : cases) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(holds + " at " + std::to_string(i));
            block.rules = {{{"Low", "200"}, {condition}, Veto}};
            // The veto judges the number being entered, not the one in the map, and refuses it
            // where the comparison holds.
            EXPECT_EQ(accepts(1, 199 + i), holds[i] == '0');
            // The second argument is now a row instead of a number, but High is 200 as well, so
            // the same expectations apply.
            block.rules = {{{"Low", "High"}, {condition}, Gray, {"On"}},
                           {{"Low", "High"}, {condition}, Control, {"Gain"}}};
            map.setVariableValue("low", 199 + i);
            EXPECT_EQ(states(), holds[i] == '1' ? "g+++" : "+++-");
        }
    }
}

TEST_F(BlockRules, ComparisonsAreMetricInImperialUnitsToo)
{
    g_appConfig.setOption(eOption::UsedUnits, 1);
    block.rules = {{{"Low", "High"}, {Greater}, Veto}};
    // 30 psi is about 206.8 kPa, which is above High at 200, so the edit is refused and leaves
    // neither a value nor an undo step.
    EXPECT_FALSE(accepts(1, 30));
    EXPECT_EQ(map.getVariableValue("low"), 100);
    EXPECT_EQ(map.undoList.count(), 0);
    // 29 psi is about 199.95 kPa and is stored as 200. That equals High without exceeding it, so
    // the edit passes.
    EXPECT_TRUE(accepts(1, 29));
    EXPECT_EQ(map.getVariableValue("low"), 200);
}

TEST_F(BlockRules, UnknownNamesAreReportedAndOtherwiseIgnored)
{
    add("Lost", "nothing");
    // The first rule has an argument that cannot be found, so it is skipped as a whole. The second
    // has one unknown target and still acts on the other.
    block.rules = {{{"Low", "Ghost"}, {Less}, Veto}, {{"on"}, {False}, Disable, {"Nobody", "Gain"}, true}};
    EXPECT_EQ(validateRules(map, block),
              "Error: Param block Block. Argument arg2 Ghost not found in variable list! \n"
              "Error: Param block Block. Target atrgt1 Nobody not found in variable list! \n");
    EXPECT_THAT(missingRows(map, block), testing::ElementsAre("Lost"));
    // The block has five parameters but four characters come back, because a row without its
    // variable is left out instead of being marked hidden.
    EXPECT_EQ(states(), "+++-");
    EXPECT_TRUE(accepts(1, 5));
}

TEST_F(BlockRules, RowsFollowFeaturesModelAndCylinders)
{
    eRecordingLink ecu;
    block.params.clear();
    add("Cylinder 4", "trim");
    add("Cylinder 5", "trim");
    add("Extra", "gain").featureIncl = 1;
    add("Old", "on").fernlowOnly = true;
    // The watched row is left out for this model, so the rule finds nothing to watch. Cylinder 4
    // stays editable although the variable behind Old is 0.
    block.rules = {{{"Old"}, {False}, Disable, {"Cylinder 4"}}};
    EXPECT_EQ(states(), "+g");
    // Rows left out because of features or the model are intended and must not be reported as
    // missing.
    EXPECT_THAT(missingRows(map, block), testing::IsEmpty());
    ecu.features = 1;
    map.setVariableValue("numCylinders", 6);
    EXPECT_EQ(states(), "+++");
}

TEST_F(BlockRules, RowsOfOneColourAlternate)
{
    block.params[3].color = 2;
    std::vector<bool> shaded;
    for (const eBlockRow& row : blockRows(map, block))
        shaded.push_back(row.isShaded);
    // Shading alternates within a run of one colour and starts afresh when the colour changes. The
    // fourth row is therefore unshaded, where plain alternation would have shaded it.
    EXPECT_THAT(shaded, testing::ElementsAre(false, true, false, false));
}

} // namespace
