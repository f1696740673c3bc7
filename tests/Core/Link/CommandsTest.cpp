// Label: link
#include "support/ConnectedEcu.h"

#include <wx/datetime.h>

#include <gmock/gmock.h>

using testing::ElementsAreArray;

namespace {
// Checks what single commands send to a simulated ECU and what comes back: the layout of blocks,
// the logbook, VIN, comment and names in the EEPROM, the restoring of defaults and the scope.
// Tests go through the global g_communication and then look at the simulator behind ecu-> or at
// the shared project g_memoryMap. An eEcuBench has to be connected first, while an eConnectedEcu
// is used at once. Expected command blocks are filled with zeros to 18 bytes.
eBytes paddedBlock(eBytes start)
{
    start.resize(18);
    return start;
}
} // namespace

TEST(CustomCommand, BlocksAreLaidOutForTheFirmware)
{
    // Words go low byte first: 500 is sent as 0xF4, 0x01. For version 3061 the 2000 is capped at
    // 255. From 3062 it is split into 208 and the closing 7, as 7 * 256 + 208 = 2000, and the two
    // other times are sent fourfold, 500 as 2000 and 1000 as 4000.
    const std::pair<eCustomCommand, eBytes> cases[] = {
        {eCustomCommand::initMask(0x12344000), {1, 0xAE, 0x00, 0x40, 0x34, 0x12}},
        {eCustomCommand::outputTest(3061, 7, 2000, 500, 1000), {4, 0xAE, 7, 255, 0xF4, 0x01, 0xE8, 0x03, 0}},
        {eCustomCommand::outputTest(3062, 7, 2000, 500, 1000), {4, 0xAE, 7, 208, 0xD0, 0x07, 0xA0, 0x0F, 7}},
        {eCustomCommand::diffOilBleed(10, 20, 5, true), {8, 0xAE, 10, 20, 5, 1}},
    };
    for (const auto& [command, start] : cases)
        EXPECT_EQ(command.encode(), paddedBlock(start));
}

TEST(Commands, ReachAConnectedEcuAndFailWithoutOne)
{
    eEcuBench ecu;
    const auto sendAll = [] {
        // The braces evaluate every call from left to right, so a failed command does not keep the
        // later ones from being tried.
        return std::vector{g_communication.sendOutputTestCommand(3, 10, 10, 200),
                           g_communication.sendDiffOilBleedCommand(10, 10, 1, false),
                           g_communication.writeInitMask(1),
                           g_communication.sendStartScope(),
                           g_communication.readLogbook(),
                           g_communication.receiveCRC().has_value(),
                           g_communication.writeVINToECU("X")};
    };
    EXPECT_THAT(sendAll(), testing::Each(false));
    ASSERT_TRUE(ecu.connect());
    EXPECT_THAT(sendAll(), testing::Each(true));
    // Only three of the seven calls arrive as custom commands, and none of the attempts made
    // before connecting is among them. The link itself adds the firmware version 3073 to the
    // output test.
    EXPECT_THAT(ecu->customCommands,
                ElementsAreArray({eCustomCommand::outputTest(3073, 3, 10, 10, 200),
                                  eCustomCommand::diffOilBleed(10, 10, 1, false), eCustomCommand::initMask(1)}));
}

TEST(Logbook, ReadsSignedAndUnsignedWordsWhereTheEcuPutsThem)
{
    eBytes record{0x58, 0x1B, 0xF6, 0xFF, 0xF6, 0xFF, 4,  0, 5,    0,    6,    0,
                  7,    0,    8,    0,    9,    0,    10, 0, 0xD5, 0x14, 0x77, 0x24};
    // These 24 bytes hold all the values, yet a record shorter than the full 32 is refused.
    EXPECT_FALSE(eLogbook::decode(record));
    record.resize(32);
    const ePackedTime time = ePackedTime::from(wxDateTime(5, wxDateTime::Mar, 2021, 14, 7, 9));
    // 0x58, 0x1B reads as 7000. The pair 0xF6, 0xFF has to come out as -10, so those words are
    // signed.
    EXPECT_EQ(eLogbook::decode(record), (eLogbook{7000, -10, -10, 4, 5, 6, 7, 8, 9, 10, time}));
    // wxDateTime counts months from zero, while month() gives 3 for March.
    EXPECT_EQ(std::tuple(time.day(), time.month(), time.year(), time.hour(), time.minute(), time.second()),
              std::tuple(5, 3, 2021, 14, 7, 9));
}

TEST(Logbook, FollowsTheEngineAndKeepsTheLastRecordWhenAReadFails)
{
    eConnectedEcu ecu;
    ecu->hold(channels::RPM, 6500);
    ecu->hold(channels::cel, 5);
    // The held values reach the logbook only when the simulated engine runs.
    ecu.run(1);
    ASSERT_TRUE(g_communication.makeMapsPermanent());
    ASSERT_TRUE(g_communication.readLogbook());
    EXPECT_EQ(g_communication.logbook().errorBits, 5);
    EXPECT_TRUE(g_communication.logbook().lastMakePermanent.isRecorded());

    // logbook() returns the copy from the last read, so the cleared bits show only after reading
    // again.
    ASSERT_TRUE(g_communication.sendClearErrorCodes() && g_communication.readLogbook());
    EXPECT_EQ(g_communication.logbook().errorBits, 0);

    ASSERT_TRUE(g_communication.sendResetLogbook());
    EXPECT_EQ(ecu->logbook.maxRpm, 0);
    ecu.port.unplug();
    EXPECT_FALSE(g_communication.readLogbook());
    // The ECU's own record is already reset to 0, so 6500 proves that the failed read left the
    // earlier copy alone.
    EXPECT_EQ(g_communication.logbook().maxRpm, 6500);
}

TEST(Eeprom, VinCommentAndChannelNamesNeverOverwriteEachOther)
{
    eConnectedEcu ecu;
    ASSERT_TRUE(g_communication.writeVINToECU("WVWzz1K"));
    ASSERT_TRUE(g_communication.writePswdCommentToECU("Line\none, and then far more than fits"));
    // Fills every slot with a name of exactly 16 characters, so that a block written one byte too
    // far would damage a neighbour.
    for (int slot = 0; slot < eUserNames::kSlotCount; ++slot)
        g_memoryMap.userNames.setUserName(slot, wxString::Format("Sixteen chars %02d", slot));
    ASSERT_TRUE(g_communication.makeMapsPermanent());
    // Written a second time, now after the names, to show that the VIN does not overwrite them
    // either.
    ASSERT_TRUE(g_communication.writeVINToECU("WVWzz1K"));
    const auto names = g_memoryMap.userNames.block;

    // With the local names gone and the link started anew, what is compared below must have come
    // from the ECU.
    g_memoryMap.userNames.clearAll();
    g_communication.start(ecu.host, {ecu.port.path()});
    ASSERT_TRUE(ecu.connect());

    // Lower-case letters become question marks, and the seven characters given are filled up to
    // 17. The comment below is cut after 32, and its line break is replaced too.
    EXPECT_EQ(g_communication.getVin(), "WVW??1K??????????");
    EXPECT_EQ(g_communication.getPasswordComment(), "Line?one, and then far more than");
    EXPECT_EQ(g_memoryMap.userNames.block, names);
    EXPECT_TRUE(g_memoryMap.userNames.dirtyPages.none());
}

TEST(Eeprom, NamesThatAreNotPermanentYetSurviveALooseCable)
{
    eConnectedEcu ecu;
    g_memoryMap.userNames.setUserName(0, "Old");
    ASSERT_TRUE(g_communication.makeMapsPermanent());
    // Clearing a name is a change like any other: it must not be undone by the old name still in
    // the ECU.
    g_memoryMap.userNames.setUserName(0, "");
    g_memoryMap.userNames.setUserName(10, "New");

    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    EXPECT_EQ(g_memoryMap.userNames.getUserName(0), "");
    EXPECT_EQ(g_memoryMap.userNames.getUserName(10), "New");
    // Slots 0 and 10 lie on different pages, and both still wait to be written.
    EXPECT_EQ(g_memoryMap.userNames.dirtyPages.count(), 2U);
}

TEST(Eeprom, AnOldFirmwareKeepsItsOwnLayoutOfNames)
{
    eConnectedEcu ecu({.firmwareVersion = 3016});
    g_memoryMap.userNames.setUserName(40, "Horn");
    g_memoryMap.userNames.setUserName(86, "Dial");
    ASSERT_TRUE(g_communication.makeMapsPermanent());
    // Two names share a page, so slot 36 starts page 18. The older layout stores name 40 four
    // slots lower and name 86 eight slots lower, at 78.
    EXPECT_EQ(ecu->eeprom[36 / 2][0], 'H');
    EXPECT_EQ(ecu->eeprom[78 / 2][0], 'D');

    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    EXPECT_EQ(g_memoryMap.userNames.getUserName(40), "Horn");
    // Horn would turn up here if the shift by four were undone twice on reading.
    EXPECT_EQ(g_memoryMap.userNames.getUserName(44), "");
    EXPECT_EQ(g_memoryMap.userNames.getUserName(86), "Dial");
}

TEST(RestoreDefaults, ResetsProjectAndEcuForGood)
{
    eConnectedEcu ecu;
    const eImageCopy defaults = g_memoryMap.copyImages();
    g_memoryMap.setVariableValue(vars::rpmLimit, 6100);
    // The changed limit is put into the flash as well, so the restart below would bring it back if
    // only the working memory were reset.
    ASSERT_TRUE(g_communication.uploadProject() && g_communication.makeMapsPermanent());

    ASSERT_TRUE(g_communication.restoreDefaultsFlow());
    ecu->powerCycle();
    EXPECT_TRUE(g_memoryMap.copyImages() == defaults);
    EXPECT_TRUE(ecu.isInStep());
}

TEST(Scope, ARequestedCaptureIsFetchedByTheNextPassAndHandedOverOnce)
{
    eConnectedEcu ecu;
    ASSERT_TRUE(g_communication.sendStartScope());
    ecu->scope.capture.back() = 42;
    // This only notes the request. Nothing is there to take until poll() has fetched it.
    g_communication.requestScopeCapture();
    EXPECT_FALSE(g_communication.takeScopeCapture());

    g_communication.poll();
    EXPECT_EQ(g_communication.takeScopeCapture().value().back(), 42);
    // A second pass must not fetch the same capture again.
    g_communication.poll();
    EXPECT_FALSE(g_communication.takeScopeCapture());
}
