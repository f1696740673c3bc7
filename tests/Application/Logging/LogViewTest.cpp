// Label: loggraph
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogView.h"
#include "Application/Logging/PaneLayout.h"
#include "Application/Logging/ScrollBarModel.h"
#include "Application/Logging/TimeAxis.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

using testing::ElementsAre;

// Views, time axes, panes and the scroll bar are checked as plain calculations, with no window. A
// view takes the log's length and the width in pixels from fit(), then a zoom level, and from
// these come the visible frames, which the time axis turns into labels, lines and marker dots. The
// helper fits before it zooms and asks to follow the log, so its views end at the newest frame.
// Marker runs are kept between calls, and the tests compare them with a plain scan of the frames.
eLogView viewOf(int frames, int zoomIndex = 4, int width = 1000)
{
    eLogView view;
    view.fit(frames, width, true);
    view.setZoomLevel(zoomIndex);
    return view;
}

// At level 5 a frame is one pixel wide, so 1000 pixels reach back from frame 4999 to 3999.
// Scrolling far too far stops at frame 0.
TEST(LogView, StaysInsideTheLogAndFollowsOnlyWhenAsked)
{
    eLogView view = viewOf(5000, 5);
    EXPECT_EQ(view.firstFrame(), 3999);
    view.scrollBy(-(1 << 28));
    EXPECT_EQ(view.firstFrame(), 0);
    EXPECT_EQ(view.viewEndFrame(), 1000);

    // The log grows, but the view stays where it is, as the last argument does not ask it to
    // follow.
    view.fit(6000, 1000, false);
    EXPECT_EQ(view.viewEndFrame(), 1000);
    view.fit(6001, 1000, true);
    EXPECT_EQ(view.viewEndFrame(), 6000);
    view.fit(0, 1000, false);
    EXPECT_EQ(view.viewEndFrame(), 0);
}

TEST(LogView, ZoomKeepsTheFrameUnderTheMouseOrTheEndOrTheMiddle)
{
    eLogView view = viewOf(90000, 0);
    // The mouse is not over the view yet and the view touches the log's end, so the newest frame
    // must stay at the edge. The last pass asks for kZoomLevelCount itself and leaves 80 pixels
    // per frame.
    for (int level = 1; level <= eLogView::kZoomLevelCount; ++level) {
        view.setZoomLevel(level);
        EXPECT_EQ(view.viewEndFrame(), 89999);
    }
    EXPECT_EQ(view.pixelsPerFrame(), 80);

    view.scrollTo(40000);
    view.mouseX = 300;
    for (int level = eLogView::kZoomLevelCount - 2; level >= 0; --level) {
        const double before = view.cursor().value_or(-1);
        view.setZoomLevel(level);
        EXPECT_NEAR(view.cursor().value_or(-1), before, 0.5) << level;
    }

    view.mouseX.reset();
    // At level 0 a pixel covers 16 frames, so half of 1000 pixels is 8000 frames; at level 5 it is
    // 500.
    const int middle = view.firstFrame() + 8000;
    view.setZoomLevel(5);
    EXPECT_EQ(view.firstFrame() + 500, middle);
}

TEST(LogView, TheWholeLogFillsTheWidthAsItGrowsUntilTheZoomIsSet)
{
    struct eCase {
        int frames;
        int width;
        double rightEdge;
    };
    // Ten hours, three and a half minutes, one width exactly, and a log too short to fill it at the closest zoom.
    for (const eCase& each :
         {eCase{900000, 1000, 1000}, eCase{5250, 860, 860}, eCase{1000, 1000, 1000}, eCase{7, 1000, 7 * 80}}) {
        eLogView view = viewOf(each.frames, 12, each.width);
        view.showWholeLog();
        EXPECT_EQ(view.firstFrame(), 0) << each.frames;
        EXPECT_EQ(view.viewEndFrame(), each.frames - 1) << each.frames;
        // xOf() of the frame count is the right edge of the last frame. Seven frames cannot fill
        // 1000 pixels, so they end at 7 * 80 = 560.
        EXPECT_NEAR(view.xOf(each.frames), each.rightEdge, 1e-6) << each.frames;
    }

    eLogView view = viewOf(5250, 12, 860);
    view.showWholeLog();
    // The log doubles while the whole of it is shown, so the scale must drop to 860 / 10500, about
    // 0.08 pixels per frame.
    view.fit(10500, 860, true);
    EXPECT_EQ(view.firstFrame(), 0);
    EXPECT_NEAR(view.xOf(10500), 860, 1e-6);

    const int wholeIndex = view.zoomIndex();
    EXPECT_LE(std::pow(2, -4), view.pixelsPerFrame());
    view.setZoomLevel(wholeIndex - 1);
    EXPECT_TRUE(view.showsWholeLog()) << "nothing lies beyond the whole log";
    view.setZoomLevel(wholeIndex + 1);
    EXPECT_FALSE(view.showsWholeLog());
    EXPECT_GT(view.pixelsPerFrame(), 860.0 / 10500);
    EXPECT_EQ(view.viewEndFrame(), 10499) << "the newest frame stays at the edge";
}

TEST(LogView, LabelsOfAWholeLongLogStayApart)
{
    // Labels of elapsed time read nothing from the frames.
    const eFrameStore store;
    // The last count is 100 hours at 25 frames a second, squeezed into 1000 pixels, so the step
    // between labels has to grow with the log.
    for (const int frames : {5250, 90000, 900000, 9000000}) {
        eLogView view;
        view.fit(frames, 1000, true);
        view.showWholeLog();
        const std::vector<eTimeLabel> labels = timeLabels(view, store, false);
        ASSERT_FALSE(labels.empty()) << frames;
        for (std::size_t i = 1; i < labels.size(); ++i)
            EXPECT_GE(labels[i].x - labels[i - 1].x, 60) << frames << ' ' << labels[i].text;
    }
}

TEST(LogView, SelectionIsCentredAtTheNearestZoomAndReadOut)
{
    eLogView view = viewOf(5000);
    EXPECT_EQ(positionReadout(view), "C= --");
    // The markers are set in reverse order. Their 50 frames fill 1000 pixels at 20 pixels each, so
    // the view starts exactly at 1025, which is 1025 / 25 = 41 s, and the length is 2 s.
    view.markerA = 1075;
    view.markerB = 1025;
    view.zoomToSelection();
    EXPECT_EQ(view.pixelsPerFrame(), 20);
    EXPECT_EQ(view.firstFrame(), 1025);
    EXPECT_EQ(positionReadout(view), "S= 00:41.00s ");
    EXPECT_EQ(lengthReadout(view), "L= 00:02.00s ");
}

TEST(LogView, HasNoCursorPastTheLastFrame)
{
    eLogView view = viewOf(100, 6);
    // At level 6 a frame is 2 pixels wide: pixel 199 is frame 99.5, or 3.98 s, while pixel 200 is
    // frame 100, one past the last.
    view.mouseX = 199;
    EXPECT_EQ(positionReadout(view), "C= 00:03.98s ");
    view.mouseX = 200;
    EXPECT_FALSE(view.cursor());
}

TEST(TimeAxis, FormatsTimes)
{
    // Times are cut, not rounded up, to the shown digits.
    EXPECT_EQ(formatLogTime(59.9), "00:59");
    EXPECT_EQ(formatLogTime(3600), "01:00:00");
    EXPECT_EQ(formatLogTime(61.25, 2), "01:01.25");
    // In binary 0.29 * 100 falls just below 29, so plain cutting would show 28.
    EXPECT_EQ(formatLogTime(0.29, 2), "00:00.29");
}

TEST(TimeAxis, GridLabelsAndDotsStayWithTheirFrames)
{
    eFrameStore store;
    for (std::uint32_t number = 0; number < 4100; ++number) {
        eLogFrame frame;
        frame.timeOfDay = 36000 + number / 25;
        // The last payload byte is the marker. Frame 320 repeats the marker of frame 160 and gets
        // no dot, even with unmarked frames between; 160 and 480 give dots at 160 / 16 = 10 and
        // 480 / 16 = 30.
        frame.payload.back() = number == 160 || number == 320 ? 1 : number == 480 ? 2 : 0;
        store.append(frame);
    }
    eLogView view = viewOf(4100, 0);
    const auto labels = timeLabels(view, store, false);
    ASSERT_EQ(labels.size(), 3U);
    // Pixel 125 is frame 125 * 16 = 2000, which is 80 s into the log, and 10:01:20 by the clock,
    // as the frames start at 36000 s.
    EXPECT_EQ(labels[1].x, 125);
    EXPECT_EQ(labels[1].text, "01:20");
    EXPECT_EQ(timeLabels(view, store, true)[1].text, "10:01:20");
    eMarkerRuns runs;
    EXPECT_THAT(markerDots(view, store, runs), ElementsAre(10, 30));
    EXPECT_EQ(timeGridLines(view).size(), 160U);

    view = viewOf(90000, 0);
    view.scrollTo(16000 + 160);
    const auto lines = timeGridLines(view);
    // The view starts at frame 16160 and the strong line is at 17000: 840 / 16 = 52.5, which
    // rounds to 53.
    EXPECT_EQ(std::ranges::find_if(lines, &eTimeGridLine::isStrong)->x, 53) << "frame 1000, 840 frames in";
}

TEST(TimeAxis, KeptMarkerRunsGiveTheDotsOfEveryFrame)
{
    // This plain scan is the reference. It starts with no last marker, so a run that began before
    // the view gets a dot at its first marked frame inside it. Unmarked frames do not end a run,
    // and dots on the same pixel become one.
    const auto everyFrame = [](const eLogView& view, const eFrameStore& store) {
        std::vector<int> dots;
        std::uint8_t lastMarker = 0;
        for (int frame = view.firstFrame(); frame <= view.viewEndFrame(); ++frame) {
            const std::uint8_t marker = store[static_cast<std::size_t>(frame)].payload.back();
            if (marker == 0 || marker == lastMarker)
                continue;
            lastMarker = marker;
            if (const int x = static_cast<int>(std::lround(view.xOf(frame))); dots.empty() || dots.back() != x)
                dots.push_back(x);
        }
        return dots;
    };
    // The generator has its default seed, so a failing step can be repeated.
    std::minstd_rand random;
    eFrameStore store;
    // The runs are kept through all the steps, so they have to follow added, replaced and cropped
    // frames.
    eMarkerRuns runs;
    eLogFrame frame;
    for (int step = 0; step < 400; ++step) {
        // Markers that repeat, change, pause and come back, and live frames that replace the newest.
        for (int count = static_cast<int>(random() % 300); count > 0; --count) {
            if (random() % 40 == 0)
                frame.payload.back() = static_cast<std::uint8_t>(random() % 4);
            // This byte changes with each frame, so frames differ even while the marker stays the
            // same.
            frame.payload[0] = static_cast<std::uint8_t>(frame.payload[0] + 1);
            store.add(frame, random() % 8 != 0);
        }
        if (step == 200)
            store.crop(100, store.size());
        eLogView view = viewOf(static_cast<int>(store.size()), static_cast<int>(random() % 8));
        view.scrollTo(static_cast<int>(random() % store.size()));
        ASSERT_EQ(markerDots(view, store, runs), everyFrame(view, store)) << step;
    }
}

TEST(TimeAxis, MarkersOfALongLogAreReadOverSeveralCallsAndOnlyThoseReadAreShown)
{
    eFrameStore store;
    eLogFrame frame;
    for (int number = 0; number < 50000; ++number) {
        frame.payload[0] = static_cast<std::uint8_t>(number);
        // Ten groups of ten marked frames start at 0, 5000 and so on. The markers go 1, 2, 3, 1,
        // so neighbouring groups differ and each group gives one dot.
        frame.payload.back() = number % 5000 < 10 ? static_cast<std::uint8_t>(1 + number / 5000 % 3) : 0;
        store.append(frame);
    }
    // At 16 frames a pixel the log takes 3125 pixels, so all of it is in view.
    const eLogView view = viewOf(50000, 0, 3200);
    eMarkerRuns whole;
    const std::vector<int> every = markerDots(view, store, whole);
    ASSERT_EQ(every.size(), 10U);

    eMarkerRuns runs;
    std::vector<int> dots;
    int calls = 0;
    do {
        dots = markerDots(view, store, runs, 4096);
        // The first dots, those of the frames read so far.
        ASSERT_LE(dots.size(), every.size());
        EXPECT_TRUE(std::equal(dots.begin(), dots.end(), every.begin()));
        ++calls;
    } while (!runs.isComplete() && calls < 100);
    // 50000 / 4096 is a little over 12, so ten calls cannot be enough.
    EXPECT_GT(calls, 10);
    EXPECT_EQ(dots, every);

    // A rewrite of a channel keeps the runs; one of the markers, or of bytes that it does not name, reads them again.
    for (std::size_t number = 0; number < store.size(); ++number)
        store.modify(number, {10, 2}).payload[10] = 7;
    EXPECT_EQ(markerDots(view, store, runs, 4096), every);
    EXPECT_TRUE(runs.isComplete());
    // The marker is the last byte of the payload, and a rewrite names its bytes by offset and
    // length.
    const auto marker = static_cast<int>(eLogFrame::kPayloadSize) - 1;
    // Both rewrites put back the same frame, so it is the bytes named, and not a changed value,
    // that make the runs be read again.
    const std::function<void()> rewrites[] = {[&] {
                                                  store.modify(0, {marker, 1}) = store[0];
                                              },
                                              [&] { store.modify(0) = store[0]; }};
    for (const std::function<void()>& rewrite : rewrites) {
        rewrite();
        // One call gets only through the first part of the log, so dots are missing until the loop
        // below has finished the reading.
        EXPECT_LT(markerDots(view, store, runs, 4096).size(), every.size());
        EXPECT_FALSE(runs.isComplete());
        for (calls = 0; !runs.isComplete() && calls < 100; ++calls)
            markerDots(view, store, runs, 4096);
        ASSERT_EQ(markerDots(view, store, runs, 4096), every);
    }
}

std::vector<int> heightsOf(const ePaneLayout& panes)
{
    std::vector<int> heights;
    for (const ePane& pane : panes)
        heights.push_back(pane.height);
    return heights;
}

TEST(PaneLayout, SharesTheHeightByWeightAboveAMinimum)
{
    ePageChannels channels;
    // The value -1 marks an empty slot. With no channel at all, one pane takes the full height.
    channels.fill(-1);
    ePaneWeights weights = eGraphLogState::neutral().paneHeight[0];
    EXPECT_THAT(layoutPanes(channels, weights, 300), ElementsAre(ePane{0, 0, 300}));

    // Two slots share a pane, so slots 1, 4 and 15 need panes 0, 2 and 7. Three minimum heights of
    // 60 exceed 170, so the height is split evenly and the last pane takes the remainder.
    channels[1] = channels[4] = channels[15] = 1;
    EXPECT_THAT(heightsOf(layoutPanes(channels, weights, 170)), ElementsAre(56, 56, 58));
    weights[2] = 1;
    weights[7] = 3000;
    // Pane 2 is raised to the minimum of 60, and the other 400 pixels are split 1000 to 3000, into
    // 100 and 300.
    const ePaneLayout panes = layoutPanes(channels, weights, 460);
    EXPECT_THAT(panes, ElementsAre(ePane{0, 0, 100}, ePane{2, 100, 60}, ePane{7, 160, 300}));
    EXPECT_EQ(paneAtY(panes, 9999).firstSlot(), 14);
    // The border at 160 can be caught up to 6 pixels away. The bottom edge at 460 is not a border.
    EXPECT_EQ(borderAtY(panes, 166), 1U);
    EXPECT_FALSE(borderAtY(panes, 167));
    EXPECT_FALSE(borderAtY(panes, 460));

    // The border stops where the lower pane still has 60 pixels. Only the two panes beside it
    // trade height.
    moveBorder(panes, 1, 1000, weights);
    EXPECT_THAT(heightsOf(layoutPanes(channels, weights, 460)), ElementsAre(100, 300, 60));
}

TEST(GraphLogState, PageAndHeightsFollowTheirPages)
{
    using enum eLogPageChange::eKind;
    eGraphLogState state = eGraphLogState::neutral();
    state.currentPage = 5;
    state.paneHeight[5][0] = 432;
    // Removing page 2 turns page 5 into 4, moving page 4 to 1 takes the current page along, and a
    // page added at 11 lies behind it and changes nothing.
    state.adjustFor({Removed, 2, 2, 11});
    state.adjustFor({Moved, 4, 1, 11});
    state.adjustFor({Added, 11, 11, 12});
    EXPECT_EQ(state.currentPage, 1);
    EXPECT_EQ(state.paneHeight[1][0], 432);

    // A height that is not valid comes back as the neutral 1000.
    state.paneHeight[1][1] = -7;
    state.unused.back() = 9;
    const eDesktopState block = eDesktopState::from(state);
    EXPECT_EQ(block.words[1], 0x474C4801);
    // Two words come before the heights and each page takes eight, so page 1 starts at word 10.
    EXPECT_EQ(block.words[2 + 8], 432);
    // With only one page, the saved page 1 does not exist and the first is chosen.
    const eGraphLogState restored = eGraphLogState::restored(block, 1);
    EXPECT_EQ(restored.currentPage, 0);
    EXPECT_EQ(restored.paneHeight[1][1], 1000);
    // Unused words pass through a restore unchanged.
    EXPECT_EQ(eDesktopState::from(restored).words.back(), 9);

    // With another tag the stored block is not taken over, and even the valid 432 gives way to the
    // neutral height.
    state.tag = 0;
    EXPECT_EQ(eGraphLogState::restored(eDesktopState::from(state), 12).paneHeight[1][0], 1000);
}

TEST(ScrollBarModel, PlacesAndDragsItsThumb)
{
    eScrollBarModel bar;
    bar.setSize({234, 17});
    bar.set(5000, 1, 1000);
    // Two arrows of 17 pixels leave a track of 200, and the 20-pixel thumb can travel 180 of it.
    // It stands at the far end here, and half of the travel, 90, gives position 500.
    EXPECT_EQ(bar.getThumbRect(), (eRect{17 + 180, 1, 20, 15}));
    EXPECT_EQ(bar.hitTest({16, 8}), eScrollPart::LeftArrow);
    EXPECT_EQ(bar.hitTest({100, 8}), eScrollPart::TrackLeft);
    bar.moveThumbTo(17 + 90);
    EXPECT_EQ(bar.position(), 500);
    bar.moveThumbTo(-50);
    EXPECT_EQ(bar.position(), 0);

    // Two arrows of 10 pixels use up the whole width. With no track and an empty range, dragging
    // must still leave position 0.
    bar.setSize({20, 10});
    bar.set(-5, 0, 0);
    bar.moveThumbTo(15);
    EXPECT_EQ(bar.position(), 0);
    EXPECT_EQ(bar.hitTest({14, 5}), eScrollPart::RightArrow);
}

} // namespace
