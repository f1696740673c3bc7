// Label: loggraph
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/ChannelSettings.h"
#include "Application/Logging/DynoRun.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Logging/LogFile.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Bytes.h"
#include "Core/Link/Communication.h"
#include "Platform/Files.h"
#include "UI/LogGraph/CsvDialogs.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/LogGraph/GraphPalette.h"
#include "UI/Tables/AutotuneFeature.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/TimeScrollBar.h"
#include "support/FileFaults.h"
#include "support/SampleDrive.h"
#include "support/SampleFrames.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"
#include "support/gui/DesktopFixture.h"
#include "support/gui/ProgressWindows.h"
#include "support/gui/PropertyRows.h"
#include "support/gui/Screen.h"
#include "support/gui/WindowManager.h"

#include <wx/dir.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/progdlg.h>
#include <wx/scopeguard.h>

#include <zlib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// Whether each picture that the graph painted was an estimate, paint by paint. The graph's `isEstimated` tells only of
/// the latest paint: until one that is due has come, which a busy machine delays, of the one before.
class ePaintLog {
public:
    // The handler holds its own share of the vector, so it can still run after this object is
    // gone, as long as the graph lives. The object itself keeps a plain reference and must not
    // outlive the graph.
    explicit ePaintLog(eGraphLog& graph) : m_graph(graph)
    {
        // Handlers bound later are called first: this one sees the picture of the paint before. It goes with the graph.
        graph.Bind(wxEVT_PAINT, [&graph, before = m_before](wxPaintEvent& event) {
            before->push_back(graph.isEstimated());
            // Lets the event travel on to the graph's own paint handler; without it the graph
            // would no longer paint.
            event.Skip();
        });
    }

    std::size_t count() const { return m_before->size(); }
    // The result of a paint is only seen when the next one begins, so it stands one entry further
    // on. With three paints counted, paint 0 is answered by entry 1, paint 1 by entry 2, and paint
    // 2, the latest, by the graph itself. The index must be below count().
    bool wasEstimated(std::size_t paint) const
    {
        return paint + 1 < count() ? (*m_before)[paint + 1] : m_graph.isEstimated();
    }

    /// Updates the graph and waits for it to paint; whether that was an estimate, nothing if no paint came.
    std::optional<bool> update() const
    {
        const std::size_t before = count();
        m_graph.update();
        // Whatever paints the graph paints what it shows now: this one comes even when the picture needs no change.
        m_graph.Refresh(false);
        if (!waitUntil([&] { return count() > before; }))
            return std::nullopt;
        // The old count is the index of the first paint that came after the call. Should several
        // have come by now, the answer is still about that first one, which the tests of estimates
        // rely on.
        return wasEstimated(before);
    }

    /// Waits until a paint after the first `paints` is exact, however many ticks it takes to refine it.
    [[nodiscard]] bool waitUntilExactAfter(std::size_t paints) const
    {
        // The count is compared first for a second reason: with no paint at all, count() - 1 would
        // wrap round to a huge index.
        return waitUntil([&] { return count() > paints && !wasEstimated(count() - 1); });
    }

    /// Updates the graph and waits until its picture is exact.
    [[nodiscard]] bool updateUntilExact() const
    {
        // Counted before the update, so a first paint that is already exact is enough and no
        // further tick is waited for.
        const std::size_t before = count();
        return update().has_value() && waitUntilExactAfter(before);
    }

private:
    eGraphLog& m_graph;
    /// The graph's `isEstimated` as each paint began.
    std::shared_ptr<std::vector<bool>> m_before = std::make_shared<std::vector<bool>>();
};

// The tests work on the program's globals, such as g_frameStore, g_logRecorder and g_appConfig,
// and on files in the test's home folder. A command like "Save log" returns only when it is over,
// so whatever must happen meanwhile is given to pollFromEventLoop beforehand; that function is
// called again until it returns true. eHeldFiles keeps the file work standing until release(),
// which makes the moment in between certain instead of a matter of speed. A poll must therefore
// release what its command waits for, unless the command ends without it.
class LogGraph : public eAppFixture {
protected:
    void SetUp() override { g_appConfig.helpPanelShow = false; } // the graph needs the room
    // The store is a global and would hand its frames to a test that follows in the same process.
    void TearDown() override { g_frameStore.clear(); }

    /// Without an ECU, so that it stands still.
    void showDrive(int frames)
    {
        // The program starts with no ECU plugged in, and the frames are put straight into the
        // store. The last wait lets the graph find that there is no link and pause the log, so
        // nothing is added during the test.
        ASSERT_TRUE(start());
        recordSampleDrive(frames);
        openGraph();
        ASSERT_TRUE(waitUntil([] { return !g_logRunning; }));
    }

    void openGraph()
    {
        choose(eCommandId::GraphLog);
        // Keys sent with press go to the focused window, so the graph has to have the focus for
        // its shortcuts to work.
        focus(graph());
    }

    // These three look the window up at each call and keep nothing, so they remain right after
    // restart() has replaced the windows.
    static eGraphLogWindow& logWindow() { return window<eGraphLogWindow>(); }
    static eGraphLog& graph() { return logWindow().graph(); }
    static eLogView& view() { return graph().view; }

    /// That the graph shows what a drawing of it from nothing would.
    static void expectAsFresh(const std::string& step)
    {
        // Compares the picture built up by many small paints with one drawn after drawAnew(). Each
        // capture needs settle() first, so that no paint is pending. A difference means that a
        // partial paint left something stale on the screen.
        settle();
        const wxImage painted = capture(graph());
        graph().drawAnew();
        settle();
        const wxImage fresh = capture(graph());
        // The sizes must agree before the bytes are compared, because the length, three bytes to a
        // pixel, is computed from the first picture only.
        ASSERT_EQ(painted.GetSize(), fresh.GetSize());
        EXPECT_EQ(std::memcmp(painted.GetData(), fresh.GetData(), 3U * painted.GetWidth() * painted.GetHeight()), 0)
            << step;
    }
    static int indexOf(std::string_view name) { return g_logMap.findIndex(name); }
    // Puts a channel into a slot of the current page. Slots come in pairs: an even slot is the
    // left channel of a pane and the odd one after it the right channel of the same pane.
    static void show(int slot, std::string_view name) { setSlotChannel(graph().page(), slot, indexOf(name), g_logMap); }
    static void pick(const wxString& path, wxPoint at = {100, 30}) { pickFromContextMenu(graph(), at, path); }
    wxString pathOf(const wxString& name) const { return home.path() + '/' + name; }

    /// Whether the first channel's trace is drawn at the top of the pane in the column of `frame` or the next.
    static bool firstTraceReachesTheTopAt(int frame)
    {
        settle();
        const wxImage picture = capture(graph());
        // The position is cut to a whole column, so a trace at 100.7 may be drawn in column 100 or
        // 101, and both are accepted. The colour has to match the first trace's exactly, which is
        // why callers move the mouse off the graph and its readouts with it.
        const auto x = static_cast<int>(view().xOf(frame));
        const int y = ePaneMetrics{.scale = getDisplayScale()}.margin();
        const auto isTrace = [&](int column) {
            const wxColour colour = colourAt(picture, graph(), {column, y});
            return toPixel(colour.Red(), colour.Green(), colour.Blue()) == graphPalette().traces[0];
        };
        return isTrace(x) || isTrace(x + 1);
    }

    /// Connects with autosave on and records `frames`; returns what was recorded.
    std::vector<eLogFrame> recordWithAutosave(int frames)
    {
        // The option is set before connecting, so it holds for the recording from its first frame.
        // The frames are returned as a copy that later recording or clearing cannot touch.
        g_appConfig.setOption(eOption::AutosaveLog, 1);
        startConnected();
        openGraph();
        runFrames(frames);
        return framesOf(g_frameStore);
    }

    /// Pulls the cable, which begins the recording's autosave; false when it did not.
    bool unplugToAutosave()
    {
        ecu().unplug();
        // The save has to be still under way when this is read. Callers therefore create an
        // eHeldFiles first; otherwise a short log could be on disk before the lost link is
        // noticed.
        return waitUntil([] { return !g_communication.isConnected(); }) && g_logRecorder.isSaving();
    }

    /// The folder holds one autosave, and it holds `recorded`.
    static void expectOneAutosaveOf(const wxString& folder, const std::vector<eLogFrame>& recorded)
    {
        wxArrayString files;
        // Exactly one file is demanded, so a second autosave of the same recording fails here as
        // well as a missing one.
        ASSERT_EQ(wxDir::GetAllFiles(folder, &files, "autosave_*.qyxglog3"), 1U);
        eFrameStore saved;
        ASSERT_TRUE(loadLogFile(files[0], eLogFileKind::Log, false, g_logMap, saved));
        EXPECT_TRUE(framesOf(saved) == recorded);
    }

    /// Ends the session once a progress window shows.
    static void endSessionOnceProgressShows()
    {
        // Has to be called before the command that shows the progress window, since that command
        // does not return in between. Until the window is up the poll answers false and is tried
        // again.
        pollFromEventLoop([] {
            if (shownProgress() == nullptr)
                return false;
            EXPECT_EQ(::raise(SIGTERM), 0);
            return true;
        });
    }

    /// Presses Cancel in the progress window once it shows, then runs `afterwards`.
    static void cancelProgressOnceShown(std::function<void()> afterwards = {})
    {
        // The callback is moved into the poll, which runs after this function has returned. What
        // the callback refers to, such as the caller's eHeldFiles, must live until then.
        pollFromEventLoop([afterwards = std::move(afterwards)] {
            wxGenericProgressDialog* progress = shownProgress();
            if (progress == nullptr)
                return false;
            screenshot(*progress, "log-save-progress");
            // Cancel comes before the callback, which usually releases the held files. The other
            // way round the file work could finish before the click was taken.
            clickButton(*progress, "Cancel");
            if (afterwards)
                afterwards();
            return true;
        });
    }

    /// Saves the log over an old file and ends the session once `isTheMoment` holds; the save must still end whole.
    void endSessionDuringSaveLog(std::function<bool()> isTheMoment)
    {
        startConnected();
        openGraph();
        runFrames(300);
        const std::vector<eLogFrame> recorded = framesOf(g_frameStore);
        writeTestFile(pathOf("kept.qyxglog3"), "the old log");
        eHeldFiles held;
        pollFromEventLoop([isTheMoment = std::move(isTheMoment)] {
            // The save must have begun before the caller's condition is asked, so the signal never
            // arrives ahead of the save it is meant to disturb.
            if (!g_logRecorder.isSaving() || !isTheMoment())
                return false;
            EXPECT_EQ(::raise(SIGTERM), 0);
            return true;
        });
        user.willAnswer(eAnswer::Yes); // to replacing it
        useFileTool("Save log", "kept");
        // Without waiting for the save, which is held.
        ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
        EXPECT_FALSE(g_communication.isConnected());
        // The simulated ECU counts the commands it receives. If ten more of its frames bring no
        // new one, the ended program has let go of the link.
        const std::size_t commandsAtEnd = ecu()->commands.size();
        ecu().runFrames(10);
        EXPECT_EQ(ecu()->commands.size(), commandsAtEnd) << "the ended program still drives the ECU";
        EXPECT_TRUE(g_logRecorder.isSaving());
        // While the save is held the old content is still readable under the name, so the new log
        // takes its place only when it is complete.
        EXPECT_EQ(readTestFile(pathOf("kept.qyxglog3")), "the old log");

        // Only now may the save go on. quit() waits for it, which is why the file can be read back
        // right afterwards.
        held.release();
        quit();
        eFrameStore saved;
        ASSERT_TRUE(loadLogFile(pathOf("kept.qyxglog3"), eLogFileKind::Log, false, g_logMap, saved));
        EXPECT_TRUE(framesOf(saved) == recorded);
        EXPECT_THAT(user.takeMessages(), Not(HasSubstr("could not")));
    }

    void useFileTool(const wxString& tool, const wxString& name)
    {
        // The file name is queued before the click, because the tool asks for it at once. "Save
        // log" adds the extension to a bare name: a log saved as "pull" is opened again as
        // "pull.qyxglog3".
        user.willChoose(pathOf(name));
        clickTool(logWindow(), tool);
    }

    /// Writes "other.qyxglog3", a log of 3000 numbered frames, and returns them.
    std::vector<eLogFrame> writeOtherLog()
    {
        const eFrameStore file = numberedFrames(3000, g_logMap.firmwareVersion);
        EXPECT_TRUE(saveLogFile(pathOf("other.qyxglog3"), file));
        return framesOf(file);
    }

    /// Uses `tool` on "other.qyxglog3" while `frames` more are recorded during its read; returns the log as it stood
    /// when the read ended.
    std::vector<eLogFrame> useFileToolWhileRecording(const wxString& tool, int frames)
    {
        eHeldFiles held;
        std::vector<eLogFrame> meanwhile;
        pollFromEventLoop([&] {
            if (shownProgress() == nullptr)
                return false;
            runFrames(frames);
            // Copied before the release, while the read cannot yet have changed the store. If no
            // progress window ever shows, the result stays empty, which callers notice by checking
            // its size.
            meanwhile = framesOf(g_frameStore);
            held.release();
            return true;
        });
        useFileTool(tool, "other.qyxglog3");
        return meanwhile;
    }
};

TEST_F(LogGraph, RecordsCropsSavesAndOpensTheSameFrames)
{
    startConnected();
    openGraph();
    runFrames(300);
    // The graph follows the store at its own tick, so the test waits until the last frame is in
    // view before it pauses the log.
    ASSERT_TRUE(waitUntil([] { return view().viewEndFrame() + 1 == std::ssize(g_frameStore); }));
    press("Space");
    EXPECT_FALSE(g_logRunning);
    EXPECT_EQ(logWindow().tools().findTool("Pause/Start log")->icon, "startLog");
    press("Q");
    clickTool(logWindow(), "Zoom In");
    ASSERT_EQ(view().pixelsPerFrame(), 2);

    const std::vector<eLogFrame> recorded = framesOf(g_frameStore);
    drag(graph(), {420, 40}, {100, 40});
    // The drag covers 320 pixels at 2 pixels per frame, which is 160 frames. Marker A is where the
    // drag began, at 420 / 2 = 210, and B where it ended, at 100 / 2 = 50, so A may be the later
    // of the two.
    EXPECT_EQ(std::pair(g_logMarkerAFrame, g_logMarkerBFrame), std::pair(210, 50));
    pick("Crop to selection");
    // The crop keeps the earlier marker's frame and drops the later one's: frames 50 to 209, 160
    // in all. At 25 frames a second these are the 6.40 s that the readout shows.
    const std::vector<eLogFrame> cropped(recorded.begin() + 50, recorded.begin() + 210);
    EXPECT_TRUE(framesOf(g_frameStore) == cropped);
    find<wxControl>(logWindow(), "L= 00:06.40s");

    useFileTool("Save log", "pull");
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    user.takeMessages();
    user.willAnswer(eAnswer::Yes);
    clickTool(logWindow(), "Clear log");
    EXPECT_TRUE(g_frameStore.empty());
    // An empty log has nothing to save, and the tool reports that it did not run.
    EXPECT_FALSE(logWindow().tools().runTool("Save log"));

    useFileTool("Open log", "pull.qyxglog3");
    EXPECT_TRUE(framesOf(g_frameStore) == cropped);
    EXPECT_EQ(logWindow().title(), "Graph log 1 - [" + pathOf("pull.qyxglog3") + "]");
    useFileTool("Append log", "pull.qyxglog3");
    // The same 160 frames twice make 320, and the last of them has index 319.
    EXPECT_EQ(view().viewEndFrame(), 319);
}

TEST_F(LogGraph, ALogFromAFileTakesInNoLiveFramesWhileLiveDisplaysStayLive)
{
    startConnected();
    openGraph();
    ecu()->hold(channels::RPM, 2500);
    runFrames(40);
    useFileTool("Save log", "drive");
    const wxString file = pathOf("drive.qyxglog3");
    const std::vector<eLogFrame> saved = framesOf(g_frameStore);
    const eLogMapEntry& rpm = *g_logMap.findEntry(channels::RPM);

    // The first round replaces the log by the file, the second appends the file to that result, so
    // it expects the saved frames twice.
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "open");
        useFileTool(append ? "Append log" : "Open log", "drive.qyxglog3");
        std::vector<eLogFrame> expected = saved;
        if (append)
            expected.insert(expected.end(), saved.begin(), saved.end());
        ASSERT_TRUE(framesOf(g_frameStore) == expected);
        // Each round holds a different engine speed. A live display that had stopped in the first
        // round would still show 3100 in the second and fail.
        ecu()->hold(channels::RPM, append ? 3300 : 3100);
        runFrames(30);
        EXPECT_TRUE(framesOf(g_frameStore) == expected);
        EXPECT_EQ(logWindow().title(), "Graph log 1 - [" + file + "]");
        EXPECT_EQ(rpm.getValue(displayedFrame()), append ? 3300 : 3100);
        // The newest stored frame still has the 2500 rpm of the file, while the displayed frame
        // just above has the live value: the two are separate as long as the log comes from a
        // file.
        EXPECT_EQ(rpm.getValue(g_frameStore.newest()), 2500);
    }
    useFileTool("Save log", "again");
    std::vector<eLogFrame> twice = saved;
    twice.insert(twice.end(), saved.begin(), saved.end());
    eFrameStore reread;
    ASSERT_TRUE(loadLogFile(pathOf("again.qyxglog3"), eLogFileKind::Log, false, g_logMap, reread));
    EXPECT_TRUE(framesOf(reread) == twice);
}

TEST_F(LogGraph, PausesWithTheConnectionAndResumesUnlessTheUserPaused)
{
    startConnected();
    openGraph();
    const auto replug = [&] {
        ecu().unplug();
        ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected() && !g_logRunning; }));
        plugIn();
        waitForConnection();
        runFrames(5);
    };
    // The first pause comes from the lost link alone, so recording resumes with the connection.
    // After Space the pause is the user's, and the same replugging must leave it in place.
    replug();
    EXPECT_TRUE(g_logRunning);
    press("Space");
    replug();
    EXPECT_FALSE(g_logRunning);

    // The frames since the last plug-in are not saved: C offers to, and No clears them.
    user.willAnswer(eAnswer::No);
    press("C");
    EXPECT_THAT(user.takeMessages(), HasSubstr("has not been saved"));
    runFrames(2);
    EXPECT_TRUE(g_logRunning);
    // The log was emptied, and only two frames have run since, so more than two would mean that
    // old ones survived.
    EXPECT_LE(g_frameStore.size(), 2U);
}

TEST_F(LogGraph, FailedFileCommandsSaySoAndLoseNothing)
{
    showDrive(100);
    ASSERT_TRUE(safeReplace(pathOf("junk.GQ3"), "junk"));
    useFileTool("Open log", "junk.GQ3");
    EXPECT_THAT(user.takeMessages(), HasSubstr("Unsopported log file"));
    EXPECT_EQ(g_frameStore.size(), 100U);
    EXPECT_EQ(logWindow().title(), "Graph log 1 - [Untitled]");

    writeTestFile(pathOf("log.qyxglog3"), "the old log");
    // From here to the end of the test writing fails. The old log above had to be written before
    // this line, and it must still be readable afterwards.
    const eFileFault fullDisk(eFileOperation::Write);
    user.willAnswer(eAnswer::Yes);
    user.willChoose(pathOf("log"));
    focus(graph());
    press("S");
    EXPECT_THAT(user.takeMessages(), HasSubstr("'" + pathOf("log.qyxglog3") + "' could not be saved"));
    EXPECT_EQ(readTestFile(pathOf("log.qyxglog3")), "the old log");
    EXPECT_EQ(logWindow().title(), "Graph log 1 - [Untitled]");
}

TEST_F(LogGraph, ASaveDuringRecordingHoldsTheLogOfItsStartWhileTheWindowsGoOn)
{
    startConnected();
    openGraph();
    runFrames(100);
    const std::vector<eLogFrame> atStart = framesOf(g_frameStore);
    eHeldFiles held;
    // While the save is held, from inside the event loop that it runs: the ECU goes on and the graph follows it.
    pollFromEventLoop([&] {
        if (!g_logRecorder.isSaving())
            return false;
        runFrames(40);
        held.release();
        return true;
    });
    useFileTool("Save log", "live");
    // The 40 frames are there only if the poll really ran during the save, so this also proves
    // that the program went on while its file was held.
    EXPECT_EQ(g_frameStore.size(), atStart.size() + 40);
    EXPECT_EQ(view().viewEndFrame() + 1, std::ssize(g_frameStore));

    eFrameStore saved;
    ASSERT_TRUE(loadLogFile(pathOf("live.qyxglog3"), eLogFileKind::Log, false, g_logMap, saved));
    EXPECT_TRUE(framesOf(saved) == atStart);
    // The graph takes the name at its next tick.
    EXPECT_TRUE(waitUntil([&] { return logWindow().title() == "Graph log 1 - [" + pathOf("live.qyxglog3") + "]"; }));
    // The frames that came meanwhile are in no file.
    EXPECT_TRUE(g_logRecorder.hasUnsavedLog());
}

TEST_F(LogGraph, AfterASaveTheUnsavedLogQuestionTellsWhatWasRecordedSinceAndNoLosesOnlyThat)
{
    // The lengths are chosen to be told apart in the question: 20 s saved and 3 s since make 23 s
    // in all. The text must name 00:03, the part that would be lost, and not 00:23.
    constexpr int kSaved = 20 * eLogFrame::kPerSecond;
    constexpr int kSince = 3 * eLogFrame::kPerSecond;
    startConnected();
    openGraph();
    runFrames(kSaved);
    useFileTool("Save log", "drive");
    ASSERT_FALSE(g_logRecorder.isSaving());
    runFrames(kSince);
    eFrameStore saved;
    ASSERT_TRUE(loadLogFile(pathOf("drive.qyxglog3"), eLogFileKind::Log, false, g_logMap, saved));
    ASSERT_EQ(saved.size(), std::size_t{kSaved});

    // Each command that would drop the log asks the same; Cancel keeps it, No drops what was named, the file the rest.
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    // Cancel comes first because it keeps the log, which the second command needs whole for the
    // same question.
    for (const auto& [tool, answer] : {std::pair{"Open log", eAnswer::Cancel}, std::pair{"Clear log", eAnswer::No}}) {
        SCOPED_TRACE(tool);
        user.willAnswer(answer);
        clickTool(logWindow(), tool);
        const std::string asked = user.takeMessages();
        EXPECT_THAT(asked, HasSubstr(pathOf("drive.qyxglog3").utf8_string()));
        EXPECT_THAT(asked, HasSubstr("(00:03 long)"));
        EXPECT_THAT(asked, Not(HasSubstr("00:23")));
        EXPECT_EQ(g_frameStore.size(), answer == eAnswer::No ? 0U : std::size_t{kSaved + kSince});
    }
    eFrameStore reread;
    ASSERT_TRUE(loadLogFile(pathOf("drive.qyxglog3"), eLogFileKind::Log, false, g_logMap, reread));
    EXPECT_TRUE(framesOf(reread) == framesOf(saved));
}

TEST_F(LogGraph, CancellingASaveKeepsTheOldFile)
{
    showDrive(3000);
    writeTestFile(pathOf("kept.qyxglog3"), "the old log");
    eHeldFiles held;
    // The click is made while the save is held, and only then may the file work go on. The save
    // thus learns of the Cancel before it could have replaced the old file.
    cancelProgressOnceShown([&held] { held.release(); });
    user.willAnswer(eAnswer::Yes); // to replacing it
    useFileTool("Save log", "kept");
    EXPECT_EQ(readTestFile(pathOf("kept.qyxglog3")), "the old log");
    EXPECT_THAT(user.takeMessages(), Not(HasSubstr("could not")));
    EXPECT_EQ(logWindow().title(), "Graph log 1 - [Untitled]");
    EXPECT_FALSE(g_logRecorder.isSaving());
}

TEST_F(LogGraph, CancellingAnOpenOrAnAppendLeavesTheLogItsNameAndItsUnsavedState)
{
    // Before the windows, which it would frame and move.
    const eWindowManager manager;
    startConnected();
    openGraph();
    runFrames(100);
    const std::vector<eLogFrame> recorded = framesOf(g_frameStore);
    writeOtherLog();
    // Each way of cancelling is tried with both tools on the same recording. A round must leave
    // the log untouched, or the rounds after it would fail too.
    for (const auto& [way, cancel] : waysToCancelProgress())
        for (const char* tool : {"Open log", "Append log"}) {
            SCOPED_TRACE(std::string(tool) + " by " + way);
            const bool isOpen = tool == std::string_view("Open log");
            if (isOpen)
                user.willAnswer(eAnswer::No); // to saving the recording first
            eHeldFiles held;
            wxString title;
            wxString text;
            int tries = 0;
            std::chrono::steady_clock::time_point lastTry;
            pollFromEventLoop([&, &cancel = cancel] {
                wxGenericProgressDialog* progress = shownProgress();
                if (progress == nullptr)
                    return false;
                // Title and text are read the first time the window is seen, before a click or key
                // can close it.
                if (tries == 0) {
                    title = progress->GetTitle();
                    text = progress->GetMessage();
                }
                // A busy window manager can lose a click or a key on a window that has just come up; the user tries
                // again.
                constexpr int kTries = 5;
                if (!progress->WasCancelled() && tries < kTries &&
                    (tries == 0 || std::chrono::steady_clock::now() - lastTry > std::chrono::seconds(2))) {
                    cancel(*progress);
                    lastTry = std::chrono::steady_clock::now();
                    ++tries;
                }
                // The read goes on until the progress window has taken the user's word.
                const bool isOver =
                    progress->WasCancelled() || testing::Test::HasFatalFailure() ||
                    (tries == kTries && std::chrono::steady_clock::now() - lastTry > std::chrono::seconds(2));
                if (!isOver)
                    return false;
                // Only an EXPECT, so that the release below is reached even if the window never
                // took the Cancel.
                EXPECT_TRUE(progress->WasCancelled()) << "the progress window never took the user's word";
                held.release();
                return true;
            });
            useFileTool(tool, "other.qyxglog3");
            EXPECT_EQ(title, isOpen ? "Open data log" : "Append data log");
            EXPECT_EQ(text, "other.qyxglog3");
            EXPECT_TRUE(framesOf(g_frameStore) == recorded);
            EXPECT_EQ(logWindow().title(), "Graph log 1 - [Untitled]");
            EXPECT_TRUE(g_logRecorder.hasUnsavedLog());
            const std::string messages = user.takeMessages();
            // Opening would replace the unsaved recording and so asks about it first. Appending
            // loses nothing and must stay silent.
            if (isOpen)
                EXPECT_THAT(messages, HasSubstr("has not been saved"));
            else
                EXPECT_EQ(messages, "");
        }
    // The link still records into the log.
    runFrames(10);
    EXPECT_EQ(g_frameStore.size(), recorded.size() + 10);
}

TEST_F(LogGraph, AnAppendDuringRecordingGoesAfterTheFramesRecordedMeanwhile)
{
    startConnected();
    openGraph();
    runFrames(50);
    const std::vector<eLogFrame> file = writeOtherLog();
    std::vector<eLogFrame> expected = useFileToolWhileRecording("Append log", 40);
    // The 50 frames from before and the 40 recorded during the read. The file's frames are then
    // expected behind all 90, not behind the 50 that were there when the command began.
    ASSERT_EQ(expected.size(), 90U);
    expected.insert(expected.end(), file.begin(), file.end());
    EXPECT_TRUE(framesOf(g_frameStore) == expected);
    EXPECT_EQ(logWindow().title(), "Graph log 1 - [" + pathOf("other.qyxglog3") + "]");
    EXPECT_EQ(view().viewEndFrame() + 1, std::ssize(g_frameStore));
    EXPECT_EQ(user.takeMessages(), "");
}

TEST_F(LogGraph, AnOpenDuringRecordingAsksOnceAndReplacesTheFramesRecordedMeanwhileToo)
{
    startConnected();
    openGraph();
    runFrames(50);
    const std::vector<eLogFrame> file = writeOtherLog();
    // The user lets the recording go, and with it what comes while the file is read.
    user.willAnswer(eAnswer::No);
    EXPECT_EQ(useFileToolWhileRecording("Open log", 30).size(), 80U);
    const std::string messages = user.takeMessages();
    EXPECT_THAT(messages, HasSubstr("has not been saved"));
    // The first and the last place of the text are the same, so it occurs once. The check before
    // is needed because both searches would also agree if the text were missing.
    EXPECT_EQ(messages.find("has not been saved"), messages.rfind("has not been saved"));
    EXPECT_TRUE(framesOf(g_frameStore) == file);
    EXPECT_FALSE(g_logRecorder.hasUnsavedLog());
    EXPECT_EQ(logWindow().title(), "Graph log 1 - [" + pathOf("other.qyxglog3") + "]");
}

TEST_F(LogGraph, AnOpenDuringRecordingAutosavesTheFramesRecordedMeanwhileToo)
{
    // The returned frames are not kept, since 30 more come while the file is read. The autosave
    // has to hold all 80.
    recordWithAutosave(50);
    const std::vector<eLogFrame> file = writeOtherLog();
    const std::vector<eLogFrame> recorded = useFileToolWhileRecording("Open log", 30);
    // With autosave on the recording is not lost, so opening another log asks nothing.
    EXPECT_EQ(user.takeMessages(), "");
    ASSERT_EQ(recorded.size(), 80U);
    EXPECT_TRUE(framesOf(g_frameStore) == file);
    ASSERT_TRUE(waitUntil([] { return !g_logRecorder.isSaving(); }));
    expectOneAutosaveOf(g_deviceManager.getDeviceFolder(), recorded);
}

TEST_F(LogGraph, TheSessionEndingDuringAnOpenEndsTheProgramAndLeavesTheLog)
{
    showDrive(100);
    const std::vector<eLogFrame> shown = framesOf(g_frameStore);
    // Long enough to be read still when the program takes the signal.
    ASSERT_TRUE(saveLogFile(pathOf("other.qyxglog3"), numberedFrames(200'000, g_logMap.firmwareVersion)));
    eHeldFiles held;
    pollFromEventLoop([&] {
        if (shownProgress() == nullptr)
            return false;
        EXPECT_EQ(::raise(SIGTERM), 0);
        // The file is released right after the signal, so the read is under way when the program
        // ends. It has to be given up: the store keeps the old frames, and the log takes no name
        // from the file.
        held.release();
        return true;
    });
    useFileTool("Open log", "other.qyxglog3");
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    EXPECT_TRUE(framesOf(g_frameStore) == shown);
    EXPECT_EQ(g_logRecorder.logFileName(), "");
    user.takeMessages();
}

TEST_F(LogGraph, ExitWaitsUntilTheSaveLogCommandHasEnded)
{
    showDrive(100);
    eHeldFiles held;
    bool hasTriedExit = false;
    pollFromEventLoop([&] {
        if (!g_logRecorder.isSaving())
            return false;
        // With a Yes ready, only the running save can be what keeps the program from ending here.
        user.willAnswer(eAnswer::Yes);
        choose(eCommandId::Exit);
        hasTriedExit = true;
        held.release();
        return true;
    });
    useFileTool("Save log", "before exit");
    EXPECT_TRUE(hasTriedExit);
    ASSERT_NE(g_mainFrame, nullptr);
    // The store is encoded once more and compared byte for byte, which shows that the attempt to
    // leave neither cut nor changed the file.
    const std::vector<std::uint8_t> file = encodeLog(g_frameStore);
    EXPECT_TRUE(readTestFile(pathOf("before exit.qyxglog3")) == std::string(file.begin(), file.end()));
}

TEST_F(LogGraph, ExitWaitsForTheAutosaveUnderWayOrIsCalledOff)
{
    const std::vector<eLogFrame> recorded = recordWithAutosave(50);
    // Held before the cable is pulled, so that the autosave is still under way for the status bar
    // and for both attempts to leave.
    eHeldFiles held;
    ASSERT_TRUE(unplugToAutosave());
    EXPECT_TRUE(waitUntil([] { return statusText().Contains("Saving the log"); })) << statusText();
    screenshot(frame(), "autosave-status");
    user.takeMessages();

    // Cancel in the progress window: the program stays, and so does the save.
    cancelProgressOnceShown();
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::Exit);
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_TRUE(g_logRecorder.isSaving());

    user.willAnswer(eAnswer::Yes);
    // Releases the save from within the event loop, that is, once Exit is already at work. A
    // release before choose could end the save early and leave nothing to wait for.
    pollFromEventLoop([&] {
        held.release();
        return true;
    });
    choose(eCommandId::Exit);
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    expectOneAutosaveOf(g_deviceManager.getDeviceFolder(), recorded);
}

TEST_F(LogGraph, ExitWhileRecordingWaitsForTheAutosaveWithTheWindowShownAndTheLinkStopped)
{
    const std::vector<eLogFrame> recorded = recordWithAutosave(300);
    eHeldFiles held;
    bool hasShown = false;
    pollFromEventLoop([&] {
        auto* progress = shownProgress();
        if (progress == nullptr)
            return false;
        hasShown = true;
        EXPECT_TRUE(g_mainFrame && g_mainFrame->IsShown());
        EXPECT_THAT(progress->GetMessage().ToStdString(), HasSubstr("The program ends once the log is saved."));
        EXPECT_FALSE(g_communication.isConnected());
        // The link has to be stopped while the program waits, or new frames would join a log that
        // is being saved. Ten more frames of the simulated ECU must therefore bring no command.
        const std::size_t commandsAtWait = ecu()->commands.size();
        ecu().runFrames(10);
        EXPECT_EQ(ecu()->commands.size(), commandsAtWait) << "the ECU is still driven while the program waits";
        screenshot(frame(), "exit-autosave-progress");
        held.release();
        return true;
    });
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::Exit);
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    // Tells a passed test from one in which no progress window came up and the checks inside the
    // poll never ran.
    EXPECT_TRUE(hasShown);
    EXPECT_FALSE(g_logRecorder.isSaving()) << "the save ended before the windows went";
    expectOneAutosaveOf(g_deviceManager.getDeviceFolder(), recorded);
    EXPECT_THAT(user.takeMessages(), Not(HasSubstr("could not")));
}

TEST_F(LogGraph, TheStatusBarFollowsTheAutosaveWhileExitWaitsForIt)
{
    recordWithAutosave(300);
    // Held once the log is encoded, so the save stands at the encoding's share while the window waits.
    eHeldFiles held(eFileOperation::Write);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pollFromEventLoop([&] {
        // The autosave has to have got past zero first. The expected text is made anew at each
        // poll, because the percentage may have moved since the last.
        if (shownProgress() == nullptr || g_logRecorder.autosavePercent() <= 0)
            return false;
        const std::string expected =
            wxString::Format("Saving the log %d %%", g_logRecorder.autosavePercent()).utf8_string();
        // The status bar follows at its own tick, so a mismatch is only retried. After 20 seconds
        // the poll goes on to the check below, which then fails with the text found, and the files
        // are released in either case.
        if (!statusText().Contains(expected) && std::chrono::steady_clock::now() < giveUp)
            return false;
        EXPECT_THAT(statusText().utf8_string(), HasSubstr(expected));
        held.release();
        return true;
    });
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::Exit);
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    EXPECT_FALSE(g_logRecorder.isSaving());
}

TEST_F(LogGraph, CancellingTheWaitForTheAutosaveOfExitKeepsTheProgramAndConnectsAgain)
{
    const std::vector<eLogFrame> recorded = recordWithAutosave(100);
    eHeldFiles held;
    // The Cancel is for the wait and not for the save: the program stays and connects again by
    // itself, and the autosave still ends whole.
    cancelProgressOnceShown([&held] { held.release(); });
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::Exit);
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_TRUE(g_mainFrame->IsShown());
    ASSERT_TRUE(waitUntil([] { return g_communication.isConnected() && !g_logRecorder.isSaving(); }));
    expectOneAutosaveOf(g_deviceManager.getDeviceFolder(), recorded);
}

TEST_F(LogGraph, TheSessionEndingWhileExitWaitsForTheAutosaveOfTheRecordingEndsPromptlyAndTheFileEndsWhole)
{
    const std::vector<eLogFrame> recorded = recordWithAutosave(300);
    eHeldFiles held;
    endSessionOnceProgressShows();
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::Exit);
    // Without waiting for the save, which is held.
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    EXPECT_TRUE(g_logRecorder.isSaving());
    const wxString folder = g_deviceManager.getDeviceFolder();
    wxArrayString files;
    // No file bears the autosave's name while the save is held, so a half-written one can never be
    // found under it. It appears only after the release.
    EXPECT_EQ(wxDir::GetAllFiles(folder, &files, "autosave_*.qyxglog3"), 0U);

    held.release();
    quit();
    expectOneAutosaveOf(folder, recorded);
}

TEST_F(LogGraph, TheSessionEndingDuringSaveLogEndsTheProgramAndTheSaveStillEndsWhole)
{
    // Any moment will do, so the signal comes at the first poll that finds the save running.
    endSessionDuringSaveLog([] { return true; });
}

TEST_F(LogGraph, TheSessionEndingWhileTheSaveLogProgressWindowUpdatesStillEndsTheSaveWhole)
{
    // The progress window runs the events while it updates, the session's end among them: it closes that window,
    // which must not be taken for the user's Cancel.
    endSessionDuringSaveLog([] {
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        // This holds while events are run from within a yield, as a progress window does when it
        // updates, and not from the loop's own waiting. There may be no active loop, hence the
        // check for null.
        return loop && loop->IsYielding();
    });
}

TEST_F(LogGraph, TheSessionEndingWhileExitWaitsForAnAutosaveEndsTheProgramAndTheAutosaveStillEndsWhole)
{
    const std::vector<eLogFrame> recorded = recordWithAutosave(300);
    eHeldFiles held;
    // Here the pulled cable starts the autosave, and Exit finds it already running. In the earlier
    // test of this kind Exit itself starts it.
    ASSERT_TRUE(unplugToAutosave());
    user.takeMessages();

    endSessionOnceProgressShows();
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::Exit);
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    const wxString folder = g_deviceManager.getDeviceFolder();
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(folder, &files, "autosave_*.qyxglog3"), 0U);

    held.release();
    quit();
    expectOneAutosaveOf(folder, recorded);
}

TEST_F(LogGraph, TheSessionEndingOnceTheWindowsAreGoneDoesNotCutAWaitingSaveShort)
{
    // A save that the session's end left running goes on once the windows are gone, with nothing on screen while the
    // program waits for it.
    startConnected();
    runFrames(300);
    const std::vector<eLogFrame> recorded = framesOf(g_frameStore);
    user.willAnswer(eAnswer::No); // to saving the log first
    choose(eCommandId::Exit);
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    user.takeMessages();

    // Atomic, because the hook sets it on the thread that writes the file while the test reads it
    // on its own.
    std::atomic<bool> isSent = false;
    const std::thread::id gui = std::this_thread::get_id();
    setFileFaultHook([&](eFileOperation) {
        // File work on the windows' thread is passed over. The exchange returns the old value, so
        // only the first operation on the other thread sends the signal, however many follow.
        if (std::this_thread::get_id() != gui && !isSent.exchange(true)) {
            // kill addresses the whole process. raise would send the signal to the calling thread,
            // which here is the one that writes the file.
            EXPECT_EQ(::kill(::getpid(), SIGTERM), 0);
        }
        return false;
    });
    // Takes the hook away on every path out, also after a failed ASSERT. The hook refers to locals
    // of this test, and the guard is declared after them so that it runs before they are gone.
    wxON_BLOCK_EXIT1(setFileFaultHook, eFileFaultHook());
    const wxString path = pathOf("late.qyxglog3");
    // Called directly, since no window is left whose tool could start a save.
    g_logRecorder.saveLog(path);
    quit();
    EXPECT_TRUE(isSent);
    eFrameStore saved;
    ASSERT_TRUE(loadLogFile(path, eLogFileKind::Log, false, g_logMap, saved));
    EXPECT_TRUE(framesOf(saved) == recorded);
}

TEST_F(LogGraph, TheSessionEndingDuringALongCsvExportCancelsItAndKeepsTheOldFile)
{
    // Long enough for the progress window to show: a hundred hours' rows.
    showDrive(150000);
    writeTestFile(pathOf("drive.csv"), "the old export");
    bool hasEnded = false;
    pollFromEventLoop([&] {
        const auto isProgress = [](const wxWindow* window) {
            return dynamic_cast<const wxGenericProgressDialog*>(window) && window->IsShown();
        };
        if (std::ranges::none_of(wxTopLevelWindows, isProgress))
            return false;
        EXPECT_EQ(::raise(SIGTERM), 0);
        hasEnded = true;
        return true;
    });
    user.willHandle([](wxDialog& dialog) {
        // At 100 Hz each frame gives four rows, so the 150000 frames become 600000, which keeps
        // the export busy while the signal is sent.
        chooseInRow(dialog, "Frequency", "100Hz");
        clickButton(dialog, "OK");
    });
    user.willAnswer(eAnswer::Yes); // to replacing it
    useFileTool("Export to csv", "drive");
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    // Without this the old file would also be found unchanged if the export had never been
    // interrupted, and the test would prove nothing.
    ASSERT_TRUE(hasEnded) << "the export ended before its progress showed";
    // Not a comparison that would print hundreds of megabytes.
    EXPECT_TRUE(readTestFile(pathOf("drive.csv")) == "the old export");
    EXPECT_THAT(user.takeMessages(), Not(HasSubstr("could not")));
}

TEST_F(LogGraph, ACsvExportIsWrittenAndSyncedBesideTheWindowsWhileTheLinkGoesOn)
{
    startConnected();
    openGraph();
    runFrames(100);
    const std::thread::id gui = std::this_thread::get_id();
    std::atomic<bool> isSyncing = false;
    std::atomic<bool> isReleased = false;
    setFileFaultHook([&](eFileOperation operation) {
        // Only another thread may be made to wait here: the poll that lets it go runs on the
        // windows' thread and could never be reached if that one stood still. An export synced
        // there leaves isSyncing false and fails below.
        if (operation == eFileOperation::Sync && std::this_thread::get_id() != gui) {
            isSyncing = true;
            isReleased.wait(false);
        }
        return false;
    });
    wxON_BLOCK_EXIT1(setFileFaultHook, eFileFaultHook());
    pollFromEventLoop([&] {
        if (!isSyncing)
            return false;
        runFrames(40);
        isReleased = true;
        // The waiting thread sleeps until it is notified; storing the new value alone need not
        // wake it.
        isReleased.notify_all();
        return true;
    });
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    useFileTool("Export to csv", "live");
    ASSERT_TRUE(isSyncing) << "the export was synced on the windows' thread";
    EXPECT_EQ(g_frameStore.size(), 140U);
    EXPECT_TRUE(waitUntil([] { return view().viewEndFrame() == 139; }));

    // The log as it was when the export began.
    std::vector<std::uint8_t> csv;
    ASSERT_TRUE(readFile(pathOf("live.csv"), csv));
    // One heading line and 100 rows, one for each frame present when the export began. The 40
    // frames recorded during the sync are in the store but not in the file.
    EXPECT_EQ(std::ranges::count(csv, '\n'), 101);
    EXPECT_THAT(user.takeMessages(), Not(HasSubstr("could not")));
}

TEST_F(LogGraph, AFileWithFewerBytesThanItsFramesNeedIsRefused)
{
    showDrive(100);
    // Frames in which nothing moves, not even the counter, which compress a thousandfold.
    eFrameStore still;
    still.firmwareVersion = g_logMap.firmwareVersion;
    for (int frame = 0; frame < 40000; ++frame)
        still.append(eLogFrame{});
    const std::vector<std::uint8_t> bomb = encodeLog(still);
    // Makes sure that the sample is what it should be: it has less than one byte for each of its
    // 40000 frames.
    ASSERT_LT(bomb.size(), still.size());
    ASSERT_TRUE(safeReplace(pathOf("still.qyxglog3"), bomb));

    // The same frames in a plain gzip stream, which states no length, padded with as many bytes as it claims frames.
    std::vector<std::uint8_t> plain;
    // The last word states the number of frames and has to equal the 40000 appended to the store
    // above.
    for (const std::uint32_t word : {0x474C5951U, 1U, static_cast<std::uint32_t>(still.firmwareVersion), 40000U})
        appendLittleEndian<std::uint32_t>(plain, word);
    for (std::size_t frame = 0; frame < still.size(); ++frame) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&still[frame]);
        plain.insert(plain.end(), bytes, bytes + sizeof(eLogFrame));
    }
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    ASSERT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the largest size the result can have, so the single call with Z_FINISH is
    // sure to have room and ends with Z_STREAM_END.
    std::vector<std::uint8_t> padded(deflateBound(&stream, plain.size()));
    stream.next_in = plain.data();
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = padded.data();
    stream.avail_out = static_cast<uInt>(padded.size());
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    padded.resize(stream.total_out);
    deflateEnd(&stream);
    // The padding brings the file to 40001 bytes for 40000 frames. A comparison of the file's size
    // with the number of frames would let it pass, so the refusal must look at the compressed
    // stream itself.
    padded.resize(still.size() + 1, 0xFF);
    ASSERT_TRUE(safeReplace(pathOf("padded.qyxglog3"), padded));

    // A data logger's records of one byte, each of which would take a whole frame.
    std::vector<std::uint8_t> header{'G', 'Q', 'Q', '3'};
    for (const std::uint32_t word : {1U, static_cast<std::uint32_t>(g_logMap.firmwareVersion), 1U, 3600U})
        appendLittleEndian<std::uint32_t>(header, word);
    std::vector<std::uint8_t> logger = header;
    // The header and each one-byte record carry a correct checksum, so the file cannot be refused
    // for damage but only for records too short for a frame.
    appendLittleEndian<std::uint32_t>(logger, static_cast<std::uint32_t>(crc32_z(0, header.data(), header.size())));
    for (int record = 0; record < 1000; ++record) {
        const std::uint8_t payload = static_cast<std::uint8_t>(record);
        logger.push_back(payload);
        appendLittleEndian<std::uint32_t>(logger, static_cast<std::uint32_t>(crc32_z(0, &payload, 1)));
    }
    ASSERT_TRUE(safeReplace(pathOf("short.gq3"), logger));

    for (const char* file : {"still.qyxglog3", "padded.qyxglog3", "short.gq3"}) {
        useFileTool("Open log", file);
        EXPECT_THAT(user.takeMessages(), HasSubstr("Unsopported log file")) << file;
        // The same 100 frames after each file show that a refused one neither replaces nor empties
        // the log.
        EXPECT_EQ(g_frameStore.size(), 100U) << file;
    }
}

TEST_F(LogGraph, OpensALogNamedOnTheCommandLine)
{
    ASSERT_TRUE(saveLogFile(pathOf("drive.qyxglog3"), numberedFrames(2000)));
    ASSERT_TRUE(start({"-glorn", pathOf("drive.qyxglog3")}));
    // The test does not open the graph itself: naming a log at the start has to bring up the first
    // graph window.
    ASSERT_TRUE(waitUntil([] { return g_childrenManager.findChild(eWindowKind::LogGraph, "1") != nullptr; }));
    EXPECT_EQ(view().viewEndFrame(), 1999);
}

TEST_F(LogGraph, ExportsTheSelectionOfTheVisibleChannels)
{
    showDrive(6000);
    // An empty page leaves MAP as the only visible channel, on which the count of commas below
    // depends.
    graph().page() = eLogPage("Page");
    show(3, channels::MAP);
    drag(graph(), {30, 40}, {480, 40});
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(rowText(dialog, "Estimated file size"), " 1 MB");
        screenshot(dialog, "log-csv-options");
        chooseInRow(dialog, "Export", "Only visible");
        EXPECT_EQ(rowText(dialog, "Estimated file size"), " < 1 MB");
        clickButton(dialog, "OK");
    });
    useFileTool("Export to csv", "part");
    std::vector<std::uint8_t> csv;
    ASSERT_TRUE(readFile(pathOf("part.csv"), csv));
    // The drag spans 450 pixels at 0.75 pixels per frame, which is 600 frames. With one row for
    // each and the heading this makes 601 lines. Each line has one comma, so two columns.
    EXPECT_EQ(std::ranges::count(csv, '\n'), 601);
    EXPECT_EQ(std::ranges::count(csv, ','), 601);

    eCsvSettings settings;
    for (const char* button : {"Cancel", "OK"}) {
        // The first pass ends with Cancel, so in the second this checks that the frequency chosen
        // there was not kept.
        EXPECT_EQ(settings, eCsvSettings{});
        user.willHandle([&](wxDialog& dialog) {
            chooseInRow(dialog, "Freqnecy", "100Hz (24 MB)");
            EXPECT_EQ(rowText(dialog, "Expected file size"), "24 MB");
            screenshot(dialog, "log-csv-dialog");
            clickButton(dialog, button);
        });
        showLogCsvExportDialog(settings);
    }
    // The log has 25 frames a second, so 100 Hz needs four rows for each.
    EXPECT_EQ(settings.rowsPerFrame, 4);
}

TEST_F(LogGraph, ASpikeInAnHourIsOnTheScreenAtEveryZoom)
{
    g_appConfig.setOption(eOption::LogDisplayMaxMark, 0);
    showDrive(90000);
    graph().page() = eLogPage("Page");
    show(0, channels::CLT);
    // 140 is the top of the CLT scale, so this one frame of the 90000, an hour at 25 a second, has
    // to reach the upper edge of its pane. It is lost to the eye if a wide zoom skips frames
    // instead of summarising them.
    g_logMap.findEntry(channels::CLT)->setValue(g_frameStore.modify(50000), 140);
    // Off the graph, so that no cursor readout covers the trace whose colour is looked for.
    moveMouse(logWindow().tools());

    const ePaintLog paints(graph());
    for (int level = 0; level < eLogView::kZoomLevelCount; ++level) {
        view().setZoomLevel(level);
        // Half a view is added, counted in frames, so that the spike lies inside the view and not
        // at its edge. For 1200 pixels at 0.75 pixels per frame that would be 600 / 0.75 = 800
        // frames.
        view().scrollTo(50000 + static_cast<int>(view().width() / 2 / view().pixelsPerFrame()));
        // The rewritten frame made the first wide views estimates, which the ticks refine.
        ASSERT_TRUE(paints.updateUntilExact()) << level;
        EXPECT_TRUE(firstTraceReachesTheTopAt(50000)) << level;
    }
}

TEST_F(LogGraph, ARewrittenLogIsShownAtOnceAndExactAfterTheTicksThatFollow)
{
    g_appConfig.setOption(eOption::LogDisplayMaxMark, 0);
    showDrive(90000);
    graph().page() = eLogPage("Page");
    show(0, channels::CLT);
    moveMouse(logWindow().tools());
    view().setZoomLevel(0);
    view().scrollTo(50000 + static_cast<int>(view().width() / 2 / view().pixelsPerFrame()));
    const ePaintLog paints(graph());
    ASSERT_TRUE(paints.updateUntilExact());

    // As autotune rewrites frames: the first paint reads only a little of the log again.
    g_logMap.findEntry(channels::CLT)->setValue(g_frameStore.modify(50000), 140);
    const std::size_t exact = paints.count();
    // The result is optional: only a paint that came and was an estimate equals true. A missing
    // paint fails just as an exact one does.
    EXPECT_EQ(paints.update(), true);
    ASSERT_TRUE(paints.waitUntilExactAfter(exact));
    EXPECT_TRUE(firstTraceReachesTheTopAt(50000));
}

TEST_F(LogGraph, AfterAutotuneTheChannelsThatItLeftAloneAreExactAtOnceAndItsVerdictsCatchUp)
{
    g_appConfig.setOption(eOption::LogDisplayMaxMark, 0);
    showDrive(90000);
    graph().page() = eLogPage("Page");
    show(0, channels::CLT);
    show(1, channels::RPM);
    moveMouse(logWindow().tools());
    view().setZoomLevel(0);
    const ePaintLog paints(graph());
    const auto exactPicture = [&] {
        EXPECT_TRUE(paints.updateUntilExact());
        return capture(graph());
    };
    const auto samePicture = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               std::memcmp(a.GetData(), b.GetData(), 3U * static_cast<std::size_t>(a.GetWidth() * a.GetHeight())) == 0;
    };
    exactPicture();

    const std::uint64_t revision = g_frameStore.revision();
    ASSERT_TRUE(runAutotunePass());
    // Autotune must have written to the store, or the next check would pass merely because nothing
    // had changed.
    ASSERT_NE(g_frameStore.revision(), revision) << "no verdicts written";
    // The rewritten frames concern neither CLT nor RPM, so the first paint is exact already.
    // Below, with the verdicts themselves on the page, the same pass makes the first paint an
    // estimate.
    EXPECT_EQ(paints.update(), false);
    const wxImage tuned = capture(graph());
    // The same frames, summarised afresh.
    g_frameStore.modify(0) = g_frameStore[0];
    EXPECT_TRUE(samePicture(exactPicture(), tuned));

    // Shown, the verdicts are rewritten under the graph's eyes.
    show(2, channels::autoTuneRejectionReason);
    exactPicture();
    ASSERT_TRUE(runAutotunePass());
    EXPECT_EQ(paints.update(), true);
    const wxImage caughtUp = exactPicture();
    g_frameStore.modify(0) = g_frameStore[0];
    EXPECT_TRUE(samePicture(exactPicture(), caughtUp));
}

TEST_F(LogGraph, MouseAndKeysMoveThroughTheLog)
{
    showDrive(9000);
    show(0, channels::CLT);
    show(1, channels::IAT);
    press("Home");
    moveMouse(graph(), wxPoint(300, 40));
    // At 0.75 pixels per frame, frame 400 lies at 300.0 and frame 401 at 300.75, so both fall into
    // column 300.
    EXPECT_EQ(&displayedFrame(), &g_frameStore[401]) << "the later of the two frames in that column";
    EXPECT_TRUE(g_logGraphHasMouse);
    find<wxControl>(logWindow(), "C= 00:16.00s");

    press("Shift+PageUp");
    press("Left");
    turnWheel(graph(), -1, wxPoint(300, 40));
    // One term for each step: Shift+PageUp goes to 128, Left takes 2 away, and the wheel adds 24,
    // which makes 150.
    EXPECT_EQ(view().firstFrame(), 128 - 2 + 24);
    press("Up");
    // Under the mouse at 300 lies frame 150 + 300 / 0.75 = 550. Zooming in to one pixel per frame
    // keeps it there, so the view now begins at 550 - 300 = 250, from which the next check counts.
    EXPECT_EQ(g_logCursorTimeFrame, 550);

    auto& bar = window<eTimeScrollBar>();
    click(bar, wxPoint(bar.GetSize().x - 40, 8));
    EXPECT_EQ(view().firstFrame(), 250 + 32);
    // The click took the mouse from the graph to the scroll bar, so the displays go back from the
    // frame under the cursor to the newest one.
    EXPECT_EQ(&displayedFrame(), &g_frameStore.newest());
    drag(bar, {bar.model().getThumbRect().centre().x, 8}, {bar.GetSize().x - 2, 8});
    EXPECT_EQ(view().viewEndFrame(), 8999);

    press("Alt+Down");
    EXPECT_EQ(view().firstFrame(), 0);
    EXPECT_NEAR(view().xOf(view().storedFrames()), view().width(), 1) << "the whole log fills the pane";
    press("Down");
    EXPECT_EQ(view().firstFrame(), 0);
    press("Up");
    EXPECT_GT(view().firstFrame(), 0);
    press("Ctrl+Left");
    // Ctrl+Left on the first page goes round to the last of the twelve, index 11. The key 0 stands
    // for the tenth page, index 9.
    EXPECT_EQ(graph().state.currentPage, 11);
    press("0");
    EXPECT_EQ(graph().state.currentPage, 9);
}

TEST_F(LogGraph, AZoomToTheSelectionOfALiveLogStaysThereUntilTheViewIsBackAtTheNewestFrame)
{
    startConnected();
    openGraph();
    runFrames(3000);
    ASSERT_TRUE(g_logRunning);
    // A wider view is accepted as well, as long as both ends of the selection are within it.
    const auto showsSelection = [] {
        return view().firstFrame() <= view().selectionStart() && view().viewEndFrame() >= view().selectionEnd();
    };
    const auto followsLog = [] { return view().viewEndFrame() == static_cast<int>(g_frameStore.size()) - 1; };

    for (const wxString how : {"Z", "Zoom extent"}) {
        SCOPED_TRACE(how.ToStdString());
        drag(graph(), {100, 60}, {300, 60});
        ASSERT_TRUE(view().hasSelection());
        if (how == "Z")
            press("Z");
        else
            clickTool(logWindow(), how);
        // The zoom must hold while new frames come in; a view that followed the log would leave
        // the selection behind at the next tick.
        runFrames(50);
        EXPECT_TRUE(showsSelection()) << view().firstFrame() << " to " << view().viewEndFrame();
        EXPECT_FALSE(followsLog());

        // Scrolling within the log keeps the view where it is put; the newest frame lets go of it.
        press("Left");
        runFrames(50);
        EXPECT_FALSE(followsLog());
        press("End");
        runFrames(50);
        EXPECT_TRUE(followsLog());
    }

    // So do the scroll bar and zooming full out.
    drag(graph(), {100, 60}, {300, 60});
    // Zooms to a selection again, since the last round ended with the view following the log.
    // Without that hold the scroll bar would have nothing to let go of.
    press("Z");
    auto& bar = window<eTimeScrollBar>();
    drag(bar, {bar.model().getThumbRect().centre().x, 8}, {bar.GetSize().x - 2, 8});
    runFrames(50);
    EXPECT_TRUE(followsLog());
    drag(graph(), {100, 60}, {300, 60});
    press("Z");
    press("Alt+Down");
    runFrames(50);
    EXPECT_TRUE(followsLog());
}

TEST_F(LogGraph, ContextMenuActsOnThePaneUnderTheMouse)
{
    showDrive(3000);
    // A plain test document stands in for the dyno window, so the menu command can be followed up
    // to the opening of a window without the real one.
    g_windowRegistry.registerWindow(eWindowKind::Dyno, [](const eWindowRequest&) { return new eTestDocument; });
    graph().page() = eLogPage("Page");
    show(0, channels::RPM);
    // Brackets mark disabled items. Without a selection there is nothing to zoom to, crop or make
    // a dyno graph from, and the only pane cannot be hidden.
    EXPECT_THAT(readPopup([] { rightClick(graph(), wxPoint(100, 30)); }),
                IsSupersetOf({"Set log channel (RPM)", "Setup channel|RPM", "[Zoom|Zoom extent]", "[Crop to selection]",
                              "[Hide]", "[Create dyno graph]"}));

    user.willHandle([](wxDialog&) { type("CLT\n"); });
    // A click near the right edge means the pane's right channel, slot 1, which is still empty and
    // therefore offered as "<None>".
    pick("Set log channel (<None>)", {view().width() - 50, 30});
    EXPECT_THAT(g_logMap.getUserName(graph().channels()[1]).utf8_string(), HasSubstr("CLT"));

    pick("Change preset|Basic");
    const std::size_t panes = graph().layoutPanes().size();
    pick("Hide");
    EXPECT_EQ(graph().layoutPanes().size(), panes - 1);
    // The first pane is gone, but the others keep their index, so the front one is now number 1.
    EXPECT_EQ(graph().layoutPanes().front().index, 1);

    drag(graph(), {100, 30}, {400, 30});
    pick("Zoom|Zoom extent");
    EXPECT_GT(view().pixelsPerFrame(), 1);
    pick("Create dyno graph");
    // The selection of 300 pixels at 0.75 pixels per frame covers 400 frames, and there is one
    // sample fewer than frames.
    EXPECT_EQ(g_dynoSamples.size(), 399U);
    EXPECT_TRUE(g_childrenManager.findChild(eWindowKind::Dyno, eWindowId::dyno().secondName));
}

TEST_F(LogGraph, PagesAreSharedAndHeightsSurviveARestart)
{
    showDrive(500);
    press("3");
    show(0, channels::RPM);
    show(2, channels::MAP);
    const int border = graph().layoutPanes()[0].height;
    drag(graph(), {200, border}, {200, border + 40});
    EXPECT_EQ(graph().layoutPanes()[0].height, border + 40);

    auto& second = dynamic_cast<eGraphLogWindow&>(*g_windowRegistry.open(eWindowId::logGraph(2)));
    // Deletes the first page in the second window. The pages are shared, so the first window loses
    // it too, and its own page moves from index 2 to 1 while staying the active one.
    find<eTabbedView>(second).model().deleteTab(0, true);
    EXPECT_EQ(second.title(), "Graph log 2 - [Untitled]");
    EXPECT_EQ(find<eTabbedView>(logWindow()).model().count(), 11);
    EXPECT_EQ(find<eTabbedView>(logWindow()).model().activeTab(), 1);
    second.Close();

    restart();
    EXPECT_EQ(graph().page().name, "Graph 3");
    EXPECT_EQ(graph().layoutPanes()[0].height, border + 40);
    pick("Restore heights");
    EXPECT_EQ(graph().layoutPanes()[0].height, border);
}

TEST_F(LogGraph, ChannelsAreChosenSavedAsAPresetAndManaged)
{
    showDrive(500);
    user.willHandle([](wxDialog& dialog) {
        typeIntoRow(dialog, "Channel #4", "MAP");
        screenshot(dialog, "log-parameters");
        clickButton(dialog, "OK");
    });
    press("F4");
    EXPECT_EQ(graph().channels()[4], indexOf(channels::MAP));

    const auto openPresets = [] { clickTool(logWindow(), "Log presets"); };
    // The second attempt with the same name has to be turned down. The name contains an &, which
    // menu labels take for a mnemonic, and a slash.
    for (int attempt = 0; attempt < 2; ++attempt) {
        user.willEnter("Track/R&D");
        pickFromPopup(openPresets, "<Save>");
    }
    EXPECT_THAT(user.takeMessages(), HasSubstr("already exists"));

    // A reference to the program's own list, so the checks inside the dialog see each button's
    // effect at once.
    const std::vector<eUserLogPreset>& presets = g_appConfig.userLogPresets;
    user.willHandle([&](wxDialog& dialog) {
        clickButton(dialog, "Move down");
        user.willEnter("Renamed");
        clickButton(dialog, "Rename");
        // The moved preset stays selected, so the new name has to be found at index 1, one place
        // below where it started.
        EXPECT_EQ(presets[1].name, "Renamed");
        screenshot(dialog, "log-presets");
        clickButton(dialog, "Delete");
        // The list is back to the number of presets that the log map brings, as the one saved
        // above is gone again.
        EXPECT_EQ(presets.size(), g_logMap.presets.size());
        user.willAnswer(eAnswer::Ok);
        clickButton(dialog, "Defaults");
    });
    pickFromPopup(openPresets, "<Manage>");
    EXPECT_THAT(readPopup(openPresets), Contains("Basic"));
    EXPECT_EQ(presets, g_logMap.presets);
}

TEST_F(LogGraph, AnAlarmShowsInTheStatusBarAndSurvivesARestart)
{
    startConnected();
    openGraph();
    show(0, channels::MAP);
    user.willHandle([&](wxDialog& dialog) {
        typeIntoRow(dialog, "Max value", "250");
        // Choosing another channel with 250 typed in for MAP asks whether to keep that. No drops
        // it, so MAP still has its 300 at the end, and the row shows the 140.00 of CLT.
        user.willAnswer(eAnswer::No);
        chooseInRow(dialog, "Log channel", "CLT (");
        EXPECT_EQ(rowText(dialog, "Max value"), "140.00");
        typeIntoRow(dialog, "Alarm value", "95");
        toggleRow(dialog, "Enable alarm");
        screenshot(dialog, "channel-settings");
        clickButton(dialog, "Apply");
        clickButton(dialog, "Continue");
    });
    doubleClick(graph(), wxPoint(100, 40));
    EXPECT_EQ(graph().channels()[0], indexOf(channels::CLT));
    EXPECT_EQ(g_logMap.findEntry(channels::MAP)->gaugeMax, 300);

    restart();
    // Exactly the alarm value. It must not raise the alarm yet; only 96, one above, does.
    ecu()->hold(channels::CLT, 95);
    runFrames(2);
    EXPECT_THAT(statusText().utf8_string(), Not(HasSubstr("CLT")));
    ecu()->hold(channels::CLT, 96);
    runFrames(2);
    EXPECT_THAT(statusText().utf8_string(), HasSubstr("CLT"));
}

TEST_F(LogGraph, ConditionalLoggingKeepsOnlyFramesInsideItsWindow)
{
    startConnected();
    openGraph();
    runFrames(1);
    user.willHandle([](wxDialog& dialog) {
        toggleRow(dialog, "Enable conditional logging");
        typeIntoRow(dialog, "Minimum RPM", "2000");
        typeIntoRow(dialog, "Maximum RPM", "4000");
        screenshot(dialog, "log-condition");
        clickButton(dialog, "OK");
    });
    clickTool(logWindow(), "Log condition");

    // The four speeds lie on and just outside both limits, so they show that 2000 and 4000
    // themselves belong to the window. Counting the growth at each step makes it unimportant what
    // was stored before.
    for (const auto& [rpm, kept] : {std::pair{1999, 0U}, {2000, 5U}, {4000, 5U}, {4001, 0U}}) {
        const std::size_t before = g_frameStore.size();
        ecu()->hold(channels::RPM, rpm);
        runFrames(5);
        EXPECT_EQ(g_frameStore.size() - before, kept) << rpm;
    }
    EXPECT_THAT(statusText().utf8_string(), HasSubstr("not met"));
}

TEST_F(LogGraph, ConditionalLoggingStoresNoFrameOutsideItsWindow)
{
    startConnected();
    openGraph();
    user.willHandle([](wxDialog& dialog) {
        toggleRow(dialog, "Enable conditional logging");
        typeIntoRow(dialog, "Minimum RPM", "2000");
        typeIntoRow(dialog, "Maximum RPM", "4000");
        clickButton(dialog, "OK");
    });
    clickTool(logWindow(), "Log condition");
    // The speed is outside the window before the log is cleared, so no frame can slip in between
    // the clearing and the first speed of the list.
    ecu()->hold(channels::RPM, 1500);
    g_communication.requestClearLog();
    runFrames(3);

    const eLogMapEntry& rpm = *g_logMap.findEntry(channels::RPM);
    std::vector<int> expected;
    for (const int held : {1500, 3000, 4500, 2000, 1999, 4000, 4001, 3000, 800}) {
        ecu()->hold(channels::RPM, held);
        runFrames(4);
        if (held >= 2000 && held <= 4000)
            expected.insert(expected.end(), 4, held);
        // The live display has to follow the ECU even while the condition keeps its frames out of
        // the log.
        EXPECT_EQ(rpm.getValue(displayedFrame()), held);
    }
    std::vector<int> stored;
    for (const eLogFrame& frame : framesOf(g_frameStore))
        stored.push_back(rpm.getValue(frame));
    EXPECT_EQ(stored, expected);
}

TEST_F(LogGraph, DrawsEveryKindOfChannelInEveryStyleAndSize)
{
    showDrive(30000);
    // Rewrites 1500 frames near the end of the log, where the view stands, so that the channels
    // drawn from states have something to show: the first value changes every 60 frames and runs
    // through 0 to 31, the second every 150 frames through 0 to 3.
    for (std::size_t frame = 28400; frame < 29900; ++frame) {
        eLogFrame& stored = g_frameStore.modify(frame);
        g_logMap.findEntry(channels::cel)->setValue(stored, static_cast<int>(frame / 60 % 32));
        g_logMap.findEntry(channels::engineState)->setValue(stored, static_cast<int>(frame / 150 % 4));
        stored.payload.back() = static_cast<std::uint8_t>(frame / 400);
    }
    screenshot(frame(), "log-graph-new");
    logWindow().toggleMaximize();
    showSampleChannels(graph().page());
    drag(graph(), {300, 40}, {500, 40});
    screenshot(logWindow(), "log-graph");
    press("Alt+Down");
    screenshot(logWindow(), "log-graph-widest");

    graph().page() = eLogPage("Page");
    show(0, channels::RPM);
    show(2, channels::cel);
    show(5, channels::engineState);
    press("Z");
    for (const char* style : {"thick", "points", "line-and-points", "thin"}) {
        const wxImage before = capture(graph());
        press("L");
        // Only the upper 200 rows of pixels are compared, at three bytes to a pixel. The names in
        // the list follow the order in which L goes through the styles, so a new style has to be
        // put in at its place.
        EXPECT_NE(std::memcmp(before.GetData(), capture(graph()).GetData(), 3U * before.GetWidth() * 200), 0) << style;
        screenshot(logWindow(), wxString("log-graph-") + style);
    }

    for (int channel = 0; channel < g_logMap.channelCount(); ++channel) {
        setSlotChannel(graph().page(), channel % kLogPageSlots, channel, g_logMap);
        // The graph is resized and painted each time the last slot of the page has been filled.
        // The size follows the channel number, so the same code has to cope with very different
        // widths and heights.
        if (channel % kLogPageSlots == kLogPageSlots - 1) {
            graph().SetSize(channel * 2, channel);
            settle();
        }
    }
}

TEST_F(LogGraph, ALiveGraphPaintedTickByTickEqualsAFreshPaintOfEachStep)
{
    g_appConfig.setOption(eOption::LogDisplayMinMark, 1);
    g_appConfig.setOption(eOption::LogDisplayMaxMark, 1);
    startConnected();
    openGraph();
    showSampleChannels(graph().page());
    // Enough for the log to scroll.
    runFrames(2000);
    // The readouts under the cursor go over the picture, and a mouse that moves alone must take them off again.
    moveMouse(graph(), wxPoint(200, 60));
    for (int step = 0; step < 12; ++step) {
        ecu()->hold(channels::RPM, 1000 + 450 * step);
        ecu()->hold(channels::TPS, step % 3 == 0 ? 90 : 5);
        // One, two or three frames at a time, so the picture is shifted by different amounts
        // before it is compared.
        runFrames(1 + step % 3);
        expectAsFresh("tick " + std::to_string(step));
        moveMouse(graph(), wxPoint(180 + 37 * step, 40 + 23 * step));
        // No frame has come since the last comparison. Only the readouts have moved, and the
        // places they left must look as if they had never been there.
        expectAsFresh("mouse " + std::to_string(step));
    }
    screenshot(logWindow(), "log-graph-live-readouts");

    // Wide zooms, each scrolled by whole columns and by parts of one; the widest of them still scrolls.
    moveMouse(logWindow().tools());
    runFrames(1000);
    for (const int level : {2, 3, 4, 5}) {
        view().setZoomLevel(level);
        for (int step = 0; step < 5; ++step) {
            ecu()->hold(channels::RPM, 1200 + 700 * step);
            runFrames(1 + step);
            expectAsFresh("zoom " + std::to_string(level) + " tick " + std::to_string(step));
        }
    }
    // A frame in view rewritten, as autotune does: once the picture is exact again, it is as a fresh one.
    view().setZoomLevel(4);
    const eLogMapEntry& rpm = *g_logMap.findEntry(channels::RPM);
    // Changes a frame 300 before the newest, still within the wide view, so a graph that only adds
    // new columns at the right would go on showing the old value.
    rpm.setValueIn(g_frameStore.modify(g_frameStore.size() - 300).payload, 7500, 1);
    const ePaintLog paints(graph());
    for (int step = 0; step < 3; ++step) {
        runFrames(1 + step);
        // An estimate may differ from a fresh drawing, so the pictures are compared only once the
        // latest paint is exact.
        ASSERT_TRUE(paints.updateUntilExact()) << step;
        expectAsFresh("rewritten, tick " + std::to_string(step));
    }
    screenshot(logWindow(), "log-graph-live-rewritten");
}

TEST_F(LogGraph, ALiveGraphLaysItsLabelsOutAnewWhenTheirRangeUnitsOrPanesChange)
{
    g_appConfig.setOption(eOption::LogDisplayMaxMark, 1);
    startConnected();
    openGraph();
    showSampleChannels(graph().page());
    runFrames(300);
    // The units change the ranges of pressures and temperatures and the decimals of their labels.
    for (const int imperial : {1, 0}) {
        g_appConfig.setOption(eOption::UsedUnits, imperial);
        runFrames(2);
        expectAsFresh("units " + std::to_string(imperial));
    }
    const wxSize size = graph().GetSize();
    graph().SetSize(size.x - 150, size.y - 90);
    runFrames(2);
    expectAsFresh("smaller");
    graph().SetSize(size);
    // A reference into the graph's own state: moving the border below changes the heights the
    // graph paints with, as a drag with the mouse would.
    ePaneWeights& weights = graph().state.paneHeight.at(static_cast<std::size_t>(graph().state.currentPage));
    moveBorder(layoutPanes(graph().channels(), weights, size.y), 0, 40, weights);
    runFrames(2);
    expectAsFresh("taller first pane");
    // A channel moved to the other side of its pane, and one taken away.
    const int first = graph().channels()[0];
    setSlotChannel(graph().page(), 1, first, g_logMap);
    setSlotChannel(graph().page(), 0, -1, g_logMap);
    runFrames(2);
    expectAsFresh("moved");
}

TEST_F(LogGraph, TheTwoLabelsOfANarrowPaneAreShortenedApart)
{
    showDrive(3000);
    graph().page() = eLogPage("Page");
    // Slots 0 and 1 share the first pane, 2 and 3 the second, so both panes have a label at either
    // side that compete for the width.
    show(0, channels::wboLambda);
    show(1, channels::lambdaTarget);
    show(2, channels::pulseWidth);
    show(3, channels::VE);
    for (const auto& [width, name] :
         {std::pair(330, "log-graph-narrow-labels"), std::pair(900, "log-graph-wide-labels")}) {
        graph().SetSize(width, 300);
        graph().update();
        settle();
        screenshot(graph(), name);
    }
}

TEST(GraphPalette, EveryTraceReadsOnBothPanesAndEveryReadoutOnItsTrace)
{
    // The colour mode is a global that other tests use too. It is put back at the end, which a
    // failing EXPECT in the loops does not prevent.
    const bool wasDark = g_darkMode;
    for (const bool dark : {false, true}) {
        // Has to be set before graphPalette() is called, so that each round gets the colours of
        // its own mode.
        g_darkMode = dark;
        const eGraphPalette& palette = graphPalette();
        const auto colour = [](ePixel pixel) { return eColour::fromRgb(pixel); };
        for (int slot = 0; slot < kLogPageSlots; ++slot) {
            const eColour trace = colour(palette.traces.at(static_cast<std::size_t>(slot)));
            for (const ePixel pane : {palette.evenPane, palette.oddPane, labelBackground()})
                EXPECT_GE(contrastRatio(trace, colour(pane)), 4.5) << dark << ' ' << slot << std::hex << ' ' << pane;
            // The readout's text lies on the colour of its trace and not on the pane, so it needs
            // a check of its own against that colour.
            EXPECT_GE(contrastRatio(colour(textOnTrace(slot)), trace), 4.5) << dark << ' ' << slot;
        }
    }
    g_darkMode = wasDark;
}

} // namespace
