// Label: foundation
#include "Common/Bytes.h"
#include "Common/TimingStats.h"
#include "Common/Trace.h"
#include "Common/UserPrompts.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <wx/log.h>

#include <gmock/gmock.h>

using testing::HasSubstr;

// Checks what the diagnostics leave behind: the trace file, the prompts shown to the user and the
// timing reports. The trace file, the mute switch and the logger are global, so a test opens the
// trace, writes to it and closes it through closeTrace before it compares the text. Messages to
// the user end up in the recording prompts instead of on screen.
class Diagnostics : public testing::Test {
protected:
    std::string closeTrace()
    {
        // Opening a null path closes the current file, so that all of its text is on disk before
        // it is read.
        openTraceFile(nullptr);
        return readTestFile(path);
    }

    eTempHome home;
    eRecordingPrompts prompts;
    wxString path = home.path("out.txt");
};

// The link's diagnostics are logged at status level; a support request needs them in the trace, named by their
// function.
TEST_F(Diagnostics, StatusRecordsOfTheLoggerBecomeTraces)
{
    const wxLogLevel level = wxLog::GetLogLevel();
    installTraceLog();
    openTraceFile(path.utf8_str());
    wxLogGeneric(wxLOG_Status, "Send command failed !");
    wxLogGeneric(wxLOG_Warning, "odd %d", 7);
    wxLogGeneric(wxLOG_Info, "chatter");
    const std::string trace = closeTrace();
    // Installing the trace log replaced the global log target. Setting none returns that target,
    // which is deleted here, and the saved level is put back for later tests.
    delete wxLog::SetActiveTarget(nullptr);
    wxLog::SetLogLevel(level);

    // wxLogGeneric records the function it is called from, which in this test is also the one
    // named by __func__. The info record is left out.
    const std::string function = __func__;
    EXPECT_EQ(trace, function + ": Send command failed !\n" + function + ": Warning: odd 7\n");
}

TEST_F(Diagnostics, TracesAndWarningsReachTheFileUnlessMuted)
{
    openTraceFile(path.utf8_str());
    traceHexDump(asBytes("\x01\x02\x03\x04\xAB"));
    setTraceMuted(true);
    debugTrace("muted");
    // Muting silences the prompt too, hence the single message below.
    debugWarning("muted");
    setTraceMuted(false);
    debugWarning("%d%% full", 99);

    EXPECT_EQ(closeTrace(), "01 02 03 04    AB WARNING: 99% full");
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].text, "99% full");
    EXPECT_EQ(prompts.messages[0].caption, "Warning");
}

TEST_F(Diagnostics, AWideTraceFileIsUtf8AndALongLineIsCut)
{
    openTraceFileWide(path.wc_str());
    debugTraceWideArgs("%s", L"Ł");
    // The line is cut to 4095 characters, the degree sign and 4094 spaces, before it is converted
    // to UTF-8, where that sign takes two bytes.
    debugTrace("\xB0%5000s", "");
    EXPECT_EQ(closeTrace(), "\xC5\x81\xC2\xB0" + std::string(4094, ' '));
}

TEST_F(Diagnostics, ATraceFileThatCannotBeCreatedIsReported)
{
    // The path contains %s to show that it is not used as a format string when the failure is
    // reported.
    openTraceFile(home.path("missing/100%s").utf8_str());
    EXPECT_THAT(prompts.shown(), HasSubstr("missing/100%s"));
}

TEST_F(Diagnostics, AFatalErrorIsShownBeforeTheProcessEnds)
{
    EXPECT_THAT([] { fatalError("No map"); },
                testing::Throws<eProgramExit>(testing::Field(&eProgramExit::exitCode, 1)));
    EXPECT_THAT(prompts.shown(), testing::StartsWith("FATAL ERROR\nNo map\n\nDownload"));
    EXPECT_EQ(prompts.messages.at(0).okLabel, "Quit");
}

TEST_F(Diagnostics, ASeriesIsSummedUpInThousandsOfTicks)
{
    eTimingSeries series{.name = "paint", .start = 500};
    EXPECT_EQ(series.summary(), "paint  MIN: 0.0  MAX: 0.0  AVG: 0.0 TOTAL: 0.0 NUM: 0 \n");
    // Samples are end times measured from start: 4000 - 500 gives 3.5 and 2000 - 500 gives 1.5, so
    // the total is 5.0 and the average 2.5.
    series.addSample(4000);
    series.addSample(2000);
    EXPECT_EQ(series.summary(), "paint  MIN: 1.5  MAX: 3.5  AVG: 2.5 TOTAL: 5.0 NUM: 2 \n");
}

TEST_F(Diagnostics, SamplesAreKeptUntilAReportIsWritten)
{
    eTimingStats stats;
    stats.start("load");
    // Starting again before the stop does not add a sample, so the report counts one.
    stats.start("load");
    stats.stop("load");
    stats.stop("unknown");
    // A report that cannot be written keeps the samples for the next attempt. A successful one
    // clears them, so the third call appends only a line of dashes.
    EXPECT_FALSE(stats.writeReport(home.path("missing/report")));
    EXPECT_TRUE(stats.writeReport(path));
    EXPECT_TRUE(stats.writeReport(path));
    EXPECT_THAT(readTestFile(path), testing::MatchesRegex("-{47} \nload  MIN[^\n]* NUM: 1 \n-{47} \n"));
}
