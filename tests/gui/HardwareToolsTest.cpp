// Label: throttle
#include "Application/Definitions/Names.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Layout.h"
#include "support/gui/ProjectTree.h"
#include "support/gui/PropertyRows.h"

#include <wx/stattext.h>

#include <csignal>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Opens the dialogs for throttle calibration, output test and oil bleed against a simulated ECU,
// and compares what the user is told with what reached the ECU. A test queues its handler with
// user.willHandle before choose or openFromTree, because that call returns only once the dialog is
// over; what is checked after it is therefore the state the dialog left behind. The project in
// g_memoryMap and the memory inside ecu() are two separate copies, and many checks ask whether
// they agree again after a run. Messages pile up until takeMessages fetches them, so each fetch
// sees only what came since the last.
class HardwareTools : public eAppFixture {
protected:
    // The simulated driver is told not to run the engine, since the tools refuse with "Turn off
    // the engine first!" while it turns. The two frames carry the new state to the program before
    // any dialog is opened.
    void startWithEngineStopped()
    {
        startConnected();
        ecu()->driver.runsEngine = false;
        runFrames(2);
    }

    void driveTheThrottle(wxDialog& dialog)
    {
        clickButton(dialog, "START");
        // Frames have to go on inside the wait, because a run that gets no frames is stopped by
        // the program. A duty above zero in the ECU's own memory shows that the drive has arrived
        // there. Note that dbwOverridedDC, the duty, and dbwOverrideDC, the switch that the tests
        // check for 0 or 1, differ by one letter pair.
        EXPECT_TRUE(waitUntil([&] {
            runFrames(1);
            return ecu()->memory.getVariableValue(vars::dbwOverridedDC) > 0;
        }));
    }

    static bool saysTheLinkIsLost(wxDialog& dialog)
    {
        return std::ranges::any_of(findAll<wxStaticText>(dialog), [](const wxStaticText* text) {
            return text->GetLabel().Contains("The link to the ECU is lost");
        });
    }

    /// Starts the procedure, pulls the cable and leaves the dialog by `leave`, then connects again.
    void pullTheCableDuring(eCommandId command, const wxString& start, const std::function<void(wxDialog&)>& leave)
    {
        startWithEngineStopped();
        user.willHandle([&](wxDialog& dialog) {
            // The output test is made long enough to be still running when the cable goes: 2000
            // cycles of 500 + 1000 ms take 3,000,000 ms, which is 50 minutes. The oil bleed runs
            // with the values it opens with.
            if (command == eCommandId::TestOutputs) {
                chooseInRow(dialog, "Output", "Aux 1");
                typeIntoRow(dialog, "Num cycles", "2000");
                typeIntoRow(dialog, "Cycle on time  (ms) ", "500");
                typeIntoRow(dialog, "Cycle off time (ms) ", "1000");
            }
            clickButton(dialog, start);
            // Checked before the cable is pulled, so that the same text found afterwards can only
            // come from the lost link.
            EXPECT_FALSE(saysTheLinkIsLost(dialog));
            ecu().unplug();
            EXPECT_TRUE(waitUntil([&] { return saysTheLinkIsLost(dialog); }));
            EXPECT_EQ(layoutFaults(dialog), "") << "link lost";
            screenshot(dialog, "Procedure, link lost");
            leave(dialog);
        });
        choose(command);
        EXPECT_THAT(user.takeMessages(), HasSubstr("sent first thing when the ECU is connected again"));

        // Both records are emptied before the cable goes back in. The callers look at the first
        // entries, which must be those of the new connection and not of the run before it.
        ecu()->commands.clear();
        ecu()->customCommands.clear();
        ecu().plugIn();
        waitForConnection();
        EXPECT_THAT(user.takeMessages(), HasSubstr("It has now been stopped"));
    }
};

TEST_F(HardwareTools, WithoutAnEcuStartSaysSoAndTheTestsStayShut)
{
    ASSERT_TRUE(start());
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(layoutFaults(dialog), "") << "DBW calibration tool, idle";
        screenshot(dialog, "DBW calibration tool, idle");
        clickButton(dialog, "START");
    });
    openFromTree("DBW|DBW calibration tool");
    EXPECT_THAT(user.takeMessages(), HasSubstr("Please connect"));
    // START without an ECU must leave no edit in the project, so there is nothing to undo.
    EXPECT_FALSE(g_memoryMap.undoList.canUndo());

    // No handler is queued for these two, because the commands stop at the message and open no
    // dialog. Each adds the same text and a line break, hence the message twice in the expected
    // string.
    choose(eCommandId::TestOutputs);
    choose(eCommandId::DiffOilBleed);
    const wxString notConnected = getText(eText::NotConnected);
    EXPECT_EQ(user.takeMessages(), (notConnected + "\n" + notConnected + "\n").utf8_string());
}

TEST_F(HardwareTools, TheCloseBoxAsksAndThenLetsGoOfTheThrottle)
{
    startWithEngineStopped();
    const int maxDuty = g_memoryMap.getVariableValue(vars::dbwMaxDC);
    user.willHandle([&](wxDialog& dialog) {
        driveTheThrottle(dialog);
        // The answer is queued before Close, which asks its question at once. After No the
        // override is still 1 in the ECU, so the run goes on; after Yes further down the dialog
        // ends and the override is back at 0.
        user.willAnswer(eAnswer::No);
        dialog.Close();
        EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 1);
        runFrames(1);
        EXPECT_EQ(layoutFaults(dialog), "") << "DBW calibration tool";
        screenshot(dialog, "DBW calibration tool");
        user.willAnswer(eAnswer::Yes);
        dialog.Close();
    });
    choose(eCommandId::DbwCalibration);
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 0);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::dbwMaxDC), maxDuty);
    EXPECT_TRUE(ecuHoldsProject());
    user.takeMessages();
}

TEST_F(HardwareTools, TheSessionEndingDuringARunLetsGoOfTheThrottleWithoutAQuestion)
{
    startWithEngineStopped();
    user.willHandle([&](wxDialog& dialog) {
        driveTheThrottle(dialog);
        // The signal goes to the test's own process while the dialog is modal. No answer is
        // queued, and the empty message text at the end proves that nothing was asked.
        EXPECT_EQ(::raise(SIGTERM), 0);
        EXPECT_TRUE(waitUntil([&] { return !dialog.IsModal(); }));
    });
    choose(eCommandId::DbwCalibration);
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 0);
    EXPECT_EQ(user.takeMessages(), "");
}

TEST_F(HardwareTools, ARunWithoutFramesIsStopped)
{
    startWithEngineStopped();
    user.willHandle([&](wxDialog& dialog) {
        driveTheThrottle(dialog);
        // Unlike driveTheThrottle, this wait runs no frames. That silence is what makes the
        // program end the run and close the dialog by itself.
        EXPECT_TRUE(waitUntil([&] { return !dialog.IsModal(); }));
    });
    choose(eCommandId::DbwCalibration);
    EXPECT_THAT(user.takeMessages(), HasSubstr("stopped sending"));
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::dbwOverrideDC), 0);
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 0);
}

TEST_F(HardwareTools, AfterAPulledCableTheEcuGetsBackWhatItHeldBeforeStartWithoutAQuestion)
{
    startWithEngineStopped();
    // Taken before START, so the comparisons below cover every byte the run may have changed in
    // the project and not only the throttle values.
    const eImageCopy before = g_memoryMap.copyImages();
    user.willHandle([&](wxDialog& dialog) {
        driveTheThrottle(dialog);
        ecu().unplug();
        EXPECT_TRUE(waitUntil([&] { return !dialog.IsModal(); }));
    });
    choose(eCommandId::DbwCalibration);
    EXPECT_THAT(user.takeMessages(), HasSubstr("may still drive the throttle"));
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
    // The ECU was out of reach when the dialog ended, so its override still stands at 1 while the
    // project is already restored. Only the next connection brings it to 0, and it does so without
    // asking which side's data to keep.
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 1);

    ecu().plugIn();
    waitForConnection();
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 0);
    EXPECT_TRUE(ecuHoldsProject());
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
    EXPECT_EQ(user.takeMessages(), "");
}

TEST_F(HardwareTools, ExitDuringARunWithTheEcuAwayWarnsAndGivesBackLater)
{
    startWithEngineStopped();
    user.willHandle([&](wxDialog& dialog) {
        driveTheThrottle(dialog);
        ecu().unplug();
        // Exit must be pressed after the program has noticed the loss, or it would be an ordinary
        // exit with the ECU still listening. The dialog is still open at this moment, although it
        // would close by itself a little later, as in the test before.
        EXPECT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
        user.willAnswer(eAnswer::Yes);
        clickButton(dialog, "Exit");
    });
    choose(eCommandId::DbwCalibration);
    EXPECT_THAT(user.takeMessages(), HasSubstr("may still drive the throttle"));

    ecu().plugIn();
    waitForConnection();
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::dbwOverrideDC), 0);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(HardwareTools, EveryWayOutOfATestSendsItsStopCommand)
{
    startWithEngineStopped();
    // The list is compared as a whole below, so nothing sent while connecting may remain in it.
    ecu()->customCommands.clear();
    user.willHandle([](wxDialog& dialog) {
        chooseInRow(dialog, "Output", "Injector 1");
        EXPECT_EQ(layoutFaults(dialog), "") << "Output test";
        screenshot(dialog, "Output test");
        clickButton(dialog, "Test");
        dialog.Close();
    });
    choose(eCommandId::TestOutputs);
    user.willHandle([](wxDialog& dialog) {
        typeIntoRow(dialog, "Cycle on time  (s) ", "0.7");
        EXPECT_EQ(layoutFaults(dialog), "") << "Oil bleed";
        screenshot(dialog, "Oil bleed");
        clickButton(dialog, "Bleed");
        clickButton(dialog, "Cancel");
    });
    choose(eCommandId::DiffOilBleed);
    const int firmware = g_communication.versionInfo().firmwareVersion;
    // A copy, because the dialogs opened further down go on adding to the ECU's list.
    const std::vector<eCustomCommand> sent = ecu()->customCommands;
    // Each start is followed by its stop, whether the dialog was left by the close box or by
    // Cancel. The bleed times travel in tenths of a second: 0.7 s typed becomes 7, and the
    // untouched 2.00 s and 5 cycles become 20 and 5.
    EXPECT_THAT(sent, ElementsAre(eCustomCommand::outputTest(firmware, 7, 10, 10, 200),
                                  eCustomCommand::outputTest(firmware, 0, 1, 100, 100),
                                  eCustomCommand::diffOilBleed(7, 20, 5, true),
                                  eCustomCommand::diffOilBleed(10, 10, 1, false)));

    // The output test keeps its values from one opening to the next; the oil bleed starts afresh.
    user.willHandle([](wxDialog& dialog) {
        EXPECT_EQ(rowText(dialog, "Output"), "Injector 1 (5A, G7)");
        dialog.Close();
    });
    choose(eCommandId::TestOutputs);
    user.willHandle([](wxDialog& dialog) {
        EXPECT_EQ((std::array{rowText(dialog, "Num cycles"), rowText(dialog, "Cycle on time  (s) "),
                              rowText(dialog, "Cycle off time (s) ")}),
                  (std::array<wxString, 3>{"5", "1.00", "2.00"}));
        dialog.Close();
    });
    choose(eCommandId::DiffOilBleed);

    // With 900 rpm known to the program the command is refused before a dialog opens, so no
    // handler is queued here.
    ecu()->hold(channels::RPM, 900);
    runFrames(2);
    choose(eCommandId::TestOutputs);
    EXPECT_THAT(user.takeMessages(), HasSubstr("Turn off the engine first!"));
}

TEST_F(HardwareTools, AnOutputTestLeftRunningByAPulledCableIsStoppedBeforeAnythingElseOnReconnecting)
{
    pullTheCableDuring(eCommandId::TestOutputs, "Test", [](wxDialog& dialog) { clickButton(dialog, "Cancel"); });
    const std::vector<eEcuCommand> commands = ecu()->commands;
    // The next check takes the first two elements, which must exist before an iterator may be
    // moved past them.
    ASSERT_GE(commands.size(), 2U);
    // The version has to be read before anything else, because the stop command is built for the
    // ECU's firmware version. The stop then comes ahead of all other traffic.
    EXPECT_THAT(std::vector(commands.begin(), commands.begin() + 2),
                ElementsAre(eEcuCommand::ReadVersion, eEcuCommand::Custom));
    ASSERT_FALSE(ecu()->customCommands.empty());
    EXPECT_EQ(ecu()->customCommands.front(),
              eCustomCommand::outputTestStop(g_communication.versionInfo().firmwareVersion));
    EXPECT_TRUE(ecuHoldsProject());

    // Stopped once: the next connection sends no stop.
    ecu()->customCommands.clear();
    ecu().unplug();
    EXPECT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    ecu().plugIn();
    waitForConnection();
    EXPECT_THAT(
        ecu()->customCommands,
        testing::Not(testing::Contains(eCustomCommand::outputTestStop(g_communication.versionInfo().firmwareVersion))));
    EXPECT_EQ(user.takeMessages(), "");
}

TEST_F(HardwareTools, AnOilBleedLeftByTheCloseBoxWithTheCableOutIsStoppedOnReconnecting)
{
    pullTheCableDuring(eCommandId::DiffOilBleed, "Bleed", [](wxDialog& dialog) { dialog.Close(); });
    ASSERT_FALSE(ecu()->customCommands.empty());
    EXPECT_EQ(ecu()->customCommands.front(), eCustomCommand::diffOilBleedStop());
}

TEST_F(HardwareTools, TheOilBleedNeedsThePermissionOfTheOutputTest)
{
    startConnected({.isLoggingOnly = true});
    // The steps of startWithEngineStopped are repeated here because that helper connects without
    // options, and this test needs an ECU that allows logging only.
    ecu()->driver.runsEngine = false;
    runFrames(2);
    ecu()->commands.clear();
    user.willHandle([](wxDialog& dialog) {
        clickButton(dialog, "Bleed");
        clickButton(dialog, "Cancel");
    });
    choose(eCommandId::DiffOilBleed);
    EXPECT_THAT(user.takeMessages(), HasSubstr("could not be sent"));
    EXPECT_THAT(ecu()->commands, testing::Not(testing::Contains(eEcuCommand::Custom)));
}

TEST_F(HardwareTools, ATestIsStartedOnlyWithTheEngineStoppedAndACommandNotSentIsReported)
{
    startWithEngineStopped();
    ecu()->customCommands.clear();
    user.willHandle([&](wxDialog& dialog) {
        chooseInRow(dialog, "Output", "Ignition out 4");
        EXPECT_EQ(layoutFaults(dialog), "") << "Output test, ignition";
        screenshot(dialog, "Output test, ignition");
        ecu()->hold(channels::RPM, 900);
        runFrames(2);
        clickButton(dialog, "Test");
        EXPECT_THAT(user.takeMessages(), HasSubstr("Turn off the engine first!"));
        EXPECT_TRUE(ecu()->customCommands.empty());

        // The engine is brought back to a standstill first, so that the second refusal can only be
        // due to the link.
        ecu()->hold(channels::RPM, 0);
        runFrames(2);
        ecu().unplug();
        EXPECT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
        clickButton(dialog, "Test");
        EXPECT_THAT(user.takeMessages(), HasSubstr("could not be sent"));
        dialog.Close();
    });
    choose(eCommandId::TestOutputs);
    // The failed start was already fetched inside the handler. This message therefore belongs to
    // closing the dialog, which tries to send a stop even though the start never got through.
    EXPECT_THAT(user.takeMessages(), HasSubstr("The stop command could not be sent"));
    EXPECT_TRUE(ecu()->customCommands.empty());
}

} // namespace
