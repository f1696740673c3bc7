// Label: tree
#include "Application/ProjectTree/TreeOutline.h"
#include "Application/ProjectTree/TreeSearch.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Text.h"
#include "support/ShippedDefinitions.h"

namespace {

// Runs text searches on the tree of the newest shipped definition and checks scores, visible rows,
// selection and expansion. Each test starts from a freshly loaded definition and index, which
// matters because one of them erases an item of the global tree. Entries are addressed by their
// path words joined with "|", so expectations do not depend on positions; entryOf() turns such a
// path into a position and pathOf() turns it back. shown() flattens the visible rows into one
// string for comparison.
class TreeSearch : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
        tree.setIndex(buildTreeIndex(g_configTree, g_logMap));
    }

    wxString pathOf(int entry) const
    {
        return entry == kNoEntry ? wxString() : joinStrings(tree[entry].pathWords, "|");
    }

    int entryOf(const wxString& path) const
    {
        for (int entry = 0; entry < std::ssize(tree.index()); ++entry)
            if (pathOf(entry) == path)
                return entry;
        // Throwing makes a mistyped path fail the test at once, where a returned kNoEntry would be
        // used as a position.
        throw std::runtime_error("no such entry: " + path.utf8_string());
    }

    wxString shown() const
    {
        std::vector<wxString> labels;
        for (const int entry : tree.rows())
            labels.push_back(wxString('.', tree[entry].depth()) + tree[entry].label);
        return joinStrings(labels, ", ");
    }

    eTreeOutline tree;
};

TEST_F(TreeSearch, ScoresLabelsByPlaceAndParametersByName)
{
    // A whole word scores 14 where its place in the search equals its level in the path, and 10
    // elsewhere; the mere start of a word scores half, 7 or 5. A word found only among the
    // parameters adds 6, so "general displacement" gives 10 + 6. A word without a match adds
    // nothing, and a blank search gives 1.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"NITROUS", "nitrous", 14},
        {"nitr", "nitrous", 7},
        {"zzz nitrous", "nitrous", 10},
        {"zzz nitr", "nitrous", 5},
        {"nitrouses", "nitrous", 0},
        {"  ", "nitrous", 1},
        {"zzz  yyy", "nitrous", 0},
        {"idle  airflow", "idle|airflow", 14 + 14},
        {"airflow idle", "idle|airflow", 10 + 10},
        {"idle", "idle|idle target", 14},
        {"displacement", "fueling|general", 6},
        {"fueling displacement", "fueling|ve table 1", 14},
        {"general displacement", "fueling|general", 10 + 6},
    };
    for (const auto& [text, path, score] : cases)
        EXPECT_EQ(scoreEntry(tree[entryOf(path)], searchWordsOf(text)), score) << text << " on " << path;
}

TEST_F(TreeSearch, KeepsMatchesWithTheirAncestorsAndSelectsTheBestNearestTheRoot)
{
    // A null third field means that only the selection is checked. The search without a match
    // expects empty strings, since pathOf() gives one for kNoEntry.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"displacement", "fueling|general", "Fueling, .General"},
        {"triggers wizard", "ignition|triggers|trigger wizard", nullptr},
        {"afterstart", "engine start|afterstart", nullptr},
        {"scatter", "log|scatter #1", "Log, .Scatter #1, .Scatter #2"},
        {"vtec", "vvt|vtec", nullptr},
        {"coils", "ignition|coils|ignition outputs", nullptr},
        {"timers", "timers", "Timers, .Timer 1, .Timer 2, .Fuel correction, .Ignition correction, .Boost correction"},
        {"zzz", "", ""},
    };
    for (const auto& [text, selected, rows] : cases) {
        tree.search(text);
        EXPECT_EQ(pathOf(tree.selection()), selected) << text;
        if (rows) {
            EXPECT_EQ(shown(), rows) << text;
        }
    }
}

TEST_F(TreeSearch, EveryBranchThatHoldsAnEntryWithAllTheWordsIsExpanded)
{
    const struct {
        const char* text;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        // The best score lies in Sport, by a parameter; Ignition's labels have both words too.
        {"rev limit",
         {"ignition|rev limiters", "ignition|rev limiters|soft rev limiter",
          "sport|pit limiter|pit limiter parameters"},
         {"boost|target limits"}},
        {"ignition table 1", {"ignition|ignition table 1"}, {"fueling|ve table 1", "fueling|general"}},
        {"afterstart", {"engine start|afterstart|ase table 1", "idle"}, {"engine start|cranking"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        tree.search(test.text);
        for (const char* path : test.shown)
            EXPECT_GE(tree.rowOf(entryOf(path)), 0) << path;
        for (const char* path : test.hidden)
            EXPECT_EQ(tree.rowOf(entryOf(path)), -1) << path;
    }
    // The loop ended on another search, so this one has to run again before its expansion and
    // selection can be read.
    tree.search("rev limit");
    EXPECT_TRUE(tree.isExpanded(entryOf("ignition|rev limiters")));
    EXPECT_EQ(pathOf(tree.selection()), "sport|pit limiter|pit limiter parameters");
    tree.search("afterstart");
    EXPECT_TRUE(tree.isExpanded(entryOf("idle")));
}

TEST_F(TreeSearch, ClearingBringsBackWhatTheUserHadExpanded)
{
    tree.setExpanded(entryOf("idle"), true);
    tree.setExpanded(entryOf("idle|airflow"), true);
    // Taken with two nested branches open, which the search for "boost" must not overwrite for
    // good.
    const wxString before = shown();
    tree.search("boost");
    tree.search("");
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(tree.selection(), 0);

    // A rebuild that shifts every position collapses all, but the marks stay with their branches.
    g_configTree.items.erase(g_configTree.items.begin());
    tree.setIndex(buildTreeIndex(g_configTree, g_logMap));
    EXPECT_FALSE(shown().Contains(", ."));
    tree.search("");
    // Cuts the erased item's label, its comma and the space after it: "A, B, .C" becomes "B, .C".
    // This works because the first item was not expanded and so had no child rows.
    EXPECT_EQ(shown(), before.AfterFirst(',').Mid(1));
}

TEST_F(TreeSearch, FindsAFunctionThatWasNamedWhileFilteredOut)
{
    tree.search("scatter");
    // Functions are numbered from 0 here and from 1 in labels, so function 2 shows as "Fn 3".
    // Relabelling leaves the filtered rows alone; the next search finds the new name.
    g_userFunctions.setFunctionName(2, "Spritz");
    tree.labelFunctions(g_userFunctions);
    EXPECT_EQ(shown(), "Log, .Scatter #1, .Scatter #2");
    tree.search("spritz");
    EXPECT_EQ(shown(), "Functions, .Fn 3 (Spritz)");
}

} // namespace
