// Label: plots
#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"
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

class Plots : public eAppFixture {
protected:
    void SetUp() override { g_appConfig.helpPanelShow = false; }
    void TearDown() override { g_frameStore.clear(); }
};

bool isSamePicture(const wxImage& one, const wxImage& other)
{
    return std::equal(one.GetData(), one.GetData() + 3L * one.GetWidth() * one.GetHeight(), other.GetData());
}

TEST_F(Plots, TheScatterPlotGrowsWithTheLogAndKeepsItsSettings)
{
    startConnected();
    ecu()->driver.blipsThrottle = true;
    auto& scatter = openFromTree<eScatterPlotWindow>("Log|Scatter #1");
    eScatterPlot& plot = scatter.plot();
    for (int stretch = 0; stretch < 3; ++stretch) {
        runFrames(500);
        ASSERT_TRUE(waitUntil([&] { return plot.samples().size() == g_frameStore.size(); }));
    }
    const wxImage appended = capture(plot);
    screenshot(scatter, "Scatter");
    const eDesktopState standard = scatter.getDesktopState();

    user.willHandle([](wxDialog& dialog) {
        screenshot(dialog, "Scatter configuration");
        typeIntoRow(dialog, "Y Axis Filter Samples", "20");
        typeIntoRow(dialog, "Point size", "4");
        clickButton(dialog, "OK");
    });
    clickTool(scatter, "Configure data");
    const eDesktopState changed = scatter.getDesktopState();
    EXPECT_THAT(std::vector(&changed.words[3], &changed.words[7]), testing::ElementsAre(2, 20, 2, 4));
    EXPECT_FALSE(isSamePicture(capture(plot), appended));

    scatter.setDesktopState(standard);
    EXPECT_TRUE(isSamePicture(capture(plot), appended));

    g_logGraphHasMouse = true;
    g_logCursorTimeFrame = 1300;
    const wxPoint cross = plot.positionOf(plot.samples().positionOfFrame(1300).value());
    EXPECT_TRUE(waitUntil([&] { return pixelAt(plot, {cross.x, 20}) == *wxWHITE; }));
    clearLogCursor();
}

/// The topmost row, or with `lowest` the bottom one, in the columns [left, right) that holds a pixel passing `test`.
int rowOf(const wxImage& image, int left, int right, int rows, bool lowest, auto test)
{
    int found = lowest ? -1 : image.GetHeight();
    for (int y = 0; y < rows; ++y)
        for (int x = left; x < right; ++x)
            if (test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)))
                found = lowest ? std::max(found, y) : std::min(found, y);
    return found;
}

class DynoInUnits : public Plots, public testing::WithParamInterface<bool> {};

TEST_P(DynoInUnits, FindsTheSimulatorsCurveInASelectedPull)
{
    g_appConfig.setOption(eOption::UsedUnits, GetParam());
    startConnected();
    choose(eCommandId::GraphLog);
    eGraphLog& graph = window<eGraphLogWindow>().graph();
    ecu()->driver.makesPull = true;
    runFrames(10);
    graph.view.markerA = std::ssize(g_frameStore);
    while (ecu()->driver.makesPull) {
        graph.view.markerB = std::ssize(g_frameStore);
        runFrames(10);
    }
    pickFromContextMenu(graph, {100, 30}, "Create dyno graph");

    float power = 0;
    for (float rpm = eRoadPlant::kStartRpm; rpm < eRoadPlant::kEndRpm; rpm += 10)
        power = std::max(power, eRoadPlant::torqueAt(rpm) * rpm * std::numbers::pi_v<float> / 30'000);
    auto& dyno = window<eDynoWindow>();
    EXPECT_NEAR(dyno.curves().maxPower().value, power, power / 20);
    EXPECT_NEAR(dyno.curves().maxTorque().value, 250, 250 / 20.0);
    screenshot(dyno, "Dyno");

    const wxString picture = home.path() + "/pull.png";
    user.willChoose(picture);
    clickTool(dyno, "Save dyno");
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
    const eFileFault fullDisk(eFileOperation::Write);
    user.willChoose(home.path() + "/second.png");
    clickTool(dyno, "Save dyno");
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("second.png"));

    g_memoryMap.setVariableValue(vars::dynoMaxRPM, g_memoryMap.getVariableValue(vars::dynoMinRPM));
    g_memoryMap.setVariableValue(vars::dynoCarMass, 2600);
    EXPECT_TRUE(waitUntil([&] { return dyno.curves().maxTorque().value > 400; }));
    capture(dyno);
}

INSTANTIATE_TEST_SUITE_P(Imperial, DynoInUnits, testing::Bool());

} // namespace
