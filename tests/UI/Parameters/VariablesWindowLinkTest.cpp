// Label: link
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Core/Link/Communication.h"
#include "support/gui/VariablesFixture.h"

namespace {

// What the variables window shows and writes when the ECU holds data of its own.
using VariablesWindowLink = eVariablesFixture;

TEST_F(VariablesWindowLink, TakingTheEcusDataWritesNothingBack)
{
    // The ECU holds fuel pressure curves of its own, which the formula of the rail would not give.
    startConnected();
    open("Fueling|General");
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    {
        auto simulator = ecu().operator->();
        simulator->memory.findTable(tables::fprDelta)->setCell(15, 0, 999);
        simulator->memory.findTable(tables::fprDeltaCorrection)->setCell(0, 0, 7);
        simulator->memory.storeFlashCopy();
        simulator->powerCycle();
    }
    const eImageCopy ecuHeld = ecu()->memory.copyImages();
    {
        // An edit while the ECU was away, so that the user is asked which data to keep.
        eModelEdit edit(g_memoryMap, "Rev limit");
        g_memoryMap.setVariableValue(vars::rpmLimit, 6200);
        edit.commit();
    }
    user.willAnswer(eAnswer::No);  // Get data from the ECU...
    user.willAnswer(eAnswer::Yes); // ...over the edit.
    ecu().plugIn();
    waitForConnection();
    ASSERT_TRUE(waitUntil([] { return g_memoryMap.findTable(tables::fprDelta)->getRawCell(15, 0) == 999; }));
    runFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(ecu()->memory.copyImages() == ecuHeld) << "the window's refresh wrote to the ECU";
    EXPECT_TRUE(ecuHoldsProject());
    EXPECT_EQ(g_memoryMap.undoList.count(), 0);

    // The curves follow the rail once the user edits it, as one step that undo takes back on the ECU too.
    expectEdit([&] { pick("Fuel rail type", "Down"); }, "fuelRailType", 2);
    EXPECT_NE(ecu()->memory.findTable(tables::fprDelta)->getRawCell(15, 0), 999);
    choose(eCommandId::Undo);
    EXPECT_TRUE(ecu()->memory.copyImages() == ecuHeld);
}

TEST_F(VariablesWindowLink, AChoiceThatTheEcuHoldsOutsideItsListShowsItsValue)
{
    plugIn();
    ecu()->memory.setVariableValue(vars::fuelRailType, 200);
    ASSERT_TRUE(start());
    waitForConnection();
    open("Fueling|General");
    EXPECT_EQ(shown("Fuel rail type"), "200 (unknown)");
    screenshot(frame(), "variables-unknown-choice");
    EXPECT_EQ(inEcu(vars::fuelRailType), 200);

    // Another choice replaces it, and undo brings the ECU's own value back.
    pick("Fuel rail type", "Up");
    EXPECT_TRUE(waitUntil([&] { return inEcu(vars::fuelRailType) != 200; }));
    EXPECT_NE(shown("Fuel rail type"), "200 (unknown)");
    choose(eCommandId::Undo);
    EXPECT_TRUE(waitUntil([&] { return inEcu(vars::fuelRailType) == 200; }));
    EXPECT_EQ(shown("Fuel rail type"), "200 (unknown)");
}

} // namespace
