// Label: link
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Texts.h"
#include "support/ConnectedEcu.h"

#include <wx/filefn.h>

#include <gmock/gmock.h>

#include <array>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {
// Plays through connecting to a simulated ECU: recognising it, comparing its data and firmware
// with the project, asking the user, and recovering from unplugging, silence or a restart. Answers
// are queued in ecu.prompts and ecu.host before connect(), which then drives the global
// g_communication; the questions recorded there show what was asked. Many tests also follow which
// cells differ from the ECU's flash, a mark that must outlive a reconnection. The version 3016
// stands for a firmware older than the newest shipped one.
constexpr int kOldFirmware = 3016;

// Edits the way the program does, through an eModelEdit opened before the change. A false result
// does not mean that the project is unchanged: several tests call this without a usable link and
// then count on the new value.
bool setRevLimit(int rpm)
{
    eModelEdit edit(g_memoryMap, "Rev limit");
    g_memoryMap.setVariableValue(vars::rpmLimit, rpm);
    return edit.commit();
}

int revLimit()
{
    return g_memoryMap.getVariableValue(vars::rpmLimit);
}

/// The cable stays in, so only the protocol can tell the link.
bool powerCycleAndConnect(eEcuBench& ecu)
{
    ecu->powerCycle();
    // This ping is expected to fail: it is how the link learns of the restart, after which
    // connect() can start over.
    EXPECT_FALSE(g_communication.ping());
    return ecu.connect();
}

/// Changes one VE cell, which then differs from the ECU's flash.
bool editVeCell()
{
    eModelEdit edit(g_memoryMap, "VE");
    g_memoryMap.findTable(tables::veTable)->setCell(3, 4, 777);
    return edit.commit();
}

} // namespace

TEST(Connection, AnEcuWithTheSameDataIsRegisteredAndAsksNothingElse)
{
    eEcuBench ecu({.features = 4});
    // The answer to the question for a device name, which a device seen for the first time brings
    // up.
    ecu.prompts.texts = {"Track car"};

    ASSERT_TRUE(ecu.connect());

    EXPECT_THAT(ecu.host.dataQuestions, IsEmpty());
    EXPECT_EQ(ecu.prompts.shown(), "");
    EXPECT_EQ(g_deviceManager.getDeviceName(), "Track car");
    EXPECT_EQ(g_deviceManager.getDeviceId(), "51595853494d554c41544f52");
    // Connecting also makes the device's folder the working directory.
    EXPECT_EQ(wxGetCwd() + "/", g_deviceManager.getDeviceFolder());
    EXPECT_TRUE(ecuLink().checkFeatureFlags(0, 4));
    EXPECT_FALSE(definitionDiffers(newestShippedVersion()));
    // ElementsAre allows nothing besides these two, so a state that is repeated or skipped fails
    // the test.
    EXPECT_THAT(ecu.host.statuses, ElementsAre(eLinkStatus{.state = eLinkState::Connecting},
                                               eLinkStatus{eLinkState::Connected, newestShippedVersion()}));
}

TEST(Connection, PermanentEditsAndNamesSurviveAPowerCycle)
{
    eConnectedEcu ecu;
    eMemoryMapTblEntry& ve = *g_memoryMap.findTable(tables::veTable);
    ASSERT_TRUE(editVeCell());
    ASSERT_TRUE(setRevLimit(6100));
    g_memoryMap.userNames.setUserName(6, "Fan");
    EXPECT_NE(ve.compareCellWithFlash(3, 4), 0);

    ASSERT_TRUE(g_communication.makeMapsPermanent());
    // Making the maps permanent renews the flash copy that cells are compared with, so the edit no
    // longer counts as a difference.
    EXPECT_EQ(ve.compareCellWithFlash(3, 4), 0);
    EXPECT_TRUE(g_memoryMap.userNames.dirtyPages.none());
    const eImageCopy tune = g_memoryMap.copyImages();

    ASSERT_TRUE(powerCycleAndConnect(ecu));
    EXPECT_THAT(ecu.host.dataQuestions, IsEmpty());

    ecu.replug();
    // With the project back at its defaults, the match below can only come from the ECU's data.
    g_memoryMap.setDefaults(true);
    ecu.host.dataChoices = {eDataChoice::Ecu};
    ASSERT_TRUE(ecu.connect());
    EXPECT_TRUE(g_memoryMap.copyImages() == tune);
    EXPECT_EQ(g_memoryMap.userNames.getUserName(6), "Fan");
}

TEST(Connection, EditsStayMarkedAsNotPermanentAcrossReconnectionsUntilTheyAreMadePermanent)
{
    eConnectedEcu ecu;
    eMemoryMapTblEntry& ve = *g_memoryMap.findTable(tables::veTable);
    ASSERT_TRUE(editVeCell());
    ASSERT_NE(ve.compareCellWithFlash(3, 4), 0);

    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    // The ECU kept its power and still holds the edit, so both sides agree and there is nothing to
    // ask. The edit is not in the flash, though, and its mark has to stay.
    EXPECT_THAT(ecu.host.dataQuestions, IsEmpty());
    EXPECT_NE(ve.compareCellWithFlash(3, 4), 0);

    // The ECU restarts from its flash; the edit sent again to its working memory is still not permanent.
    ecu.host.dataChoices = {eDataChoice::Project};
    ASSERT_TRUE(powerCycleAndConnect(ecu));
    EXPECT_TRUE(ecu.isInStep());
    EXPECT_NE(ve.compareCellWithFlash(3, 4), 0);

    ASSERT_TRUE(g_communication.makeMapsPermanent());
    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    EXPECT_EQ(ve.compareCellWithFlash(3, 4), 0);
}

TEST(Connection, EditsStayMarkedWhenTheEcuComesBackWithOtherDataWithoutHavingRestarted)
{
    // What the ECU holds then is its working memory, the earlier edit among it, and not its flash.
    for (const eDataChoice choice : {eDataChoice::Project, eDataChoice::Ecu}) {
        eConnectedEcu ecu;
        eMemoryMapTblEntry& ve = *g_memoryMap.findTable(tables::veTable);
        ASSERT_TRUE(editVeCell());
        ecu.port.unplug();
        // Waits until the loss is noticed, so that the next edit is surely made without a link.
        ASSERT_TRUE(pollUntil([] { return g_communication.status().state == eLinkState::Searching; }));
        // The edit fails to reach the ECU but stays in the project. This is the difference that
        // brings up the one question below.
        EXPECT_FALSE(setRevLimit(6100));
        ecu.port.plugIn();
        ecu.host.dataChoices = {choice};
        ASSERT_TRUE(ecu.connect());
        ASSERT_THAT(ecu.host.dataQuestions, testing::SizeIs(1));
        EXPECT_NE(ve.compareCellWithFlash(3, 4), 0) << static_cast<int>(choice);
    }
}

TEST(Connection, AfterARestartTheFlashIsWhatTheEcuHolds)
{
    eConnectedEcu ecu;
    // Made permanent by someone else, which only the restart shows.
    ecu->memory.findTable(tables::veTable)->setCell(3, 4, 555);
    // Without this the restart would drop the 555, as the ECU comes back with what its flash
    // holds.
    ecu->memory.storeFlashCopy();
    ecu.host.dataChoices = {eDataChoice::Ecu};
    ASSERT_TRUE(powerCycleAndConnect(ecu));
    const eMemoryMapTblEntry& ve = *g_memoryMap.findTable(tables::veTable);
    EXPECT_EQ(ve.getRawCell(3, 4), 555);
    EXPECT_EQ(ve.compareCellWithFlash(3, 4), 0);
}

TEST(Connection, AfterAPowerCycleTheUserChoosesWhichDataToKeep)
{
    for (const eDataChoice choice : {eDataChoice::Project, eDataChoice::Ecu, eDataChoice::Neither}) {
        eConnectedEcu ecu;
        // Read before the edit, as this is the value the ECU returns to after its restart.
        const int stored = revLimit();
        setRevLimit(6100);
        ecu.host.dataChoices = {choice};

        EXPECT_EQ(powerCycleAndConnect(ecu), choice != eDataChoice::Neither);
        // One more pass, to show that the question is not repeated, even after Neither.
        g_communication.poll();

        EXPECT_EQ(ecu.host.dataQuestions.size(), 1U);
        EXPECT_EQ(revLimit(), choice == eDataChoice::Ecu ? stored : 6100);
        EXPECT_EQ(ecu.isInStep(), choice != eDataChoice::Neither);
        // Taking over the ECU's data replaces the project, so the undo steps go with it. The two
        // other choices keep both.
        EXPECT_EQ(g_memoryMap.undoList.canUndo(), choice != eDataChoice::Ecu);
        if (choice == eDataChoice::Project) {
            // When the whole project is sent, the ECU must initialise everything again, not just
            // what a single edit touches.
            EXPECT_EQ(ecu->initMasks().back(), kInitEverything);
        }
    }
}

TEST(Connection, AnEcuThatWasTurnedDownIsAskedAboutAgainOnlyAfterAReplug)
{
    eEcuBench ecu;
    setRevLimit(6100);
    // No choice is queued here, and such a question counts as turned down.
    ASSERT_FALSE(ecu.connect());
    // An ECU that was turned down gets neither edits nor a command to store its maps, though its
    // cable is still in.
    EXPECT_FALSE(setRevLimit(6200));
    EXPECT_FALSE(g_communication.makeMapsPermanent());

    ecu.replug();
    ecu.host.dataChoices = {eDataChoice::Project};
    EXPECT_TRUE(ecu.connect());
    // One question for each time it was plugged in: the refused calls in between asked nothing.
    EXPECT_EQ(ecu.host.dataQuestions.size(), 2U);
}

TEST(Connection, StaleChecksumsAloneAreNoDifference)
{
    eConnectedEcu ecu;
    setRevLimit(6100);
    // Renews the checksums in the project alone, so the ECU keeps older ones. If they counted as a
    // difference, a question without an answer would make connect() fail.
    g_memoryMap.updateProjectChecksums();
    ecu.replug();
    EXPECT_TRUE(ecu.connect());
}

TEST(Connection, AReplugIsConnectedWithinTwoSecondsOfTimerPeriods)
{
    eConnectedEcu ecu;
    ecu.port.unplug();
    ASSERT_TRUE(pollUntil([] { return !g_communication.isConnected(); }));
    // poll() returns the time until the next pass. The test adds these times up instead of
    // sleeping, so the two seconds are timer periods and do not depend on the speed of the
    // machine.
    std::chrono::milliseconds waited = g_communication.poll();
    ecu.port.plugIn();

    while (!g_communication.isConnected() && waited < 2s)
        waited += g_communication.poll();
    EXPECT_TRUE(g_communication.isConnected());
    EXPECT_EQ(ecu.prompts.shown(), "");
}

TEST(Connection, ASilentEcuIsGivenUpAndFoundAgain)
{
    eEcuBench ecu({}, 100ms);
    ASSERT_TRUE(ecu.connect());
    // The port stays open and merely stops answering, so the loss has to be found without an error
    // from the port.
    ecu.port.setSilent(true);
    ASSERT_TRUE(pollUntil([] { return !g_communication.isConnected(); }));
    // One more pass during the silence, so that the search has begun before the ECU answers again.
    g_communication.poll();
    ecu.port.setSilent(false);
    EXPECT_TRUE(ecu.connect());
}

TEST(Connection, AQuickRestartIsNoticedWithoutAnyCommand)
{
    eEcuBench ecu({}, 100ms);
    ASSERT_TRUE(ecu.connect());
    ecu->memory.setVariableValue(vars::rpmLimit, 5000);
    // Stored in the flash first, so that the restart itself brings up the new value. No command
    // follows, and polling alone has to notice it.
    ecu->memory.storeFlashCopy();
    ecu->powerCycle();
    // Nothing here is the user's, so the ECU's flash is taken in unasked.
    EXPECT_TRUE(pollUntil([&] { return g_communication.isConnected() && revLimit() == 5000; }));
    EXPECT_THAT(ecu.host.dataQuestions, IsEmpty());
}

TEST(Connection, AtStartTheEcuIsAskedAboutOnlyWhenTheProgramHoldsSomethingOfTheUsers)
{
    for (const bool isEdited : {false, true}) {
        SCOPED_TRACE(isEdited ? "edited" : "untouched");
        eEcuBench ecu;
        // The ECU differs from the project in both rounds. Only the user's own edit turns that
        // into a question; otherwise its 5000 is taken over.
        ecu->memory.setVariableValue(vars::rpmLimit, 5000);
        if (isEdited) {
            setRevLimit(6100);
            ecu.host.dataChoices = {eDataChoice::Project};
        }
        ASSERT_TRUE(ecu.connect());
        EXPECT_EQ(ecu.host.dataQuestions.size(), isEdited ? 1U : 0U);
        EXPECT_EQ(revLimit(), isEdited ? 6100 : 5000);
        EXPECT_TRUE(ecu.isInStep());
    }
}

TEST(Connection, AnotherFirmwareReplacesAnUntouchedProjectUnaskedButWaitsForOpenDialogs)
{
    eEcuBench ecu({.firmwareVersion = kOldFirmware});
    // Stands for an open dialog, during which the project must not be exchanged.
    ecu.host.busy = true;
    ASSERT_TRUE(pollUntil([] { return g_communication.versionInfo().firmwareVersion == kOldFirmware; }));
    // The version is known by now, and a further pass still leaves the old definition loaded.
    g_communication.poll();
    EXPECT_EQ(loadedDefinitionVersion(), newestShippedVersion());

    ecu.host.busy = false;
    ASSERT_TRUE(ecu.connect());
    EXPECT_EQ(loadedDefinitionVersion(), kOldFirmware);
    EXPECT_THAT(ecu.host.dataQuestions, IsEmpty());
    EXPECT_TRUE(ecu.isInStep());
}

TEST(Connection, AnotherFirmwareNeverCostsAnEditedProjectUnasked)
{
    eEcuBench ecu({.firmwareVersion = kOldFirmware});
    setRevLimit(6100);
    // One choice for each of the three connections below: refused, kept but impossible to convert,
    // and kept with a conversion that works.
    ecu.host.dataChoices = {eDataChoice::Neither, eDataChoice::Project, eDataChoice::Project};

    EXPECT_FALSE(ecu.connect());
    // The pair names the project's version first and the ECU's second.
    EXPECT_THAT(ecu.host.dataQuestions, ElementsAre(std::pair(newestShippedVersion(), kOldFirmware)));

    ecu.replug();
    // No conversion has been set up yet, so keeping the project fails with a message, and both its
    // version and its edit stay as they were.
    EXPECT_FALSE(ecu.connect());
    EXPECT_THAT(ecu.prompts.shown(), HasSubstr(getText(eText::ConvertProjectFailed).utf8_string()));
    EXPECT_EQ(g_memoryMap.firmwareVersion, newestShippedVersion());
    EXPECT_EQ(revLimit(), 6100);

    ecu.replug();
    // Loading the other definition replaces the values, so the conversion has to set the limit
    // again afterwards.
    ecu.host.convert = [](int version) {
        return loadProjectDefinition(version) && g_memoryMap.setVariableValue(vars::rpmLimit, 6100);
    };
    ASSERT_TRUE(ecu.connect());
    EXPECT_EQ(ecu->memory.getVariableValue(vars::rpmLimit), 6100);
    EXPECT_EQ(ecu.host.dataQuestions.size(), 3U);
}

TEST(Connection, NothingIsSentUnderAnotherFirmwaresDefinitions)
{
    eConnectedEcu ecu;
    const eImageCopy before = ecu->memory.copyImages();
    // Exchanges the project's definition behind a live link. Offsets from one version must not be
    // used to write into the memory of another, so edit and upload are both refused.
    ASSERT_TRUE(loadProjectDefinition(kOldFirmware));
    EXPECT_FALSE(setRevLimit(6100));
    EXPECT_FALSE(g_communication.uploadProject());
    EXPECT_TRUE(ecu->memory.copyImages() == before);

    EXPECT_FALSE(ecu.connect());
    EXPECT_THAT(ecu.host.dataQuestions, ElementsAre(std::pair(kOldFirmware, newestShippedVersion())));
}

TEST(Connection, AnUnusableEcuIsTurnedDownWithAReason)
{
    // Each row spoils one property of the simulator before the first connection and names a piece
    // of the message expected for it. The lambdas capture nothing, which lets them convert to
    // plain function pointers.
    const std::pair<void (*)(eSimulatorPort&), const char*> cases[] = {
        {[](eSimulatorPort& port) { port->version.firmwareVersion = 3999; }, "version 3.999 or later"},
        {[](eSimulatorPort& port) { port->version.firmwareVersion = 2156; }, "firmware 2.156"},
        {[](eSimulatorPort& port) { port->version.isFernlow = true; }, "connected ECU is QYX FERNLOW"},
        {[](eSimulatorPort& port) { port->version.isFlashCorrupted = true; }, "DATA CORRUPTED"},
        {[](eSimulatorPort& port) { port->memory.tablesSize -= 16; }, "does not fit"},
    };
    for (const auto& [spoil, reason] : cases) {
        eEcuBench ecu;
        spoil(ecu.port);
        EXPECT_FALSE(ecu.connect());
        // A further pass must not show the same message again, as the count below confirms.
        g_communication.poll();
        EXPECT_THAT(ecu.prompts.shown(), HasSubstr(reason));
        EXPECT_EQ(ecu.prompts.messages.size(), 1U);
        EXPECT_EQ(ecu.host.restarts, 0);
    }
}

TEST(Connection, TheOtherModelRestartsTheProgramWhenTheUserAgrees)
{
    eEcuBench ecu({.isFernlow = true});
    // The bench was set up for one model and the ECU now reports the other.
    ecu->version.isFernlow = false;
    ecu.prompts.answers = {eAnswer::Ok};
    // Even with the user's consent this connection fails; the program is restarted instead,
    // exactly once.
    EXPECT_FALSE(ecu.connect());
    EXPECT_EQ(ecu.host.restarts, 1);
}

TEST(Connection, RepairingACorruptedFlashSparesTheProject)
{
    eEcuBench ecu;
    setRevLimit(6100);
    ecu->version.isFlashCorrupted = true;
    // Two answers are needed: Ok agrees to the repair, and the choice below then keeps the project
    // over the data in the repaired ECU.
    ecu.prompts.answers = {eAnswer::Ok};
    ecu.host.dataChoices = {eDataChoice::Project};
    ASSERT_TRUE(ecu.connect());
    EXPECT_FALSE(ecu->version.isFlashCorrupted);
    EXPECT_EQ(ecu->memory.getVariableValue(vars::rpmLimit), 6100);
}

TEST(Connection, APortThatCannotBeOpenedIsReportedOnce)
{
    eEcuBench ecu;
    // Held open until the test ends, so each pass finds the port taken. Five passes must still
    // give a single message.
    const eOpenedPort otherProgram = openSerialPort(ecu.port.path());
    for (int pass = 0; pass < 5; ++pass)
        g_communication.poll();
    ASSERT_EQ(ecu.prompts.messages.size(), 1U);
    EXPECT_THAT(ecu.prompts.shown(), HasSubstr("in use by another program"));
}

TEST(Connection, EachQuestionOfConnectingWaitsWhileAnotherWindowIsOpen)
{
    struct eCase {
        const char* name;
        eSimulatorOptions options;
        /// Gets the ECU and the project ready to ask their question once the link is back.
        void (*prepare)(eEcuBench&);
        /// How many questions of each kind it asks: messages, names, data, locked device.
        std::array<std::size_t, 4> asked;
    };
    // The four numbers follow the order given for asked. Differing data, for example, is {0, 0, 1,
    // 0}: one data question and nothing else.
    const eCase cases[] = {
        {"a new device", {}, [](eEcuBench& ecu) { ecu->version.deviceId[0] ^= 1; }, {0, 1, 0, 0}},
        {"other model", {}, [](eEcuBench& ecu) { ecu->version.isFernlow = true; }, {1, 0, 0, 0}},
        {"corrupted flash", {}, [](eEcuBench& ecu) { ecu->version.isFlashCorrupted = true; }, {1, 0, 0, 0}},
        {"locked", {.password = "hunter2"}, [](eEcuBench&) {}, {0, 0, 0, 1}},
        {"differing data", {}, [](eEcuBench&) { setRevLimit(6100); }, {0, 0, 1, 0}},
    };
    for (const eCase& each : cases) {
        SCOPED_TRACE(each.name);
        eEcuBench ecu(each.options);
        ecu.prompts.texts = {"Track car"};
        // A locked one is logged from without its password, which it asks for again at the next connection.
        ecu.host.lockedChoices = {eLockedChoice::Logging};
        // A first, complete connection makes the device known, so that the next one asks only
        // about what prepare changes.
        ASSERT_TRUE(ecu.connect());
        // The locked device was already recorded by the connection above. It is removed so that
        // the counts at the end cover the second connection alone.
        ecu.host.lockedDevices.clear();
        ecu.port.unplug();
        ASSERT_TRUE(pollUntil([] { return g_communication.status().state == eLinkState::Searching; }));
        ecu.prompts.messages.clear();
        ecu.prompts.textRequests.clear();
        // Called after the loss was noticed, so that the change is first met on reconnecting.
        each.prepare(ecu);

        // The ECU answers while a window is open: the link gets as far as the question and waits, asking nothing.
        ecu.host.busy = true;
        ecu.port.plugIn();
        ASSERT_TRUE(pollUntil([] { return g_communication.status().waitsForWindow; }));
        // Waiting has to last: further passes must neither ask nor give up.
        for (int step = 0; step < 5; ++step)
            g_communication.poll();
        EXPECT_TRUE(g_communication.status().waitsForWindow);
        EXPECT_EQ(g_communication.status().state, eLinkState::Connecting);
        EXPECT_THAT(ecu.prompts.messages, IsEmpty());
        EXPECT_THAT(ecu.prompts.textRequests, IsEmpty());
        EXPECT_THAT(ecu.host.dataQuestions, IsEmpty());
        EXPECT_THAT(ecu.host.lockedDevices, IsEmpty());

        // Once it has closed, the question comes, once.
        ecu.host.busy = false;
        // The result is left unchecked because some cases, such as the other model, do not end in
        // a connection. What matters is which questions came.
        ecu.connect();
        EXPECT_FALSE(g_communication.status().waitsForWindow);
        const std::array asked{ecu.prompts.messages.size(), ecu.prompts.textRequests.size(),
                               ecu.host.dataQuestions.size(), ecu.host.lockedDevices.size()};
        EXPECT_EQ(asked, each.asked);
    }
}
