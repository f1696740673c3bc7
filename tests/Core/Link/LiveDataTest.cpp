// Label: link
#include "Application/Logging/LogCursor.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Core/Link/ILogProcessor.h"
#include "support/ConnectedEcu.h"

#include <wx/dir.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
// Reads from the stored frames, not from the live one, which is what lets a test tell recording
// from display. The channel must exist in g_logMap.
int newest(std::string_view channel)
{
    return g_logMap.findEntry(channel)->getValue(g_frameStore.newest());
}

class LiveData : public testing::Test {
protected:
    // The options are global and would otherwise leak into the next test. This body runs before
    // ecu is destroyed, so the bench is torn down with the defaults in force.
    ~LiveData() override
    {
        for (const eAppOption& option : defaultOptions())
            g_appConfig.setOption(option.id, option.value);
    }

    eConnectedEcu ecu;
};
} // namespace

// An engine thread produces 3600 seconds of frames while this thread uploads and polls, so frames
// arrive in between the replies to the uploads.
TEST_F(LiveData, AnHourArrivesBetweenUploadsWithNoFrameLostOrDoubled)
{
    constexpr int kHour = 3600 * eLogFrame::kPerSecond;
    // Declared before the thread, which writes to it, so it outlives the thread. The jthread joins
    // at the end of the test, even if an assertion leaves early.
    std::atomic<bool> isOver = false;
    const std::jthread engine([&] {
        for (int second = 0; second < 3600; ++second) {
            ecu.port.runFrames(eLogFrame::kPerSecond);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        isOver = true;
    });
    while (!isOver) {
        // Sends the project's own first 64 bytes back unchanged: the traffic matters here, not the
        // content.
        ASSERT_TRUE(g_communication.uploadTables(0, g_memoryMap.tableBytes().first(64)));
        g_communication.poll();
    }
    // Adds no frames, but takes in those that came after the last poll of the loop.
    ecu.run(0);

    ASSERT_EQ(g_frameStore.size(), std::size_t{kHour});
    // The stamp is one byte and starts at 1: index 0 has stamp 1, index 255 has 0, and index 256
    // has 1 again. A lost or doubled frame would shift all that follow.
    for (std::size_t index = 0; index < g_frameStore.size(); ++index)
        ASSERT_EQ(g_frameStore[index].stamp(), (index + 1) % 256);
}

TEST_F(LiveData, NoiseCostsOnlyTheFrameThatItHits)
{
    for (const auto kind : {eLineFault::Kind::Drop, eLineFault::Kind::Corrupt}) {
        // Strikes at the very start, shortly after it, and well inside the frame.
        for (const std::size_t byte : {0U, 5U, 100U}) {
            const std::size_t before = g_frameStore.size();
            ecu.port.injectFault({kind, eLineFault::Direction::FromEcu, byte});
            // Of four frames one is hit, so three must be stored. A parser that lost its place
            // would cost more than one.
            ecu.run(4);
            EXPECT_EQ(g_frameStore.size() - before, 3U);
        }
    }
}

// Three frames are sent but not yet polled when the ECU restarts. The failed ping finds the
// connection gone, and the poll after it must still store what had come in before.
TEST_F(LiveData, TheLastFramesBeforeALostConnectionAreKept)
{
    ecu.port.runFrames(3);
    ecu->powerCycle();
    EXPECT_FALSE(g_communication.ping());
    g_communication.poll();
    EXPECT_EQ(g_frameStore.size(), 3U);
}

// Holds the engine at values on and just beyond the edges of the window, and checks storing, live
// display and reported condition together.
TEST_F(LiveData, ConditionalLoggingRecordsInsideItsWindowAndStaysLiveOutside)
{
    ecu.run(1);
    EXPECT_EQ(g_communication.status().loggingCondition, eLoggingCondition::Off);
    g_appConfig.setOption(eOption::ConditionalLoggingEnabled, 1);
    g_appConfig.setOption(eOption::ConditionalLoggingMinRpm, 2000);
    g_appConfig.setOption(eOption::ConditionalLoggingMaxTps, 50);
    g_appConfig.setOption(eOption::ConditionalLoggingMaxMap, 100);

    // The first case sits on all the limits and passes: 2000 is the lowest speed, 100 the highest
    // MAP, and 50.9 still counts as 50. Each of the others breaks one limit by one: 1999, 51 and
    // 101.
    const std::tuple<int, float, float, bool> cases[] = {
        {2000, 50.9F, 100, true}, {1999, 0, 50, false}, {3000, 51, 50, false}, {3000, 0, 101, false}};
    for (const auto& [rpm, tps, map, passes] : cases) {
        ecu->hold(channels::RPM, static_cast<float>(rpm));
        ecu->hold(channels::TPS, tps);
        ecu->hold(channels::MAP, map);
        const std::size_t before = g_frameStore.size();
        ecu.run(2);
        EXPECT_EQ(g_frameStore.size() - before, passes ? 2U : 0U);
        // The live frame follows the engine in all cases, while the newest stored one stays at
        // 2000, from the one case that passed.
        EXPECT_EQ(g_logMap.findEntry(channels::RPM)->getValue(liveFrame()), rpm);
        EXPECT_EQ(newest(channels::RPM), 2000) << "a frame outside the window is not stored";
        EXPECT_EQ(ecu.host.statuses.back().loggingCondition,
                  passes ? eLoggingCondition::Holds : eLoggingCondition::Fails);
    }
}

// While paused, the first two frames are stored and, with the option set, the next two are not,
// which leaves two.
TEST_F(LiveData, APauseStopsRecordingOnlyWhenTheOptionSaysSo)
{
    g_logRunning = false;
    ecu.run(2);
    g_appConfig.setOption(eOption::StopLoggingWhenPaused, 1);
    ecu.run(2);
    EXPECT_EQ(g_frameStore.size(), 2U);
}

TEST_F(LiveData, AlarmsFollowTheNewestFrameAndEndWithTheConnection)
{
    // The status lists alarms by channel index, so the index is kept for the comparisons.
    const int coolant = g_logMap.findIndex(channels::CLT);
    eLogMapEntry& channel = g_logMap.channels.at(static_cast<std::size_t>(coolant));
    channel.alarm = 105;
    // Sets the alarm up before the frame runs, since the reported alarms are worked out from that
    // frame.
    const auto alarmsAt = [&](float value, eAlarmCondition condition, bool isEnabled) {
        channel.alarmCond = condition;
        channel.alarmEnabled = isEnabled;
        ecu->hold(channels::CLT, value);
        ecu.run(1);
        return ecu.host.statuses.back().alarms;
    };
    EXPECT_THAT(alarmsAt(106, eAlarmCondition::Greater, true), ElementsAre(coolant));
    // The comparison is strict: a value of 105 does not exceed an alarm level of 105.
    EXPECT_THAT(alarmsAt(105, eAlarmCondition::Greater, true), IsEmpty());
    EXPECT_THAT(alarmsAt(106, eAlarmCondition::Greater, false), IsEmpty());
    EXPECT_THAT(alarmsAt(104, eAlarmCondition::Lower, true), ElementsAre(coolant));
    // The alarm of the check before is still on at this point, so an empty list shows that losing
    // the connection cleared it.
    ecu.replug();
    EXPECT_THAT(ecu.host.statuses.back().alarms, IsEmpty());
}

TEST_F(LiveData, TheProcessorGetsTheNewestFrameOfAPassAndIsNotReentered)
{
    // Delivers one more frame from inside its first call, to provoke a nested call. Later calls
    // deliver nothing, which keeps the test finite.
    struct eProcessor : eILogProcessor {
        void processLogFrame(const eLogFrame& frame) override
        {
            stamps.push_back(frame.stamp());
            if (stamps.size() == 1)
                deliverFrames(*port, 1);
        }
        eSimulatorPort* port = nullptr;
        std::vector<int> stamps;
    } processor;
    processor.port = &ecu.port;

    g_communication.setLogProcessor(&processor);
    ecu.run(3);
    // Frames 1 to 3 came in one pass and only the newest is handed over. Frame 4, delivered during
    // that call, must wait for a later pass.
    EXPECT_THAT(processor.stamps, ElementsAre(3));
    ecu.run(0);
    // The first empty run hands over frame 4; this one has nothing new and must not hand it over
    // again.
    ecu.run(0);
    // The processor is a local object, so it has to be detached before it goes out of scope. Frame
    // 5 then no longer reaches it.
    g_communication.setLogProcessor(nullptr);
    ecu.run(1);
    EXPECT_THAT(processor.stamps, ElementsAre(3, 4));
}

// Ten frames are saved when the log is cleared and two more when the ECU is replugged, which makes
// two files.
TEST_F(LiveData, ALogIsAutosavedBeforeItIsClearedAndOpensAgain)
{
    g_appConfig.setOption(eOption::AutosaveLog, 1);
    ecu.run(10);
    g_communication.requestClearLog();
    ecu.run(2);
    EXPECT_EQ(g_frameStore.size(), 2U);
    ecu.replug();
    // Both in one second: the second save must not take the name of the first, whose file is not there yet.
    g_logRecorder.finishSaves();

    wxArrayString files;
    ASSERT_EQ(wxDir::GetAllFiles(g_deviceManager.getDeviceFolder(), &files, "*.qyxglog3"), 2U);
    files.Sort();
    // With false the loaded log replaces the two frames still in the store, with true the next one
    // is added: 10 and 2 make 12, not 14.
    ASSERT_TRUE(g_logRecorder.loadLog(files[0], false));
    ASSERT_TRUE(g_logRecorder.loadLog(files[1], true));
    EXPECT_EQ(g_frameStore.size(), 12U);
    EXPECT_EQ(g_logRecorder.logFileName(), files[1]);

    g_communication.requestClearLog();
    EXPECT_TRUE(g_frameStore.empty());
    EXPECT_EQ(g_logRecorder.logFileName(), "");
}
