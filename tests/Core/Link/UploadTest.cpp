// Label: link
#include "Application/EcuLink.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Bytes.h"
#include "support/ConnectedEcu.h"
#include "support/FakeClock.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = eLineFault::Kind;
using Direction = eLineFault::Direction;

namespace {
/// Changes a few neighbouring cells, so that half an upload would show.
bool raiseCells()
{
    // Works through eModelEdit as the program does, so commit() also sends the change. The result
    // is false when the upload failed.
    eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    eModelEdit edit(g_memoryMap, "VE");
    for (int x = 0; x < 4; ++x)
        table.setCell(x, 0, table.getRawCell(x, 0) + 1);
    return edit.commit();
}

class UploadFault : public testing::TestWithParam<std::tuple<Kind, Direction>> {};
} // namespace

// Moves one fault along the upload, a byte further each round, until a round goes by without it
// striking. After a failure it reconnects with the project's data, so that the next round starts
// in step.
TEST_P(UploadFault, AtAnyByteLeavesTheOldOrTheNewRangeAndNeverASilentDifference)
{
    const auto [kind, direction] = GetParam();
    // The short time-out makes a delay a fault; getting back in step, on a loaded machine, needs the usual one.
    constexpr std::chrono::milliseconds kFaultTimeout = 100ms;
    constexpr std::chrono::milliseconds kPatientTimeout = 5s;
    eEcuBench ecu({}, kPatientTimeout);
    ASSERT_TRUE(ecu.connect());
    // Set after connecting, so that only the uploads run with the short time-out. The 120 ms delay
    // of the fault is longer than it.
    g_communication.setReplyTimeout(kFaultTimeout);

    std::size_t byte = 0;
    for (bool hasStruck = true; hasStruck; ++byte) {
        SCOPED_TRACE(byte);
        const eImageCopy before = g_memoryMap.copyImages();
        ecu.prompts.messages.clear();
        ecu.port.injectFault({kind, direction, byte, 120ms});

        const bool isSent = raiseCells();
        // cancelFault() is true when the fault was still waiting, which means that the upload was
        // over before it got to that byte.
        hasStruck = !ecu.port.cancelFault();

        const eImageCopy held = ecu->memory.copyImages();
        // The ECU may hold the old data only if the upload was reported as failed. A mixture of
        // old and new cells fits neither side.
        EXPECT_TRUE(held == g_memoryMap.copyImages() || (!isSent && held == before));
        if (!isSent) {
            g_communication.setReplyTimeout(kPatientTimeout);
            ecu.replug();
            // Assigned, not appended: if the new data did arrive, no question is asked, and an
            // unused answer must not pile up for later rounds.
            ecu.host.dataChoices = {eDataChoice::Project};
            ASSERT_TRUE(ecu.connect());
            EXPECT_TRUE(ecu.isInStep());
            g_communication.setReplyTimeout(kFaultTimeout);
        }
        EXPECT_EQ(ecu.prompts.messages.size(), isSent ? 0U : 1U) << ecu.prompts.shown();
    }
    // Guards the loop itself: if faults didn't strike at all, it would end after one round and
    // prove nothing.
    EXPECT_GT(byte, 20U);
}

// Four kinds in two directions give eight runs.
INSTANTIATE_TEST_SUITE_P(Link, UploadFault,
                         testing::Combine(testing::Values(Kind::Drop, Kind::Corrupt, Kind::Delay, Kind::Disconnect),
                                          testing::Values(Direction::ToEcu, Direction::FromEcu)));

TEST(Upload, ADamagedBlockIsSentAgainAndItsBytesAreNeverTakenForCommands)
{
    eConnectedEcu ecu;
    // Serves as a witness: if bytes of the damaged block were carried out as a command that resets
    // the logbook, this value would not survive.
    ecu->logbook.maxRpm = 7000;
    const auto bytes = asBytes("\rrlb\rrlb\r");
    ecu.port.injectFault({Kind::Corrupt, Direction::ToEcu, 4});

    EXPECT_TRUE(g_communication.uploadTables(100, bytes));
    EXPECT_TRUE(std::ranges::equal(ecu->memory.tableBytes().subspan(100, bytes.size()), bytes));
    EXPECT_EQ(ecu->logbook.maxRpm, 7000);
}

// Three edits in a row fail on a silent ECU. The message is held back until the next connection
// and then shown once for all of them.
TEST(Upload, ManyFailuresAreShownOnceAndTheImagesAreComparedAgain)
{
    eEcuBench ecu({}, 100ms);
    ASSERT_TRUE(ecu.connect());
    ecu.port.setSilent(true);
    for (int edit = 0; edit < 3; ++edit)
        EXPECT_FALSE(raiseCells());
    EXPECT_EQ(ecu.prompts.shown(), "") << "no dialog may open in the middle of an edit";

    ecu.port.setSilent(false);
    // No answer is queued for the data question, so the connection is not completed, but the
    // question itself shows that the images were compared again.
    EXPECT_FALSE(ecu.connect());
    EXPECT_EQ(ecu.prompts.messages.size(), 1U);
    EXPECT_THAT(ecu.prompts.shown(), HasSubstr("could not be sent"));
    EXPECT_EQ(ecu.host.dataQuestions.size(), 1U);
}

TEST(Upload, ARangeOutsideTheImageIsRefusedWhole)
{
    eConnectedEcu ecu;
    const std::array<std::uint8_t, 2> bytes{0x55, 0x55};
    // With two bytes to write, the first start leaves one inside and one outside the image. The
    // second lies before it, and 0x10000 would turn into 0 if it were cut to 16 bits.
    for (const int start : {g_memoryMap.variableSize - 1, -1, 0x10000}) {
        EXPECT_FALSE(g_communication.uploadVariables(start, bytes));
        EXPECT_TRUE(ecu.isInStep());
        // The next round needs a working connection, whatever the refusal did to this one.
        ASSERT_TRUE(ecu.connect());
    }
}

TEST(Upload, AWholeProjectArrivesWithAFullInitMask)
{
    eConnectedEcu ecu;
    // 0xA5 is the first byte of a packet, so the tables are full of false starts. Only the part of
    // the image in use is filled.
    std::ranges::fill(std::span(g_memoryMap.tablesImage).first(g_memoryMap.tableBytes().size()), 0xA5);
    g_memoryMap.setVariableValue(vars::rpmLimit, 6100);
    EXPECT_TRUE(g_communication.uploadProject());
    EXPECT_TRUE(ecu.isInStep());
    EXPECT_THAT(ecu->initMasks(), ElementsAre(kInitEverything));
}

TEST(InitMask, WaitsForTheEcuAfterATableUploadWithoutBlocking)
{
    // Declared before the ECU, so it is still there while the bench is destroyed.
    eFakeClock clock;
    eConnectedEcu ecu;
    raiseCells();
    EXPECT_TRUE(g_communication.writeInitMask(kInitCanStreams));
    EXPECT_TRUE(g_communication.writeInitMask(kInitThrottlePosition));
    // Both calls succeeded without any time passing, so a mask that can't go out yet is held and
    // not waited for.
    EXPECT_EQ(clock.elapsed(), 0ms);

    clock.advance(349ms);
    g_communication.poll();
    // At 349 ms only the throttle mask is out, although it was asked for second. The other one has
    // to wait until 350 ms after the upload.
    EXPECT_THAT(ecu->initMasks(), ElementsAre(kInitThrottlePosition));
    clock.advance(1ms);
    g_communication.poll();
    // A second poll shows that a mask is forgotten once it is sent.
    g_communication.poll();
    EXPECT_THAT(ecu->initMasks(), ElementsAre(kInitThrottlePosition, kInitCanStreams));

    raiseCells();
    g_communication.writeInitMask(kInitUserFunctions);
    // Stopping must send the held mask rather than lose it, because no poll will follow.
    g_communication.stop();
    EXPECT_THAT(ecu->initMasks(), ElementsAre(kInitThrottlePosition, kInitCanStreams, kInitUserFunctions));
}

TEST(InitMask, FollowsAnUploadThatArrivedButWasNeverConfirmed)
{
    eConnectedEcu ecu;
    // An empty packet is as long as the ready reply. Cutting the line after that many bytes lets
    // the ready reply through and loses the confirmation, when the ECU already has the data.
    const std::size_t readyPacketSize = encodePacket({}).size();
    ecu.port.injectFault({Kind::Disconnect, Direction::FromEcu, readyPacketSize});
    EXPECT_FALSE(raiseCells());
    // False means that the mask was not sent now. It is kept, and goes out after the reconnection
    // below finds the ECU's data in step.
    EXPECT_FALSE(g_communication.writeInitMask(kInitThrottlePosition));

    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    g_communication.poll();
    EXPECT_THAT(ecu->initMasks(), ElementsAre(kInitThrottlePosition));
}

TEST(InitMask, OfAnEditThatConnectingDropsIsNeverSent)
{
    // Taking the ECU's data drops the edit; sending the project sends a mask for everything, once.
    for (const auto& [choice, expected] : {std::pair{eDataChoice::Ecu, std::vector<std::uint32_t>{}},
                                           {eDataChoice::Project, std::vector<std::uint32_t>{kInitEverything}}}) {
        SCOPED_TRACE(static_cast<int>(choice));
        eEcuBench ecu({}, 100ms);
        ASSERT_TRUE(ecu.connect());
        ecu.port.setSilent(true);
        EXPECT_FALSE(raiseCells());
        EXPECT_FALSE(g_communication.writeInitMask(kInitThrottlePosition));

        ecu.port.setSilent(false);
        // The answer decides the fate of the held mask: the ECU's data makes it pointless, and a
        // whole project brings its own.
        ecu.host.dataChoices.push_back(choice);
        ASSERT_TRUE(ecu.connect());
        ecu.settle();
        g_communication.poll();
        EXPECT_EQ(ecu.host.dataQuestions.size(), 1U);
        // Compares the full list, so a mask for everything that is followed by the old one would
        // fail too.
        EXPECT_EQ(ecu->initMasks(), expected);
        EXPECT_TRUE(ecu.isInStep());
    }
}

TEST(InitMask, HeldForOneEcuIsNotSentToAnother)
{
    eEcuBench ecu({}, 100ms);
    ASSERT_TRUE(ecu.connect());
    ecu.port.setSilent(true);
    EXPECT_FALSE(raiseCells());
    EXPECT_FALSE(g_communication.writeInitMask(kInitThrottlePosition));
    ecu.port.setSilent(false);
    {
        auto other = ecu.port.operator->();
        other->version.deviceId[0] ^= 0xFF;
        // The other ECU gets the same images as the project, so nothing but its device id can tell
        // the link that the held mask isn't meant for it.
        other->memory.restoreImages(g_memoryMap.copyImages());
    }
    ecu.replug();
    ASSERT_TRUE(ecu.connect());
    ecu.settle();
    g_communication.poll();
    EXPECT_THAT(ecu->initMasks(), testing::IsEmpty());
}

TEST(MakePermanent, AFailureIsReportedAndLeavesTheMarksOnChangedCells)
{
    eConnectedEcu ecu;
    raiseCells();
    ecu.port.unplug();
    EXPECT_FALSE(g_communication.makeMapsPermanent());
    // A difference from the flash copy is what marks a cell as changed, so that copy must not be
    // updated before the ECU has confirmed.
    EXPECT_NE(g_memoryMap.findTable(tables::veTable)->compareCellWithFlash(0, 0), 0);
}
