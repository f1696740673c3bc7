// Label: shell
#include "support/gui/AppFixture.h"
#include "support/gui/DesktopFixture.h"

#include <algorithm>

namespace {

using DesktopsInTheProgram = eAppFixture;

// Checks that windows, their places and stacking order, and the desktop tabs survive a restart of
// the program. The tests arrange windows by key and mouse, note the result, end and start the
// program, and compare. arrangement() and stacking() return plain values, since pointers to
// windows from before the restart no longer hold. To see the windows of three desktops,
// arrangement() makes these active in turn, and so leaves the third one active.
eTabbedView& tabs()
{
    return *g_childrenManager.desktopTabs();
}

/// The titles and rectangles on each of the first three desktops, by title.
std::vector<std::tuple<int, wxString, wxRect>> arrangement()
{
    std::vector<std::tuple<int, wxString, wxRect>> windows;
    for (int desktop = 0; desktop < 3; ++desktop) {
        tabs().model().setActiveTab(desktop);
        settle();
        for (const eChildFrame* window : g_childrenManager.children())
            if (window->IsShown())
                windows.emplace_back(desktop, window->title(), window->GetRect());
    }
    // Ordered by desktop and title, so that a different stacking order does not count as a
    // difference.
    std::ranges::sort(windows, {}, [](const auto& each) { return std::pair(std::get<0>(each), std::get<1>(each)); });
    return windows;
}

TEST_F(DesktopsInTheProgram, AreAsTheyWereAfterARestart)
{
    registerTestDocuments();
    startConnected();
    for (int desktop = 0; desktop < 3; ++desktop) {
        press(wxString::Format("Ctrl+%d", desktop + 1));
        for (const eWindowId& id : {eWindowId::scope(), eWindowId::userLogGroup(desktop + 1)}) {
            eChildFrame& window = *g_windowRegistry.open(id);
            settle();
            // Points are relative to the window, so its title bar, held at 40,12, moves 30, 60 and
            // 90 pixels to the right on the three desktops, and 48 down.
            drag(window, {40, 12}, {70 + 30 * desktop, 60});
        }
    }
    // The last window of the second desktop is maximised inside the client.
    press("Ctrl+2");
    settle();
    eChildFrame& grown = *g_childrenManager.activeChild();
    const wxString grownTitle = grown.title();
    const wxRect normal = grown.GetRect();
    doubleClick(grown, wxPoint(60, 12));
    ASSERT_TRUE(grown.isMaximized());
    // Puts the third tab first, so the order becomes 3, 1, 2. The desktop with the maximised
    // window is then the third, which is why Ctrl+3 finds it after the restart.
    drag(tabs(), {tabs().model().tabRect(2).centre().x, 9}, {tabs().model().tabRect(0).centre().x, 9});
    tabs().toggleActiveTabLock();
    const auto windows = arrangement();
    const std::vector<eTabItem> desktops = tabs().model().tabs();
    ASSERT_EQ(windows.size(), 6U);
    ASSERT_EQ(desktops[0], eTabItem("Desktop 3", true));

    quit();
    registerTestDocuments();
    start();
    waitForConnection();
    EXPECT_EQ(tabs().model().tabs(), desktops);
    // A scope window takes its full title at the first update after it is shown.
    EXPECT_TRUE(waitUntil([&] { return arrangement() == windows; }, std::chrono::seconds(5)));
    EXPECT_EQ(arrangement(), windows);
    screenshot(frame(), "desktops");

    press("Ctrl+3");
    settle();
    const std::vector<eChildFrame*> shown = g_childrenManager.shownChildren();
    const auto found = std::ranges::find(shown, grownTitle, &eChildFrame::title);
    ASSERT_NE(found, shown.end());
    eChildFrame* again = *found;
    EXPECT_TRUE(again->isMaximized());
    doubleClick(*again, wxPoint(60, 12));
    EXPECT_FALSE(again->isMaximized());
    EXPECT_EQ(again->GetRect(), normal);
}

/// The titles of the shown windows, bottom to top.
std::vector<wxString> stacking()
{
    std::vector<wxString> titles;
    for (const eChildFrame* window : g_childrenManager.shownChildren())
        titles.push_back(window->title());
    return titles;
}

TEST_F(DesktopsInTheProgram, OverlappingWindowsComeBackInTheirStackingOrder)
{
    registerTestDocuments();
    startConnected();
    press("Ctrl+1");
    for (const bool olderOnTop : {true, false}) {
        eChildFrame& older = *g_windowRegistry.open(eWindowId::userLogGroup(1), false);
        settle();
        eChildFrame& newer = *g_windowRegistry.open(eWindowId::userLogGroup(2), false);
        settle();
        // Brings the newer window to 30,30 from the older one's corner. The older title bar at
        // 40,12 lies above the newer window's top edge and stays free to be clicked.
        const wxPoint overlap = older.GetPosition() + wxPoint(30, 30) - newer.GetPosition();
        drag(newer, {40, 12}, wxPoint(40, 12) + overlap);
        click(olderOnTop ? older : newer, wxPoint(40, 12));
        settle();
        const std::vector<wxString> before = stacking();
        ASSERT_FALSE(before.empty());
        // Makes sure that the click did raise the intended window, before the order is relied on.
        ASSERT_EQ(before.back(), (olderOnTop ? older : newer).title());

        restart();
        EXPECT_TRUE(waitUntil([&] { return stacking() == before; })) << olderOnTop;
        ASSERT_TRUE(g_childrenManager.activeChild());
        EXPECT_EQ(g_childrenManager.activeChild()->title(), before.back()) << olderOnTop;
    }
}

} // namespace
