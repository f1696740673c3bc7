// Label: plots
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "UI/Plots/ScatterPlot.h"
#include "support/SampleDrive.h"
#include "support/gui/WindowFixture.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// Draws a recorded sample drive in the scatter plot and compares the captured picture, pixel by
// pixel, with one computed here from the plot's own samples and positions. The colours and the
// shapes of the points are worked out independently by colourOf and pixelsOfPoint, so an error in
// the plot's drawing shows as wrong pixels. The log markers and the frame store are global, which
// is why TearDown resets them for the tests that follow.
class ScatterPlot : public eWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
        recordSampleDrive(3000);
    }
    void TearDown() override
    {
        g_logMarkerAFrame = g_logMarkerBFrame = 0;
        g_frameStore.clear();
    }
};

/// Blue at 0 to red at 1 over the hues, as the colour scale beside the plot shows them.
wxColour colourOf(float value)
{
    // The stops lie 60 degrees of hue apart. For values from 0 to 1 the hue runs from 240 down to
    // 1: 0.5 gives 240 - 119 = 121, which is one sixtieth of the way from green to cyan, or (0,
    // 255, 4).
    const std::array<wxColour, 7> stops{
        {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}}};
    const int hue = 240 - static_cast<int>(value * 239);
    const wxColour& from = stops[static_cast<std::size_t>(hue / 60)];
    const wxColour& to = stops[static_cast<std::size_t>(hue / 60 + 1)];
    const double share = hue % 60 / 60.0;
    const auto mix = [share](int a, int b) { return static_cast<unsigned char>(a + share * (b - a)); };
    return {mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue())};
}

// Gives the offsets around a point's centre: 1 pixel for size 1, 5 for size 2 and 13 from size 3
// on, so size 4 is expected to look like size 3.
std::vector<wxPoint> pixelsOfPoint(int size)
{
    std::vector<wxPoint> pixels{{0, 0}};
    if (size >= 2)
        pixels.insert(pixels.end(), {{-1, 0}, {1, 0}, {0, -1}, {0, 1}});
    if (size >= 3)
        pixels.insert(pixels.end(), {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
    return pixels;
}

struct eLook {
    int pointSize;
    std::array<int, 3> filters;
};

// Every point is drawn in the order of the log, over the grid and the axes, each pixel of a point in its colour; the
// colours cover the scale, and filters of every kind of length move the points.
TEST_F(ScatterPlot, EachPixelShowsTheLastPointOverIt)
{
    const wxSize size(820, 520);
    auto& plot = show(new eScatterPlot(&host()), size);
    // The markers are set in reverse order on purpose of the check below: the section between them
    // still has 2900 - 40 = 2860 samples.
    g_logMarkerAFrame = 2900;
    g_logMarkerBFrame = 40;
    for (const eLook look :
         {eLook{1, {1, 1, 1}}, eLook{2, {2, 2, 2}}, eLook{3, {3, 7, 25}}, eLook{4, {4, 8, 16}}, eLook{2, {5, 1, 2}}}) {
        eScatterConfig config = eScatterConfig::standard(g_logMap);
        config.pointSize = look.pointSize;
        config.filters = look.filters;
        plot.setConfiguration(config);
        plot.Update();
        const wxImage picture = capture(plot);
        ASSERT_EQ(plot.samples().size(), 2860U);

        // Holds the colour wanted at each pixel, row by row, and stays empty where no point lies.
        // The samples are visited in log order, so a later point overwrites an earlier one.
        std::vector<std::optional<wxColour>> expected(static_cast<std::size_t>(size.x * size.y));
        float lowest = 1;
        float highest = 0;
        for (std::size_t index = 0; index < plot.samples().size(); ++index) {
            const auto point = plot.samples().point(index);
            if (!point)
                continue;
            lowest = std::min(lowest, point->z);
            highest = std::max(highest, point->z);
            for (const wxPoint offset : pixelsOfPoint(look.pointSize)) {
                const wxPoint at = plot.positionOf(*point) + offset;
                expected[static_cast<std::size_t>(at.y * size.x + at.x)] = colourOf(point->z);
            }
        }
        // Makes sure that the points span a good part of the scale; with nearly equal values, a
        // wrong colour scale could pass.
        EXPECT_GT(highest - lowest, 0.4F);

        // The corners of the value range, widened by the two pixels that the largest point reaches
        // beyond its centre. Outside it, pixels without a point are not checked.
        const wxRect area = wxRect(plot.positionOf({0, 1}), plot.positionOf({1, 0})).Inflate(2);
        int covered = 0;
        int wrong = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const wxColour shown(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
                const auto& wanted = expected[static_cast<std::size_t>(y * size.x + x)];
                covered += wanted.has_value();
                // Where no point lies, the plot shows its grey background, grid and axes.
                const bool isRight =
                    wanted ? shown == *wanted
                           : !area.Contains(x, y) || (shown.Red() == shown.Green() && shown.Green() == shown.Blue());
                // The counter rises for every wrong pixel, but only the first five are described,
                // so a broken picture does not flood the report.
                if (!isRight && ++wrong <= 5)
                    ADD_FAILURE() << "point size " << look.pointSize << ": pixel " << x << ", " << y << " is "
                                  << shown.GetAsString(wxC2S_CSS_SYNTAX) << ", not "
                                  << (wanted ? wanted->GetAsString(wxC2S_CSS_SYNTAX) : "grey");
            }
        }
        // Guards against a plot without points, whose grey picture would otherwise have nothing
        // wrong.
        EXPECT_GT(covered, 1000) << look.pointSize;
        EXPECT_EQ(wrong, 0) << look.pointSize;
    }
    screenshot(plot, "scatter-points");
}

} // namespace
