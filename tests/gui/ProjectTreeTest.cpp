// Label: tree
#include "Application/Definitions/TreeNode.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Application/WorkspaceEvents.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Workspace/MainTreeView.h"
#include "support/gui/AppFixture.h"
#include "support/gui/DesktopFixture.h"

#include <wx/srchctrl.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

// Exercises the project tree by mouse, keyboard, menu and search, and checks what it opens,
// selects and shows. Most tests begin with startWithTestWindows, which replaces the real windows
// with simple documents, so a double click tests the tree and not the window behind it. The
// helpers read the tree's outline for rows and selection and the children manager for open
// windows. Both are globals that exist once the application has started, so a test starts it
// first.
class ProjectTree : public eAppFixture {
protected:
    void startWithTestWindows()
    {
        // A failed start ends this method but not the test that called it. The order below
        // matters: windows opened at the start are closed before the registry that knows their
        // kinds is emptied and filled again.
        ASSERT_TRUE(start());
        g_childrenManager.closeAllChildren(true);
        g_windowRegistry.clear();
        registerTestDocuments();
    }

    static eMainTreeView& tree() { return *g_projectTree; }

    static wxString selected()
    {
        const eTreeOutline& outline = tree().outline();
        // No selection gives an empty string, so it can be compared like a label.
        return outline.selection() == kNoEntry ? wxString() : outline[outline.selection()].label;
    }

    // Labels of the rows now on show, from top to bottom; entries in a collapsed branch or
    // filtered out by a search are missing.
    static std::vector<wxString> rows()
    {
        std::vector<wxString> labels;
        for (const int entry : tree().outline().rows())
            labels.push_back(tree().outline()[entry].label);
        return labels;
    }

    static std::vector<wxString> shownTitles()
    {
        std::vector<wxString> titles;
        for (const eChildFrame* child : g_childrenManager.shownChildren())
            titles.push_back(child->title());
        return titles;
    }

    static wxPoint middleOf(const wxRect& rect) { return rect.GetPosition() + rect.GetSize() / 2; }
};

TEST_F(ProjectTree, DoubleClickOpensActivatesAndToggles)
{
    startWithTestWindows();
    eChildFrame& general = openFromTree<eTestDocument>("Fueling|General");
    EXPECT_EQ(general.title(), "Fueling - General");
    EXPECT_EQ(general.secondName(), "Fueling");
    EXPECT_TRUE(general.IsDescendant(wxWindow::FindFocus()));
    EXPECT_EQ(openFromTree<eTestDocument>("Log|Custom #2").title(), "Custom 2");
    EXPECT_EQ(openFromTree<eTestDocument>("Gauges|RPM").kind(), eWindowKind::Gauge);

    // The window is open but no longer in front, so a double click brings it back as the same
    // object. The next one finds it active and closes it, which is why its title is missing below.
    EXPECT_EQ(openFromTree("Fueling|General"), &general);
    screenshot(frame(), "project-tree");
    openFromTree("Fueling|General");
    EXPECT_THAT(shownTitles(), ElementsAre("Custom 2", "RPM"));
}

TEST_F(ProjectTree, WizardsRunAndAnItemWithoutAWindowSaysSo)
{
    startWithTestWindows();
    int runs = 0;
    g_windowRegistry.registerWizard("eCoilsWizard", [&](const eParamBlock& block) {
        runs += ePropertyWindow(g_mainFrame, block.windowName).fitToContent(300) ? 1 : 0;
    });
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    openFromTree("Ignition|Coils wizard");
    EXPECT_EQ(runs, 1);
    // Opening a whole branch passes over its wizards, so the count stays at 1.
    pickFromTreeMenu("Ignition|Coils", "Open all windows on desktop");
    EXPECT_EQ(runs, 1);

    // This window is registered but declines to open, which is told in the status bar. Items with
    // nothing registered, as after the clearing below, bring up a message instead.
    g_windowRegistry.registerWindow(eWindowKind::Autotune, {}, [] { return false; });
    openFromTree("Log|Autotune");
    EXPECT_TRUE(statusText().Contains("Autotune is not available"));

    g_windowRegistry.clear();
    for (const char* path : {"Coils wizard", "Fn 1", "VE table 1", "Scope"}) {
        openFromTree(path);
        EXPECT_THAT(user.takeMessages(), HasSubstr(path));
    }
}

TEST_F(ProjectTree, ContextMenuOpensClosesAndCollapses)
{
    startWithTestWindows();
    // One window of the branch is already open, and it counts once among the 11. Closing the
    // Cranking branch then takes four of them away and leaves 7.
    openFromTree("Engine start|Parameters");
    pickFromTreeMenu("Engine start", "Open all windows on desktop");
    EXPECT_EQ(shownTitles().size(), 11U);
    pickFromTreeMenu("Engine start|Cranking", "Close all windows on desktop");
    EXPECT_EQ(shownTitles().size(), 7U);
    pickFromTreeMenu("Engine start", "Close all windows on desktop");
    EXPECT_THAT(shownTitles(), IsEmpty());

    pickFromTreeMenu("Log", "Open all windows on desktop");
    EXPECT_THAT(shownTitles(), IsSupersetOf({"Basic", "Custom 3", "Graph log 1", "Autotune", "Dyno", "Scatter 2"}));
    pickFromTreeMenu("Log", "Close all windows on desktop");
    EXPECT_THAT(shownTitles(), IsEmpty());

    tree().select(findTreeItem("Idle|Actuator"));
    pickFromTreeMenu("Idle", "Collapse subitems");
    EXPECT_FALSE(tree().outline().isExpanded(findTreeItem("Idle")));
    // Collapsing below Idle must leave the other branches alone, so a row of Engine start is still
    // on show. "Collapse all" then closes that one too, and the nested entries with it.
    EXPECT_THAT(rows(), Contains("Cranking"));
    pickFromTreeMenu("Idle", "Collapse all");
    EXPECT_FALSE(tree().outline().isExpanded(findTreeItem("Engine start")));
    EXPECT_FALSE(tree().outline().isExpanded(findTreeItem("Idle|Airflow")));
}

TEST_F(ProjectTree, LockedDesktopIsAskedAboutOnce)
{
    startWithTestWindows();
    g_childrenManager.desktopTabs()->toggleActiveTabLock();
    // A refused item opens nothing, and the question comes again at the next attempt. One queued
    // answer serves a whole branch, so the five timer windows ask once between them.
    user.willAnswer(eAnswer::No);
    EXPECT_EQ(openFromTree("Log|Scope"), nullptr);
    user.willAnswer(eAnswer::No);
    pickFromTreeMenu("Timers", "Open all windows on desktop");
    EXPECT_THAT(shownTitles(), IsEmpty());
    user.willAnswer(eAnswer::Yes);
    pickFromTreeMenu("Timers", "Open all windows on desktop");
    EXPECT_EQ(shownTitles().size(), 5U);
}

TEST_F(ProjectTree, WorksFromTheKeyboard)
{
    startWithTestWindows();
    focus(tree());
    // A key and the label selected after it. The first Right expands an entry and the second steps
    // to its first child. Left goes from a child to its parent and then collapses it, so the
    // following Down reaches Afterstart and not Cranking fuel. A letter jumps to a label that
    // begins with it.
    const std::pair<const char*, const char*> steps[] = {
        {"End", "Gauges"},        {"Home", "Sensor and inputs"},
        {"Down", "Engine start"}, {"Right", "Engine start"},
        {"Right", "Parameters"},  {"Down", "Cranking"},
        {"Enter", "Cranking"},    {"Down", "Cranking fuel"},
        {"Left", "Cranking"},     {"Left", "Cranking"},
        {"Down", "Afterstart"},   {"K", "Knock sensors"},
        {"Up", "Idle"},           {"Right", "Idle"},
        {"Down", "Activation"},
    };
    for (const auto& [key, label] : steps) {
        press(key);
        EXPECT_EQ(selected(), label) << key;
    }
    screenshot(frame(), "project-tree-keyboard");
    press("Enter");
    EXPECT_THAT(shownTitles(), ElementsAre("Idle - Activation"));
    choose(eCommandId::CollapseTree);
    // The selected row disappears when the tree is collapsed, so the selection moves up to the
    // branch that held it.
    EXPECT_EQ(selected(), "Idle");
}

TEST_F(ProjectTree, SearchFiltersAndClearingRestoresTheExpansion)
{
    startWithTestWindows();
    // Opens a branch by its arrow, so the rows remembered here differ from a collapsed tree and
    // their return can be told apart from a plain reset.
    click(tree(), middleOf(tree().arrowRect(findTreeItem("Idle"))));
    const std::vector<wxString> before = rows();
    EXPECT_THAT(before, Contains("Idle target"));

    press("Escape");
    type("custom");
    // The search follows the typing after a delay, so the words must have arrived before the rows
    // are looked at.
    ASSERT_TRUE(waitUntil([] { return tree().outline().searchWords() == std::vector<wxString>{"custom"}; }));
    screenshot(frame(), "project-tree-search");
    press("Enter");
    press("Escape");
    // The best score lies in Sport, and Ignition's label matches are shown as well.
    type("rev limit");
    ASSERT_TRUE(waitUntil([] { return tree().outline().searchWords().size() == 2; }));
    EXPECT_THAT(rows(), testing::IsSupersetOf({"Rev limiters", "Soft rev limiter", "Pit limiter parameters"}));
    screenshot(frame(), "project-tree-search-everywhere");
    press("Escape");
    // The line break applies the search at once, so no wait is needed. One match and its parent
    // remain, and Enter opens the match.
    type("displacement\n");
    EXPECT_THAT(rows(), ElementsAre("Fueling", "General"));
    press("Enter");
    EXPECT_THAT(shownTitles(), ElementsAre("Fueling - General"));

    // A blank counts as no search, and the tree has to return to the rows noted before the first
    // one.
    fillIn(window<wxSearchCtrl>(), " ");
    EXPECT_TRUE(waitUntil([&] { return rows() == before; }));
}

TEST_F(ProjectTree, WheelScrollsAndClicksStillHitTheirRow)
{
    startWithTestWindows();
    // The open branch makes the tree longer than its window, without which the wheel could not
    // move it.
    tree().setExpanded(findTreeItem("Gauges"), true);
    const int first = tree().GetViewStart().y;
    turnWheel(tree(), -2);
    EXPECT_GT(tree().GetViewStart().y, first);
    // The view start is counted in rows, so adding 3 gives the fourth row on show. The click hits
    // it only if the tree allows for the scrolling.
    const int entry = tree().outline().rows()[tree().GetViewStart().y + 3];
    click(tree(), middleOf(tree().rowRect(entry)));
    EXPECT_EQ(tree().outline().selection(), entry);
}

TEST_F(ProjectTree, HelpFollowsOnlyASelectionThatRests)
{
    startWithTestWindows();
    std::vector<wxString> pages;
    tree().onShowHelp = [&](const eTreeHelpRef& help) { pages.push_back(help.scopeFile + ':' + help.label); };
    for (const char* path : {"Fueling|General", "Log", "Log|Scope"}) {
        const std::size_t count = pages.size();
        // Idle is selected for a moment and replaced at once. It must not appear among the pages,
        // which hold just the three entries that were left selected.
        tree().select(findTreeItem("Idle"));
        tree().select(findTreeItem(path));
        ASSERT_TRUE(waitUntil([&] { return pages.size() > count; }));
    }
    // The callback refers to the local list of pages, so it is taken away before that list goes
    // out of scope.
    tree().onShowHelp = {};
    EXPECT_THAT(pages, ElementsAre("\\Fueling.xml:General", ":Log", "\\MiscElements.xml:Scope"));
}

TEST_F(ProjectTree, FunctionLabelsFollowTheProject)
{
    startWithTestWindows();
    // Functions are counted from 0 here and from 1 in the tree, so index 2 renames "Fn 3". "Fn 4"
    // must still follow it directly, without a name of its own.
    g_userFunctions.setFunctionName(2, "Boost");
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    EXPECT_EQ(findTreeItem("Functions|Fn 3 (Boost)") + 1, findTreeItem("Functions|Fn 4"));
}

TEST_F(ProjectTree, ConfigurationIsWithheldUntilTheEcuHasBeenRead)
{
    ASSERT_TRUE(start());
    std::vector<wxString> whileLoading;
    // Subscribed before the ECU is plugged in, because the rows have to be noted while its
    // definitions change. Once the connection stands, the configuration branches must be back.
    const eSubscription loading = frame().subscribe(eAppEvent::DefinitionsChanged, [&] { whileLoading = rows(); });
    eSimulatorOptions older;
    older.firmwareVersion = 3016;
    plugIn(older);
    waitForConnection();
    EXPECT_THAT(whileLoading, ElementsAre("Log", "Gauges"));
    EXPECT_THAT(rows(), Contains("Fueling"));
}

} // namespace
