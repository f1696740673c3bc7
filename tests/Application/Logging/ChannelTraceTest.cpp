// Label: loggraph
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/ChannelAxis.h"
#include "Application/Logging/ChannelTrace.h"
#include "Application/Logging/DynoRun.h"
#include "Application/Logging/LogView.h"
#include "Application/Settings/AppConfig.h"
#include "support/SampleFrames.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <functional>
#include <limits>
#include <random>

namespace {

using testing::ElementsAre;

// Checks what the log graph draws for a channel against the samples in the frame store. A test
// fills `store`, sets zoom and position in `view` and calls `traceChannel`, which keeps samples, a
// summary of extremes and the last columns in `cache`. Many tests change the log by adding,
// replacing, rewriting or cropping frames and then compare a kept cache with a fresh one, or with
// extremes found sample by sample. Others cover the cursor, the axis, autoscaling and the dyno
// run. The random generators have a fixed seed, so a failure repeats.
class ChannelTrace : public testing::Test {
protected:
    // Loading the definition anew also undoes changes a test made to the global channels, such as
    // switching on autoscale.
    void SetUp() override { ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true)); }
    void TearDown() override { g_appConfig = {}; }

    static const eLogMapEntry& channel(std::string_view name) { return *g_logMap.findEntry(name); }

    void record(int frames, int zoomIndex)
    {
        // The first byte counts the frames and starts again at 0 after 255. The other bytes are
        // zero, so a test sees only the values it writes itself.
        for (int number = 0; number < frames; ++number)
            store.append(eLogFrame{{static_cast<std::uint8_t>(number)}});
        view.fit(frames, 800, true);
        view.setZoomLevel(zoomIndex);
    }

    eTempHome home;
    eFrameStore store;
    eLogView view;
    eTraceCache cache;
};

TEST_F(ChannelTrace, OneSampleInAnHourIsSeenAtEveryZoom)
{
    // At 25 frames a second, 90000 frames are one hour. The spike is a single sample of a single
    // frame, which a trace that skipped samples when zoomed out would miss.
    constexpr int kSpikeFrame = 45678;
    record(90000, 0);
    channel(channels::RPM).setValueIn(store.modify(kSpikeFrame).payload, 7000, 2);
    channel(channels::cel).setValue(store.modify(kSpikeFrame), 0b100);

    for (int level = 0; level < eLogView::kZoomLevelCount; ++level) {
        view.setZoomLevel(level);
        // `scrollTo` sets the frame at the right edge. Going on by 400 pixels' worth of frames
        // puts the spike near the middle of the 800 pixels.
        view.scrollTo(kSpikeFrame + static_cast<int>(400 / view.pixelsPerFrame()));
        const eChannelTrace trace = traceChannel(store, channel(channels::RPM), view, cache);
        EXPECT_EQ(trace.highest.raw, 7000) << level;
        // The third RPM sample of a frame is drawn half a frame before the frame's own position.
        EXPECT_NEAR(trace.highest.x, view.xOf(kSpikeFrame - 0.5), 1) << level;
        // The amount to draw is bounded by the width, here below 3456 items, however many samples
        // are on screen.
        EXPECT_LT(trace.points.size() + trace.columns.size(), 4U * 800 + 256);

        const std::vector<eBitRun> runs = traceChannel(store, channel(channels::cel), view, cache).bitRuns;
        ASSERT_EQ(runs.size(), 1U) << level;
        // The value 0b100 has only bit 2 set, so there must be one run, even where a frame is
        // narrower than a pixel.
        EXPECT_EQ(runs[0].bit, 2);
        EXPECT_NEAR(runs[0].firstX, view.xOf(kSpikeFrame), 1) << level;
    }
}

TEST_F(ChannelTrace, KeptSamplesAreAlwaysThoseOfTheStore)
{
    std::minstd_rand random;
    store = numberedFrames(2500);
    int number = 2500;
    for (const eLogMapEntry& entry : g_logMap.channels) {
        for (int step = 0; step < 8; ++step) {
            // Dropping the first frame moves every later one down by an index, so samples kept by
            // index would now belong to the wrong frames.
            if (step == 4)
                store.crop(1, store.size());
            // Only the first of the eight frames is added to be kept. The others exercise
            // replacement of the newest frame, whose samples must then be decoded again although
            // its index is the same.
            store.add(numberedFrame(number++), step == 0);
            // Half of the steps read up to the newest frame, and the others stop up to 19 frames
            // before it.
            const std::size_t end = store.size() - (step % 4 < 2 ? 0 : random() % 20);
            // The range has 0 to 29 frames, so an empty one is covered too.
            const std::size_t first = end - random() % 30;

            std::vector<int> expected;
            for (std::size_t frame = first; frame < end; ++frame) {
                for (int sample = 0; sample < entry.elementCount; ++sample)
                    expected.push_back(entry.getValue(store[frame], sample));
            }
            ASSERT_TRUE(std::ranges::equal(cache.samples.read(store, entry, first, end), expected))
                << entry.name << step;
        }
    }
}

// The kept cache holds the summary and the columns of the trace before, which a scroll shares but a rewrite of a frame
// in them, a replaced newest frame or a zoom must not.
TEST_F(ChannelTrace, AKeptCacheGivesTheColumnsOfAFreshTrace)
{
    std::minstd_rand random;
    const eLogMapEntry& rpm = channel(channels::RPM);
    int number = 0;
    // Adds a frame with random values in all its RPM samples. Without `keep` it takes part in
    // replacing the newest frame instead of lengthening the log.
    const auto receive = [&](bool keep) {
        eLogFrame frame{{static_cast<std::uint8_t>(++number)}};
        for (int sample = 0; sample < rpm.elementCount; ++sample)
            rpm.setValueIn(frame.payload, static_cast<int>(random() % 9000), sample);
        store.add(frame, keep);
    };
    while (number < 4000)
        receive(true);

    // Each hundred steps use one zoom level, from 0 to 4. In the second half of a hundred the view
    // is scrolled by -110 to 89 pixels, mostly backwards, so that it meets columns kept from
    // before as well as new ones.
    for (int step = 0; step < 500; ++step) {
        receive(random() % 2 == 0);
        view.fit(static_cast<int>(store.size()), 100, step % 100 < 50);
        view.setZoomLevel(step / 100);
        if (step % 100 >= 50)
            view.scrollBy(static_cast<int>(random() % 200) - 110);
        // Every seventh step rewrites one sample in a frame at or near the view. The frame is held
        // within the log, since the random offset may lead past its end.
        if (step % 7 == 0) {
            const auto frame =
                static_cast<std::size_t>(std::max(view.firstFrame() + static_cast<int>(random() % 400), 0));
            rpm.setValueIn(store.modify(std::min(frame, store.size() - 1)).payload, static_cast<int>(random() % 9000),
                           0);
        }
        // An empty cache has nothing to reuse, so its columns are the truth for this step.
        eTraceCache fresh;
        const std::vector<eTraceColumn> columns = traceChannel(store, rpm, view, fresh).columns;
        ASSERT_FALSE(columns.empty());
        // A rewrite is shown from the summary of before at first.
        eChannelTrace kept = traceChannel(store, rpm, view, cache);
        // An estimate is allowed for a while, but three more traces must be enough to make it
        // exact.
        for (int again = 0; kept.isEstimated && again < 3; ++again)
            kept = traceChannel(store, rpm, view, cache);
        ASSERT_TRUE(kept.columns == columns) << step;
    }
}

// A column at the same place from the log's start covers the same samples only at the same zoom, and only where the
// view does not end inside it: three samples a frame make columns that the samples beyond the right edge end inside.
// The samples rise, so that a column that covers more or fewer of them has another highest.
TEST_F(ChannelTrace, AKeptColumnIsTakenOnlyWhereItCoversTheSameSamples)
{
    // A copy of the channel, so that the global definition keeps its own number of samples.
    eLogMapEntry threeAFrame = channel(channels::RPM);
    threeAFrame.elementCount = 3;
    for (int number = 0; number < 20000; ++number) {
        eLogFrame frame{{static_cast<std::uint8_t>(number)}};
        // The values climb by one per sample and start again at 0 after 7999: frame 2666 holds
        // 7998, 7999 and 0.
        for (int sample = 0; sample < threeAFrame.elementCount; ++sample)
            threeAFrame.setValueIn(frame.payload, (number * threeAFrame.elementCount + sample) % 8000, sample);
        store.append(frame);
    }
    struct eStep {
        int zoomIndex;
        int width;
        int endFrame;
    };
    const std::array steps{
        // At the log's start, zooming in and out.
        eStep{0, 300, 0},
        eStep{1, 300, 0},
        eStep{2, 300, 0},
        eStep{0, 300, 0},
        eStep{3, 300, 0},
        // Narrower, wider and back a little, so that the view ends inside columns that the one before had whole.
        eStep{0, 300, 15000},
        eStep{0, 290, 15000},
        eStep{0, 283, 14990},
        eStep{0, 300, 14950},
        eStep{2, 300, 14950},
        eStep{2, 271, 14947},
        eStep{1, 271, 14947},
        eStep{1, 300, 16000},
    };
    // `cache` lives through all steps, so each one meets the columns of the step before. The order
    // of the steps therefore matters, and a step alone would prove little.
    for (const eStep& step : steps) {
        view.fit(static_cast<int>(store.size()), step.width, false);
        view.setZoomLevel(step.zoomIndex);
        view.scrollTo(step.endFrame);
        eTraceCache fresh;
        const std::vector<eTraceColumn> columns = traceChannel(store, threeAFrame, view, fresh).columns;
        ASSERT_FALSE(columns.empty());
        EXPECT_TRUE(traceChannel(store, threeAFrame, view, cache).columns == columns)
            << step.zoomIndex << ' ' << step.width << ' ' << step.endFrame;
    }
}

TEST_F(ChannelTrace, SummaryGivesTheExtremesOfEveryStretch)
{
    std::minstd_rand random;
    // Random bytes throughout give each channel values over its whole raw range, not only
    // plausible ones.
    const auto randomFrame = [&](int number) {
        eLogFrame frame = numberedFrame(number);
        for (std::uint8_t& byte : frame.payload)
            byte = static_cast<std::uint8_t>(random());
        return frame;
    };
    store = numberedFrames(3000);
    for (const std::string_view name : {channels::RPM, channels::CLT, channels::TPS}) {
        const eLogMapEntry& entry = channel(name);
        const auto perFrame = static_cast<std::size_t>(entry.elementCount);
        // A summary belongs to one channel, so each channel starts with a new one, while the store
        // carries on.
        eSampleSummary summary;
        for (int step = 0; step < 300; ++step) {
            // Live frames that are kept or replace the newest, and a crop that rewrites the log.
            store.add(randomFrame(step), step % 3 != 0);
            if (step == 150)
                store.crop(17, store.size());
            summary.update(store, entry);

            const std::size_t samples = store.size() * perFrame;
            // Even steps start anywhere. Odd ones start within the last 40 samples, where a
            // replaced newest frame or an unfinished block of the summary would show.
            const std::size_t first = step % 2 == 0 ? random() % samples : samples - 1 - random() % 40;
            // A stretch has at least one sample. Every fifth may reach over the whole log, which
            // uses the summary most, while the rest stay within 300 samples.
            const std::size_t end = std::min(samples, first + 1 + random() % (step % 5 == 0 ? samples : 300));
            // Starting from the opposite limits lets the first sample set both extremes.
            std::pair expected{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
            for (std::size_t sample = first; sample < end; ++sample) {
                // Samples are numbered through the whole log: with four a frame, number 10 is
                // sample 2 of frame 2.
                const int raw = entry.getValue(store[sample / perFrame], static_cast<int>(sample % perFrame));
                expected = {std::min(expected.first, raw), std::max(expected.second, raw)};
            }
            ASSERT_EQ(summary.extremes(store, entry, first, end), expected) << name << ' ' << step;
            ASSERT_EQ(summary.reader(store, entry)(first, end), expected) << name << ' ' << step;
        }
    }
}

// While a summary catches up with a rewrite in place it stands in with the summary of before, estimates from samples
// beyond that, and the reader of many stretches must give all of it as `extremes` does.
TEST_F(ChannelTrace, TheSummaryReaderGivesWhatExtremesGivesWhileCatchingUp)
{
    std::minstd_rand random;
    store = numberedFrames(20000);
    for (const std::string_view name : {channels::RPM, channels::CLT}) {
        const eLogMapEntry& entry = channel(name);
        const auto perFrame = static_cast<std::size_t>(entry.elementCount);
        // Rewrites a frame at every 1 to 30, without naming the bytes, so the store must treat any
        // channel as changed.
        const auto randomise = [&] {
            for (std::size_t frame = 0; frame < store.size(); frame += 1 + random() % 30)
                entry.setValue(store.modify(frame), static_cast<int>(random() % 200));
        };
        randomise();
        eSampleSummary summary;
        // Complete from the start, so that the later rewrites have a summary of before to stand in
        // for them.
        summary.update(store, entry);
        for (int round = 0; round < 6; ++round) {
            randomise();
            // Grown beyond what the summary of before covers in the later rounds.
            for (int added = 0; added < round * 300; ++added)
                store.append(numberedFrame(added));
            // Each limited update leaves the summary in another half-finished state, and the
            // stretches are tried in every one until it reports that it is complete.
            for (bool complete = false; !complete;) {
                complete = summary.update(store, entry, 3000);
                const std::size_t samples = store.size() * perFrame;
                for (int stretch = 0; stretch < 200; ++stretch) {
                    const std::size_t first = random() % samples;
                    const std::size_t end =
                        std::min(samples, first + 1 + random() % (stretch % 4 == 0 ? samples : 500));
                    // Both sides may be estimates here, so they are compared with each other and
                    // not with the samples.
                    ASSERT_EQ(summary.reader(store, entry)(first, end), summary.extremes(store, entry, first, end))
                        << name << ' ' << round << ' ' << first << ' ' << end;
                }
            }
        }
    }
}

// Several graphs catch up with the same rewrites in small steps, some already past their time, while the log is
// rewritten again and grows: each ends as a fresh summary, and meanwhile reads as `extremes` does.
TEST_F(ChannelTrace, SummariesCaughtUpInStepsEqualAFreshOneWhateverHappensMeanwhile)
{
    using eClock = std::chrono::steady_clock;
    std::minstd_rand random;
    store = numberedFrames(30000);
    const eLogMapEntry& entry = channel(channels::RPM);
    const auto perFrame = static_cast<std::size_t>(entry.elementCount);
    const auto randomise = [&] {
        for (std::size_t frame = 0; frame < store.size(); frame += 1 + random() % 40)
            entry.setValue(store.modify(frame), static_cast<int>(random() % 9000));
    };
    randomise();
    // No time at all, some, and none asked.
    const eClock::time_point deadlines[] = {eClock::time_point::min(), eClock::now() + std::chrono::hours(1),
                                            eClock::time_point::max()};
    // One summary for each deadline, all fed from the same store.
    std::array<eSampleSummary, std::size(deadlines)> graphs;
    for (eSampleSummary& graph : graphs)
        ASSERT_TRUE(graph.update(store, entry));
    for (int round = 0; round < 4; ++round) {
        randomise();
        for (int step = 0; step < 40; ++step) {
            // These rewrites arrive while the summaries may still be busy with the last one, so
            // part of what they have just caught up with is out of date again.
            if (step == 5 || step == 11)
                randomise();
            // Frames are appended at steps 3, 10, 17 and so on, so the log also grows during the
            // catching up.
            if (step % 7 == 3)
                store.append(numberedFrame(step));
            for (std::size_t graph = 0; graph < graphs.size(); ++graph) {
                // The limits are 500, 1200 and 1900, which keeps the three summaries at different
                // stages.
                graphs[graph].update(store, entry, 500 + 700 * graph, deadlines[graph]);
                const std::size_t samples = store.size() * perFrame;
                const std::size_t first = random() % samples;
                const std::size_t end = std::min(samples, first + 1 + random() % samples);
                ASSERT_EQ(graphs[graph].reader(store, entry)(first, end),
                          graphs[graph].extremes(store, entry, first, end))
                    << round << ' ' << step << ' ' << graph;
            }
        }
        eSampleSummary fresh;
        ASSERT_TRUE(fresh.update(store, entry));
        for (std::size_t graph = 0; graph < graphs.size(); ++graph) {
            int steps = 0;
            // Even a call whose deadline has passed must do some work, or the graph would stay an
            // estimate for good. The limit of 1000 steps turns such a standstill into a failure
            // instead of an endless loop.
            while (!graphs[graph].update(store, entry, 500, deadlines[graph]))
                ASSERT_LT(++steps, 1000) << "never gets on " << graph;
            const std::size_t samples = store.size() * perFrame;
            for (int stretch = 0; stretch < 300; ++stretch) {
                const std::size_t first = random() % samples;
                const std::size_t end = std::min(samples, first + 1 + random() % (stretch % 3 == 0 ? samples : 400));
                // All have caught up now, so they must give the exact extremes and not merely
                // agree with their own readers.
                ASSERT_EQ(graphs[graph].extremes(store, entry, first, end), fresh.extremes(store, entry, first, end))
                    << round << ' ' << graph << ' ' << first << ' ' << end;
            }
        }
    }
}

TEST_F(ChannelTrace, ALongLogIsSummarisedOverSeveralTracesAndEstimatedFromItsOwnSamplesUntilThen)
{
    std::minstd_rand random;
    record(60000, 0);
    // Both channels are filled before the first trace, so the log's values stay the same for the
    // rest of the test and `exact` remains the truth.
    for (const std::string_view name : {channels::RPM, channels::CLT}) {
        const eLogMapEntry& entry = channel(name);
        for (std::size_t frame = 0; frame < store.size(); frame += 1 + random() % 50)
            entry.setValue(store.modify(frame), static_cast<int>(random() % 200));
    }
    for (const std::string_view name : {channels::RPM, channels::CLT}) {
        const eLogMapEntry& entry = channel(name);
        eTraceCache whole;
        const eChannelTrace exact = traceChannel(store, entry, view, whole);
        ASSERT_FALSE(exact.isEstimated);
        ASSERT_FALSE(exact.columns.empty());

        // A rewrite, as autotune makes, and a store that another graph has never read.
        for (eTraceCache* kept : {&whole, &cache}) {
            // Writing a frame over itself changes no value, but the store has to count it as a
            // rewrite. The kept summary is therefore out of date while the expected columns are
            // not.
            store.modify(0) = store[0];
            int traces = 0;
            eChannelTrace trace;
            do {
                // The limit makes the trace do only part of the summary and return estimated
                // columns, which must already stand at the right places.
                trace = traceChannel(store, entry, view, *kept, 4000);
                ASSERT_EQ(trace.columns.size(), exact.columns.size()) << name;
                for (std::size_t column = 0; column < exact.columns.size(); ++column) {
                    EXPECT_EQ(trace.columns[column].x, exact.columns[column].x);
                    // Read from the column's own samples, so never outside its extremes.
                    EXPECT_GE(trace.columns[column].lowest, exact.columns[column].lowest) << name << column;
                    EXPECT_LE(trace.columns[column].highest, exact.columns[column].highest) << name << column;
                }
                ++traces;
            } while (trace.isEstimated && traces < 100);
            // Proves that the work was really spread out. If the limit were ignored, the first
            // trace would be exact and the count 1.
            EXPECT_GT(traces, 10) << name;
            EXPECT_TRUE(trace.columns == exact.columns) << name;
            EXPECT_EQ(trace.highest, exact.highest) << name;
        }
    }
}

TEST_F(ChannelTrace, ARewriteInPlaceIsEstimatedFromTheSummaryOfBeforeButAnotherLogNeverIs)
{
    std::minstd_rand random;
    const eLogMapEntry& rpm = channel(channels::RPM);
    // Takes the store as a parameter because it is also used on a copy further down.
    const auto randomise = [&](eFrameStore& frames) {
        for (std::size_t frame = 0; frame < frames.size(); frame += 1 + random() % 50)
            rpm.setValue(frames.modify(frame), static_cast<int>(random() % 9000));
    };
    record(60000, 0);
    randomise(store);
    const eChannelTrace exact = traceChannel(store, rpm, view, cache);
    ASSERT_FALSE(exact.isEstimated);

    // Autotune writes its verdicts into every frame, and leaves the other channels as they were.
    for (std::size_t frame = 0; frame < store.size(); ++frame)
        channel(channels::CLT).setValue(store.modify(frame), 40);
    const eChannelTrace rewritten = traceChannel(store, rpm, view, cache, 4000);
    EXPECT_TRUE(rewritten.isEstimated);
    // The summary of before stands in, and as the RPM values did not change, the estimate equals
    // the exact columns.
    EXPECT_TRUE(rewritten.columns == exact.columns);

    const std::pair<const char*, std::function<void()>> others[] = {
        {"replaced",
         [&] {
             // The copy is changed on its own and then put in place, so the store holds another
             // log of the same length.
             eFrameStore other = store.snapshot();
             randomise(other);
             store.replaceWith(std::move(other));
         }},
        {"cropped", [&] { store.crop(4000, store.size()); }},
    };
    for (const auto& [name, change] : others) {
        eTraceCache whole;
        // Brings the cache up to date with the old log first. Without this it might have nothing
        // stale that could be used by mistake.
        traceChannel(store, rpm, view, cache);
        change();
        // The crop changes the number of frames, so the view has to be fitted again.
        view.fit(static_cast<int>(store.size()), 800, true);
        view.setZoomLevel(0);
        const eChannelTrace truth = traceChannel(store, rpm, view, whole);
        const eChannelTrace first = traceChannel(store, rpm, view, cache, 4000);
        // Only an estimate tests anything here, since an exact trace would stay within the
        // extremes anyway.
        ASSERT_TRUE(first.isEstimated) << name;
        ASSERT_EQ(first.columns.size(), truth.columns.size()) << name;
        for (std::size_t column = 0; column < truth.columns.size(); ++column) {
            // Read from the new log's own samples, so never outside its extremes.
            EXPECT_GE(first.columns[column].lowest, truth.columns[column].lowest) << name << column;
            EXPECT_LE(first.columns[column].highest, truth.columns[column].highest) << name << column;
        }
    }
}

// A rewrite that names its bytes, such as those of autotune's verdicts, leaves what is derived from every other
// channel as it was: no channel may read a byte outside its own.
TEST_F(ChannelTrace, EveryChannelReadsOnlyItsOwnBytes)
{
    for (const eLogMapEntry& entry : g_logMap.channels) {
        const eByteRange own = entry.byteRange();
        // Reads the frame in both ways, in bulk through `decodeSamples` and one by one through
        // `getValue`, as either could reach beyond the channel's bytes.
        const auto samplesOf = [&](const eLogFrame& frame) {
            eFrameStore frames;
            frames.append(frame);
            std::vector<int> samples;
            decodeSamples(frames, entry, 0, 1, samples);
            for (int sample = 0; sample < entry.elementCount; ++sample)
                samples.push_back(entry.getValue(frame, sample));
            return samples;
        };
        eLogFrame frame = numberedFrame(1);
        const std::vector<int> before = samplesOf(frame);
        for (std::size_t byte = 0; byte < eLogFrame::kPayloadSize; ++byte) {
            if (static_cast<int>(byte) < own.start || static_cast<int>(byte) >= own.end())
                frame.payload[byte] ^= 0xa5;
        }
        EXPECT_EQ(samplesOf(frame), before) << entry.name;
    }
}

// A summary, and the columns kept from the trace before, stay exact through a rewrite that the store knows to have left
// the channel's bytes alone, as autotune's; after any other change they catch up, and end as fresh ones.
TEST_F(ChannelTrace, ARewriteOfOtherChannelsLeavesASummaryExactButNoOtherChangeDoes)
{
    std::minstd_rand random;
    const eLogMapEntry& verdict = channel(channels::autoTuneRejectionReason);
    // `declared` is a promise to the store about which bytes are touched. It is passed apart from
    // the channel, because what the store concludes rests on the promise and not on what is
    // written.
    const auto rewrite = [&](const eLogMapEntry& entry, eByteRange declared) {
        for (std::size_t frame = 0; frame < store.size(); ++frame)
            entry.setValue(store.modify(frame, declared), static_cast<int>(random() % 10));
    };
    const auto grow = [&](int frames) {
        for (int added = 0; added < frames; ++added) {
            eLogFrame frame = numberedFrame(added);
            channel(channels::RPM).setValue(frame, static_cast<int>(random() % 9000));
            channel(channels::CLT).setValue(frame, static_cast<int>(random() % 200));
            store.append(frame);
        }
    };
    // Each case changes the log, given the channel that is shown, and tells whether a summary made
    // before must still count as exact.
    const struct {
        const char* name;
        std::function<void(const eLogMapEntry& shown)> change;
        bool staysExact;
    } changes[] = {
        {"autotune's verdicts written", [&](const eLogMapEntry&) { rewrite(verdict, verdict.byteRange()); }, true},
        {"rewrites of others with frames added between",
         [&](const eLogMapEntry&) {
             // Rewrites and growth alternate, so the store must not forget what an earlier rewrite
             // touched when frames or further rewrites follow.
             rewrite(verdict, verdict.byteRange());
             grow(300);
             rewrite(channel(channels::IAT), channel(channels::IAT).byteRange());
             grow(200);
             rewrite(verdict, verdict.byteRange());
         },
         true},
        {"its own bytes rewritten", [&](const eLogMapEntry& shown) { rewrite(shown, shown.byteRange()); }, false},
        {"a rewrite that overlaps its last byte",
         [&](const eLogMapEntry& shown) {
             // The range starts at the channel's last byte and goes on past it. One shared byte
             // must be enough to make the summary out of date.
             const int last = shown.byteRange().end() - 1;
             for (std::size_t frame = 0; frame < store.size(); frame += 3)
                 store.modify(frame, {last, 2}).payload[static_cast<std::size_t>(last)] ^= 0x5a;
         },
         false},
        {"its bytes rewritten without saying so",
         [&](const eLogMapEntry& shown) { shown.setValue(store.modify(3000), 17); }, false},
        {"cropped", [&](const eLogMapEntry&) { store.crop(1, store.size()); }, false},
        {"replaced by the same frames", [&](const eLogMapEntry&) { store.replaceWith(store.snapshot()); }, false},
    };
    for (const auto& [name, change, staysExact] : changes) {
        for (const std::string_view shownName : {channels::RPM, channels::CLT}) {
            SCOPED_TRACE(std::string(name) + ", " + std::string(shownName));
            const eLogMapEntry& shown = channel(shownName);
            // Each case starts from a new log, so that no change from the case before has an
            // effect.
            store.clear();
            grow(60000);
            view.fit(60000, 800, true);
            view.setZoomLevel(0);
            eTraceCache kept;
            // The kept summary and columns must be complete here, or the estimate checked below
            // could come from this trace and not from the change.
            ASSERT_FALSE(traceChannel(store, shown, view, kept).isEstimated);

            change(shown);
            view.fit(static_cast<int>(store.size()), 800, true);
            view.setZoomLevel(0);
            eTraceCache fresh;
            const eChannelTrace truth = traceChannel(store, shown, view, fresh);
            eChannelTrace trace = traceChannel(store, shown, view, kept, 4000);
            // The first limited trace decides: it is exact at once if the change left the channel
            // alone, and an estimate otherwise, even where the values happen to be the same.
            EXPECT_EQ(!trace.isEstimated, staysExact);
            // After a change that matters, the kept cache gets up to 100 further traces to catch
            // up.
            for (int again = 0; trace.isEstimated && again < 100; ++again)
                trace = traceChannel(store, shown, view, kept, 4000);
            ASSERT_TRUE(trace.columns == truth.columns);
            const std::size_t samples = store.size() * static_cast<std::size_t>(shown.elementCount);
            for (int stretch = 0; stretch < 300; ++stretch) {
                const std::size_t first = random() % samples;
                const std::size_t end = std::min(samples, first + 1 + random() % (stretch % 3 == 0 ? samples : 400));
                // The columns show only what is on screen, so the summaries are also compared over
                // stretches anywhere in the log.
                ASSERT_EQ(kept.summary.extremes(store, shown, first, end),
                          fresh.summary.extremes(store, shown, first, end))
                    << first << ' ' << end;
            }
        }
    }
}

TEST_F(ChannelTrace, EndsWithTheLogAndIsReadBetweenSamples)
{
    record(10, 10);
    const eLogMapEntry& coolant = channel(channels::CLT);
    coolant.setValue(store.modify(3), 80);
    coolant.setValue(store.modify(4), 90);
    // A frame is ten pixels wide at this zoom, so the last of the ten, number 9, lies at 90. The
    // trace must stop there and not run on to the right edge.
    EXPECT_EQ(traceChannel(store, coolant, view, cache).points.back().x, 90);

    // Pixel 37 is 3.7 frames. The reading names frame 3, the nearest sample is that of frame 4
    // with 90, and in between it is 80 + 0.7 × 10 = 87.
    view.mouseX = 37;
    const eCursorReading reading = readAtCursor(store, coolant, view).value_or(eCursorReading{});
    EXPECT_EQ(reading.frame, 3);
    EXPECT_EQ(reading.nearestRaw, 90);
    EXPECT_DOUBLE_EQ(reading.interpolatedRaw, 87);
}

TEST_F(ChannelTrace, MarksAndAutoscaleTakeOnlyWhatIsOnScreen)
{
    constexpr int kFrames = 20000;
    constexpr int kEnd = 15000;
    const eLogMapEntry& coolant = channel(channels::CLT);
    record(kFrames, 0);
    for (int frame = 0; frame < kFrames; ++frame)
        coolant.setValue(store.modify(static_cast<std::size_t>(frame)), 45);
    for (int level = 0; level < eLogView::kZoomLevelCount; ++level) {
        view.setZoomLevel(level);
        view.scrollTo(kEnd);
        // At this zoom the view begins too near the log's start to have two frames before its left
        // edge.
        if (view.firstFrame() < 2)
            continue;
        // Just past the right edge and just before the left one, where the trace still runs.
        for (const int frame : {kEnd + 1, kEnd + 2, view.firstFrame() - 2})
            coolant.setValue(store.modify(static_cast<std::size_t>(frame)), frame > kEnd ? 96 : 10);
        const eChannelTrace trace = traceChannel(store, coolant, view, cache);
        EXPECT_EQ(trace.highest.raw, 45) << level;
        EXPECT_EQ(trace.lowest.raw, 45) << level;
        for (const eTracePoint& mark : {trace.lowest, trace.highest}) {
            EXPECT_GE(mark.x, 0) << level;
            EXPECT_LT(mark.x, view.width()) << level;
        }
        // Puts the level back, since these frames are on screen at other zoom levels.
        for (const int frame : {kEnd + 1, kEnd + 2, view.firstFrame() - 2})
            coolant.setValue(store.modify(static_cast<std::size_t>(frame)), 45);
    }

    // A spike on screen is still found at the closest zoom.
    view.setZoomLevel(eLogView::kZoomLevelCount - 1);
    view.scrollTo(kEnd);
    coolant.setValue(store.modify(kEnd - 1), 96);
    EXPECT_EQ(traceChannel(store, coolant, view, cache).highest.raw, 96);
}

std::vector<std::string> textsOf(const eChannelAxis& axis)
{
    std::vector<std::string> texts;
    for (const eAxisLabel& label : axis.labels())
        texts.push_back(label.text.utf8_string());
    return texts;
}

TEST_F(ChannelTrace, AxisLabelsFitTheRangeAndTheRoom)
{
    const eLogMapEntry& throttle = channel(channels::TPS);
    const eChannelAxis tall(throttle, {0, 100}, 200, {});
    EXPECT_THAT(textsOf(tall), ElementsAre("100.0", "75.0", "50.0", "25.0", "0.0"));
    // Raw values are tenths of a percent, so 750 lies exactly on the label 75.0.
    EXPECT_EQ(tall.yOf(750), tall.labels()[1].y);
    // A value far above the range is held at the upper end instead of being drawn outside the
    // pane.
    EXPECT_EQ(tall.yOf(60000), 5);
    // A reading has one decimal more than the labels.
    EXPECT_EQ(tall.formatReading(123), "12.30");
    // With less height the labels are thinned out, and both ends of the range are kept.
    EXPECT_THAT(textsOf({throttle, {0, 100}, 90, {}}), ElementsAre("100.0", "50.0", "0.0"));
    EXPECT_THAT(textsOf({throttle, {0, 1}, 200, {}}), ElementsAre("1.0", "0.0"));
    // A range without extent must not lead to a division by zero: the value is drawn at half the
    // height.
    EXPECT_EQ(eChannelAxis(throttle, {5, 5}, 200, {}).yOf(900), 100);
    EXPECT_EQ(textsOf({channel(channels::cel), {}, 400, {}}).back(), "CLT sensor");
    EXPECT_EQ(formatCaption(throttle, true), "TPS (%)[100Hz]");

    g_appConfig.setOption(eOption::UsedUnits, 1);
    // The raw value 100 stands for 100 °C, which is read as 212 in Fahrenheit.
    EXPECT_EQ(eChannelAxis(channel(channels::CLT), {}, 200, {}).formatReading(100), "212");
}

TEST_F(ChannelTrace, OnAScreenOfTwiceTheTextResolutionAnAxisIsTheSameTwiceAsLarge)
{
    const ePaneMetrics usual;
    ePaneMetrics doubled;
    doubled.scale = 2;
    EXPECT_EQ(doubled.margin(), 2 * usual.margin());
    for (const auto& [name, height] : {std::pair{channels::TPS, 90}, {channels::TPS, 200}, {channels::cel, 120}}) {
        const eChannelAxis small(channel(name), {0, 100}, height, usual);
        const eChannelAxis large(channel(name), {0, 100}, 2 * height, doubled);
        EXPECT_EQ(textsOf(large), textsOf(small)) << height;
        // Points are independent of the pixel density, so the font size must not be doubled with
        // the pane.
        EXPECT_EQ(large.labelFont().points, small.labelFont().points) << height;
        // Positions are whole pixels in both sizes, and doubling also doubles the rounding of the
        // smaller one, hence the tolerance.
        for (std::size_t label = 0; label < small.labels().size(); ++label)
            EXPECT_NEAR(large.labels()[label].y, 2 * small.labels()[label].y, 2) << height;
    }
}

TEST_F(ChannelTrace, AutoscaleOnlyGrowsAndHoldsTheHighestValue)
{
    const int lambda = g_logMap.findIndex(channels::wboLambda);
    eLogMapEntry& entry = g_logMap.channels[static_cast<std::size_t>(lambda)];
    growAutoscaleRange(lambda, entry.toRaw(1.25F));
    // A lower value after a higher one must not shrink the range again.
    growAutoscaleRange(lambda, entry.toRaw(0.9F));
    // The range grows while autoscale is off but is not shown yet, so the limit of the gauge still
    // applies.
    EXPECT_EQ(shownRange(lambda).upper, entry.gaugeMax);
    entry.autoscale = true;
    EXPECT_NEAR(shownRange(lambda).upper, 1.25, 0.001);
}

TEST_F(ChannelTrace, DynoRunIsMetricAndItsTimeSurvivesTheStampsWrap)
{
    // Imperial units are switched on to show that the samples of the run stay metric.
    g_appConfig.setOption(eOption::UsedUnits, 1);
    // One stamp occurs twice, and the stamp starts again at 0 on the way. The five frames must
    // give three samples.
    for (const int stamp : {253, 254, 254, 0, 1}) {
        eLogFrame frame{{static_cast<std::uint8_t>(stamp)}};
        channel(channels::RPM).setValue(frame, 4500);
        channel(channels::vssSpeed).setFloatValue(frame, 72);
        channel(channels::IAT).setFloatValue(frame, stamp == 1 ? -40 : 30);
        store.append(frame);
    }
    const std::vector<eDynoSample> run = sampleDynoRun(store, g_logMap, 900, -3, 60);
    ASSERT_EQ(run.size(), 3U);
    EXPECT_EQ(run[0].time, 0);
    // The last sample is three steps of 1/25 second after the first, although its stamp is the
    // smaller number.
    EXPECT_FLOAT_EQ(run[2].time, 3 / 25.0F);
    // 72 km/h divided by 3.6 gives 20 metres a second.
    EXPECT_FLOAT_EQ(run[0].vssSpeed, 20);
    EXPECT_FLOAT_EQ(run[0].rpmSpeed, 25);
    EXPECT_EQ(run[0].iat, 30);
    // The last frame holds -40, which is raised to -20, the lowest intake temperature used.
    EXPECT_EQ(run[2].iat, -20);
    EXPECT_EQ(run[0].afr, 10);
}

} // namespace
