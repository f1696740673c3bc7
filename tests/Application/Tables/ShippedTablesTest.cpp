// Label: grid
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/AxisBins.h"
#include "Application/Tables/AxisUsers.h"
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/CellLook.h"
#include "Application/Tables/LiveTrail.h"
#include "Application/Tables/TableEditor.h"
#include "support/RecordingLink.h"
#include "support/ShippedTables.h"
#include "support/TempHome.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

/// The default project, with "Load on Y axis" off and on.
class ShippedTables : public testing::TestWithParam<bool> {
protected:
    // The axis option has to be set before the view is made, since the view takes its orientation
    // from it. The link's memory is copied after loading and its request log emptied, so a test
    // sees just the traffic it causes itself.
    void SetUp() override
    {
        g_appConfig.loadOnYAxis = GetParam();
        ASSERT_TRUE(loadProjectDefinition(3073, true));
        link.memory = g_memoryMap.copyImages();
        link.forgetRequests();
        ve = viewOfTable(tables::veTable);
        ASSERT_EQ(ve.transposed, GetParam());
    }

    // The configuration, frames and log cursor are globals, so they would otherwise leak into the
    // next test. An index of -1 means that no logged frame is selected.
    void TearDown() override
    {
        g_appConfig = {};
        g_frameStore.clear();
        g_logMap.currentFrameIndex = -1;
    }

    static eAxis loadAxis() { return GetParam() ? eAxis::Y : eAxis::X; }
    static eAxis rpmAxis() { return GetParam() ? eAxis::X : eAxis::Y; }
    static eMemoryMapTblEntry& table(std::string_view name) { return *g_memoryMap.findTable(name); }
    static wxString lastUndoName() { return g_memoryMap.undoList.name(g_memoryMap.undoList.count() - 1); }

    // Returns a copy, as the list is local. The cell must be in the list, because the search
    // result is dereferenced directly; headings count as cells, with row -1 above the columns.
    eCellLook lookOf(eCell cell, const eGridModes& modes = {}) const
    {
        const std::vector<eCellLook> looks = cellLooks(ve, editor, modes);
        return *std::ranges::find(looks, cell, &eCellLook::cell);
    }

    eTempHome home;
    eRecordingLink link;
    eTable3DCfg ve;
    // Built before SetUp() assigns the view, so it has to work on that same object rather than on
    // a copy.
    eTableEditor editor{ve};
};

INSTANTIATE_TEST_SUITE_P(LoadOnY, ShippedTables, testing::Bool());

TEST_P(ShippedTables, ABinStaysBetweenItsNeighbours)
{
    // The load bins begin 20, 30, 40, 50 and end 200, 220.
    const std::tuple<int, float, float> cases[] = {
        {2, 30, 31}, {2, 500, 49}, {0, 90, 29}, {15, 10, 201}, {15, 1e9, 800}};
    for (const auto& [index, typed, stored] : cases) {
        ASSERT_TRUE(setBin(ve, loadAxis(), index, typed));
        EXPECT_EQ(ve.binValue(loadAxis(), index), stored);
    }
    EXPECT_EQ(lastUndoName(), "Modify table's breakpoint VE table 1");
    EXPECT_TRUE(link.matches(g_memoryMap));
}

TEST_P(ShippedTables, MovingABinResamplesOnlyItsLineOfTheTablesOverIt)
{
    // A full copy of the map, taken before the edit, supplies both the expected values and the
    // state that undo must restore.
    const auto before = std::make_unique<eMemoryMap>(g_memoryMap);
    ASSERT_TRUE(setBin(ve, loadAxis(), 1, 35));

    for (const std::string_view name : {tables::veTable, tables::veTable2, tables::ignTable}) {
        const eMemoryMapTblEntry& old = *before->findTable(name);
        eCellRange{0, 0, old.width - 1, old.height - 1}.forEach([&](int x, int y) {
            // Moving bin 1 from 30 to 35 puts it halfway between the old bins 30 and 40, so column
            // 1 becomes the rounded mean of the old columns 1 and 2. Other columns must stay
            // exactly as they were.
            const float expected = x == 1 ? std::round((old.getCell(1, y) + old.getCell(2, y)) / 2) : old.getCell(x, y);
            ASSERT_EQ(table(name).getCell(x, y), expected) << name << ' ' << x << ',' << y;
        });
    }
    EXPECT_EQ(rawCells(table(tables::lambdaTable)), rawCells(*before->findTable(tables::lambdaTable)));
    EXPECT_TRUE(link.matches(g_memoryMap));

    // One undo step takes back the bin and the resampled tables together.
    g_memoryMap.undoList.undo();
    EXPECT_TRUE(g_memoryMap.copyImages() == before->copyImages());
}

TEST_P(ShippedTables, TablesFollowTheAxisThatTheirWindowShows)
{
    // Compares table addresses, so it finds the very entry in the map and not one that merely has
    // equal contents.
    const auto shares = [](std::string_view name, std::string_view bins) {
        const std::vector<eTable3DCfg> views = collectTablesSharingAxis(g_memoryMap, table(bins));
        return std::ranges::find(views, &table(name), &eTable3DCfg::table) != views.end();
    };
    // With this value the VE table's window shows the throttle bins instead of the pressure bins,
    // while the ignition table keeps the pressure bins. Sharing therefore depends on the current
    // variables, not on a fixed link between tables.
    g_memoryMap.setVariableValue(vars::fuelingType, 3);
    EXPECT_TRUE(shares(tables::veTable, tables::tpsBins));
    EXPECT_FALSE(shares(tables::veTable, tables::mapBins));
    EXPECT_TRUE(shares(tables::ignTable, tables::mapBins));
    EXPECT_TRUE(shares(tables::ignTable, tables::rpmBins));
}

TEST_P(ShippedTables, TheBinsOfACurveMoveTablesThatHaveThemAsYAxis)
{
    // A local copy, so changing its width leaves the map's own entry alone. It serves as a curve
    // with the RPM bins along X, whereas the VE table has them along Y.
    eMemoryMapTblEntry curve = table(tables::autotuneDirtyFlags);
    curve.width = table(tables::rpmBins).width;
    eTable3DCfg view;
    view.setTable(curve, table(tables::rpmBins).name, {});
    // Computed before the bin moves, because setBin() overwrites row 1. The new position, 875,
    // lies halfway between bins 1 and 2, hence the mean.
    const float expected = std::round((ve.table->getCell(0, 1) + ve.table->getCell(0, 2)) / 2);

    ASSERT_TRUE(setBin(view, eAxis::X, 1, 875));
    EXPECT_EQ(ve.table->getCell(0, 1), expected);
}

TEST_P(ShippedTables, UnchangedAndRefusedBinsChangeNothing)
{
    // Setting a bin to its present value counts as success but causes no upload and no undo entry.
    EXPECT_TRUE(setBin(ve, rpmAxis(), 19, ve.binValue(rpmAxis(), 19)));
    // A range is refused when it is empty, narrower than one step of the bins, or descending.
    EXPECT_FALSE(regenerateBins(ve, loadAxis(), {100, 100}));
    EXPECT_FALSE(regenerateBins(ve, loadAxis(), {100, 100.5}));
    EXPECT_FALSE(regenerateBins(ve, loadAxis(), {200, 20}));

    // An axis of one bin and one of 65 are both refused. The width is changed on a copy, so the
    // shipped table keeps its size.
    for (const int width : {1, 65}) {
        eMemoryMapTblEntry odd = *ve.table;
        odd.width = width;
        eTable3DCfg view;
        view.setTable(odd);
        EXPECT_FALSE(setBin(view, eAxis::X, 0, 5)) << width;
    }
    EXPECT_TRUE(link.sawNothing());
    EXPECT_TRUE(link.matches(g_memoryMap));
    EXPECT_FALSE(g_memoryMap.undoList.canUndo());
}

TEST_P(ShippedTables, TheWizardSpreadsBinsAndKeepsTheLastColumnExact)
{
    // The steps grow from about 11 to about 37, while both ends are met exactly.
    EXPECT_THAT((eBinsRecipe{0, 100, eBinsCurve::Exponential2}.generate(5)),
                ElementsAre(0, FloatNear(10.9F, 0.05F), FloatNear(33, 0.05F), FloatNear(63.1F, 0.05F), 100));

    ve.table->setCell(15, 3, 4000);
    // Sixteen even bins from 20 to 320 are 20 apart, so bin 10 becomes 220, the old last bin.
    // Column 10 must then hold the old last column's value without rounding loss, and the columns
    // beyond it repeat that value instead of extrapolating.
    ASSERT_TRUE(regenerateBins(ve, loadAxis(), {20, 320}));
    EXPECT_EQ(ve.binValue(loadAxis(), 10), 220);
    EXPECT_EQ(ve.table->getRawCell(10, 3), 4000);
    EXPECT_EQ(ve.table->getRawCell(15, 3), 4000);
    EXPECT_EQ(lastUndoName(), "Modify table's breakpoint by wizardVE table 1");
}

TEST_P(ShippedTables, MultipliesByTheLambdaTargetAtTheCellsAxisValues)
{
    const eTable3DCfg targets = viewOverAxesInUse(g_memoryMap, table(tables::lambdaTable));
    for (int x = 0; x < targets.columnCount(); ++x)
        targets.xBins->setCell(x, 0, 100 * (x + 1));
    for (int y = 0; y < targets.rowCount(); ++y)
        targets.yBins->setCell(y, 0, 1000 * (y + 1));
    // A plane, so interpolation between its cells is exact. At 200 kPa the column is 1 and at 5600
    // RPM the row is 4.6, which gives 100 - 5 - 9.2 = 85.8. The entered 100 is scaled by that
    // percentage, giving raw 858.
    targets.allCells().forEach([&](int x, int y) { targets.table->setCell(x, y, 100 - 5 * x - 2 * y); });

    editor.selection().moveTo(ve.toTable(14, 15)); // 200 kPa, 5600 RPM
    editor.enterText("100");
    editor.enterText("mbl");
    EXPECT_EQ(ve.table->getRawCell(14, 15), 858);
}

TEST_P(ShippedTables, LocksAreKeptInTableCoordinates)
{
    eCellLocks locks(ve);
    locks.setSelectionLocked(eCellRange::of(ve.toTable(9, 18)), true);
    // Flags are packed one bit per cell, row by row: 18 * 16 + 9 = 297, which is byte 37, bit 1.
    // The position is the same in both orientations, since toTable() has converted the cell.
    EXPECT_EQ(table(tables::autotuneDirtyFlags).bytes()[37], 0x02);
    EXPECT_THAT(link.tableUploads, ElementsAre(table(tables::autotuneDirtyFlags).byteRange()));
    EXPECT_TRUE(lookOf(ve.toTable(9, 18), {.showsLocks = true}).locked);
    // Locking is uploaded at once but leaves no undo entry.
    EXPECT_FALSE(g_memoryMap.undoList.canUndo());

    locks.setSelectionLocked(ve.allCells(), false);
    EXPECT_THAT(rawCells(table(tables::autotuneDirtyFlags)), testing::Each(0));
    const eTable3DCfg ignition = viewOfTable(tables::ignTable);
    EXPECT_FALSE(eCellLocks(ignition).exist());
}

TEST_P(ShippedTables, TheTorqueScaleFollowsTheLargestCellThroughAnUndo)
{
    // The three variables derived from the largest torque cell: an inverse that shrinks as the
    // torque grows, ten times the torque, and the row of that cell.
    const auto scale = [] {
        return std::vector{g_memoryMap.getVariableValue(vars::maxEngineTrqNmINV),
                           g_memoryMap.getVariableValue(vars::dsgMaxEngineTorque),
                           g_memoryMap.getVariableValue(vars::maxVeRpm)};
    };
    eTable3DCfg torque = viewOfTable(tables::engineTorqueNm);
    eTableEditor torqueEditor(torque);
    torqueEditor.selection().moveTo(torque.toTable(7, 2));
    torqueEditor.enterText("400");
    // The second round's first check proves that the undo brought back the scale as well as the
    // cell.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(scale(), ElementsAre(16, 4000, 2));
        torqueEditor.selection().moveTo(torque.toTable(1, 6));
        torqueEditor.enterText("500");
        EXPECT_THAT(scale(), ElementsAre(13, 5000, 6));
        EXPECT_TRUE(link.matches(g_memoryMap));
        g_memoryMap.undoList.undo();
    }

    link.forgetRequests();
    // The largest cell is still the 400 elsewhere, so the scale stays and no variable is sent.
    torqueEditor.enterText("100");
    // With this firmware version even a new largest cell sends no variables.
    g_memoryMap.firmwareVersion = 2103;
    torqueEditor.enterText("900");
    EXPECT_THAT(link.variableUploads, IsEmpty());
}

TEST_P(ShippedTables, FindsTheOperatingPointInEitherUnitSystem)
{
    g_appConfig.setOption(eOption::UsedUnits, 1);
    // Frames 0 and 1 lie below and above all bins, so their positions are clamped. Across the X
    // axis the upper limit is 0.995, along Y it is 1.
    logOperatingPoint(0, 0);
    logOperatingPoint(400, 9000);
    logOperatingPoint(42, 1200);

    EXPECT_EQ(ve.xCursorPosition(&g_frameStore[0]), 0);
    EXPECT_EQ(ve.xCursorPosition(&g_frameStore[1]), 0.995F);
    EXPECT_EQ(ve.yCursorPosition(&g_frameStore[1]), 1);
    // Without a frame argument the newest one counts. A load of 42 lies 0.2 of the way from bin 2
    // (40) to bin 3 (50), so its position is 2.2 of 15 intervals.
    EXPECT_FLOAT_EQ(GetParam() ? ve.yCursorPosition() : ve.xCursorPosition(), 2.2F / 15);
    EXPECT_EQ(ve.liveCell(), ve.toTable(2, 3));
    // A selected log frame takes precedence over the newest one.
    g_logMap.currentFrameIndex = 1;
    EXPECT_EQ(ve.liveCell(), ve.toTable(15, 19));
    ve.yChannel = nullptr;
    EXPECT_EQ(ve.liveCell(), std::nullopt);
}

TEST_P(ShippedTables, TheTrailFadesOverItsOldestSecond)
{
    for (int i = 0; i < 100; ++i)
        logOperatingPoint(50, 2000);
    g_appConfig.setOption(eOption::Table3dHistoryLineTime, 3);
    const std::vector<eTrailSegment> trail = liveTrail(ve);
    // Three seconds yield 75 segments, thus 25 per second. The oldest 25 fade in from 0.02 and the
    // other 50 are fully opaque.
    ASSERT_EQ(trail.size(), 75U);
    EXPECT_NEAR(trail[0].opacity, 0.02, 1e-4);
    EXPECT_EQ(std::ranges::count(trail, 1.0F, &eTrailSegment::opacity), 50);

    // Without a connection or a log cursor there is no trail. With the cursor on frame 10, frames
    // 0 to 10 give ten segments.
    link.connected = false;
    EXPECT_THAT(liveTrail(ve), IsEmpty());
    g_logMap.currentFrameIndex = 10;
    EXPECT_EQ(liveTrail(ve).size(), 10U);
    g_appConfig.setOption(eOption::Table3dHistoryLinesVisible, 0);
    EXPECT_THAT(liveTrail(ve), IsEmpty());
}

TEST_P(ShippedTables, CellsShowTheirState)
{
    g_appConfig.setOption(eOption::MarkModifiedCells, 1);
    // Sets the reference that cells are compared with, so it must come before the edit. The mark's
    // sign tells the direction of the change.
    g_memoryMap.storeFlashCopy();
    editor.modifySelection(-1);
    EXPECT_EQ(lookOf({0, 0}).modified, -1);
    EXPECT_EQ(lookOf({0, 0}, {.showsModifiedCells = false}).modified, 0);
    EXPECT_EQ(lookOf({0, 0}).text, (eColour{255, 255, 255}));
    EXPECT_EQ(lookOf({0, 0}, {.showsSelection = false}).text, eColour{});
    // The heading of the selected column is filled differently from its neighbour's.
    EXPECT_NE(lookOf({0, -1}).fill, lookOf({1, -1}).fill);
    EXPECT_EQ(lookOf({3, 3}, {.grades = [](eCell) { return eCellGrade::Near; }}).fill, (eColour{255, 255, 0}));

    // A point exactly on the cell's axis values is red. At 560 RPM the cell is still the nearest,
    // but gets a paler colour. Selecting frame 0 returns to the exact point, yet shows the log
    // cursor's own colour.
    logOperatingPoint(20, 500);
    EXPECT_EQ(lookOf({0, 0}, {.followsEngine = true}).fill, (eColour{255, 15, 15}));
    logOperatingPoint(20, 560);
    EXPECT_EQ(lookOf({0, 0}, {.followsEngine = true}).fill, (eColour{200, 150, 255}));
    g_logMap.currentFrameIndex = 0;
    EXPECT_EQ(lookOf({0, 0}, {.followsEngine = true}).fill, (eColour{150, 150, 255}));
}

} // namespace
