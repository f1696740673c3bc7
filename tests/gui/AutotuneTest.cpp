// Label: autotune
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/Autotune.h"
#include "Application/Tables/CellLocks.h"
#include "UI/Tables/ChildTable3DAutoTune.h"
#include "UI/Tables/Table3D.h"
#include "support/TestModel.h"
#include "support/gui/AppFixture.h"

namespace {

/// The simulated engine breathes as the default VE table says; the tune is 15 % below that.
class Autotune : public eAppFixture {
protected:
    void SetUp() override
    {
        g_autotune = {};
        startConnected();
        truth = rawCells(veTable());
        eModelEdit edit(g_memoryMap, "Test");
        for (int index = 0; index < std::ssize(truth); ++index)
            veTable().setCell(index % veTable().width, index / veTable().width, truth[index] * 85 / 100);
        edit.commit();
        ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    }

    static eMemoryMapTblEntry& veTable() { return *g_memoryMap.findTable(tables::veTable); }

    void holdEngineAt(int x, int y)
    {
        ecu()->hold(channels::MAP, g_memoryMap.findTable(tables::mapBins)->getCellDisplayValue(x, 0, false));
        ecu()->hold(channels::RPM, g_memoryMap.findTable(tables::rpmBins)->getCellDisplayValue(y, 0, false));
        ecu()->hold(channels::TPS, 30);
        ecu()->hold(channels::CLT, 90);
    }

    std::vector<int> truth;
};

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
    for (int step = 0; step < 30 && !locks.isCellLocked({6, 6}); ++step) {
        runFrames(20);
        ASSERT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));
    }
    ASSERT_TRUE(locks.isCellLocked({6, 6}));
    const std::vector<int> settled = rawCells(veTable());
    const int index = 6 + 6 * veTable().width;
    EXPECT_NEAR(settled[index], truth[index], 0.02 * truth[index]);
    runFrames(20);
    EXPECT_EQ(rawCells(veTable()), settled);
    screenshot(frame(), "autotune-real-time");

    ecu().unplug();
    ASSERT_TRUE(waitUntil([&] { return user.hasMessages(); }));
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("For real time auto tune functionality connect"));
    EXPECT_FALSE(table.isRealTimeAutotuneOn());
}

} // namespace
