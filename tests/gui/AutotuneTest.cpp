// Label: autotune
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Tables/Autotune.h"
#include "Application/Tables/AutotunePass.h"
#include "Application/Tables/CellLocks.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "UI/Tables/ChildTable3DAutoTune.h"
#include "UI/Tables/Table3D.h"
#include "support/SampleFrames.h"
#include "support/TestModel.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Controls.h"
#include "support/gui/Input.h"
#include "support/gui/ProgressWindows.h"
#include "support/gui/Screen.h"
#include "support/gui/Waiting.h"
#include "support/gui/WindowManager.h"

#include <wx/dir.h>
#include <wx/progdlg.h>

#include <gtk/gtk.h>

#include <atomic>
#include <cmath>
#include <iostream>
#include <thread>

namespace {

/// A stretch of the drive: the pedal moves evenly from one place to another.
struct ePedalMove {
    float from;
    float to;
    float seconds;
};

/// Slow sweeps through the range, with stabs, lifts, a release and spells of idle between them.
constexpr auto kPedalSweep = std::to_array<ePedalMove>({
    {0, 0, 20},
    {0, 25, 60},
    {25, 70, 40},
    {70, 100, 0.2F},
    {100, 100, 2},
    {100, 20, 0.2F},
    {20, 20, 3},
    {20, 0, 50},
    {0, 0, 20},
    {0, 40, 0.2F},
    {40, 40, 4},
    {40, 100, 30},
    {100, 0, 0.2F},
    {0, 0, 20},
});
// Frames simulated between two looks of the windows. Loops over a span of time divide by it, so a
// change alters how often the windows look and, but for rounding, not how long the drive lasts.
constexpr int kFramesPerLook = 3;

/// Holds every autotune pass before it reads a frame, until released.
class eHeldPasses {
public:
    // The hook captures this and spins on the thread that runs the pass, so the test thread must
    // stay free to call release(); the tests below do that from a callback of the event loop.
    eHeldPasses()
    {
        eAutotunePass::setStartHook([this] {
            m_isHeld = true;
            while (!m_isReleased)
                std::this_thread::yield();
        });
    }
    // Releasing comes first so that a pass still spinning can leave the hook. Then the hook is
    // cleared, since it holds a pointer to this object and a later pass would call into a
    // destroyed one.
    ~eHeldPasses()
    {
        release();
        eAutotunePass::setStartHook({});
    }
    eHeldPasses(const eHeldPasses&) = delete;
    eHeldPasses& operator=(const eHeldPasses&) = delete;

    void release() { m_isReleased = true; }
    // Turns true when a pass reaches the hook and stays true after release(), so it tells that a
    // pass has begun, not that one is waiting now.
    bool isHeld() const { return m_isHeld; }

private:
    std::atomic<bool> m_isHeld = false;
    std::atomic<bool> m_isReleased = false;
};

/// Once the window manager has framed it.
bool hasTitleBar(wxTopLevelWindow& window)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
    if (!gdkWindow)
        return false;
    GdkRectangle frame{};
    gdk_window_get_frame_extents(gdkWindow, &frame);
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gdkWindow, &x, &y);
    // The origin is the top of the content, and the frame extents include the decoration. With the
    // frame at y 100 and the content at y 128 there is a title bar; with both at 100 there is
    // none.
    return y > frame.y;
}

/// The simulated engine breathes as the default VE table says; the tune is 15 % below that.
class Autotune : public eAppFixture {
protected:
    void SetUp() override
    {
        g_autotune = {};
        startConnected();
        // The truth has to be read before the cells are lowered; the simulated engine goes on
        // breathing by it while the project holds the lower table.
        truth = rawCells(veTable());
        eModelEdit edit(g_memoryMap, "Test");
        // Cells are raw integers in row order, index = x + y * width. The division comes last and
        // cuts off the fraction: 90 becomes 7650 / 100 = 76.
        for (int index = 0; index < std::ssize(truth); ++index)
            veTable().setCell(index % veTable().width, index / veTable().width, truth[index] * 85 / 100);
        edit.commit();
        // Frames run before the ECU has the lowered table would be measured with the old one.
        ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    }

    static eMemoryMapTblEntry& veTable() { return *g_memoryMap.findTable(tables::veTable); }

    void holdEngineAt(int x, int y)
    {
        // The values of the axis bins themselves put the engine on one cell, not between several,
        // so that what is measured there belongs to cell (x, y).
        ecu()->hold(channels::MAP, g_memoryMap.findTable(tables::mapBins)->getCellDisplayValue(x, 0, false));
        ecu()->hold(channels::RPM, g_memoryMap.findTable(tables::rpmBins)->getCellDisplayValue(y, 0, false));
        ecu()->hold(channels::TPS, 30);
        ecu()->hold(channels::CLT, 90);
    }

    /// Drives the sweep with a warm engine, the windows looking at every few frames; `afterLook` runs after each look.
    void driveSweep(const std::function<void()>& afterLook = {})
    {
        ecu()->hold(channels::CLT, 90);
        for (const ePedalMove& move : kPedalSweep) {
            // A 0.2 s move may come out below one look, and zero looks would skip it and leave the
            // pedal where it was.
            const int looks = std::max(1, static_cast<int>(move.seconds * eLogFrame::kPerSecond / kFramesPerLook));
            for (int look = 1; look <= looks; ++look) {
                // Counting from 1 lets the last look land on move.to exactly, where the next move
                // takes over. Halfway through {0, 25, 60} the pedal is at 12.5.
                ecu()->driver.pedal = std::lerp(move.from, move.to, static_cast<float>(look) / looks);
                runFrames(kFramesPerLook);
                if (afterLook)
                    afterLook();
            }
        }
    }

    /// Each cell's distance from the truth, as a share of it.
    std::vector<double> errors(const std::vector<int>& cells) const
    {
        std::vector<double> result;
        // Signed, so a cell of 85 with a truth of 100 gives -0.15, and a cell that is too high
        // gives a positive share. The truth must hold no zero, as it is the divisor.
        for (std::size_t index = 0; index < cells.size(); ++index)
            result.push_back(static_cast<double>(cells[index] - truth[index]) / truth[index]);
        return result;
    }

    /// For the record: how many of these cells lie within 3 %, and the worst of them.
    static void report(const char* what, const std::vector<double>& errors, const std::vector<bool>& counted)
    {
        int within = 0;
        int count = 0;
        double worst = 0;
        for (std::size_t index = 0; index < errors.size(); ++index) {
            if (!counted[index])
                continue;
            ++count;
            within += std::abs(errors[index]) <= 0.03 ? 1 : 0;
            worst = std::abs(errors[index]) > std::abs(worst) ? errors[index] : worst;
        }
        std::cout << what << ": " << within << " of " << count << " within 3 %, worst " << 100 * worst << " %\n";
    }

    /// Pedal steps around idle and just off it, long enough for the session to correct what it reads there.
    void driveIdleSteps()
    {
        // Twelve seconds of frames go to a pedal place, so the five take a minute.
        for (const float pedal : {0.0F, 8.0F, 14.0F, 20.0F, 0.0F}) {
            ecu()->driver.pedal = pedal;
            for (int look = 0; look < 12 * eLogFrame::kPerSecond / kFramesPerLook; ++look) {
                runFrames(kFramesPerLook);
                // The session edits the table while the drive goes on. Waiting here keeps the
                // following frames from being measured with a table that the ECU has not received
                // in full. A failure leaves this helper but not the test that called it.
                ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
            }
        }
    }

    /// Dwells on a few cells of the diagonal.
    void recordDwells()
    {
        for (int step = 4; step < 8; ++step) {
            holdEngineAt(step, step);
            runFrames(150);
        }
    }

    /// Runs autotune from the menu with the settings as they are.
    void chooseAutotune()
    {
        // The answer is lined up before the command, because the dialog has to be answered while
        // choose() is still running.
        user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
        choose(eCommandId::Autotune);
    }

    static bool showsResults()
    {
        return std::ranges::any_of(wxTopLevelWindows,
                                   [](wxWindow* window) { return !findAll<eChildTable3DAutoTune>(*window).empty(); });
    }

    std::vector<int> truth;
};

TEST_F(Autotune, OneRunOverASweepBringsEveryChangedCellWithin3PercentAndARunAgainSelectsNothing)
{
    driveSweep();
    const std::vector<int> before = rawCells(veTable());
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    choose(eCommandId::Autotune);
    auto& results = window<eChildTable3DAutoTune>();
    results.grid().setSelection(results.view().allCells());
    focus(results.grid());
    // Writes the proposals for the selected cells into the VE table. With the whole grid selected,
    // the check below that cells without a result kept their value has something to catch.
    press("S");
    runFrames(1);
    screenshot(frame(), "autotune-sweep-results");

    const std::vector<int> after = rawCells(veTable());
    const std::vector<double> error = errors(after);
    std::vector<bool> changed;
    for (std::size_t index = 0; index < after.size(); ++index) {
        changed.push_back(after[index] != before[index]);
        if (changed.back()) {
            EXPECT_LE(std::abs(error[index]), 0.03) << index;
        }
    }
    EXPECT_GT(std::ranges::count(changed, true), 0);
    report("offline, changed cells", error, changed);

    // Unreached cells are left alone, and their counts say that no sample reached them.
    const int width = veTable().width;
    for (std::size_t index = 0; index < after.size(); ++index) {
        const eAutotuneCell cell = g_autotune.cell(static_cast<int>(index) % width, static_cast<int>(index) / width);
        if (!cell.hasResult) {
            EXPECT_EQ(after[index], before[index]) << index;
        }
    }

    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    // This run works on the same recording, now with the corrected table. With nothing left to
    // correct, the selection shrinks to the cursor cell in place of the whole grid chosen above.
    clickTool(results, "Refresh autotune");
    runFrames(1);
    EXPECT_EQ(results.grid().selection(), eCellRange::of(results.grid().cursor()));
}

TEST_F(Autotune, ARealTimeSessionOverASweepMakesNoCellWorseAndIsOneUndoStep)
{
    auto& table = openFromTree<eChildTable3D>("Fueling|VE table 1");
    ecu()->hold(channels::CLT, 90);
    runFrames(50);
    const std::vector<int> before = rawCells(veTable());
    focus(table.grid());
    press("K");
    ASSERT_TRUE(table.isRealTimeAutotuneOn());
    // The wait after a look lets the session's writes reach the ECU before more frames are
    // measured. The assertion sits in a lambda and returns from that alone, so a failure is
    // recorded but the drive goes on.
    driveSweep([&] { ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); })); });
    ASSERT_TRUE(table.isRealTimeAutotuneOn());
    press("K");
    screenshot(frame(), "autotune-real-time-sweep");

    const std::vector<int> after = rawCells(veTable());
    // Both lists are signed but compared by size, so a cell may cross from low to high as long as
    // it ends no further away. For a truth of 80 the rounding allowance below is 1 / 80, or 1.25
    // %.
    const std::vector<double> was = errors(before);
    const std::vector<double> is = errors(after);
    // Read after the second K: the locks outlast the session that set them.
    const eCellLocks locks(table.view());
    const int width = veTable().width;
    std::vector<bool> changed;
    std::vector<bool> locked;
    for (std::size_t index = 0; index < after.size(); ++index) {
        const auto x = static_cast<int>(index) % width;
        const auto y = static_cast<int>(index) / width;
        // Locks are asked for by shown cell, and toTable() is used here from table to shown, the
        // reverse of its use elsewhere. This needs a mapping that is its own inverse.
        const eCell shown = table.view().toTable(x, y);
        changed.push_back(after[index] != before[index]);
        locked.push_back(locks.isCellLocked(shown));
        // One unit of the table's resolution either way is rounding.
        EXPECT_LE(std::abs(is[index]), std::abs(was[index]) + 1.0 / truth[index]) << index;
        if (locked.back()) {
            EXPECT_LE(std::abs(is[index]), 0.03) << index << ": " << is[index];
        }
        // Within 5 % is the mark; the idle cells of an overshooting session came near it, so this keeps a margin.
        if (changed.back()) {
            EXPECT_LE(std::abs(is[index]), 0.035) << index << ": " << is[index];
        }
    }
    EXPECT_GT(std::ranges::count(changed, true), 0);
    report("real time, changed cells", is, changed);
    report("real time, locked cells", is, locked);

    // The list's position lies just after the latest step done, so the entry before it is that
    // step. Finding the session there, and the whole table restored by one undo, shows that its
    // writes make a single step.
    const wxString session = g_memoryMap.undoList.name(g_memoryMap.undoList.position() - 1);
    EXPECT_EQ(session, "Real time autotune VE table 1");
    choose(eCommandId::Undo);
    EXPECT_EQ(rawCells(veTable()), before);
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    choose(eCommandId::Redo);
    EXPECT_EQ(rawCells(veTable()), after);
}

TEST_F(Autotune, ARecordedSweepCorrectsItsCellsInOneUndoStep)
{
    for (int step = 4; step < 8; ++step) {
        holdEngineAt(step, step);
        runFrames(150);
    }
    const std::vector<int> before = rawCells(veTable());
    user.willHandle([](wxDialog& dialog) {
        screenshot(dialog, "autotune-settings");
        clickButton(dialog, "OK");
    });
    choose(eCommandId::Autotune);
    auto& results = window<eChildTable3DAutoTune>();
    results.grid().setSelection(results.view().allCells());
    focus(results.grid());
    press("S");
    results.grid().setSelection({4, 4, 5, 5});
    runFrames(1);
    screenshot(frame(), "autotune-results");

    for (const eAutotuneView& kind : kAutotuneViews) {
        clickTool(results, kind.label);
        EXPECT_EQ(results.title(), kind.title);
        // A view names a member of the cell through a pointer, and a divisor that scales it for
        // display. The cast to float before dividing keeps a fraction that integers would lose, as
        // 7 / 2 gives 3.5 and not 3.
        EXPECT_FLOAT_EQ(results.view().cellValue(5, 5),
                        static_cast<float>(g_autotune.cell(5, 5).*kind.value) / kind.divisor);
    }
    auto& table = openFromTree<eChildTable3D>("Fueling|VE table 1");
    results.activate();
    EXPECT_TRUE(waitUntil([&] { return table.grid().selection() == eCellRange{4, 4, 5, 5}; }));

    const std::vector<int> after = rawCells(veTable());
    EXPECT_NE(after, before);
    for (int index = 0; index < std::ssize(after); ++index) {
        if (g_autotune.cell(index % veTable().width, index / veTable().width).hasResult)
            EXPECT_NEAR(after[index], truth[index], 0.03 * truth[index]) << index;
        else
            EXPECT_EQ(after[index], before[index]) << index;
    }
    EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    choose(eCommandId::Undo);
    EXPECT_EQ(rawCells(veTable()), before);
}

TEST_F(Autotune, AHeldPointConvergesAndLocksAndAPulledCableEndsTheMode)
{
    auto& table = openFromTree<eChildTable3D>("Fueling|VE table 1");
    holdEngineAt(6, 6);
    runFrames(50);
    focus(table.grid());
    press("K");
    const eCellLocks locks(table.view());
    // At most 600 frames, left as soon as the cell locks. The locks object made beforehand sees
    // locks that come later, so it need not be rebuilt.
    for (int look = 0; look < 300 && !locks.isCellLocked({6, 6}); ++look) {
        runFrames(2);
        ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    }
    ASSERT_TRUE(locks.isCellLocked({6, 6}));
    const std::vector<int> settled = rawCells(veTable());
    const int index = 6 + 6 * veTable().width;
    EXPECT_NEAR(settled[index], truth[index], 0.02 * truth[index]);
    // A locked cell must hold still although the engine keeps running on it and the session is
    // still on.
    runFrames(20);
    EXPECT_EQ(rawCells(veTable()), settled);
    screenshot(frame(), "autotune-real-time");

    ecu().unplug();
    ASSERT_TRUE(waitUntil([&] { return user.hasMessages(); }));
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("For real time auto tune functionality connect"));
    EXPECT_FALSE(table.isRealTimeAutotuneOn());
}

TEST_F(Autotune, TheVeTableShowsTheSelectionOfTheResultsWhileTheyAreActiveAndThenHasItsOwnAgain)
{
    auto& table = openFromTree<eChildTable3D>("Fueling|VE table 1");
    focus(table.grid());
    table.grid().moveCursor({3, 3});
    recordDwells();
    chooseAutotune();
    auto& results = window<eChildTable3DAutoTune>();
    focus(results.grid());
    press("Ctrl+A");
    press("S");
    EXPECT_TRUE(waitUntil([&] { return table.grid().selection() == table.view().allCells(); }));
    screenshot(frame(), "autotune-mirrored-selection");

    const std::vector<int> applied = rawCells(veTable());
    // The caption, as a user would bring the table to the front, from under the results.
    results.Move(results.GetPosition() + wxPoint(0, table.GetSize().y / 2));
    settle();
    click(table, wxPoint(40, 12));
    ASSERT_TRUE(waitUntil([&] { return table.isActive(); }));
    EXPECT_EQ(table.grid().selection(), eCellRange::of({3, 3}));
    screenshot(frame(), "autotune-own-selection-again");
    // Raises the selected cell. If the borrowed selection were still in force, the whole table
    // would go up, so a change of one cell proves which selection the key acted on.
    press("=");
    const std::vector<int> raised = rawCells(veTable());
    const auto [x, y] = table.view().toTable(3, 3);
    for (int index = 0; index < std::ssize(raised); ++index) {
        if (index == x + y * veTable().width)
            EXPECT_GT(raised[index], applied[index]);
        else
            EXPECT_EQ(raised[index], applied[index]) << index;
    }
}

TEST_F(Autotune, AChangeOfTheTableThatARealTimeSessionDidNotMakeEndsItBeforeItWritesAgain)
{
    auto& table = openFromTree<eChildTable3D>("Fueling|VE table 1");
    ecu()->hold(channels::CLT, 90);
    runFrames(50);
    struct eWay {
        const char* what;
        std::function<void()> change;
        /// What the change took away comes back.
        std::function<void()> changeBack;
    };
    const std::vector<eWay> ways = {
        {"an undo", [] { press("Ctrl+Z"); }, [] { press("Ctrl+Y"); }},
        {"a typed edit", [] { type("50\n"); }, [] { press("Ctrl+Z"); }},
    };
    for (const auto& [what, change, changeBack] : ways) {
        focus(table.grid());
        press("K");
        ASSERT_TRUE(table.isRealTimeAutotuneOn()) << what;
        const std::vector<int> before = rawCells(veTable());
        driveIdleSteps();
        ASSERT_TRUE(table.isRealTimeAutotuneOn()) << what;
        const std::vector<int> tuned = rawCells(veTable());
        ASSERT_NE(tuned, before) << what;

        change();
        const std::vector<int> changed = rawCells(veTable());
        ASSERT_NE(changed, tuned) << what;
        ASSERT_TRUE(waitUntil([&] { return user.hasMessages(); })) << what;
        EXPECT_THAT(user.takeMessages(), testing::HasSubstr(getText(eText::RealTimeAutotuneTableChanged).utf8_string()))
            << what;
        EXPECT_FALSE(table.isRealTimeAutotuneOn()) << what;
        // Nothing of the session is written from what it read before.
        driveIdleSteps();
        EXPECT_EQ(rawCells(veTable()), changed) << what;
        changeBack();
        EXPECT_EQ(rawCells(veTable()), tuned) << what;
        // The last step left is the session itself. Undoing it gives the next way the same table
        // to start from.
        press("Ctrl+Z");
        EXPECT_EQ(rawCells(veTable()), before) << what;
    }
}

TEST_F(Autotune, CellsThatAHuntingIdleBlendsAlikeAreNeitherProposedNorLocked)
{
    // The engine idles hunting between these four cells, which are tuned unevenly: the readings tell how rich the
    // blend of them runs, but not which of them is off.
    eModelEdit edit(g_memoryMap, "Uneven idle");
    // Cells whose x + y is even, (1, 1) and (2, 2), go to 80 % of the truth and the other two to
    // 92 %, so a truth of 100 gives 80 beside 92. The remaining cells keep the 85 % of SetUp().
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 2; ++x)
            veTable().setCell(x, y, truth[x + y * veTable().width] * ((x + y) % 2 == 0 ? 80 : 92) / 100);
    }
    edit.commit();
    ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    const auto expectWithin3Percent = [&](const std::vector<int>& before, const std::vector<bool>& locked,
                                          const char* what) {
        const std::vector<int> after = rawCells(veTable());
        const std::vector<double> error = errors(after);
        // A cell counts if it was changed or is locked. The offline call passes a list of false,
        // as no session has run by then, and so judges changed cells alone.
        for (std::size_t index = 0; index < after.size(); ++index) {
            if (after[index] != before[index] || locked[index]) {
                EXPECT_LE(std::abs(error[index]), 0.03) << what << " " << index << ": " << error[index];
            }
        }
    };
    ecu()->hold(channels::CLT, 90);
    ecu()->driver.pedal = 0;
    const auto idle = [&] {
        for (int look = 0; look < 60 * eLogFrame::kPerSecond / kFramesPerLook; ++look) {
            runFrames(kFramesPerLook);
            ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
        }
    };

    idle();
    const std::vector<int> uneven = rawCells(veTable());
    chooseAutotune();
    auto& results = window<eChildTable3DAutoTune>();
    focus(results.grid());
    press("Ctrl+A");
    press("S");
    expectWithin3Percent(uneven, std::vector<bool>(uneven.size()), "offline");

    const std::vector<int> offline = rawCells(veTable());
    auto& table = openFromTree<eChildTable3D>("Fueling|VE table 1");
    focus(table.grid());
    press("K");
    idle();
    ASSERT_TRUE(table.isRealTimeAutotuneOn());
    press("K");
    const eCellLocks locks(table.view());
    std::vector<bool> locked;
    for (std::size_t index = 0; index < offline.size(); ++index) {
        const auto x = static_cast<int>(index) % veTable().width;
        const auto y = static_cast<int>(index) / veTable().width;
        locked.push_back(locks.isCellLocked(table.view().toTable(x, y)));
    }
    expectWithin3Percent(offline, locked, "real time");
}

/// The value cells that show a number, and what the line below the table says.
std::pair<int, wxString> shownResults(eChildTable3DAutoTune& window)
{
    eTable3DCfg& view = window.view();
    const std::vector<eCellLook> looks = cellLooks(view, eTableEditor(view), {});
    // The looks may include cells at negative rows or past the last value column, and the filter
    // keeps their numbers out of the count.
    const auto numbers = std::ranges::count_if(looks, [&](const eCellLook& look) {
        const bool isValue = look.cell.column < view.columnCount() && look.cell.row >= 0;
        return isValue && look.number.has_value();
    });
    wxString summary;
    // The labels are joined without a break, so comparing this with the expected summary also
    // fails if another text appears in the window.
    for (const wxStaticText* text : findAll<wxStaticText>(window))
        summary += text->GetLabel();
    return {static_cast<int>(numbers), summary};
}

TEST_F(Autotune, AWindowWithoutAResultShowsNoNumberThereAndSaysWhatToDoAndIsNotRestoredEmpty)
{
    // Until a run proposes otherwise the proposal is the table as it is, not a surface of zeros.
    const auto proposesTheTable = [this](eChildTable3DAutoTune& window) {
        const eTable3DCfg& view = window.view();
        for (int row = 0; row < view.rowCount(); ++row) {
            for (int column = 0; column < view.columnCount(); ++column) {
                const auto [x, y] = view.toTable(column, row);
                // toTable() turns the shown cell into the table position. A difference of a tenth
                // passes as rounding, one of 0.2 does not.
                if (std::abs(view.cellValue(column, row) - veTable().getCellDisplayValue(x, y, false)) > 0.11F)
                    return false;
            }
        }
        return true;
    };
    auto& results = openFromTree<eChildTable3DAutoTune>("Log|Autotune");
    screenshot(results, "autotune-before-a-run");
    // A default eAutotune stands for no run at all, so its summary is the text a window without
    // results has to show.
    EXPECT_EQ(shownResults(results), std::pair(0, autotuneSummary(eAutotune{})));
    EXPECT_TRUE(proposesTheTable(results));

    recordDwells();
    chooseAutotune();
    const auto [numbers, summary] = shownResults(results);
    int withResult = 0;
    for (int y = 0; y < veTable().height; ++y)
        for (int x = 0; x < veTable().width; ++x)
            withResult += g_autotune.cell(x, y).hasResult ? 1 : 0;
    // Keeps the next comparison from passing as 0 equal to 0.
    EXPECT_GT(withResult, 0);
    EXPECT_EQ(numbers, withResult);
    EXPECT_THAT(summary.utf8_string(), testing::HasSubstr("frames used"));

    // The results went with the program, and the stored desktop does not bring back a window without them.
    restart();
    EXPECT_FALSE(showsResults());
    auto& reopened = openFromTree<eChildTable3DAutoTune>("Log|Autotune");
    EXPECT_EQ(shownResults(reopened), std::pair(0, autotuneSummary(eAutotune{})));
    EXPECT_TRUE(proposesTheTable(reopened));
}

TEST_F(Autotune, CancellingThePassByButtonEscapeOrCloseBoxChangesNoFrameAndShowsNoResults)
{
    const eWindowManager manager;
    recordDwells();
    const std::vector<eLogFrame> recorded = framesOf(g_frameStore);
    for (const auto& [what, cancel] : waysToCancelProgress()) {
        eHeldPasses held;
        bool hasCancelled = false;
        // The callback is set up before chooseAutotune(), which does not return while the pass is
        // held. It returns false to be called again and true when it is done.
        pollFromEventLoop([&, cancel = cancel] {
            wxGenericProgressDialog* progress = held.isHeld() ? shownProgress() : nullptr;
            if (!progress || !hasTitleBar(*progress))
                return false;
            // The callback runs again after cancelling, until the window has taken it, so the flag
            // keeps it from cancelling twice.
            if (!hasCancelled) {
                screenshot(*progress, "autotune-progress");
                cancel(*progress);
                hasCancelled = true;
            }
            // A way that could not be taken would hold the pass for ever.
            if (testing::Test::HasFatalFailure()) {
                held.release();
                return true;
            }
            // The pass goes on until the progress window has taken the user's word.
            if (!progress->WasCancelled())
                return false;
            held.release();
            return true;
        });
        chooseAutotune();
        EXPECT_TRUE(hasCancelled) << what;
        EXPECT_FALSE(showsResults()) << what;
        EXPECT_FALSE(g_autotune.cell(5, 5).hasResult) << what;
        EXPECT_EQ(g_autotune.verdicts(), eVerdictCounts{}) << what;
        EXPECT_TRUE(framesOf(g_frameStore) == recorded) << what;
    }
}

TEST_F(Autotune, ACablePulledDuringThePassChangesNoResultAndTheAutosaveHoldsTheVerdicts)
{
    g_appConfig.setOption(eOption::AutosaveLog, 1);
    recordDwells();
    eFrameStore straightLog;
    // The same frames are run through a separate eAutotune without a break, which gives the cells,
    // verdicts and judged frames that the interrupted run must match.
    straightLog.append(g_frameStore);
    eAutotune straight;
    ASSERT_TRUE(straight.run(g_memoryMap, straightLog, g_logMap));
    const std::vector<eLogFrame> judged = framesOf(straightLog);
    // The run writes its verdicts into the frames it reads. This shows that the copy was judged
    // and that the recording was not touched by it.
    ASSERT_FALSE(judged == framesOf(g_frameStore));

    eHeldPasses held;
    bool hasUnplugged = false;
    // In order: wait for the pass to be held, pull the cable once, wait until the link reports
    // itself gone, then let the pass go on. The disconnection thus falls wholly within the pass.
    pollFromEventLoop([&] {
        if (!held.isHeld())
            return false;
        if (!hasUnplugged) {
            ecu().unplug();
            hasUnplugged = true;
        }
        if (g_communication.isConnected())
            return false;
        // The recording has ended; its autosave waits for the verdicts.
        EXPECT_FALSE(g_logRecorder.isSaving());
        held.release();
        return true;
    });
    chooseAutotune();
    ASSERT_TRUE(hasUnplugged);
    EXPECT_TRUE(showsResults());
    for (int index = 0; index < veTable().width * veTable().height; ++index) {
        const int x = index % veTable().width;
        const int y = index / veTable().width;
        EXPECT_EQ(g_autotune.cell(x, y), straight.cell(x, y)) << x << ", " << y;
    }
    EXPECT_EQ(g_autotune.verdicts(), straight.verdicts());
    EXPECT_TRUE(framesOf(g_frameStore) == judged);

    // The autosave may still be running when the pass is over; looking for the file earlier could
    // find none or a partial one.
    ASSERT_TRUE(waitUntil([] { return !g_logRecorder.isSaving(); }));
    wxArrayString files;
    // Exactly one file: the recording must not be saved once at the disconnection and again after
    // the verdicts.
    ASSERT_EQ(wxDir::GetAllFiles(g_deviceManager.getDeviceFolder(), &files, "autosave_*.qyxglog3"), 1U);
    eFrameStore saved;
    ASSERT_TRUE(loadLogFile(files[0], eLogFileKind::Log, false, g_logMap, saved));
    EXPECT_TRUE(framesOf(saved) == judged);
    user.takeMessages();
}

} // namespace
