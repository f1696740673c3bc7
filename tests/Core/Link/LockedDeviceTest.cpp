// Label: link
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Texts.h"
#include "Core/Link/EepromContents.h"
#include "support/ConnectedEcu.h"

#include <gmock/gmock.h>

using enum eLockedChoice;

namespace {
const eSimulatorOptions kLocked{.password = "hunter2"};

// Shared by the locked ECU opened for logging and the one that only logs. It needs a fresh
// connection, with no frame stored and no prompt shown yet, because it compares both exactly.
void expectLogsButTakesNothing(eEcuBench& ecu)
{
    EXPECT_TRUE(g_communication.status().isLoggingOnly);
    const eImageCopy before = ecu->memory.copyImages();
    const eImageCopy project = g_memoryMap.copyImages();

    // An edit would stay in the project only, unknown to the ECU: it is taken back, and the user is told why.
    eModelEdit edit(g_memoryMap, "Rev limit");
    g_memoryMap.setVariableValue(vars::rpmLimit, 6100);
    EXPECT_FALSE(edit.commit());
    EXPECT_TRUE(g_memoryMap.copyImages() == project);
    EXPECT_EQ(g_memoryMap.undoList.count(), 0);
    // Reports success even though the ECU takes nothing: its images are compared with the earlier
    // copy below.
    EXPECT_TRUE(g_communication.uploadProject());
    EXPECT_FALSE(g_communication.makeMapsPermanent());
    EXPECT_FALSE(g_communication.restoreDefaultsFlow());
    EXPECT_FALSE(g_communication.sendResetLogbook());
    EXPECT_FALSE(g_communication.sendStartScope());
    EXPECT_FALSE(g_communication.sendOutputTestCommand(1, 10, 10, 10));
    EXPECT_TRUE(g_communication.readLogbook());
    ecu.run(5);

    EXPECT_EQ(g_frameStore.size(), 5U);
    EXPECT_TRUE(ecu->memory.copyImages() == before);
    EXPECT_TRUE(ecu->customCommands.empty());
    // The refused edit is the one thing the user is told about. The refused commands add no
    // message of their own.
    EXPECT_EQ(ecu.prompts.shown(), getText(eText::EditRefusedLoggingOnly) + "\n");
}
} // namespace

// One wrong and one right password, then the same ECU again, then another one.
TEST(LockedDevice, OpensToTheRightPasswordOnlyAndRemembersItForThatEcu)
{
    eEcuBench ecu(kLocked);
    ecu->eeprom[kPasswordCommentPage] = passwordCommentPage("Call Anna");
    ecu.host.lockedChoices = {EnterPassword, EnterPassword};
    // The wrong password is the beginning of the right one, so a comparison that stopped at the
    // shorter length would be caught.
    ecu.host.passwords = {"hunter", "hunter2"};

    ASSERT_TRUE(ecu.connect());
    EXPECT_TRUE(g_communication.isWritable());
    EXPECT_EQ(ecu.prompts.shown(), "Entered password is incorrect!\n");
    const eLockedDevice device = ecu.host.lockedDevices.at(0);
    EXPECT_EQ(device.passwordComment, "Call Anna");
    EXPECT_EQ(device.checksums.value().tables, ecu->memory.calcTablesChecksum());
    EXPECT_EQ(device.checksums.value().variables, ecu->memory.calcVariablesChecksum());

    ecu.replug();
    EXPECT_TRUE(ecu.connect());
    // Still the two questions from before: no choice or password is left in the queues, so this
    // connection can only rest on the remembered one.
    EXPECT_EQ(ecu.host.lockedDevices.size(), 2U);

    ecu.replug();
    // A single changed bit makes it another ECU, for which the remembered password must not count.
    // With no answers left, connecting fails.
    ecu->version.deviceId[0] ^= 1;
    EXPECT_FALSE(ecu.connect());
}

TEST(LockedDevice, WritingAProjectDoesNotRemoveThePassword)
{
    eEcuBench ecu(kLocked);
    // Makes the project differ from the ECU, so that the data question comes up and the whole
    // project is written over the ECU's variables, where the password lives as well.
    g_memoryMap.setVariableValue(vars::rpmLimit, 6100);
    ecu.host.lockedChoices = {EnterPassword};
    ecu.host.passwords = {"hunter2"};
    ecu.host.dataChoices = {eDataChoice::Project};
    ASSERT_TRUE(ecu.connect());
    EXPECT_TRUE(ecu.isInStep());
    EXPECT_EQ(ecu->memory.findVariable(vars::password)->getStringValue(), "hunter2");
    EXPECT_EQ(ecu->memory.getVariableValue(vars::passwdEnabled), 1);
}

TEST(LockedDevice, RestoringTheDefaultsRemovesThePasswordForGood)
{
    eEcuBench ecu(kLocked);
    ecu.host.lockedChoices = {RestoreDefaults};
    ASSERT_TRUE(ecu.connect());
    EXPECT_TRUE(g_communication.isWritable());

    // After the power cycle the ECU runs on what its flash holds. No answers are queued, so a
    // password that came back would make connecting fail.
    ecu->powerCycle();
    ecu.replug();
    EXPECT_TRUE(ecu.connect());
    EXPECT_TRUE(ecu.isInStep());
}

TEST(LockedDevice, QuitEndsTheProgram)
{
    eEcuBench ecu({.firmwareVersion = 3016, .password = "x"});
    ecu.host.lockedChoices = {Quit};
    EXPECT_THAT([&] { ecu.connect(); }, testing::Throws<eProgramExit>(testing::Field(&eProgramExit::exitCode, -1)));
    // The locked device of this firmware version is reported without checksums, in contrast to the
    // default one in the first test.
    EXPECT_FALSE(ecu.host.lockedDevices.at(0).checksums);
}

TEST(LockedDevice, LogsWithoutItsPassword)
{
    eEcuBench ecu(kLocked);
    ecu.host.lockedChoices = {Logging};
    ASSERT_TRUE(ecu.connect());
    expectLogsButTakesNothing(ecu);
}

TEST(LoggingOnlyDevice, LogsAndRunsDiagnosticsOnlyWhereItSaysSo)
{
    eConnectedEcu ecu({.isLoggingOnly = true});
    expectLogsButTakesNothing(ecu);

    // The permission is part of the version data, so the ECU is replugged and connected again
    // before the commands are tried.
    ecu->version.allowsDiagnostics = true;
    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    EXPECT_TRUE(g_communication.sendStartScope());
    EXPECT_TRUE(g_communication.sendOutputTestCommand(1, 10, 10, 10));
}
