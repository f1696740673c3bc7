// Label: tables
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "UI/Tables/ChildTable2D.h"
#include "UI/Tables/ChildTable3D.h"
#include "UI/Tables/Graph2D.h"
#include "UI/Tables/Graph3D.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/TestModel.h"
#include "support/gui/AppFixture.h"

namespace {

using testing::ElementsAre;

// Checks the table windows as a user sees them: curves, grids and 3D surfaces, how they are
// edited, drawn, sized and restored. Tests open a window from the configuration tree, drive it
// with mouse and keys, and read the outcome from the table's raw cells, from the model's history
// or from captured pictures compared byte by byte. For curves, openCurve gives a known size and
// waits for the layout, from which pointOf works out mouse positions. Where the ECU is connected,
// edits must reach it too.
bool samePicture(const wxImage& a, const wxImage& b)
{
    const auto bytes = [](const wxImage& image) {
        return std::span(image.GetData(), static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3);
    };
    return std::ranges::equal(bytes(a), bytes(b));
}

void setVariable(std::string_view name, int value)
{
    // Makes the change as an edit that is committed, so that open windows get it the way they get
    // a user's change.
    eModelEdit edit(g_memoryMap, "Test");
    g_memoryMap.setVariableValue(name, value);
    edit.commit();
}

class TableWindows : public eAppFixture {
protected:
    static eChildTable3D& openVeTable() { return openFromTree<eChildTable3D>("Fueling|VE table 1"); }

    /// Eight cells of 0 between limits of -100 and 100: grid lines lie 20 apart.
    static eChildTable2D& openCurve()
    {
        auto& window = openFromTree<eChildTable2D>("Boost|CLT correction");
        // A fixed size makes the pixel distances of the drags repeatable. The wait is needed
        // because pointOf reads through the layout pointer, which may still be null.
        window.setBodySize({700, 560});
        EXPECT_TRUE(waitUntil([&] { return window.curve().layout() != nullptr; }));
        return window;
    }

    static wxPoint pointOf(eChildTable2D& window, int column, int valueAbove = 0)
    {
        // The 200 is the span from -100 to 100. With a plot 400 pixels high, a valueAbove of 38
        // gives 76 pixels upwards. The offset counts from where the point is now, not from 0.
        const eCurveLayout& layout = *window.curve().layout();
        return toWx(layout.points[column]) - wxPoint(0, wxRound(valueAbove * layout.plot.height / 200.0));
    }

    static std::vector<int> cellsOf(eChildTable& window) { return rawCells(*window.view().table); }
};

class EveryModel : public TableWindows, public testing::WithParamInterface<const char*> {};

TEST_P(EveryModel, EveryTableOpensWithItsAxesLabelled)
{
    ASSERT_TRUE(start({GetParam()}));
    for (const eParamBlock* block : g_configTree.collectParamBlocks()) {
        // The tree also lists tables that the running model lacks; they cannot be opened and are
        // passed over.
        if (!block->existsOnRunningModel())
            continue;
        SCOPED_TRACE(block->variable.utf8_string());
        // The cast gives null when the item opened another kind of window, and the assertion below
        // then stops the test.
        auto* window = dynamic_cast<eChildTable*>(
            g_windowRegistry.openConfigItem(*block, g_configTree.findTopItem(*block)->name, false));
        ASSERT_TRUE(window);
        settle();
        EXPECT_NE(window->view().axisTitle(eAxis::X), "");
        // A table of one row is a curve and must have no Y title, while a table with more rows
        // must have one.
        EXPECT_EQ(window->view().axisTitle(eAxis::Y).empty(), window->view().rowCount() == 1);
        window->Close();
    }
}

INSTANTIATE_TEST_SUITE_P(TableWindows, EveryModel, testing::Values("-glorn", "-fernlow"));

TEST_F(TableWindows, ACurveDragSnapsReachesTheEcuAndIsOneUndoStep)
{
    startConnected();
    eChildTable2D& window = openCurve();
    // The point is let go at 38, near the grid line at 40, and must snap to it.
    drag(window.curve(), pointOf(window, 2), pointOf(window, 2, 38));
    EXPECT_THAT(cellsOf(window), ElementsAre(0, 0, 40, 0, 0, 0, 0, 0));
    EXPECT_TRUE(ecuHoldsProject());
    EXPECT_EQ(window.curve().hover(), (eCurvePart{2, 2}));
    screenshot(window, "table-curve");

    // One undo must bring back 0, however many mouse moves the drag was made of.
    choose(eCommandId::Undo);
    EXPECT_THAT(cellsOf(window), testing::Each(0));
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(TableWindows, SegmentsAndShiftSelectedGroupsMoveTogetherAndDefaultsComeBack)
{
    startConnected();
    eChildTable2D& window = openCurve();
    // Halfway between two points the mouse takes hold of the line between them, so the drag moves
    // both cells, here down to -20.
    const wxPoint segment = (pointOf(window, 0) + pointOf(window, 1)) / 2;
    drag(window.curve(), segment, {segment.x, pointOf(window, 0, -20).y});
    EXPECT_THAT(cellsOf(window), ElementsAre(-20, -20, 0, 0, 0, 0, 0, 0));
    {
        const eHeldKeys shift("Shift");
        click(window.curve(), pointOf(window, 3));
        // The selection reaches from column 0, where the segment drag left it, to the clicked
        // column 3.
        EXPECT_EQ(window.grid().selection(), (eCellRange{0, 0, 3, 0}));
        // The group moves by the same 60 as the point under the mouse, keeping its shape: -20
        // becomes 40 in the first two cells and 0 becomes 60 in the others.
        drag(window.curve(), pointOf(window, 2), pointOf(window, 2, 60));
    }
    EXPECT_THAT(cellsOf(window), ElementsAre(40, 40, 60, 60, 0, 0, 0, 0));

    clickTool(window, "Restore to defaults");
    EXPECT_THAT(cellsOf(window), testing::Each(0));
    // The two drags and the return to defaults make three steps. The Shift click changed no cell,
    // so it adds none.
    EXPECT_EQ(g_memoryMap.undoList.count(), 3);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(TableWindows, ADragThatIsCutShortStillReachesTheEcu)
{
    startConnected();
    // Two ways to take the window away while the mouse button is still down.
    const std::vector<std::function<void(eChildFrame&)>> endings{
        [](eChildFrame& window) { window.Close(); },
        [](eChildFrame&) { choose(eCommandId::NextDesktop); },
    };
    int expected = 0;
    for (const auto& end : endings) {
        eChildTable2D& window = openCurve();
        // Taken before the ending, because the window may no longer be there when the cell is
        // checked.
        const eMemoryMapTblEntry& table = *window.view().table;
        const wxPoint target = pointOf(window, 4, 20);
        moveMouse(window.curve(), pointOf(window, 4));
        mouseDown();
        moveMouse(window.curve(), target);
        end(window);
        // Released only after the window has gone, so the value must have been stored without this
        // event. It also leaves the button up for the next round.
        mouseUp();
        // The second round begins with the 20 that the first one stored and drags another 20 up,
        // which makes 40.
        expected += 20;
        EXPECT_EQ(table.getRawCell(4), expected);
        EXPECT_TRUE(ecuHoldsProject());
    }
}

TEST_F(TableWindows, AReadOnlyCurveIgnoresTheMouse)
{
    ASSERT_TRUE(start());
    // Set before the window opens, so that the curve is read-only from its first event on.
    g_memoryMap.findTable(tables::boostCLTCorr)->isReadOnly = true;
    eChildTable2D& window = openCurve();
    moveMouse(window.curve(), pointOf(window, 2));
    EXPECT_FALSE(window.curve().hover());
    drag(window.curve(), pointOf(window, 2), pointOf(window, 2, 40));
    EXPECT_THAT(cellsOf(window), testing::Each(0));
}

TEST_F(TableWindows, TheLiveMarkerMovesInGridCurveAndSurface)
{
    // Without history lines, a change in the pictures cannot come from them.
    g_appConfig.setOption(eOption::Table3dHistoryLinesVisible, 0);
    startConnected();
    eChildTable3D& table = openVeTable();
    auto& curve = openFromTree<eChildTable2D>("Boost|CLT correction");
    // Placed just below the table, so that neither window covers a pane that is captured.
    curve.Move(0, table.GetRect().GetBottom() + 1);
    const auto runAt = [this](float rpm, float coolant) {
        ecu()->hold(channels::RPM, rpm);
        // The pressure stays the same. Engine speed moves the marker in the grid and the surface,
        // and coolant temperature moves it on the curve.
        ecu()->hold(channels::MAP, 100);
        ecu()->hold(channels::CLT, coolant);
        runFrames(3);
    };
    runAt(1500, 20);
    const std::vector<wxWindow*> panes{&table.grid(), table.graph(), &curve.curve()};
    std::vector<wxImage> before;
    for (wxWindow* pane : panes) {
        pane->Refresh();
        before.push_back(capture(*pane));
    }
    runAt(5000, 90);
    for (std::size_t i = 0; i < panes.size(); ++i)
        EXPECT_TRUE(waitUntil([&] { return !samePicture(capture(*panes[i]), before[i]); })) << i;
    screenshot(frame(), "table-windows");
}

// In a drive only the live point moves: it goes over the surface's picture as kept from the last paints, drawn again
// only around the point's old and new places, and that must look as a drawing of the whole scene does, also after the
// window's size changed.
TEST_F(TableWindows, TheLivePointOverTheKeptSurfaceLooksAsTheWholeScene)
{
    startConnected();
    eChildTable3D& table = openVeTable();
    eGraph3D& graph = *table.graph();
    const auto runAt = [this](float rpm, float pressure) {
        ecu()->hold(channels::RPM, rpm);
        ecu()->hold(channels::MAP, pressure);
        runFrames(3);
    };
    runAt(1500, 60);
    // The second of two paints with the same scene keeps its picture.
    graph.Refresh();
    capture(graph);
    graph.Refresh();
    wxImage before = capture(graph);

    // The third move widens the window by 80 and raises it by 40 first, so the kept picture no
    // longer fits. The last one goes back to the first point at the new size.
    const struct {
        float rpm;
        float pressure;
        int widen;
    } moves[] = {{5000, 150, 0}, {2500, 90, 0}, {6000, 60, 80}, {1500, 60, 0}};
    for (const auto& move : moves) {
        if (move.widen != 0) {
            table.SetSize(table.GetSize() + wxSize(move.widen, move.widen / 2));
            ASSERT_TRUE(waitUntil([&] { return capture(graph).GetSize() != before.GetSize(); }));
            runFrames(3);
            // Pictures of different sizes always differ, so the comparison after the move needs a
            // new starting picture.
            before = capture(graph);
        }
        runAt(move.rpm, move.pressure);
        // A busy machine may paint the point's move a frame later.
        ASSERT_TRUE(waitUntil([&] { return !samePicture(capture(graph), before); })) << move.rpm;
        runFrames(3);
        const wxImage moved = capture(graph);
        // A change of focus draws all of the scene again, with the focus frame and then without it.
        graph.SetFocus();
        // Waiting for the focus frame to appear proves that the scene was drawn again. Without it,
        // the next comparison could pass on the old picture.
        ASSERT_TRUE(waitUntil([&] { return !samePicture(capture(graph), moved); }));
        table.grid().SetFocus();
        EXPECT_TRUE(waitUntil([&] { return samePicture(capture(graph), moved); })) << move.rpm;
        before = moved;
    }
}

TEST_F(TableWindows, TheSurfaceStaysRightUnderAnotherWindow)
{
    ASSERT_TRUE(start());
    auto& cover = openFromTree<eChildTable2D>("Boost|CLT correction");
    // Opened second, so the table lies on top and its surface is first captured uncovered.
    eChildTable3D& table = openVeTable();
    table.Move(0, 0);
    cover.Move(table.GetSize().x * 2 / 3, 150);
    const wxImage surface = capture(*table.graph());
    wxImageHistogram colours;
    // A shaded surface has many colours. This rules out that the later comparisons only compare
    // empty panes.
    EXPECT_GT(surface.ComputeHistogram(colours), 1000U);

    cover.activate();
    const wxImage curve = capture(cover.curve());
    // Drawing the covered surface again must not paint over the curve's window, which lies across
    // its right part.
    table.graph()->Refresh();
    EXPECT_TRUE(samePicture(capture(cover.curve()), curve));
    // The captured area now contains part of the covering window, which shows that the windows
    // really overlap.
    EXPECT_FALSE(samePicture(capture(*table.graph()), surface));
    table.activate();
    EXPECT_TRUE(waitUntil([&] { return samePicture(capture(*table.graph()), surface); }));
}

TEST_F(TableWindows, TheSurfaceTurnsAndPassesKeysToTheGrid)
{
    startConnected();
    eChildTable3D& window = openVeTable();
    eGraph3D& graph = *window.graph();
    // The mouse goes 90 pixels to the right and 10 down, and the camera's angles are compared
    // exactly.
    drag(graph, {100, 100}, {190, 110});
    EXPECT_EQ(graph.camera(), (eSurfaceCamera{41, -92}));

    const float before = window.view().cellValue(0, 1);
    // The focus is in the surface after the drag, yet the keys must move the grid's cursor and
    // change its cell.
    press("Left");
    press("=");
    EXPECT_EQ(window.grid().cursor(), (eCell{0, 1}));
    EXPECT_GT(window.view().cellValue(0, 1), before);
    EXPECT_TRUE(ecuHoldsProject());
    press("Alt+Home");
    EXPECT_EQ(graph.camera(), eSurfaceCamera{});
    window.grid().moveCursor({5, 6});
    window.grid().setSelection({5, 6, 8, 10});
    graph.Refresh();
    screenshot(window, "table-surface");
}

TEST_F(TableWindows, ViewModesKeepThePaneSizeAndAreStoredForEachDesktop)
{
    g_appConfig.tablesDefaultSize = 0;
    // A narrow tree leaves the desktop room for a window whose halves hold the whole grid.
    g_appConfig.panelSize = eAppConfig::kMinPanelSize;
    ASSERT_TRUE(start());
    eChildTable3D& window = openVeTable();
    const wxSize both = window.bodySize();
    EXPECT_EQ(window.grid().GetSize().x, both.x / 2);
    clickTool(window, "Only 3D graph");
    // A pane keeps its size and the window adapts: if both halves take 800 by 400, the surface
    // alone gets 400 by 400, and one above the other they get 400 by 800.
    EXPECT_EQ(window.bodySize(), wxSize(both.x / 2, both.y));
    EXPECT_EQ(window.graph()->GetSize(), window.bodySize());
    EXPECT_FALSE(window.grid().IsShown());

    choose(eCommandId::NextDesktop);
    openVeTable();
    clickTool(window, "Split horizontally");
    EXPECT_EQ(window.bodySize(), wxSize(both.x / 2, both.y * 2));
    EXPECT_EQ(window.grid().GetSize(), wxSize(both.x / 2, both.y));
    screenshot(window, "table-stacked");
    choose(eCommandId::PreviousDesktop);
    // The stacked mode was chosen on the other desktop, so coming back must show this desktop's
    // own mode.
    EXPECT_EQ(window.viewMode(), eViewMode::SurfaceOnly);

    restart();
    choose(eCommandId::NextDesktop);
    settle();
    auto& restored = eAppDriver::window<eChildTable3D>();
    EXPECT_EQ(restored.viewMode(), eViewMode::Stacked);
    EXPECT_EQ(restored.grid().GetSize().y, both.y);
    eDesktopState damaged;
    // Words that describe no valid state must be ignored, leaving the mode as it was.
    damaged.words[0] = 77;
    damaged.words[1] = -5;
    restored.setDesktopState(damaged);
    EXPECT_EQ(restored.viewMode(), eViewMode::Stacked);
}

TEST_F(TableWindows, AWideTableStaysWithinTheDesktop)
{
    g_appConfig.tablesDefaultSize = 2;
    ASSERT_TRUE(start());
    eChildTable3D& window = openVeTable();
    const int room = g_childrenManager.client()->GetClientSize().x;
    EXPECT_EQ(window.GetSize().x, room);
    EXPECT_GT(window.grid().GetSize().x, window.graph()->GetSize().x);

    // A grid of nearly the full width would need about twice that side by side. With 1000 pixels
    // of room, the body of 900 would grow to 1800, so the window must stop at 1000.
    window.switchView(eViewMode::GridOnly);
    window.setBodySize({room - 100, 400});
    window.switchView(eViewMode::SideBySide);
    EXPECT_EQ(window.GetSize().x, room);
}

TEST_F(TableWindows, OpenWindowsFollowTheVariablesAndTheOptions)
{
    g_appConfig.tablesApperance = 1;
    ASSERT_TRUE(start());
    auto& custom = openFromTree<eChildTable3D>("Custom fuel correction 1");
    eChildTable3D& ve = openVeTable();
    EXPECT_EQ(ve.viewMode(), eViewMode::GridOnly);
    EXPECT_EQ(ve.view().compareWithFlash(0, 0), 0) << "nothing is marked as changed after start-up";
    // Both windows are already open, so the new axes can only appear if the windows follow the
    // variables.
    setVariable(vars::fuelingType, 1);
    setVariable(vars::fuelCustomCorrXAxisType, 115);
    EXPECT_EQ(ve.view().xBins->name, "tpsBins");
    EXPECT_EQ(custom.view().axisTitle(eAxis::X), "Baro (kPa)");

    user.willHandle([](wxDialog& dialog) {
        auto& rows = dynamic_cast<ePropertyWindow&>(dialog);
        screenshot(dialog, "table-options");
        // Changes the rows by their labels as the user would; the settings are checked only after
        // OK.
        rows.grid().ChangePropertyValue(rows.grid().GetPropertyByLabel("Color scheme"), 3L);
        rows.grid().ChangePropertyValue(rows.grid().GetPropertyByLabel("Load on Y axis"), true);
        clickButton(dialog, "OK");
    });
    choose(eCommandId::Configure3DTables);
    EXPECT_EQ(g_appConfig.getColourScheme(), eColourScheme::EngineeringGreen);
    EXPECT_EQ(ve.view().yBins->name, "tpsBins");
    // Load on Y applies to the fuel table here, and the custom correction must not be turned with
    // it.
    EXPECT_FALSE(custom.view().transposed);
    ve.switchView(eViewMode::SideBySide);
    screenshot(ve, "table-green");
}

TEST_F(TableWindows, ToolsSwitchTheGridsModes)
{
    ASSERT_TRUE(start());
    auto& ignition = openFromTree<eChildTable3D>("Ignition table 1");
    eChildTable3D& ve = openVeTable();
    clickTool(ve, "Automodify above");
    EXPECT_TRUE(ve.grid().isAutoModifyUp());
    // Automatic modifying and the frozen cursor exclude each other: turning on one turns off the
    // other, in both directions.
    press("F");
    EXPECT_TRUE(ve.grid().isCursorFrozen() && !ve.grid().isAutoModifyUp());
    clickTool(ve, "Automodify above");
    EXPECT_FALSE(ve.grid().isCursorFrozen());

    clickTool(ve, "Show locked cells");
    EXPECT_TRUE(ve.grid().isLockCellsEnabled());
    EXPECT_FALSE(ignition.tools().findTool("Show locked cells"));

    const bool visible = areTable3DHistoryLinesVisible();
    clickTool(ve, "History lines");
    // The history lines are one setting for all table windows, so a click in one must change the
    // button in the other.
    EXPECT_NE(ignition.tools().findTool("History lines")->isChecked(), visible);
    // The menu command switches the same setting, which also puts it back as the test found it.
    choose(eCommandId::ToggleHistoryLines);
    EXPECT_EQ(areTable3DHistoryLinesVisible(), visible);
}

TEST_F(TableWindows, WithoutOpenGLTablesOpenAsGridsAndSaySoOnce)
{
    const auto scenario = [this] {
        ASSERT_TRUE(start());
        eChildTable3D& window = openVeTable();
        EXPECT_THAT(user.takeMessages(), testing::HasSubstr("OpenGL"));
        EXPECT_FALSE(window.tools().runTool("Split vertically"));
        EXPECT_EQ(window.grid().GetSize(), window.bodySize());
        EXPECT_EQ(openFromTree<eChildTable3D>("Ignition table 1").viewMode(), eViewMode::GridOnly);
        EXPECT_FALSE(user.hasMessages());
    };
    // The driver is loaded when the toolkit starts, so it takes a new process to go without.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew for the child, and it inherits these
    // variables before its toolkit loads a driver.
    wxSetEnv("__GLX_VENDOR_LIBRARY_NAME", "absent");
    wxSetEnv("LIBGL_DRIVERS_PATH", "/absent");
    wxSetEnv("TMPDIR", home.path());
    // Failures inside the child are not seen by the parent, so they are passed on as the exit
    // code. _Exit leaves at once, without running exit handlers or destructors of static objects.
    EXPECT_EXIT(
        {
            scenario();
            std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
    // GoogleTest restores its own flag after the test but not the environment, which later tests
    // would otherwise inherit.
    for (const char* name : {"__GLX_VENDOR_LIBRARY_NAME", "LIBGL_DRIVERS_PATH", "TMPDIR"})
        wxUnsetEnv(name);
}

} // namespace
