// Label: shell
#include "Application/Settings/DeviceManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/DesktopsFeature.h"
#include "support/TestFiles.h"
#include "support/gui/DesktopFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Works the desktops as a user would, with tabs dragged, menus picked and commands run, and
// compares the outcome as text. The fixture opens windows on whichever desktop is active, so a
// test switches tabs before it places the next window. A page number carried in a window's desktop
// state stands in for stored content: it shows whether the right state came back with the right
// window. The window manager, registry and command table are globals, which the tests and the code
// under test share.
struct ePageState {
    static constexpr std::int32_t kLayout = 0;
    int32_t page;
};

class eLogDocument : public eTestDocument {
public:
    // One entry for each change heard, true where this window was named as its source.
    std::vector<bool> heard;
    // The first callback touches only the state it is handed and not this window, so it can also
    // serve a state kept for a desktop that is not showing. The subscription is a member and ends
    // with the window.
    eSubscription pageChanges = g_childrenManager.logSetup().follow(
        *this,
        {[](eDesktopState& state, const eLogPageChange& change) { state = eDesktopState::from(ePageState{change.to}); },
         [this](const eLogPageChange&, bool isSource) { heard.push_back(isSource); }});
};

class Desktops : public eDesktopFixture {
protected:
    Desktops()
    {
        registerTestDocuments();
        installDesktopsFeature();
    }

    // The window lands on the active desktop. The pointer from open is used unchecked, so pass
    // only ids that can open there.
    static eChildFrame& put(const eWindowId& id, const wxRect& rect, int page = 0)
    {
        eChildFrame& window = *g_windowRegistry.open(id, false);
        window.SetSize(rect);
        window.setDesktopState(eDesktopState::from(ePageState{page}));
        return window;
    }

    /// A line for each window on each desktop.
    std::string arrangement() const
    {
        // IsShown speaks for the active desktop only, hence the walk through the tabs. A star
        // after the name marks a locked desktop.
        wxString text;
        for (int desktop = 0; desktop < tabs().model().count(); ++desktop) {
            tabs().model().setActiveTab(desktop);
            for (const eChildFrame* window : g_childrenManager.children()) {
                const wxRect rect = window->GetRect();
                if (window->IsShown())
                    text << tabs().model().tabs()[desktop].name << (tabs().model().isLocked(desktop) ? "*: " : ": ")
                         << window->title()
                         << wxString::Format(" %d,%d %dx%d #%d\n", rect.x, rect.y, rect.width, rect.height,
                                             window->getDesktopState().as<ePageState>().page);
            }
        }
        // The walk ends on desktop 0 whatever was active before, so anything that depends on the
        // active desktop must be read before this method is called.
        tabs().model().setActiveTab(0);
        return text.utf8_string();
    }

    // Worked out afresh on each call, because dragging, renaming and deleting move the tabs.
    wxPoint middleOfTab(int index) const { return {tabs().model().tabRect(index).centre().x, 9}; }

    // Leaves the third desktop active. Two windows share the title Scope, so only desktop, place
    // and page tell them apart.
    void arrangeThreeDesktops() const
    {
        put(eWindowId::scope(), {10, 20, 300, 200}, 1);
        tabs().model().setActiveTab(1);
        put(eWindowId::scope(), {50, 60, 400, 250}, 2);
        tabs().model().setActiveTab(2);
        put(eWindowId::logGraph(1), {0, 0, 500, 300}, 3);
    }

    eChildrenManager& manager = g_childrenManager;
};

TEST_F(Desktops, AnArrangementSurvivesStoringAndRestoring)
{
    arrangeThreeDesktops();
    drag(tabs(), middleOfTab(2), middleOfTab(0));
    // The tabs are still on their way after the drop. Picking a tab before they lie edge to edge
    // could hit the wrong one. The order is then 3, 1, 2.
    ASSERT_TRUE(waitUntil([&] { return tabs().model().tabRect(1).x == tabs().model().tabRect(0).right(); }));
    pickFromContextMenu(tabs(), middleOfTab(0), "Lock");
    // The answer has to be queued before the menu pick that asks for the name.
    user.willEnter("Fuel");
    pickFromContextMenu(tabs(), middleOfTab(2), "Rename active desktop");
    manager.logSetup().renamePage(0, "Boost", nullptr);
    manager.setCustomLogGroup(2, {7});
    const std::string expected = "Desktop 3*: Graph log 1 0,0 500x300 #3\n"
                                 "Desktop 1: Scope 10,20 300x200 #1\n"
                                 "Fuel: Scope 50,60 400x250 #2\n";
    EXPECT_EQ(arrangement(), expected);

    g_commands.run(eCommandId::StoreDesktops);
    // With the windows and tabs gone, the arrangement can only come from what was stored.
    manager.shutdown();
    tabs().model().setTabs({}, 0);
    manager.initialize(area);
    g_commands.run(eCommandId::RestoreDesktops);

    // Must come before the next arrangement(), which switches desktops. The earlier call left
    // desktop 0 active for the store, and its one window is the graph log.
    EXPECT_EQ(manager.activeChild()->title(), "Graph log 1");
    EXPECT_EQ(arrangement(), expected);
    EXPECT_EQ(manager.logSetup().pages()[0].name, "Boost");
    EXPECT_THAT(manager.customLogGroup(2), ElementsAre(7));
}

TEST_F(Desktops, ClosingAndDeletingLeaveTheOtherDesktopsAlone)
{
    arrangeThreeDesktops();
    tabs().model().setActiveTab(0);
    // The graph log is on the third desktop while the first is active, so closing it is refused
    // and it stays where it was.
    EXPECT_FALSE(manager.findChildByTitle("Graph log 1")->Close());
    // Of the two windows called Scope, the one on the active desktop has to be found.
    manager.findChildByTitle("Scope")->Close();
    EXPECT_EQ(arrangement(), "Desktop 2: Scope 50,60 400x250 #2\nDesktop 3: Graph log 1 0,0 500x300 #3\n");

    pickFromContextMenu(tabs(), middleOfTab(1), "Delete tab");
    EXPECT_EQ(manager.activeChild(), manager.findChildByTitle("Graph log 1"));
    EXPECT_EQ(arrangement(), "Desktop 3: Graph log 1 0,0 500x300 #3\n");
    // The count includes windows that are not shown, so it is 2 although the arrangement lists
    // one.
    EXPECT_EQ(manager.childCount(), 2);
}

TEST_F(Desktops, ADamagedFileIsKeptAsideAndClosesNothing)
{
    arrangeThreeDesktops();
    const std::string before = arrangement();
    const wxString path = g_deviceManager.getDeviceFolder() + "desktops.xml";
    // The text breaks off inside a tag, so it cannot be parsed as XML.
    writeTestFile(path, "<desktops><wind");
    restoreDesktops();
    EXPECT_THAT(user.takeMessages(), HasSubstr("desktops.xml.damaged"));
    EXPECT_EQ(arrangement(), before);
    // A store straight after the failed restore must leave the damaged copy as it was, byte for
    // byte.
    ASSERT_TRUE(storeDesktops());
    EXPECT_EQ(readTestFile(path + ".damaged"), "<desktops><wind");
}

TEST_F(Desktops, ATemplateGivesEntriesOnlyToTheWindowsTheyName)
{
    const wxString path = home.path("race.qyxglayout");
    // SCOPE is named twice and the later entry wins, so its x is 15 and not 5. Positions and
    // heights left out come back as 0 and 100. The last two windows cannot be made, and their
    // entries must not pass to another window.
    writeTestFile(path, R"(<desktops><windows>
        <window name="SCOPE" pname="0"><desktop posX="5" w="200"/></window>
        <window name="LOGGRAPH" pname="10"><desktop posX="10" w="200"/></window>
        <window name="SCOPE" pname="0"><desktop posX="15" w="200"/></window>
        <window name="DYNO" pname="0"><desktop posX="20"/></window>
        <window name="GAUGE" pname="No such channel"><desktop posX="25"/></window>
        </windows><tabs count="1"><tab index="0" name="A" locked="1"/></tabs></desktops>)");
    // An opener that returns null stands for a window that cannot be made.
    g_windowRegistry.registerWindow(eWindowKind::Dyno, [](const eWindowRequest&) { return nullptr; });
    user.willChoose(path);
    g_commands.run(eCommandId::OpenDesktopsTemplate);
    EXPECT_EQ(arrangement(), "A*: Scope 15,0 200x100 #0\nA*: Graph log 10 10,0 200x100 #0\n");
}

TEST_F(Desktops, TheTickReachesShownWindowsAndShowsAWarningOnce)
{
    eTestDocument& hidden = openDocument("Hidden", {0, 0, 200, 100});
    tabs().model().setActiveTab(1);
    eTestDocument& slow = openDocument("Slow", {0, 0, 200, 100});
    eTestDocument& fast = openDocument("Fast", {300, 0, 200, 100});
    fast.fast = true;
    // Whatever opening the windows added to the counters is dropped, so the ticks below count from
    // zero.
    hidden.liveUpdates = slow.liveUpdates = fast.liveUpdates = 0;
    for (int tick = 0; tick < 6; ++tick)
        manager.onTimer();
    // Over six ticks the fast window is updated at each one, the slow one at every third (6 / 3 =
    // 2), and the one on the other desktop not at all.
    EXPECT_THAT((std::array{hidden.liveUpdates, slow.liveUpdates, fast.liveUpdates}), ElementsAre(0, 2, 6));

    // Each warning once, in their fixed order, whoever raised them first.
    manager.setPendingWarning(ePendingWarning::HighPrecisionTrigger);
    manager.setPendingWarning(ePendingWarning::CruiseControl);
    manager.setPendingWarning(ePendingWarning::CruiseControl);
    // Setting a warning shows nothing by itself; the message comes later, while the test waits.
    EXPECT_FALSE(user.hasMessages());
    std::string shown;
    // Messages are gathered across polls, as the two warnings may arrive separately. The one due
    // last ends the wait.
    ASSERT_TRUE(waitUntil([&] { return (shown += user.takeMessages()).find("spark accuracy") != std::string::npos; }));
    const std::size_t cruise = shown.find("for off-road use only");
    // This also fails if the first text is missing, since npos is greater than any position found.
    EXPECT_LT(cruise, shown.find("spark accuracy"));
    EXPECT_EQ(cruise, shown.rfind("for off-road use only"));
    // The count stood at 6, so at least four more updates pass, which gives a repeated warning
    // time to turn up.
    ASSERT_TRUE(waitUntil([&] { return fast.liveUpdates > 9; }));
    EXPECT_FALSE(user.hasMessages());
}

TEST_F(Desktops, AWindowThatClosesItselfAndAnotherWhenToldHearsNoMoreAndNeitherDoesTheOther)
{
    eTestDocument& closer = openDocument("Closer", {0, 0, 200, 100});
    eTestDocument& other = openDocument("Other", {300, 0, 200, 100});
    eTestDocument& last = openDocument("Last", {0, 200, 200, 100});
    closer.fast = other.fast = last.fast = true;
    int closerTold = 0;
    int otherTold = 0;
    // Both windows are destroyed while the manager is still telling windows about the tick, one of
    // them from inside its own notification.
    const eSubscription closing = closer.subscribe(eWindowChange::Live, [&] {
        ++closerTold;
        other.Destroy();
        closer.Destroy();
    });
    // Held until the end of the test, so a late call would be counted and not lost.
    const eSubscription counting = other.subscribe(eWindowChange::Live, [&] { ++otherTold; });

    manager.onTimer();
    EXPECT_EQ(closerTold, 1);
    const int otherBefore = otherTold; // told first or not at all, as the stacking goes
    EXPECT_LE(otherBefore, 1);
    settle();
    // From here only last may be used; the other two windows are gone, and their counters speak
    // for them.
    last.liveUpdates = last.refreshes = 0;
    manager.onTimer();
    manager.refreshAllChildren(true);
    EXPECT_EQ(manager.childCount(), 1);
    EXPECT_EQ(closerTold, 1);
    EXPECT_EQ(otherTold, otherBefore);
    EXPECT_EQ(last.liveUpdates, 1);
    EXPECT_EQ(last.refreshes, 1);
}

TEST_F(Desktops, LogPageChangesReachEveryWindowAndStoredState)
{
    // Must precede put, because the casts below rely on this opener making each graph log an
    // eLogDocument.
    g_windowRegistry.registerWindow(eWindowKind::LogGraph, [](const eWindowRequest&) { return new eLogDocument; });
    auto& away = static_cast<eLogDocument&>(put(eWindowId::logGraph(1), {0, 0, 200, 100}));
    tabs().model().setActiveTab(1);
    auto& source = static_cast<eLogDocument&>(put(eWindowId::logGraph(2), {0, 0, 200, 100}));

    manager.logSetup().movePage(0, 4, &source);
    // This removal adds no entry to either list.
    manager.logSetup().removePage(12, &source);
    EXPECT_THAT(source.heard, ElementsAre(true));
    EXPECT_THAT(away.heard, ElementsAre(false));
    tabs().model().setActiveTab(0);
    // The window was on a hidden desktop during the move, yet its state followed page 0 to 4.
    EXPECT_EQ(away.getDesktopState().as<ePageState>().page, 4);

    // A window that has gone hears nothing more.
    delete &away;
    // With no source given, even the window that was the source before hears false.
    manager.logSetup().movePage(0, 1, nullptr);
    EXPECT_THAT(source.heard, ElementsAre(true, false));
}

TEST_F(Desktops, CommandsCycleTileAndClose)
{
    eTestDocument& first = openDocument("First", {0, 0, 200, 100});
    eTestDocument& second = openDocument("Second", {0, 0, 200, 100});
    g_commands.run(eCommandId::NextWindow);
    // Second was opened last and is active, so the next window wraps round to the first.
    EXPECT_TRUE(first.isActive());
    g_commands.run(eCommandId::TileVertically);
    EXPECT_EQ(second.GetRect(), wxRect(600, 0, 600, area.client().GetSize().y));
    g_commands.run(eCommandId::CloseAllWindows);
    EXPECT_EQ(manager.childCount(), 0);
    g_commands.run(eCommandId::PreviousDesktop);
    // Going back from desktop 0 wraps round to the last one, index 18.
    EXPECT_EQ(manager.getActiveDesktop(), 18);
}

TEST_F(Desktops, TiledWindowsKeepTheirLeastSizeAndNeverOverlap)
{
    std::vector<eTestDocument*> windows;
    for (const char* title : {"One", "Two", "Three", "Four", "Five", "Six"})
        windows.push_back(&openDocument(title, {0, 0, 200, 100}));
    // Half the width by a third of the height is a sixth of the area, the even share of one window
    // in six. Any frame around such a body makes the others give way.
    const wxSize least(area.client().GetSize().x / 2, area.client().GetSize().y / 3);
    windows[2]->setMinBodySize(least);
    for (const eCommandId tiling : {eCommandId::TileVertically, eCommandId::TileHorizontally}) {
        g_commands.run(tiling);
        const wxRect whole(area.client().GetSize());
        for (size_t i = 0; i < windows.size(); ++i) {
            const wxRect rect = windows[i]->GetRect();
            EXPECT_TRUE(whole.Contains(rect)) << windows[i]->title();
            // Comparing only with earlier windows covers each pair once, 15 pairs for six windows.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(rect.Intersects(windows[j]->GetRect()))
                    << windows[i]->title() << " over " << windows[j]->title();
        }
        const wxSize body = windows[2]->bodySize();
        EXPECT_TRUE(body.x >= least.x && body.y >= least.y) << body.x << "x" << body.y;
    }
}

} // namespace
