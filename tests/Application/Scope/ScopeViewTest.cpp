// Label: scope
#include "Application/Scope/ScopeTrace.h"
#include "Application/Scope/ScopeView.h"

#include <gmock/gmock.h>

namespace {

/// A thousand units long.
eScopeView viewAtZoom(double zoom)
{
    eScopeView view;
    // The zoom comes from the width over the trace length. Rounding matters, as a product such as
    // 1.05 * 1000 could fall just short of the whole number and be cut.
    view.setWidth(static_cast<int>(std::lround(zoom * 1000)));
    view.setTraceLength(1000);
    return view;
}

TEST(ScopeView, TheStepDependsOnTheZoomBeforeIt)
{
    // Steps are 0.1 up to zoom 1, then 0.2, 0.5 at 4, 1 at 4.5 and 2 near the top. The starting
    // zoom picks the step both ways, so 1.05 goes out to 0.85. The ends are clamped at 40 and
    // 0.101.
    const double steps[][3] = {{0.95, 1.05, 0.85}, {1, 1.1, 0.9}, {1.05, 1.25, 0.85}, {4, 4.5, 3.5},
                               {4.5, 5.5, 3.5},    {39, 40, 37},  {40, 40, 38},       {0.2, 0.3, 0.101}};
    for (const auto& [zoom, in, out] : steps) {
        eScopeView closer = viewAtZoom(zoom);
        eScopeView further = closer;
        closer.zoomIn();
        further.zoomOut();
        EXPECT_NEAR(closer.zoom(), in, 1e-5) << zoom;
        EXPECT_NEAR(further.zoom(), out, 1e-5) << zoom;
    }
}

TEST(ScopeView, ZoomKeepsTheMiddleAndScrollingKeepsToTheTrace)
{
    eScopeView view = viewAtZoom(4);
    view.zoomIn();
    // The 4000 pixels show 1000 units at zoom 4 and 889 at 4.5; half of the 111 lost is 56.
    EXPECT_EQ(view.position(), 56);
    view.scrollBy(-100);
    EXPECT_EQ(view.position(), 0);
    view.scrollBy(5000);
    EXPECT_EQ(view.position(), 1000);

    view.setWidth(0);
    view.setTraceLength(7);
    view.zoomOut();
    EXPECT_EQ(view.maximum(), 10);
    EXPECT_EQ(view.zoom(), eScopeView::kMinZoom);
    EXPECT_EQ(view.position(), 0);
}

TEST(ScopeView, ASelectionMeasuresAndZoomsTheSameInBothDirections)
{
    for (const auto& [from, to] : {std::pair(300, 500), std::pair(500, 300)}) {
        eScopeView view = viewAtZoom(1);
        view.startSelection(from);
        // A selection that was started but not extended has no width, so there is nothing to zoom
        // to.
        view.zoomExtent();
        EXPECT_EQ(view.zoom(), 1);

        view.extendSelection(to);
        std::vector<wxString> texts;
        for (const eScopeReadout& readout : scopeReadouts(eScopeTrace(), view, 125))
            texts.push_back(readout.text);
        // One pixel is a unit here, so 125 reads as 12.5 ms. The 200 units selected are 20 ms, and
        // 60000 / 20 gives 3000 RPM. The empty trace has no teeth to count or angle to give.
        EXPECT_THAT(texts, testing::ElementsAre("  t = 12.500 ms", wxString::Format(" ts = %d.000 ms", from / 10),
                                                wxString::Format(" te = %d.000 ms", to / 10), " dt = 20.000 ms",
                                                " RPM= 3000.0", " NE= 0", " CA= n/a"));
        view.zoomExtent();
        // The 200 units would fill 1000 pixels at zoom 5; 4.5 leaves a tenth of the width spare,
        // and the view starts 10 units before the selection.
        EXPECT_FLOAT_EQ(view.zoom(), 4.5F);
        EXPECT_EQ(view.position(), 290);
    }
}

} // namespace
