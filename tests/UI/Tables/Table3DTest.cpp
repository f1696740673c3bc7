// Label: grid
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Tables/CellLocks.h"
#include "UI/Tables/Graph2D.h"
#include "UI/Tables/Table3D.h"
#include "UI/Tables/TableTextCtrl.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/Theme.h"
#include "support/FakeClock.h"
#include "support/RecordingLink.h"
#include "support/ShippedTables.h"
#include "support/gui/AppFixture.h"

#include <wx/textctrl.h>

#include <array>
#include <memory>
#include <random>
#include <utility>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Operates the table grid with mouse, keys and menus and checks its selection, the table's values,
// the requests sent over a recording link and the painted pixels. The Table3D fixture starts with
// the link's memory equal to the project's, so sawNothing means that an action changed nothing and
// matches means that the changes were uploaded. Picture tests compare a grid that was repainted in
// parts with one painted as a whole. The last test runs the grid inside the whole program with a
// simulated ECU. In cell coordinates, row -1 is the header of the columns and the column after the
// last is the header of the rows.
wxPoint centreOf(const eTable3D& grid, eCell cell)
{
    return toWx(grid.layout().cellRect(cell).centre());
}

// Stands in for the window around the grid: it notes what the grid asks for and carries out none
// of it. A request to apply proposed values is recorded as its percentage, such as "100".
struct eRecordingHost : eTableHost {
    void gridChanged() override { ++changes; }
    void toggleFollowCursor() override { calls.emplace_back("follow"); }
    void toggleAutoModify() override { calls.emplace_back("automodify"); }
    void toggleRealTimeAutotune() override { calls.emplace_back("autotune"); }
    void applyProposedVe(int percent) override { calls.push_back(std::to_string(percent)); }
    bool isAutotuneView() const override { return showsResults; }

    int changes = 0;
    bool showsResults = false;
    std::vector<std::string> calls;
};

class Table3D : public eWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadProjectDefinition(3073, true));
        g_memoryMap.storeFlashCopy();
        // Gives the link the same data as the project, so that matches() compares what the tests
        // change and nothing older.
        link.memory = g_memoryMap.copyImages();
        link.forgetRequests();
        view = viewOfTable(tables::veTable);
        grid = &show(new eTable3D(&host(), view, &window), {584, 461});
    }

    void TearDown() override
    {
        // The grid was built on the fixture's view and host object, so it must go before those
        // members do.
        grid->Destroy();
        g_frameStore.clear();
        // Some tests rebind keys in the global key map, and the next test expects the usual ones.
        g_keyMap.setDefaults();
    }

    wxPoint at(eCell cell) const { return centreOf(*grid, cell); }
    wxColour fillOf(eCell cell) const
    {
        // Three pixels in from the corner shows the cell's fill rather than its border or its
        // centred value.
        return pixelAt(*grid, toWx(grid->layout().cellRect(cell)).GetTopLeft() + wxPoint(3, 3));
    }
    eTableTextCtrl& entry() const { return find<eTableTextCtrl>(*grid); }
    float value(int column, int row) const { return view.cellValue(column, row); }

    // The grid works on the fixture's view, so assigning another table to it is enough to switch
    // the existing grid to a single row.
    void showCurve()
    {
        view = viewOfTable("cltTbl");
        grid->setMargins(kOneRowMargins);
        show(grid, {480, 44});
    }

    eRecordingLink link;
    eRecordingHost window;
    eTable3DCfg view;
    eTable3D* grid = nullptr;
};

TEST_F(Table3D, MouseAndArrowsSelect)
{
    drag(*grid, at({5, 9}), at({2, 4}));
    // The range is put in order whichever way the drag went, while the cursor stays where it
    // ended, at {2, 4}. That is why Shift+Left moves the left edge.
    EXPECT_EQ(grid->selection(), (eCellRange{2, 4, 5, 9}));
    press("Shift+Left");
    EXPECT_EQ(grid->selection(), (eCellRange{1, 4, 5, 9}));
    press("Up");
    // Rows count upwards, so Up goes from row 4 to row 5, and without Shift the range shrinks to
    // the cursor.
    EXPECT_EQ(grid->selection(), (eCellRange{1, 5, 1, 5}));

    click(*grid, at({7, -1}));
    // A column's header selects its 20 rows, and a drag along the row headers selects those rows
    // over all 16 columns.
    EXPECT_EQ(grid->selection(), (eCellRange{7, 0, 7, 19}));
    drag(*grid, at({16, 3}), at({16, 5}));
    EXPECT_EQ(grid->selection(), (eCellRange{0, 3, 15, 5}));
    click(*grid, at({16, -1}));
    EXPECT_EQ(grid->selection(), (eCellRange{15, 0, 15, 0}));
    press("Ctrl+A");
    EXPECT_EQ(grid->selection(), view.allCells());
    EXPECT_TRUE(link.sawNothing());
}

TEST_F(Table3D, KeysGoThroughTheKeyMap)
{
    type("50\n");
    // Three step sizes up and the same three down: 0.5, 2.5 and 0.1, which lead from 50 to 53.1
    // and back to 50.
    const std::pair<const char*, float> steps[] = {{"=", 50.5F}, {"Shift+=", 53},    {"Alt+=", 53.1F},
                                                   {"-", 52.6F}, {"Shift+-", 50.1F}, {"Alt+-", 50}};
    for (const auto& [key, expected] : steps) {
        press(key);
        EXPECT_FLOAT_EQ(value(0, 0), expected) << key;
    }
    press("Ctrl+Right");
    // Ctrl+Right has carried the value 50 one cell to the right and moved the cursor there.
    EXPECT_EQ(value(1, 0), 50);

    g_keyMap.setBinding("Increase value", {'Q'});
    for (const char* key : {"=", "Q", "F", "D", "K", "S", "Alt+S"})
        press(key);
    // One step only: "=" has lost its function to Q. The other five keys reach the host and leave
    // the value alone.
    EXPECT_EQ(value(1, 0), 50.5);
    EXPECT_THAT(window.calls, ElementsAre("follow", "automodify", "autotune", "100", "50"));
    EXPECT_TRUE(link.matches(g_memoryMap));
}

TEST_F(Table3D, AnEntryCountsOnlyWhenItIsTypedAndConfirmed)
{
    drag(*grid, at({2, 2}), at({3, 2}));
    press("Enter");
    EXPECT_EQ(entry().GetStringSelection(), cellEntryText(view, {3, 2}));
    screenshot(*grid, "grid-entry");
    // Confirms the entry with its text untouched, which must not write the value again.
    press("Enter");
    type("7");
    press("Escape");
    type("7");
    // Clicking elsewhere drops the typed 7 just as Escape did.
    click(*grid, at({9, 9}));
    doubleClick(*grid, at({16, -1}));
    doubleClick(*grid, at({4, -1}) + wxPoint(0, 20));
    EXPECT_FALSE(grid->isEditing());
    EXPECT_TRUE(link.sawNothing());

    doubleClick(*grid, at({4, 4}));
    type("40\n10%\n");
    // The second entry is a share of the first: 10% of 40 is 4.
    EXPECT_EQ(value(4, 4), 4);
    EXPECT_TRUE(grid->HasFocus());
    EXPECT_EQ(g_memoryMap.undoList.name(0), "Set value(s) in table VE table 1");

    // An operator typed first on the grid opens the entry with it, so the number is not written as it stands.
    for (const auto& [text, expected] : {std::pair("*1.5\n", 6.F), std::pair("/2\n", 3.F), std::pair("*x\n", 3.F)}) {
        click(*grid, at({4, 4}));
        type(text);
        // An operator without a readable number leaves the entry open, so it is closed here and
        // the value stays at 3 (4 * 1.5 = 6, then 6 / 2 = 3).
        if (grid->isEditing())
            press("Escape");
        EXPECT_FLOAT_EQ(value(4, 4), expected) << text;
    }
}

TEST_F(Table3D, AnUnreadableEntryStaysOpenAndMarkedAndChangesNothing)
{
    doubleClick(*grid, at({4, 4}));
    type("40\n");
    doubleClick(*grid, at({4, 4}));
    type("*1.5\n");
    EXPECT_FLOAT_EQ(value(4, 4), 60);
    // The two entries above were sent. Forgetting them lets sawNothing speak of the refused texts
    // alone.
    link.forgetRequests();

    for (const char* text : {"1.2.3", "x5", "mbl%"}) {
        doubleClick(*grid, at({4, 4}));
        type(wxString(text) + "\n");
        EXPECT_TRUE(grid->isEditing()) << text;
        EXPECT_TRUE(entry().isRefused()) << text;
        EXPECT_NE(entry().GetToolTipText(), "") << text;
        screenshot(*grid, "grid-refused-entry");
        press("Escape");
    }
    doubleClick(*grid, at({16, 1}));
    type("mbl\n");
    EXPECT_TRUE(entry().isRefused());
    type("1");
    // Typing on removes the mark at once; the text is judged again only when it is confirmed.
    EXPECT_FALSE(entry().isRefused());
    press("Escape");
    EXPECT_FALSE(grid->isEditing());
    EXPECT_FLOAT_EQ(value(4, 4), 60);
    EXPECT_TRUE(link.sawNothing());
}

TEST_F(Table3D, ABinIsTypedIntoItsHeader)
{
    doubleClick(*grid, at({16, 1}));
    EXPECT_EQ(entry().GetValue(), "750");
    // The hint names another table that uses the same axis and would change with it.
    EXPECT_THAT(grid->GetToolTipText().utf8_string(), HasSubstr("Ignition table 1"));
    type("800+\n");
    // The trailing plus does not add to the old bin of 750, which would give 1550.
    EXPECT_EQ(view.yBinValue(1), 800);
    EXPECT_EQ(grid->GetToolTipText(), "");
    EXPECT_TRUE(link.matches(g_memoryMap));
}

TEST_F(Table3D, TheCellMenuCopiesPastesAndLocks)
{
    grid->setLockCellsEnabled(true);
    drag(*grid, at({0, 0}), at({2, 1}));
    // The click lies outside the selection, yet the selected block of three by two cells is what
    // gets copied.
    pickFromContextMenu(*grid, at({9, 9}), "Copy cells");
    EXPECT_THAT(readPopup([&] {
                    rightClick(*grid, at({1, 1}));
                }),
                ElementsAre("Interpolate horizontally", "[Interpolate vertically]", "[Interpolate diagonally]",
                            "Equalize selection", "Copy cells", "Paste cells", "Lock cells", "Unlock cells"));

    click(*grid, at({10, 15}));
    press("Ctrl+V");
    // The cursor's cell takes the upper left corner of the block, which reaches two columns to the
    // right and one row down. The source's lower right cell {2, 0} therefore lands on {12, 14}.
    EXPECT_EQ(grid->selection(), (eCellRange{10, 14, 12, 15}));
    EXPECT_EQ(value(12, 14), value(2, 0));
    pickFromContextMenu(*grid, at({11, 15}), "Lock cells");
    EXPECT_TRUE(eCellLocks(view).isCellLocked({12, 14}));
    screenshot(*grid, "grid-locked-cells");
    EXPECT_TRUE(link.matches(g_memoryMap));
}

TEST_F(Table3D, ALockedCellDrawsItsValueAsHighAsAnOpenOne)
{
    grid->setLockCellsEnabled(true);
    // The same value in two neighbouring cells, of which only the second is locked, so that a
    // difference in height can come only from the lock.
    for (const int column : {4, 5})
        view.setCellValue(column, 8, 101.5F, true);
    eCellLocks(view).setSelectionLocked({5, 8, 5, 8}, true);
    grid->Refresh();
    settle();
    const wxImage picture = capture(*grid);
    // The rows of the cell, left of the lock's corner, in which the value leaves the fill.
    const auto textHeight = [&](eCell cell) {
        const wxRect box = toWx(grid->layout().cellRect(cell));
        const wxPoint corner = box.GetBottomLeft() + wxPoint(2, -2);
        const auto fill = std::array{picture.GetRed(corner.x, corner.y), picture.GetGreen(corner.x, corner.y),
                                     picture.GetBlue(corner.x, corner.y)};
        int top = box.GetBottom();
        int bottom = box.y;
        for (int y = box.y + 2; y < box.GetBottom() - 1; ++y) {
            // Stops short of the right edge to keep the lock's corner out of the measurement.
            for (int x = box.x + 2; x < box.GetRight() - scaled(12); ++x) {
                const int difference = std::abs(picture.GetRed(x, y) - fill[0]) +
                                       std::abs(picture.GetGreen(x, y) - fill[1]) +
                                       std::abs(picture.GetBlue(x, y) - fill[2]);
                // The sum over the three channels, of at most 765, has to exceed 150, which leaves
                // out faint edges of the text.
                if (difference > 150) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return bottom - top + 1;
    };
    screenshot(*grid, "grid-locked-wide-value");
    EXPECT_GE(textHeight({5, 8}), textHeight({4, 8}) - 1);
    EXPECT_GT(textHeight({4, 8}), 5);
}

TEST_F(Table3D, TheAxisMenuOpensTheWizardsAndTheUsageList)
{
    const auto setMaximum = [](double maximum) {
        // The handler runs after setMaximum has returned, so it holds its own copy of the maximum.
        return [maximum](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Engine RPM Bins Wizard");
            screenshot(dialog, "bins-wizard");
            ePropertyGrid& rows = dynamic_cast<ePropertyWindow&>(dialog).grid();
            rows.ChangePropertyValue(rows.GetPropertyByLabel("Engine RPM max value"), maximum);
            clickButton(dialog, "OK");
        };
    };
    user.willHandle(setMaximum(500));
    pickFromContextMenu(*grid, at({3, -1}), "Y Axis bins wizard...");
    EXPECT_THAT(user.takeMessages(), HasSubstr("No bins were generated"));
    EXPECT_TRUE(link.sawNothing());

    user.willHandle(setMaximum(10000));
    pickFromContextMenu(*grid, at({16, 3}), "Y Axis bins wizard...");
    // The maximum of 10000 over 20 rows makes 500 a row, so the fourth bin, index 3, is 2000.
    EXPECT_EQ(view.yBinValue(3), 2000);
    EXPECT_TRUE(link.matches(g_memoryMap));

    user.willHandle([](wxDialog& dialog) {
        screenshot(dialog, "axis-usage");
        EXPECT_TRUE(dynamic_cast<ePropertyWindow&>(dialog).grid().GetPropertyByLabel(
            "( X Axis ) Other tables which uses same Axis definition:"));
        clickButton(dialog, "OK");
    });
    pickFromContextMenu(*grid, at({3, -1}), "Axes usage info...");
}

TEST_F(Table3D, ResultsAndReadOnlyTablesAreNeverChanged)
{
    // Tries selecting, stepping, filling, typing, pasting and double-clicking a header; none of it
    // may open an entry, reach the link or call the host.
    const auto tryEverything = [&] {
        drag(*grid, at({1, 1}), at({5, 5}));
        for (const char* key : {"Ctrl+C", "=", "E", "Ctrl+H", "D", "K", "5", "Enter", "Ctrl+Up", "Ctrl+V"})
            press(key);
        doubleClick(*grid, at({3, -1}));
        EXPECT_FALSE(grid->isEditing());
        EXPECT_TRUE(link.sawNothing());
        EXPECT_TRUE(window.calls.empty());
    };
    grid->setReadOnly(true);
    tryEverything();
    // A read-only grid does not even take a selection, so the drag has left the cursor at its
    // start.
    EXPECT_EQ(grid->cursor(), eCell{});
    // Nor does a key that the grid passed on move the focus to a neighbour.
    auto* neighbour = new wxTextCtrl(&host(), wxID_ANY, "", wxPoint(600, 0));
    for (const char* key : {"Down", "Right", "Up", "Left"}) {
        focus(*grid);
        press(key);
        EXPECT_TRUE(grid->HasFocus()) << key;
    }
    neighbour->Destroy();

    grid->setReadOnly(false);
    // The grid can be written again, but its host now says that it shows results, which must block
    // the same actions.
    window.showsResults = true;
    tryEverything();
}

TEST_F(Table3D, UpAndDownStepTheValuesOfOneRow)
{
    showCurve();
    press("Right");
    const int raw = view.table->getRawCell(1);
    // With one row there is no row above or below to go to, so the vertical arrows step the value:
    // a coarse step up, then a fine one down.
    press("Shift+Up");
    press("Alt+Down");
    EXPECT_EQ(view.table->getRawCell(1), raw + view.table->stepCoarse - view.table->stepFine);
    screenshot(*grid, "grid-one-row");

    // The step leaves the other functions of the key to run, but not applying all proposed values.
    g_keyMap.setBinding("Autotune apply selection 100%", {WXK_UP});
    g_keyMap.setBinding("Autotune apply selection 50%", {WXK_UP});
    press("Up");
    EXPECT_EQ(view.table->getRawCell(1), raw + view.table->stepCoarse - view.table->stepFine + view.table->step);
    // Up is now bound to both functions as well as to its step, yet only the 50% one may run.
    EXPECT_THAT(window.calls, ElementsAre("50"));
    EXPECT_EQ(grid->cursor(), (eCell{1, 0}));
}

TEST_F(Table3D, AfterARightClickEnterEditsTheClickedHeaderOrCellAndTheSelectionStays)
{
    drag(*grid, at({2, 2}), at({4, 3}));
    const eCellRange selected = grid->selection();
    // Pairs of the clicked place and the cursor expected after it: a header leaves the cursor at
    // {4, 3}, a cell takes it along, and the selection stays in each case.
    const std::pair<eCell, eCell> cases[] = {{{7, -1}, {4, 3}}, {{16, 5}, {4, 3}}, {{9, 9}, {9, 9}}};
    for (const auto& [clicked, cursor] : cases) {
        SCOPED_TRACE(testing::Message() << clicked.column << ", " << clicked.row);
        readPopup([&] { rightClick(*grid, at(clicked)); });
        EXPECT_EQ(grid->cursor(), cursor);
        EXPECT_EQ(grid->selection(), selected);
        press("Return");
        ASSERT_TRUE(grid->isEditing());
        // The entry must open over the clicked place, which for a header is not where the cursor
        // is.
        EXPECT_TRUE(entry().GetRect().Contains(at(clicked)));
        press("Escape");
    }

    // The header is the target of the next key only.
    readPopup([&] { rightClick(*grid, at({7, -1})); });
    press("Right");
    press("Return");
    // Right has cancelled the header as the target and moved the cursor from {9, 9} to {10, 9},
    // where the entry now opens.
    EXPECT_TRUE(entry().GetRect().Contains(at({10, 9})));
}

TEST_F(Table3D, AFrozenCursorFollowsTheEngineButWaitsForAnEntry)
{
    logOperatingPoint(50, 1000);
    grid->setCursorFrozen(true);
    press("Right");
    // While frozen, the cursor sits on the engine's cell for 50 and 1000, and the arrow key cannot
    // move it away.
    EXPECT_EQ(grid->selection(), (eCellRange{3, 2, 3, 2}));

    type("9");
    logOperatingPoint(100, 2000);
    // The engine has moved on, but an entry is open. Following now would put the number into the
    // wrong cell, so the cursor has to wait until 99 is confirmed.
    grid->followEngine();
    type("9\n");
    EXPECT_EQ(value(3, 2), 99);
    grid->followEngine();
    EXPECT_EQ(grid->cursor(), (eCell{8, 6}));
}

TEST_F(Table3D, ARepaintThatComesTooSoonComesLate)
{
    {
        // The clock stands still within this block, so the second key falls in the same instant as
        // the first one's repaint and its own has to be put off. It arrives once real time runs
        // again.
        const eFakeClock frozenTime;
        grid->handleKey({'='});
        window.changes = 0;
        grid->handleKey({'='});
        EXPECT_EQ(window.changes, 0);
    }
    EXPECT_TRUE(waitUntil([&] { return window.changes == 1; }));
}

TEST_F(Table3D, PaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAll)
{
    for (int i = 0; i < 150; ++i)
        logOperatingPoint(90 + 50 * std::sin(static_cast<float>(i) / 20), 1000 + 30 * static_cast<float>(i));
    g_appConfig.setOption(eOption::MarkModifiedCells, 1);
    grid->setLockCellsEnabled(true);
    grid->setAutoModifyUp(true);
    eCellLocks(view).setSelectionLocked({12, 2, 14, 3}, true);
    drag(*grid, at({1, 2}), at({2, 3}));
    press("-");
    drag(*grid, at({3, 12}), at({5, 14}));
    press("Shift+=");
    runFor(std::chrono::milliseconds(60));

    const wxColour plain = fillOf({1, 0});
    // One number for each of the 16 * 20 cells. The same list serves twice: index 1 is marked, and
    // the view shifted by one makes index 0 the dimmed cell.
    std::vector<int> markers(320);
    markers[1] = 1;
    view.markedCells = markers;
    view.dimmedCells = std::span(markers).subspan(1);
    grid->Refresh();
    settle();
    EXPECT_NE(fillOf({1, 0}), plain);
    const wxImage patched = capture(*grid);
    screenshot(*grid, "grid");

    // Changing the size and going back forces a full paint at the original size, to be compared
    // with the earlier picture.
    show(grid, {1100, 760});
    screenshot(*grid, "grid-large");
    show(grid, {584, 461});
    const wxImage whole = capture(*grid);
    ASSERT_EQ(whole.GetSize(), patched.GetSize());
    // Three bytes for each of the 584 * 461 pixels, with no tolerance.
    EXPECT_EQ(std::memcmp(whole.GetData(), patched.GetData(), std::size_t{584} * 461 * 3), 0);

    g_appConfig.buildColourScheme(eColourScheme::EngineeringGreen);
    grid->Refresh();
    settle();
    EXPECT_EQ(fillOf({15, 0}), *wxBLACK);
    screenshot(*grid, "grid-green");
    // The colour scheme is global, so the tests that follow need the standard one back.
    g_appConfig.buildColourScheme(eColourScheme::Standard);
}

/// Counts the paints of a window.
struct ePaintCounter {
    // Binds this object's own address, which is why it cannot be copied and must end before the
    // window does.
    explicit ePaintCounter(wxWindow& window) : window(window)
    {
        window.Bind(wxEVT_PAINT, &ePaintCounter::OnPaint, this);
    }
    ~ePaintCounter() { window.Unbind(wxEVT_PAINT, &ePaintCounter::OnPaint, this); }
    ePaintCounter(const ePaintCounter&) = delete;
    ePaintCounter& operator=(const ePaintCounter&) = delete;

    void OnPaint(wxPaintEvent& event)
    {
        ++paints;
        // Passes the event on, so that the window still paints itself; without it the grid would
        // stay blank.
        event.Skip();
    }

    wxWindow& window;
    int paints = 0;
};

/// The largest difference of a colour channel. Smoothed edges drawn within a clip may round a little differently.
int largestDifference(const wxImage& one, const wxImage& other)
{
    const std::size_t size = static_cast<std::size_t>(one.GetWidth()) * one.GetHeight() * 3;
    int largest = 0;
    for (std::size_t i = 0; i < size; ++i)
        largest = std::max(largest, std::abs(one.GetData()[i] - other.GetData()[i]));
    return largest;
}

TEST_F(Table3D, ALiveTickRepaintsWhatChangedAndNothingElse)
{
    // Compares what the live ticks have left with a full repaint. That repaint is counted too, so
    // later checks must take the counter afresh.
    const auto repaintedWhole = [&] {
        const wxImage patched = capture(*grid);
        grid->Refresh();
        settle();
        const wxImage whole = capture(*grid);
        EXPECT_EQ(patched.GetSize(), whole.GetSize());
        return patched.GetSize() == whole.GetSize() && largestDifference(patched, whole) <= 10;
    };
    logOperatingPoint(50, 1000);
    grid->Refresh();
    settle();
    const ePaintCounter counter(*grid);
    grid->refreshLive();
    settle();
    // Nothing has changed since the full paint, so the tick must not paint at all.
    EXPECT_EQ(counter.paints, 0);

    // The marker and the trail move.
    logOperatingPoint(55, 1100);
    grid->refreshLive();
    settle();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_TRUE(repaintedWhole());

    // A cell whose look changes, away from the marker.
    eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    table.setCell(0, 0, table.getRawCell(0, 0) + 20);
    const int before = counter.paints;
    grid->refreshLive();
    settle();
    EXPECT_EQ(counter.paints, before + 1);
    EXPECT_TRUE(repaintedWhole());
}

// The grid keeps its picture on the screen's side and sends only what changed: what many ticks leave must be what a
// grid painted afresh shows, cells that changed meanwhile included.
TEST_F(Table3D, ManyLiveTicksLeaveThePictureOfAFreshPaint)
{
    const auto freshPicture = [&] {
        show(grid, {700, 500});
        show(grid, {584, 461});
        return capture(*grid);
    };
    eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    logOperatingPoint(50, 1000);
    grid->Refresh();
    settle();
    for (int i = 0; i < 60; ++i) {
        logOperatingPoint(90 + 60 * std::sin(static_cast<float>(i) / 6),
                          2000 + 2000 * std::cos(static_cast<float>(i) / 9));
        // True for i = 5, 17, 29, 41 and 53, which raises the cells {1, 15}, {4, 13}, {7, 11},
        // {10, 9} and {13, 7} while the marker moves on.
        if (i % 12 == 5)
            table.setCell(i / 4, 15 - i / 6, table.getRawCell(i / 4, 15 - i / 6) + 30);
        grid->refreshLive();
        settle();
    }
    const wxImage ticked = capture(*grid);
    screenshot(*grid, "grid-trail");
    const wxImage fresh = freshPicture();
    ASSERT_EQ(ticked.GetSize(), fresh.GetSize());
    EXPECT_LE(largestDifference(ticked, fresh), 10);

    // A whole repaint, as when another window has covered the grid.
    table.setCell(3, 3, table.getRawCell(3, 3) + 30);
    logOperatingPoint(70, 3000);
    grid->Refresh();
    settle();
    const wxImage repainted = capture(*grid);
    // After a whole repaint no edge was drawn within a clip, so no rounding is allowed for here.
    EXPECT_EQ(largestDifference(repainted, freshPicture()), 0);
}

TEST_F(Table3D, ACurveShowsWhatItsHoverAndDragsLeaveAsAFreshPaintWould)
{
    showCurve();
    grid->Hide();
    auto& curve = show(new eGraph2D(&host(), *grid), {480, 300});
    // It must go before the grid that it shows.
    const std::unique_ptr<wxWindow, void (*)(wxWindow*)> ending(&curve, [](wxWindow* window) { window->Destroy(); });
    const auto pointAt = [&](int column) {
        const ePoint point = curve.layout()->points[static_cast<std::size_t>(column)];
        return wxPoint(point.x, point.y);
    };
    const auto freshPicture = [&] {
        show(&curve, {400, 250});
        show(&curve, {480, 300});
        return capture(curve);
    };
    ASSERT_TRUE(curve.layout());
    moveMouse(curve, pointAt(2));
    settle();
    ASSERT_TRUE(curve.hover());
    drag(curve, pointAt(3), pointAt(3) + wxPoint(0, -40));
    // Leaves the mouse over another point, so that its hover mark is in the picture and must
    // survive the full repaint.
    moveMouse(curve, pointAt(5));
    settle();
    const wxImage dragged = capture(curve);
    screenshot(curve, "curve-dragged");
    ASSERT_TRUE(curve.hover());
    const wxImage fresh = freshPicture();
    ASSERT_EQ(dragged.GetSize(), fresh.GetSize());
    EXPECT_EQ(largestDifference(dragged, fresh), 0);
}

TEST_F(Table3D, ASmallGridWithoutBinsScrollsToTheCursor)
{
    // The axis has neither a known name nor values, so the grid must do without bins. The size
    // below is too small for the table and makes it scroll.
    view.setTable(*view.table, "missing", {});
    show(grid, {260, 180});
    press("Right");
    const wxRect cell = toWx(grid->layout().cellRect({1, 0}));
    EXPECT_TRUE(wxRect(grid->GetClientSize()).Contains(cell));
    doubleClick(*grid, at({3, 2}));
    // The entry must lie over the cell as scrolled, not where the cell would be without scrolling.
    EXPECT_TRUE(entry().GetRect().Contains(at({3, 2})));
    screenshot(*grid, "grid-scrolled");
}

// The parameter says whether the load lies on the vertical axis, which transposes the table.
class GridOnEcu : public eAppFixture, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(LoadOnY, GridOnEcu, testing::Bool());

TEST_P(GridOnEcu, ARandomSessionKeepsTheEcuInStepAndCanBeUndone)
{
    g_appConfig.loadOnYAxis = GetParam();
    startConnected();
    const eImageCopy start = g_memoryMap.copyImages();
    openFromTree("Fueling|VE table 1");
    eTable3D& grid = window<eTable3D>();
    const eTable3DCfg& view = grid.getCfg();
    ASSERT_EQ(view.transposed, GetParam());

    // The seeds are fixed, so a failing session can be repeated. The generator's raw numbers are
    // the same on every platform, which the standard distributions do not promise.
    std::mt19937 random(GetParam() ? 7 : 11);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    const auto anyCell = [&] { return centreOf(grid, {below(view.columnCount()), below(view.rowCount())}); };
    const char* keys[] = {"=",      "Shift+-", "E",      "Ctrl+H",  "Ctrl+L",
                          "Ctrl+D", "Ctrl+C",  "Ctrl+V", "Ctrl+Up", "Ctrl+Left"};
    const char* suffixes[] = {"\n", "+\n", "%\n"};
    for (int round = 0; round < 12; ++round) {
        grid.setAutoModifyUp(round % 4 == 0);
        drag(grid, anyCell(), anyCell());
        for (int i = 0; i < 4; ++i)
            press(keys[below(std::size(keys))]);
        // The sum is formed before it is appended, so the typed number runs from 10 to 149.
        type(wxString() << 10 + below(140) << suffixes[below(std::size(suffixes))]);
        if (round % 3 == 0) {
            // Rounds 0 and 6 edit a row's bin, rounds 3 and 9 a column's. The index stays below
            // 16, which fits both axes in either orientation.
            doubleClick(grid, centreOf(grid, round % 2 ? eCell{below(16), -1} : eCell{view.columnCount(), below(16)}));
            type(wxString() << below(3000) << "\n");
        }
        // Checked after each round, so a failure names the round in which the ECU first differs.
        ASSERT_TRUE(ecuHoldsProject()) << round;
    }

    // More than two steps a round on average; otherwise the undo below would have little to take
    // back.
    EXPECT_GT(g_memoryMap.undoList.count(), 24);
    while (g_memoryMap.undoList.canUndo())
        g_memoryMap.undoList.undo();
    // Undoing every step must restore the tables bit by bit, bins included, and the ECU has to
    // have followed each of them.
    EXPECT_TRUE(g_memoryMap.tablesImage == start.tables);
    EXPECT_TRUE(ecuHoldsProject());
}

} // namespace
