// Label: scope
#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Scope/ScopeDocument.h"
#include "Application/Scope/ScopePalette.h"
#include "Core/Link/Communication.h"
#include "UI/Scope/ScopeGraph.h"
#include "UI/Scope/ScopeProgressDialog.h"
#include "UI/Scope/ScopeWindow.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/TimeScrollBar.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

#include <wx/gauge.h>

namespace {

using testing::HasSubstr;

// Runs the scope window against a simulated engine with known speed, angle and durations, and
// checks the captured trace, the view, the files and the ways a capture can end.
// openOnRunningEngine() comes first; capture() then runs the dialog to its natural end, while
// inCaptureDialog() lets a test script what happens inside it. Results are read from the shared
// g_scope, whose revision tells a new trace from the old, and from the graph that draws it.
class Scope : public eAppFixture {
protected:
    static eScopeWindow& scope() { return window<eScopeWindow>(); }
    static eScopeGraph& graph() { return window<eScopeGraph>(); }
    // Valid for the current view only; after zooming or scrolling, the pixel has to be asked for
    // again.
    static int xOf(double time) { return static_cast<int>(std::lround(graph().view.xOf(time))); }

    static double readout(const wxString& name)
    {
        for (const eScopeReadout& line : graph().readouts()) {
            if (line.text.Contains(name))
                return wxAtof(line.text.AfterFirst('='));
        }
        // Not a number makes every EXPECT_NEAR fail, so a missing readout cannot pass as a value.
        return NAN;
    }

    void openOnRunningEngine()
    {
        g_appConfig.helpPanelShow = false;
        startConnected();
        ecu()->hold(channels::RPM, 3000);
        ecu()->hold(channels::IgnAngle, 22.5F);
        ecu()->hold(channels::dwellTime, 3.2F);
        ecu()->hold(channels::pulseWidth, 5.4F);
        choose(eCommandId::Scope);
    }

    /// Does what opens the capture dialog, and returns when the script has closed it.
    void inCaptureDialog(const std::function<void(eScopeProgressDialog&)>& script)
    {
        // The handler refers to this local and to the script, so the method must not return
        // normally before the script has run.
        bool isOver = false;
        user.willHandle([&](wxDialog& dialog) {
            script(dynamic_cast<eScopeProgressDialog&>(dialog));
            isOver = true;
        });
        clickTool(scope(), "Get scope data");
        ASSERT_TRUE(waitUntil([&] { return isOver && !graph().isPaintSuppressed(); }));
        activate(frame());
    }

    void capture()
    {
        // Remembered before the dialog opens, because the capture may already be complete when the
        // dialog is gone.
        const int revision = g_scope.revision();
        inCaptureDialog([&](wxDialog& dialog) {
            runFrames(1);
            screenshot(dialog, "scope-capturing");
            // Stops as soon as the dialog ends itself. The bound of 50 frames keeps a capture that
            // never fills from hanging the test.
            for (int frames = 0; frames < 50 && dialog.IsModal(); ++frames)
                runFrames(1);
        });
        ASSERT_TRUE(waitUntil([&] { return g_scope.revision() != revision; }));
        settle();
    }
};

TEST_F(Scope, ACaptureShowsWhatTheEngineWasSetTo)
{
    openOnRunningEngine();
    ecu()->memory.findVariable(vars::secTrigerPattern)->setValue(3);
    ecu()->memory.findVariable(vars::cam2Pattern)->setValue(2);
    capture();
    EXPECT_EQ(scope().title(), "Scope Num tooth: 60, First trigger tooth: 9, Trigger angle: 60, Num cylinders: 4, "
                               "Inv phase: 0  Ign angle: 22.5 1-3-4-2 ");

    const eScopeTrace& trace = g_scope.trace();
    for (std::size_t i = 1; i < trace.edges.size(); ++i) {
        const int before = trace.edges[i - 1].toothNo;
        // The wheel has 60 positions with the last two missing, counted over two turns. From 57
        // the next tooth is 60, and from 117 it is 120, which wraps to 0.
        ASSERT_EQ(trace.edges[i].toothNo, (before + (before % 60 == 57 ? 3 : 1)) % 120);
    }
    for (std::size_t cylinder = 0; cylinder < 4; ++cylinder) {
        const auto isMeasured = [](const eOutputEvent& event) { return event.angle.has_value(); };
        // Events without an angle are passed over, so the check uses the first complete one of
        // each cylinder.
        const auto spark = std::ranges::find_if(trace.ignition[cylinder], isMeasured);
        const auto pulse = std::ranges::find_if(trace.injection[cylinder], isMeasured);
        ASSERT_TRUE(spark != trace.ignition[cylinder].end() && pulse != trace.injection[cylinder].end());
        EXPECT_NEAR(spark->angle.value(), 22.5, 0.05);
        EXPECT_NEAR(spark->durationMs(), 3.2, 0.005);
        EXPECT_NEAR(pulse->durationMs(), 5.4, 0.005);
    }
    const eScopePalette& palette = scopePalette(g_darkMode);
    EXPECT_EQ(fromWx(pixelAt(graph(), {static_cast<int>(graph().view.xOf(trace.edges[100].time)), 40})),
              palette.primary);
    screenshot(frame(), "scope");

    EXPECT_FALSE(scope().tools().runTool("Zoom extent")) << "no span between the cursors to zoom to";
    // Dragged backwards over 88 - 30 = 58 edges, the teeth of one full turn. That is why the
    // readouts expect 360 degrees and 58 teeth.
    drag(graph(), {xOf(trace.edges[88].time), 60}, {xOf(trace.edges[30].time), 60});
    EXPECT_TRUE(scope().tools().findTool("Zoom extent")->isEnabled());
    EXPECT_NEAR(readout("RPM"), 3000, 15);
    EXPECT_NEAR(readout("CA"), 360, 2);
    EXPECT_NEAR(readout("NE"), 58, 1);
    press("Z");
    moveMouse(graph());
    // Zooming to the selection puts the later cursor near the right edge, at 95 % of the width.
    EXPECT_NEAR(xOf(trace.edges[88].time), graph().GetClientSize().x * 0.95, 10);
    screenshot(frame(), "scope-selection");
}

TEST_F(Scope, KeysToolsAndScrollBarMoveTheView)
{
    openOnRunningEngine();
    capture();
    const eScopeView& view = graph().view;
    const float whole = view.zoom();
    // At the initial zoom the whole trace just fills the window, which makes this zoom the
    // reference for zooming full out.
    EXPECT_NEAR(xOf(g_scope.trace().length), graph().GetClientSize().x, 3);

    click(graph());
    press("Shift+Right");
    press("Left");
    EXPECT_EQ(view.position(), 8);
    auto& bar = window<eTimeScrollBar>();
    click(bar);
    click(bar, wxPoint(5, 5));
    EXPECT_EQ(view.position(), 39);

    float before = whole;
    for (const auto& [key, isCloser] : {std::pair("Q", true), {"Up", true}, {"A", false}, {"Down", false}}) {
        press(key);
        // Has to stand before the next check, which stores the new zoom in before.
        EXPECT_NE(view.zoom(), before) << key;
        // Compares the new zoom with the previous one and keeps the new one for the next key, in a
        // single expression.
        EXPECT_EQ(view.zoom() > std::exchange(before, view.zoom()), isCloser) << key;
    }
    clickTool(scope(), "Zoom In");
    clickTool(scope(), "Zoom full out");
    EXPECT_EQ(view.zoom(), whole);
    EXPECT_EQ(view.position(), 0);

    scope().setBodySize({600, 300});
    settle();
    turnWheel(graph(), -10);
    const wxPoint bottomLeft(1, graph().GetClientSize().y - 3);
    EXPECT_TRUE(waitUntil([&] { return fromWx(pixelAt(graph(), bottomLeft)) == scopePalette(g_darkMode).axis; }));
    moveMouse(graph(), wxPoint(560, 100));
    screenshot(scope(), "scope-small");
}

TEST_F(Scope, FilesAreSavedAndOpenedAlsoFromTheCommandLine)
{
    openOnRunningEngine();
    capture();
    // A copy, because later captures and opened files replace the trace in g_scope.
    const eScopeData captured = g_scope.trace().data;
    const wxString path = wxGetHomeDir() + "/idle.qyxgscp3";
    user.willChoose(wxGetHomeDir() + "/idle");
    clickTool(scope(), "Save scope");
    user.willChoose(wxGetHomeDir() + "/missing/idle");
    clickTool(scope(), "Save scope");
    EXPECT_THAT(user.takeMessages(), HasSubstr("missing"));

    const wxString cut = wxGetHomeDir() + "/cut.qyxgscp3";
    writeTestFile(cut, readTestFile(path).substr(0, 200));
    user.willChoose(cut);
    clickTool(scope(), "Open scope");
    EXPECT_THAT(user.takeMessages(), HasSubstr("damaged"));
    // A damaged file must leave the trace on display untouched.
    EXPECT_EQ(g_scope.trace().data, captured);

    user.willChoose(path);
    clickTool(scope(), "Open scope");
    EXPECT_TRUE(waitUntil([&] { return scope().title().EndsWith(path); }));
    // A new capture no longer matches the opened file, so the path has to leave the title.
    capture();
    EXPECT_FALSE(scope().title().Contains(path));

    quit();
    // Unplugged before the restart, to show that a saved scope can be viewed without an ECU, while
    // capturing is refused.
    ecu().unplug();
    ASSERT_TRUE(start({"-glorn", path}));
    EXPECT_TRUE(waitUntil([&] { return scope().title().EndsWith(path); }));
    EXPECT_EQ(g_scope.trace().data, captured);
    EXPECT_FALSE(scope().tools().runTool("Get scope data"));
}

TEST_F(Scope, TheSixthFullReadingEndsTheCapture)
{
    openOnRunningEngine();
    inCaptureDialog([&](eScopeProgressDialog& dialog) {
        // Readings of 255 are counted in total, not in a row: two come before the 100 and four
        // after it, and the sixth ends the capture.
        for (const int entries : {200, 255, 255, 100, 255, 255, 255, 255}) {
            ASSERT_TRUE(dialog.IsModal());
            eLogFrame frame;
            g_logMap.findEntry(channels::scopeNumReadPulses)->setValue(frame, entries);
            dialog.processLogFrame(frame);
            // After the last reading the dialog is hidden, so its gauge is not read; 255 stands in
            // for it and matches only a reading of 255.
            EXPECT_EQ(dialog.IsShown() ? find<wxGauge>(dialog).GetValue() : 255, entries);
        }
        EXPECT_FALSE(dialog.IsModal());
    });
}

TEST_F(Scope, FinishFetchesWhatThereIsAndTheCloseBoxNothing)
{
    openOnRunningEngine();
    inCaptureDialog([&](wxDialog& dialog) {
        runFrames(1);
        dialog.Close();
    });
    // Gives a fetch that was started by mistake the chance to show itself before the checks.
    runFrames(1);
    EXPECT_EQ(g_communication.logProcessor(), nullptr);
    EXPECT_EQ(g_scope.revision(), 0);

    user.willHandle([&](wxDialog& dialog) {
        runFrames(1);
        clickButton(dialog, "Finish");
    });
    // The graph needs the focus for the G key to reach it and open the capture dialog.
    click(graph());
    press("G");
    ASSERT_TRUE(waitUntil([] { return g_scope.revision() == 1; }));
    // Finishing early yields a partly filled buffer: more than 100 entries, but short of the full
    // 255.
    EXPECT_THAT(g_scope.trace().data.entryCount, testing::AllOf(testing::Gt(100), testing::Lt(255)));
}

TEST_F(Scope, AFirmwareWithoutTheChannelFailsOnceAndLeavesTheLastEdit)
{
    openOnRunningEngine();
    eModelEdit edit(g_memoryMap, "Limit");
    g_memoryMap.findVariable(vars::rpmLimit)->setValue(5432);
    edit.commit();

    inCaptureDialog([](eScopeProgressDialog& dialog) {
        // An empty log map plays a firmware without the channel. The real one is put back before
        // the script returns, since later log frames need it.
        const eLogMap shipped = std::exchange(g_logMap, {});
        dialog.processLogFrame({});
        g_logMap = shipped;
    });
    // Compared as a whole, so a message repeated for further frames would fail the test.
    EXPECT_EQ(user.takeMessages(), "Log channelscopeNumReadPulses not found!\n");
    EXPECT_EQ(g_communication.logProcessor(), nullptr);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::rpmLimit), 5432);
}

} // namespace
