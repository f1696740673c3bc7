// Label: plots
#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/Plots/DynoWindow.h"
#include "UI/Plots/ScatterPlot.h"
#include "UI/Plots/ScatterPlotWindow.h"
#include "ecusim/Plants/Road.h"
#include "support/FileFaults.h"
#include "support/gui/AppFixture.h"
#include "support/gui/DesktopFixture.h"
#include "support/gui/ProjectTree.h"
#include "support/gui/PropertyRows.h"

#include <numbers>

namespace {

// Checks the scatter plot and the dyno chart against data from the simulated ECU. Logged frames go
// into the global frame store, the windows draw from it, and the tests read pixels back from the
// pictures or compare the curves with the simulator's own torque function. Waits tie the steps
// together, since a window takes up new frames and settings some time after they arrive. The frame
// store, the log cursor and the theme are globals, so they are put back after use.
class Plots : public eAppFixture {
protected:
    void SetUp() override { g_appConfig.helpPanelShow = false; }
    void TearDown() override { g_frameStore.clear(); }
};

// Compares three bytes per pixel over the size of the first picture, so the second must be at
// least as large.
bool isSamePicture(const wxImage& one, const wxImage& other)
{
    return std::equal(one.GetData(), one.GetData() + 3L * one.GetWidth() * one.GetHeight(), other.GetData());
}

TEST_F(Plots, TheScatterPlotGrowsWithTheLogAndKeepsItsSettings)
{
    startConnected();
    // Throttle blips move the engine through different states, which spreads the samples over the
    // plot.
    ecu()->driver.blipsThrottle = true;
    auto& scatter = openFromTree<eScatterPlotWindow>("Log|Scatter #1");
    eScatterPlot& plot = scatter.plot();
    // The log grows in three stretches and the plot has to catch up after each one, so the picture
    // taken below was built up in steps.
    for (int stretch = 0; stretch < 3; ++stretch) {
        runFrames(500);
        ASSERT_TRUE(waitUntil([&] { return plot.samples().size() == g_frameStore.size(); }));
    }
    const wxImage appended = capture(plot);
    screenshot(scatter, "Scatter");
    // Each axis is one crisp line: a tick below the x axis is one column, a tick left of the y axis one row.
    const auto shade = [&](wxPoint at) {
        return wxColour(appended.GetRed(at.x, at.y), appended.GetGreen(at.x, at.y), appended.GetBlue(at.x, at.y))
            .GetAsString(wxC2S_CSS_SYNTAX)
            .utf8_string();
    };
    // Both ends of the axes and a tick in between are tried. Four pixels outside the plot area
    // only the tick is met, so its neighbours must have the background colour.
    for (const float fraction : {0.0F, 4.0F / 9, 1.0F}) {
        const wxPoint below = plot.positionOf({fraction, 0}) + wxPoint(0, 4);
        const wxPoint left = plot.positionOf({0, fraction}) - wxPoint(4, 0);
        EXPECT_EQ(shade(below), "rgb(255, 255, 255)") << fraction;
        EXPECT_EQ(shade(left), "rgb(255, 255, 255)") << fraction;
        for (const wxPoint& beside :
             {below + wxPoint(1, 0), below - wxPoint(1, 0), left + wxPoint(0, 1), left - wxPoint(0, 1)})
            EXPECT_EQ(shade(beside), "rgb(32, 32, 32)") << fraction;
    }
    const eDesktopState standard = scatter.getDesktopState();

    user.willHandle([](wxDialog& dialog) {
        screenshot(dialog, "Scatter configuration");
        typeIntoRow(dialog, "Y Axis Filter Samples", "20");
        typeIntoRow(dialog, "Point size", "4");
        clickButton(dialog, "OK");
    });
    clickTool(scatter, "Configure data");
    const eDesktopState changed = scatter.getDesktopState();
    // The range ends before word 7, so words 3 to 6 are compared; the 20 and the 4 typed in the
    // dialog stand second and fourth.
    EXPECT_THAT(std::vector(&changed.words[3], &changed.words[7]), testing::ElementsAre(2, 20, 2, 4));
    EXPECT_FALSE(isSamePicture(capture(plot), appended));

    // Going back to the earlier settings must give the very picture that was built up in steps, so
    // adding samples and drawing them afresh have to agree.
    scatter.setDesktopState(standard);
    EXPECT_TRUE(isSamePicture(capture(plot), appended));

    g_logGraphHasMouse = true;
    // The frame lies inside the 1500 logged above. The cursor has to draw a white line through
    // that sample's column, and it is cleared afterwards because it is global.
    g_logCursorTimeFrame = 1300;
    const wxPoint cross = plot.positionOf(plot.samples().positionOfFrame(1300).value());
    EXPECT_TRUE(waitUntil([&] { return pixelAt(plot, {cross.x, 20}) == *wxWHITE; }));
    clearLogCursor();
}

/// The topmost row, or with `lowest` the bottom one, in the columns [left, right) that holds a pixel passing `test`.
int rowOf(const wxImage& image, int left, int right, int rows, bool lowest, auto test)
{
    // Starts just outside the picture, so a search without a match returns -1 for the bottom row
    // or the height for the topmost.
    int found = lowest ? -1 : image.GetHeight();
    for (int y = 0; y < rows; ++y)
        for (int x = left; x < right; ++x)
            if (test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))
                found = lowest ? std::max(found, y) : std::min(found, y);
    return found;
}

// The parameter sets the units option, and the test runs once with it off and once with it on. The
// expected curve is the same both times.
class DynoInUnits : public Plots, public testing::WithParamInterface<bool> {};

TEST_P(DynoInUnits, FindsTheSimulatorsCurveInASelectedPull)
{
    g_appConfig.setOption(eOption::UsedUnits, GetParam());
    startConnected();
    choose(eCommandId::GraphLog);
    eGraphLog& graph = window<eGraphLogWindow>().graph();
    ecu()->driver.makesPull = true;
    runFrames(10);
    // Marker A takes the index of the next frame when the pull begins, and marker B follows the
    // log until the simulator ends the pull, so the selection covers the pull alone.
    graph.view.markerA = std::ssize(g_frameStore);
    while (ecu()->driver.makesPull) {
        graph.view.markerB = std::ssize(g_frameStore);
        runFrames(10);
    }
    pickFromContextMenu(graph, {100, 30}, "Create dyno graph");

    float power = 0;
    // Torque in Nm times rpm times pi / 30'000 gives kW: 250 Nm at 3000 rpm make about 78.5. The
    // highest value in steps of 10 rpm is what the dyno must find within five percent.
    for (float rpm = eRoadPlant::kStartRpm; rpm < eRoadPlant::kEndRpm; rpm += 10)
        power = std::max(power, eRoadPlant::torqueAt(rpm) * rpm * std::numbers::pi_v<float> / 30'000);
    auto& dyno = window<eDynoWindow>();
    EXPECT_NEAR(dyno.curves().maxPower().value, power, power / 20);
    EXPECT_NEAR(dyno.curves().maxTorque().value, 250, 250 / 20.0);
    screenshot(dyno, "Dyno");

    const wxString picture = home.path() + "/pull.png";
    user.willChoose(picture);
    // A dyno sheet looks the same in either theme.
    const bool wasDark = std::exchange(g_darkMode, !g_darkMode);
    clickTool(dyno, "Save dyno");
    g_darkMode = wasDark;
    // The picture belongs with the device's files, wherever the last file was opened.
    EXPECT_EQ(user.fileRequests.back().folder, g_deviceManager.getDeviceFolder());
    const wxImage chart(picture);
    EXPECT_EQ(chart.GetSize(), dyno.bodySize());
    // The maximum texts stand top left, and the torque curve peaks in the middle: it must pass below them.
    const int width = chart.GetWidth();
    const int height = chart.GetHeight();
    const int textsBottom =
        rowOf(chart, 0, width / 3, height / 3, true, [](int r, int g, int b) { return b > r + 80 && b > g + 50; });
    const int torqueTop =
        rowOf(chart, width / 2, width, height, false, [](int r, int g, int b) { return r > g + 100 && r > b + 100; });
    EXPECT_LT(textsBottom, torqueTop);
    EXPECT_EQ(wxColour(chart.GetRed(2, 2), chart.GetGreen(2, 2), chart.GetBlue(2, 2)), wxColour(244, 254, 255));
    // Lives until the test ends, so the second picture cannot be written and the message has to
    // name its file.
    const eFileFault fullDisk(eFileOperation::Write);
    user.willChoose(home.path() + "/second.png");
    clickTool(dyno, "Save dyno");
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("second.png"));

    // Equal limits leave no rpm range at all. The curves must still follow the larger mass, and
    // the window must still be able to draw itself.
    g_memoryMap.setVariableValue(vars::dynoMaxRPM, g_memoryMap.getVariableValue(vars::dynoMinRPM));
    g_memoryMap.setVariableValue(vars::dynoCarMass, 2600);
    EXPECT_TRUE(waitUntil([&] { return dyno.curves().maxTorque().value > 400; }));
    capture(dyno);
}

INSTANTIATE_TEST_SUITE_P(Imperial, DynoInUnits, testing::Bool());

} // namespace
