// Label: link
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogCsv.h"
#include "Application/Logging/LogFile.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Bytes.h"
#include "Platform/Files.h"
#include "support/RecordingPrompts.h"
#include "support/SampleFrames.h"
#include "support/TempHome.h"

#include <wx/filefn.h>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Logs are saved to a temporary folder, loaded into a frame store on the calling thread and
// compared channel by channel or frame by frame, and the same store is exported as CSV text. The
// fixture holds the map of firmware 3073, to which loaded frames are converted, and records the
// prompts so that refusals and cut files can be checked by their messages. Some tests also change
// the program's global store or settings and put them back at their end.
class LogFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(readLogMap(3073, map)); }

    bool load(bool append = false) { return loadLogFile(path, eLogFileKind::Log, append, map, store); }

    // The export goes to the same path as the logs and is read back from there. EXPECT is used
    // because ASSERT cannot return from a function that yields a value.
    std::string csv(const eCsvExport& options)
    {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(exportLogCsv(path, store, map, options));
        EXPECT_TRUE(readFile(path, bytes));
        return std::string(asChars(bytes));
    }

    /// Three frames in which RPM rises with every sub-sample.
    void recordRamp()
    {
        const eLogMapEntry& rpm = *map.findEntry(channels::RPM);
        for (int number = 0; number < 3; ++number) {
            eLogFrame frame;
            // Sub-sample 3 of frame 1 reads 1000 + 100 + 3 = 1103, so each value in the CSV tells
            // which frame and sample it came from.
            for (int sample = 0; sample < rpm.elementCount; ++sample)
                rpm.setValueIn(frame.payload, 1000 + 100 * number + sample, sample);
            // The three frames get -10, 0 and 10.
            map.findEntry(channels::CLT)->setFloatValue(frame, static_cast<float>(number * 10 - 10));
            map.findEntry(channels::TPS)->setFloatValue(frame, 0.5F);
            store.append(frame);
        }
    }

    eTempHome home;
    // A percent sign in the name would upset a message that used the name as its format string.
    wxString path = home.path("100% log");
    eRecordingPrompts prompts;
    eLogMap map;
    eFrameStore store;
};

} // namespace

TEST_F(LogFiles, OpenReplacesAndAppendAdds)
{
    ASSERT_TRUE(saveLogFile(path, numberedFrames(40)));
    store = numberedFrames(7);
    ASSERT_TRUE(load());
    EXPECT_TRUE(framesOf(store) == framesOf(numberedFrames(40)));
    ASSERT_TRUE(load(true));
    EXPECT_EQ(store.size(), 80U);
    // The second copy fills places 40 to 79, so the last one is the file's frame 39.
    EXPECT_EQ(store[79], numberedFrame(39));
    EXPECT_EQ(prompts.shown(), "");
}

TEST_F(LogFiles, ALogOfAnotherFirmwareKeepsEveryChannelsValue)
{
    eLogMap old;
    ASSERT_TRUE(readLogMap(3016, old));
    const eFrameStore written = numberedFrames(3, 3016);
    ASSERT_TRUE(saveLogFile(path, written));
    ASSERT_TRUE(load());
    EXPECT_EQ(store.firmwareVersion, 3073);
    for (const eLogMapEntry& channel : old.channels) {
        const eLogMapEntry* present = map.findEntry(channel.name);
        // A channel that the newer map does not have is passed over.
        for (int sample = 0; present && sample < channel.elementCount; ++sample)
            EXPECT_EQ(present->getFloatValue(store[2], sample), channel.getFloatValue(written[2], sample));
    }
}

TEST_F(LogFiles, TheOpenLogFollowsTheDefinitionsToAnotherFirmware)
{
    ASSERT_TRUE(loadProjectDefinition(3073, true));
    g_frameStore = numberedFrames(3, 3073);
    // The frame is copied first, because the next definition converts the global store. The
    // fixture's own map still reads the copy by the layout of 3073.
    const eLogFrame recorded = g_frameStore[2];

    ASSERT_TRUE(loadProjectDefinition(3016));
    for (const eLogMapEntry& channel : g_logMap.channels) {
        if (const eLogMapEntry* written = map.findEntry(channel.name)) {
            EXPECT_EQ(channel.getFloatValue(g_frameStore[2]), written->getFloatValue(recorded)) << channel.name;
        }
    }
    // The global store outlives the test, so it is emptied for the tests that follow.
    g_frameStore.clear();
}

TEST_F(LogFiles, ARefusedFileSaysWhyAndChangesNothing)
{
    store = numberedFrames(7);
    for (const auto& [file, reason] : refusedLogFiles()) {
        ASSERT_TRUE(safeReplace(path, file));
        prompts.messages.clear();
        EXPECT_FALSE(load());
        EXPECT_THAT(prompts.shown(), HasSubstr(reason));
        EXPECT_TRUE(framesOf(store) == framesOf(numberedFrames(7)));
    }
}

TEST_F(LogFiles, ACutFileLoadsAndSaysSo)
{
    const auto file = encodeLog(numberedFrames(100));
    ASSERT_TRUE(safeReplace(path, std::span(file).first(file.size() / 2)));
    EXPECT_TRUE(load());
    // The message must state the number of frames that really reached the store.
    EXPECT_THAT(prompts.shown(), HasSubstr("first " + std::to_string(store.size()) + " frames"));
}

TEST_F(LogFiles, CsvHoldsTheChosenChannelsFramesAndRate)
{
    recordRamp();
    // The index -1 stands for no channel and yields no column.
    const std::vector chosen{map.findIndex(channels::RPM), -1, map.findIndex(channels::CLT)};
    const auto rows = [&](int rowsPerFrame, int markerA, int markerB) {
        const std::string text = csv({chosen, rowsPerFrame, markerA, markerB});
        return text.substr(text.find('\n') + 1);
    };
    // Equal markers select the whole log.
    EXPECT_EQ(rows(1, 0, 0), "0.00,1000,-10\n0.04,1100,0\n0.08,1200,10\n");
    // The markers may come in either order, and the later one is not included: 99 and 2 give the
    // frames from 2 up to the log's end. Two rows per frame are 0.02 s apart and take RPM samples
    // 0 and 2, while CLT, with one sample, stays blank in the second row.
    EXPECT_EQ(rows(2, 99, 2), "0.08,1200,10\n0.10,1202,\n");
    EXPECT_EQ(rows(4, 1, 2), "0.04,1100,0\n0.05,1101,\n0.06,1102,\n0.07,1103,\n");
    EXPECT_THAT(csv({std::vector{map.findIndex(channels::TPS)}}), HasSubstr(" [%]\n0.00,0.5\n"));

    g_appConfig.setOption(eOption::UsedUnits, 1);
    // With the other units -10 becomes -10 * 9 / 5 + 32 = 14.
    EXPECT_EQ(rows(1, 0, 1), "0.00,1000,14\n");
    g_appConfig.setOption(eOption::UsedUnits, 0);
}

TEST_F(LogFiles, ACancelledExportWritesNoFile)
{
    store = numberedFrames(1000);
    // The callback gets the share done and stops the export by returning false. A cancelled export
    // still returns true, so the missing file is what shows it.
    EXPECT_TRUE(exportLogCsv(path, store, map, {}, [](double share) { return share < 0.5; }));
    EXPECT_FALSE(wxFileExists(path));
}
