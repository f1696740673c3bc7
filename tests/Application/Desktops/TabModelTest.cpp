// Label: shell
#include "Application/Desktops/TabModel.h"

#include <gmock/gmock.h>

#include <functional>

using testing::InSequence;
using testing::MockFunction;

namespace {

// Drives eTabModel without a window: the tests feed it pointer positions and elapsed milliseconds,
// then read back its tabs, rectangles and scroll position. The model reports in two ways, to one
// listener that hears of the single edits and to subscribers that hear of Shown and List. The
// listener is a strict mock, so a call that a test does not expect fails it. Most geometry rests
// on a strip 400 wide with tabs of 84.
class eMockListener : public eTabChanged {
public:
    MOCK_METHOD(void, setActiveTab, (int, bool), (override));
    MOCK_METHOD(void, tabMoved, (int, int), (override));
    MOCK_METHOD(void, tabAdded, (int), (override));
    MOCK_METHOD(void, tabDeleted, (int), (override));
};

class TabModel : public testing::Test {
protected:
    // Names each tab after its first position, so a test can tell where a moved tab came from.
    void fill(int count, int active = 0)
    {
        std::vector<eTabItem> tabs;
        for (int i = 0; i < count; ++i)
            tabs.push_back({wxString::Format("%d", i)});
        model.setSize({400, 18});
        model.setTabs(tabs, active);
    }

    // Advances in steps of 10 ms, as a timer would; a remainder counts as a full step.
    void run(int ms)
    {
        for (; ms > 0; ms -= 10)
            model.animate(10);
    }

    // Read from the geometry: the first slot moves left of the tab area by the amount scrolled.
    int scroll() const { return model.tabAreaRect().x - model.slotRect(0).x; }

    eTabModel model{eTabStripKind::Desktops, 1};
    testing::StrictMock<eMockListener> listener;
};

TEST_F(TabModel, HoldsOneToTwentyTabs)
{
    // An empty list becomes one default tab, and that last tab cannot be deleted.
    fill(0);
    model.deleteTab(0, true);
    EXPECT_EQ(model.tabs(), std::vector<eTabItem>{{"Desktop 1"}});
    // Of 25 tabs 20 remain, and the active index 24 falls back to 19. The new tab is then refused.
    fill(25, 24);
    model.addNewTab();
    EXPECT_EQ(model.count(), 20);
    EXPECT_EQ(model.activeTab(), 19);
}

TEST_F(TabModel, AddingAndDeletingKeepTheSelection)
{
    model.setTabs({{"Desktop 1"}, {"Desktop 3"}}, 0);
    // Attached after setTabs, so that only the edits below are held against the expectations.
    model.listener = &listener;
    const InSequence order;
    EXPECT_CALL(listener, tabAdded(2));
    EXPECT_CALL(listener, setActiveTab(2, true));
    EXPECT_CALL(listener, tabDeleted(0));

    // The new tab goes to the end, at index 2, and takes the lowest free number, 2.
    model.addNewTab();
    // The selection moves from index 2 to 1 but stays on the same tab, so the listener hears of no
    // new selection.
    model.deleteTab(0, true);
    EXPECT_EQ(model.tabs()[model.activeTab()].name, "Desktop 2");
    // With false the listener is not told, although the active tab goes and the selection passes
    // to index 0.
    model.deleteTab(1, false);
    EXPECT_EQ(model.activeTab(), 0);
}

// The strip repaints on `Shown`, and the desktop menu is rebuilt on `List`: both after the listener has been told.
TEST_F(TabModel, TellsOfAnEditOnceWhenItIsDone)
{
    model.setTabs({{"Desktop 1"}, {"Desktop 3"}}, 0);
    model.listener = &listener;
    MockFunction<void()> shown;
    MockFunction<void()> list;
    const eSubscription shownSubscription = model.subscribe(eTabsChange::Shown, shown.AsStdFunction());
    const eSubscription listSubscription = model.subscribe(eTabsChange::List, list.AsStdFunction());
    // One sequence spans the listener and both subscribers, so it fixes the order between them as
    // well.
    const InSequence order;
    EXPECT_CALL(listener, tabAdded(2));
    EXPECT_CALL(listener, setActiveTab(2, true));
    EXPECT_CALL(shown, Call());
    EXPECT_CALL(list, Call());

    model.addNewTab();
}

TEST_F(TabModel, TellsOfTheListOnlyWhenTheTabsChange)
{
    // Deleting index 4 of four tabs changes nothing and setting equal tabs keeps the list, yet
    // both still count as one Shown. Passing false silences the listener only; subscribers are
    // told all the same.
    const struct {
        const char* edit;
        std::function<void(eTabModel&)> apply;
        bool changesList;
    } edits[] = {
        {"select", [](eTabModel& tabs) { tabs.setActiveTab(2); }, false},
        {"scroll", [](eTabModel& tabs) { tabs.scrollBy(84); }, false},
        {"resize", [](eTabModel& tabs) { tabs.setSize(tabs.tabSize()); }, false},
        {"delete none", [](eTabModel& tabs) { tabs.deleteTab(4, true); }, false},
        {"same tabs", [](eTabModel& tabs) { tabs.setTabs(std::vector(tabs.tabs()), 1); }, false},
        {"add", [](eTabModel& tabs) { tabs.addTab("4", false); }, true},
        {"delete", [](eTabModel& tabs) { tabs.deleteTab(3, false); }, true},
        {"move", [](eTabModel& tabs) { tabs.moveTab(0, 3, false); }, true},
        {"rename", [](eTabModel& tabs) { tabs.renameTab(1, "B", false); }, true},
        {"lock", [](eTabModel& tabs) { tabs.setLocked(1, true); }, true},
    };
    for (const auto& [edit, apply, changesList] : edits) {
        // Comes before the subscriptions, so its own changes are not counted.
        fill(4);
        int shown = 0;
        int list = 0;
        const eSubscription shownSubscription = model.subscribe(eTabsChange::Shown, [&shown] { ++shown; });
        const eSubscription listSubscription = model.subscribe(eTabsChange::List, [&list] { ++list; });
        apply(model);
        EXPECT_EQ(shown, 1) << edit;
        EXPECT_EQ(list, changesList ? 1 : 0) << edit;
    }
}

TEST_F(TabModel, OnlyDesktopsLock)
{
    fill(3);
    model.setLocked(1, true);
    EXPECT_TRUE(model.isLocked(1));
    model.setLocked(1, false);
    EXPECT_FALSE(model.isLocked(1));

    eTabModel pages{eTabStripKind::LogPages, 1};
    // The lock given for a log page is dropped, and setLocked below has no effect either.
    pages.setTabs({{"Graph 1", true}, {"Graph 2"}}, 0);
    EXPECT_FALSE(pages.isLocked(0));
    pages.setLocked(1, true);
    EXPECT_EQ(pages.tabs(), (std::vector<eTabItem>{{"Graph 1"}, {"Graph 2"}}));
}

TEST_F(TabModel, ADraggedTabMovesWhenItsCentreCrossesASlot)
{
    fill(4);
    model.listener = &listener;
    const InSequence order;
    EXPECT_CALL(listener, setActiveTab(1, true));
    EXPECT_CALL(listener, tabMoved(1, 3));

    // With tabs of 84, x 100 lies on tab 1, which is selected at the press. Moving by 3 stays
    // under the threshold of 4. At 141 the tab's centre is at 126 + 41 = 167, just short of slot 2
    // at 168. At 250 it is at 276, within slot 3, which spans 252 to 336.
    model.press({100, 9});
    model.movePointer({103, 9}, 4);
    EXPECT_EQ(model.draggedTab(), -1);
    model.movePointer({141, 9}, 4);
    EXPECT_EQ(model.draggedTab(), 1);
    model.movePointer({250, 9}, 4);
    model.endDrag();
    EXPECT_EQ(model.activeTab(), 3);
    EXPECT_EQ(model.tabs()[3].name, "1");

    // On release the tab still lies where it was dropped and then glides into its slot.
    EXPECT_NE(model.tabRect(3), model.slotRect(3));
    run(500);
    EXPECT_FALSE(model.isAnimating());
    EXPECT_EQ(model.tabRect(3), eRect(252, 0, 84, 18));
}

TEST_F(TabModel, ScrollButtonsAppearOnlyWhereThereIsMore)
{
    // Four tabs take 336 of 400 and need no buttons; 19 take 1596 and do.
    fill(4);
    EXPECT_EQ(model.tabAreaRect(), eRect(0, 0, 400, 18));
    EXPECT_EQ(model.scrollButtonAt({390, 9}), 0);
    fill(19);
    EXPECT_EQ(model.scrollButtonAt({10, 9}), 0);
    EXPECT_EQ(model.scrollButtonAt({390, 9}), 1);
    model.setActiveTab(18);
    // The scroll to the last tab is animated, so it must run out before the buttons are checked.
    run(600);
    EXPECT_EQ(model.scrollButtonAt({10, 9}), -1);
    EXPECT_EQ(model.scrollButtonAt({390, 9}), 0);
    EXPECT_EQ(model.tabAtPosition({377, 9}), 18);
}

TEST_F(TabModel, AHeldButtonRepeats)
{
    // The press scrolls by one tab at once, the second step comes at 350 ms and the third 140 ms
    // later, at 490.
    for (const auto& [heldMs, steps] : {std::pair{340, 1}, {350, 2}, {480, 2}, {490, 3}}) {
        fill(19);
        model.press({390, 9});
        run(heldMs);
        model.endDrag();
        // Lets the scrolling settle; the position would otherwise be read halfway.
        run(600);
        EXPECT_EQ(scroll(), steps * 84) << heldMs;
    }
}

TEST_F(TabModel, DraggingToTheEdgeScrollsToTheEnd)
{
    fill(19);
    model.press({60, 9});
    model.movePointer({370, 9}, 4);
    // The pointer rests near the right end and the drag is not released: time alone carries the
    // tab on, and the animation must stop by itself at the end.
    run(4000);
    EXPECT_EQ(model.tabs().back().name, "0");
    EXPECT_EQ(scroll(), model.maxScroll());
    EXPECT_FALSE(model.isAnimating());
}

} // namespace
