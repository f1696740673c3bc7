// Label: tree
#include "Application/Definitions/HelpName.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/Strategies.h"
#include "Platform/Paths.h"
#include "support/ShippedDefinitions.h"

#include <wx/filefn.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// Without a parent's label, the top-level items.
std::vector<wxString> labelsBelow(const eTreeIndex& index, const wxString& parent = {})
{
    std::vector<wxString> labels;
    for (const eTreeIndexEntry& entry : index)
        if (entry.isTopLevel() ? parent.empty() : entry.depth() == 1 && index[entry.parent].label == parent)
            labels.push_back(entry.label);
    return labels;
}

// Clears the shared configuration after every case, so a strategy option switched off in one
// cannot hide branches in the next.
class TreeIndex : public eShippedDefinitionsTest {
protected:
    ~TreeIndex() override { g_appConfig = {}; }

    // Reads the globals anew on each call, so an option changed between two calls shows up in the
    // second index.
    static eTreeIndex build() { return buildTreeIndex(g_configTree, g_logMap); }
};

INSTANTIATE_TEST_SUITE_P(Shipped, TreeIndex, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

TEST_P(TreeIndex, EveryItemHasAnIcon)
{
    for (const eTreeIndexEntry& entry : build())
        EXPECT_TRUE(wxFileExists(dataPath("icons/" + entry.icon + ".svg"))) << entry.label << ": " << entry.icon;
}

TEST_P(TreeIndex, ListsLogGroupsThenToolsAndGaugesByName)
{
    // Log groups keep the order of the definition, and the ten fixed tools follow them in exactly
    // this order.
    std::vector<wxString> log;
    for (const eLogGroup& group : g_logMap.logGroups)
        log.push_back(group.name);
    log.insert(log.end(), {"Custom #1", "Custom #2", "Custom #3", "Graph #1", "Tune Display", "Scope", "Dyno",
                           "Autotune", "Scatter #1", "Scatter #2"});
    EXPECT_EQ(labelsBelow(build(), "Log"), log);

    const std::vector<wxString> gauges = labelsBelow(build(), "Gauges");
    EXPECT_EQ(std::ssize(gauges), std::ranges::count(g_logMap.channels, true, &eLogMapEntry::gauge));
    // The projection compares lower-cased names, so upper case does not sort ahead of lower case.
    EXPECT_TRUE(std::ranges::is_sorted(gauges, {}, &wxString::Lower));

    const std::vector<eTreeHelpRef> help = listTreeHelpItems(g_logMap);
    ASSERT_EQ(help.size(), log.size() + gauges.size());
    // Help items run in the same order as the labels, Log first and then Gauges, so one position
    // serves both lists. For a log group the number is its place in logGroups; for a gauge it is
    // the place in channels, which differs from its sorted place in the tree.
    EXPECT_EQ(help[1].name, "log_" + normalizeItemName(log[1], true));
    EXPECT_EQ(help[1].subject, eTreeHelpRef::Subject::LogGroup);
    EXPECT_EQ(help[1].number, 1);
    EXPECT_EQ(help.back().name, "gauge_" + normalizeItemName(gauges.back(), true));
    EXPECT_EQ(help.back().scopeFile, "\\MiscElements.xml");
    EXPECT_EQ(g_logMap.channels[help.back().number].userName, gauges.back());
}

TEST_P(TreeIndex, EachStrategyHidesItsOwnBranch)
{
    // Taken before any option changes. Each round sets its option to 0 and then to 5 again, so
    // just one branch is missing at a time.
    const std::vector<wxString> all = labelsBelow(build());
    for (const eStrategy& strategy : optionalStrategies()) {
        std::vector<wxString> others = all;
        std::erase(others, strategy.groupName);
        g_appConfig.setOption(strategy.option, 0);
        EXPECT_EQ(labelsBelow(build()), others);
        // The option is still 0 here, yet the lower-cased name counts as visible: a name hides
        // only when its case matches too.
        EXPECT_TRUE(isStrategyVisible(wxString(strategy.groupName).Lower()));
        g_appConfig.setOption(strategy.option, 5);
        // An older definition may lack the branch; the erase above then removes nothing, and the
        // comparison still holds.
        if (version() == newestShippedVersion()) {
            EXPECT_THAT(all, Contains(strategy.groupName));
        }
    }
}

TEST_P(TreeIndex, LeavesOutTheOtherModelAndDebugVariables)
{
    wxStringInputStream text(R"(<project><configuration><item name="Top">
        <table name="New" glornOnly="1"/><paramblock name="Old" fernlowOnly="1"/>
        <group name="Debug variables"><paramblock name="Inner"/></group>
        <wizard name="Note" wndClass="eComment"/></item></configuration></project>)");
    eConfigTreeStructure tree;
    tree.read(*wxXmlDocument(text).GetRoot(), g_memoryMap);

    const eTreeIndex index = buildTreeIndex(tree, g_logMap);
    EXPECT_THAT(labelsBelow(index, "Top"), ElementsAre(g_fernlowModel ? "Old" : "New", "Note"));
    // Top is 0 and the one item kept for the current model is 1, so Note is 2 and Log 3. The debug
    // group takes up no position, and neither does its child.
    EXPECT_EQ(index[2].icon, "comment");
    EXPECT_EQ(index[3].label, "Log");
}

} // namespace
