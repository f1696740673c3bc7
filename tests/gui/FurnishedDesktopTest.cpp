// Label: whole
#include "UI/Displays/GaugeChild.h"
#include "UI/Displays/QuickTuneDisplay.h"
#include "UI/Displays/ValueListView.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/TimeScrollBar.h"
#include "UI/Workspace/MainTreeView.h"
#include "ecusim/Registration.h"
#include "support/gui/AppFixture.h"

namespace {

using enum eCommandId;

/// The main window's client at a full-screen start, and once a window manager has taken its title bar off it.
struct eScreen {
    wxSize opened;
    // Lower than the opened size by the title bar, 37 pixels on both screens: 1080 becomes 1043
    // and 768 becomes 731.
    wxSize settled;
};
const eScreen kScreens[] = {{{1920, 1080}, {1920, 1043}}, {{1366, 768}, {1366, 731}}};

// Tests the shipped desktop as a whole: six windows that must fit the main window, show their
// texts uncut and tile without overlap at the sizes of two screens.
class FurnishedDesktop : public eAppFixture {
protected:
    /// As `./dev run` starts the program: the simulator brings the shipped desktops.
    void startFurnished()
    {
        plugIn();
        // Needs the plugged-in ECU for its version, and comes before start so that the program
        // finds the desktops when it loads them.
        const eStatus furnished = registerSimulator(ecu()->version, true);
        ASSERT_TRUE(furnished) << furnished.reason();
        ASSERT_TRUE(start());
        waitForConnection();
    }

    static void resize(wxSize size)
    {
        frame().Maximize(false);
        frame().SetSize(wxRect(size));
        // The window system may apply the size later than it is asked for, and a layout measured
        // before that would belong to the old size.
        ASSERT_TRUE(waitUntil([&] { return frame().GetSize() == size; }));
        settle();
    }

    static void expectWhollyInside(const wxString& when)
    {
        // Screen coordinates, because the graph and its scroll bar sit deeper than the child
        // windows, and their own positions count from other parents.
        const wxRect desktop = g_childrenManager.client()->GetScreenRect();
        const std::vector<eChildFrame*> shown = g_childrenManager.shownChildren();
        ASSERT_EQ(shown.size(), 6U) << when;
        for (const eChildFrame* child : shown)
            EXPECT_TRUE(desktop.Contains(child->GetScreenRect())) << child->title() << ' ' << when;
        // The graph's time axis lies along its bottom, above the scroll bar.
        auto& graph = window<eGraphLogWindow>();
        EXPECT_TRUE(desktop.Contains(graph.graph().GetScreenRect())) << when;
        EXPECT_TRUE(desktop.Contains(find<eTimeScrollBar>(graph).GetScreenRect())) << when;
    }
};

TEST_F(FurnishedDesktop, FitsTheClientItOpensInAndTheSizeTheClientSettlesAt)
{
    startFurnished();
    for (const auto& [opened, settled] : kScreens) {
        const wxString size = wxString::Format("%dx%d", opened.x, opened.y);
        resize(opened);
        // Lays the windows out for the opened size. The next resize is then the one that has to
        // carry them along by itself.
        choose(RestoreDesktops);
        settle();
        expectWhollyInside("opened at " + size);
        resize(settled);
        expectWhollyInside("settled from " + size);
        screenshot(frame(), "furnished-" + size);
    }

    // Once the user has arranged the windows they stay where the user put them.
    eChildFrame& moved = *g_childrenManager.shownChildren().front();
    const wxPoint before = moved.GetPosition();
    // Takes the window by its title and moves it 30 to the right and 40 down.
    drag(moved, {40, 12}, {70, 52});
    const wxRect placed = moved.GetRect();
    // If the drag had missed, the check below would not be about a window that the user placed.
    ASSERT_NE(placed.GetPosition(), before);
    // Smaller than both screens above, so a desktop that still followed its client would have to
    // move the window.
    resize({1280, 720});
    EXPECT_EQ(moved.GetRect(), placed);
}

TEST_F(FurnishedDesktop, ShowsEveryValueNameAndTreeLabelWhole)
{
    startFurnished();
    auto& tree = find<eMainTreeView>(frame());
    for (const auto& [opened, settled] : kScreens) {
        const wxString size = wxString::Format("%dx%d", settled.x, settled.y);
        resize(settled);
        choose(RestoreDesktops);
        settle();
        for (const eValueListView* list : findAll<eValueListView>(frame()))
            for (size_t row = 0; row < list->rows().size(); ++row) {
                EXPECT_TRUE(list->showsNameWhole(row)) << list->rows()[row].name << " at " << size;
                EXPECT_TRUE(list->showsUnitWhole(row)) << list->rows()[row].unit << " at " << size;
            }

        // The index also holds entries inside closed branches, so one pass opens the nested ones
        // as well. Only then are the deepest labels, which have the least room, among the rows
        // checked below.
        for (int entry = 0; entry < std::ssize(tree.outline().index()); ++entry)
            if (tree.outline().hasChildren(entry))
                tree.setExpanded(entry, true);
        settle();
        for (const int entry : tree.outline().rows())
            EXPECT_FALSE(tree.isLabelCut(entry)) << tree.outline()[entry].label << " at " << size;
        // The next size starts from a closed tree again.
        tree.collapseAll();
    }
}

TEST_F(FurnishedDesktop, TilingFillsTheDesktopAndGivesEachWindowTheRoomItNeeds)
{
    startFurnished();
    // The command toggles, so it may be used only while the panel is hidden. With the panel open
    // the desktop is at its narrowest, the harder case for tiling.
    if (!g_appConfig.helpPanelShow)
        choose(ToggleHelpPanel);
    for (const auto& [opened, settled] : kScreens) {
        for (const eCommandId tiling : {TileHorizontally, TileVertically}) {
            const wxString size = wxString::Format("%dx%d", settled.x, settled.y);
            const wxString where = size + (tiling == TileVertically ? " side by side" : " stacked");
            resize(settled);
            choose(RestoreDesktops);
            settle();
            choose(tiling);
            settle();
            screenshot(frame(), (tiling == TileVertically ? "tiled-" : "stacked-") + size);

            // Starts at 0, 0 like the positions of the child windows, which count from the client
            // area.
            const wxRect desktop(g_childrenManager.client()->GetClientSize());
            const std::vector<eChildFrame*> shown = g_childrenManager.shownChildren();
            ASSERT_EQ(shown.size(), 6U) << where;
            std::int64_t covered = 0;
            const eChildFrame* largest = shown.front();
            for (size_t i = 0; i < shown.size(); ++i) {
                const wxRect rect = shown[i]->GetRect();
                EXPECT_TRUE(desktop.Contains(rect)) << shown[i]->title() << " at " << where;
                // Comparing only with the windows before it tests each pair once.
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(rect.Intersects(shown[j]->GetRect()))
                        << shown[i]->title() << " over " << shown[j]->title() << " at " << where;
                // The areas are summed because, with all windows inside and no two overlapping, a
                // sum equal to the desktop's area leaves no gap.
                covered += std::int64_t{rect.width} * rect.height;
                if (rect.width * rect.height > largest->GetSize().x * largest->GetSize().y)
                    largest = shown[i];
                // A round gauge keeps its square body.
                if (const auto* gauge = dynamic_cast<const eGaugeChild*>(shown[i])) {
                    EXPECT_EQ(gauge->bodySize().x, gauge->bodySize().y) << gauge->title() << " at " << where;
                }
            }
            const wxSize tune = window<eQuickTuneDisplay>().GetSize();
            EXPECT_TRUE(tune.x >= scaled(400) && tune.y >= scaled(250)) << tune.x << "x" << tune.y << " at " << where;
            for (const eValueListView* list : findAll<eValueListView>(frame()))
                for (size_t row = 0; row < list->rows().size(); ++row)
                    EXPECT_TRUE(list->showsNameWhole(row)) << list->rows()[row].name << " at " << where;
            // What follows holds only for windows side by side, where the graph can have more than
            // half of the height.
            if (tiling != TileVertically)
                continue;
            EXPECT_GT(window<eGraphLogWindow>().GetSize().y, desktop.height / 2) << where;
            // Beside the help panel at 1366 the list's whole width leaves the gauges more height than width.
            if (settled.x > 1600) {
                EXPECT_EQ(covered, std::int64_t{desktop.width} * desktop.height) << where;
                EXPECT_EQ(largest, &window<eGraphLogWindow>()) << largest->title() << " at " << where;
            }
        }
    }
}

} // namespace
