#include "Application/Logging/ChannelTrace.h"

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogView.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>

namespace {

/// While summaries catch up with a long log, the traces of every open graph together spend at most this much time
/// on it in each period, so that a tick after autotune stays short however many graphs are open; a trace that comes
/// late still reads a few frames.
class eCatchUpBudget {
public:
    using eClock = std::chrono::steady_clock;

    eClock::time_point deadline()
    {
        const eClock::time_point now = eClock::now();
        if (now - m_periodStart >= kPeriod) {
            m_periodStart = now;
            m_spent = {};
        }
        m_callStart = now;
        return now + std::max(kSpend - m_spent, eClock::duration{});
    }

    void spent() { m_spent += eClock::now() - m_callStart; }

private:
    /// Shorter than a tick, so that each tick has its share.
    static constexpr std::chrono::milliseconds kPeriod{40};
    static constexpr std::chrono::milliseconds kSpend{10};

    eClock::time_point m_periodStart;
    eClock::time_point m_callStart;
    eClock::duration m_spent{};
};

/// A trace runs on past the right edge by so many samples.
constexpr int kExtraSamples = 128;
constexpr int kValueBits = 32;

/// Where a channel's samples lie, counted from the first of the view's first frame. Columns are anchored to the start
/// of the log, so that a sample keeps its column's company and a trace does not shimmer as the view moves.
class eSampleAxis {
public:
    eSampleAxis(const eFrameStore& store, const eLogMapEntry& channel, const eLogView& view)
        : m_perFrame(std::max(channel.elementCount, 1)),
          m_zoom(view.pixelsPerFrame()),
          // The sub-samples of a frame were taken in the time that led up to it.
          m_firstSample(static_cast<double>(view.firstFrame() - (m_perFrame > 1 ? 1 : 0)) * m_perFrame),
          m_originX(std::floor(view.firstFrame() * m_zoom))
    {
        if (const double perColumn = m_perFrame / m_zoom; perColumn == std::floor(perColumn) && perColumn < 1 << 20) {
            m_samplesPerColumn = static_cast<std::int64_t>(perColumn);
            m_wholeOriginX = static_cast<std::int64_t>(m_originX);
            m_wholeFirstSample = static_cast<std::int64_t>(m_firstSample);
        }
        const int frames = std::min(view.storedFrames(), static_cast<int>(store.size())) - view.firstFrame();
        m_count = std::clamp(firstSampleAt(view.width()) + kExtraSamples, 0, std::max(frames, 0) * m_perFrame);
    }

    int perFrame() const { return m_perFrame; }
    int count() const { return m_count; }
    double zoom() const { return m_zoom; }

    int xOf(int sample) const
    {
        return static_cast<int>(std::floor((m_firstSample + sample) * m_zoom / m_perFrame) - m_originX);
    }

    int firstSampleAt(int x) const
    {
        // A whole number of samples a column, as at every zoom but one of the wide ones, needs no rounding; this is
        // worked out for each of the thousands of columns of a wide view.
        if (m_samplesPerColumn > 0)
            return static_cast<int>((x + m_wholeOriginX) * m_samplesPerColumn - m_wholeFirstSample);
        return static_cast<int>(std::ceil((x + m_originX) * m_perFrame / m_zoom) - m_firstSample);
    }

private:
    int m_perFrame;
    double m_zoom;
    double m_firstSample;
    double m_originX;
    int m_count = 0;
    /// 0 unless it is a whole number, and then the origins are whole too.
    std::int64_t m_samplesPerColumn = 0;
    std::int64_t m_wholeOriginX = 0;
    std::int64_t m_wholeFirstSample = 0;
};

void everySample(std::span<const int> samples, const eSampleAxis& axis, std::vector<eTracePoint>& points)
{
    points.resize(samples.size());
    for (std::size_t sample = 0; sample < samples.size(); ++sample)
        points[sample] = {axis.xOf(static_cast<int>(sample)), samples[sample]};
}

/// Calls `visit` with the x of each column that has samples, the first of them, the end of them and the next x.
template <class Visitor>
void forEachColumn(const eSampleAxis& axis, Visitor visit)
{
    for (int first = 0, x = axis.xOf(0); first < axis.count();) {
        const int end = std::clamp(axis.firstSampleAt(x + 1), first + 1, axis.count());
        const int nextX = end - first > 1 ? x + 1 : axis.xOf(end);
        visit(x, first, end, nextX);
        first = end;
        x = nextX;
    }
}

/// The trace runs on past both edges, but its marks and the autoscale take only what is on screen; a view that shows
/// no sample of its own, between two far apart, takes the whole trace.
template <class Item, class Low, class High>
void findExtremes(const std::vector<Item>& items, int width, Low lowOf, High highOf, eChannelTrace& trace)
{
    const auto onScreen = [width](const Item& item) { return item.x >= 0 && item.x < width; };
    const bool anyOnScreen = std::ranges::any_of(items, onScreen);
    trace.lowest.raw = std::numeric_limits<int>::max();
    trace.highest.raw = std::numeric_limits<int>::min();
    for (const Item& item : items) {
        if (anyOnScreen && !onScreen(item))
            continue;
        if (const int low = std::invoke(lowOf, item); low < trace.lowest.raw)
            trace.lowest = {item.x, low};
        if (const int high = std::invoke(highOf, item); high > trace.highest.raw)
            trace.highest = {item.x, high};
    }
}

/// Exact columns, each taken from the trace before where it covers the same samples of unchanged frames. Columns are
/// anchored to the start of the log, so a view that scrolls shares all but a few of them with the one before; at the
/// same zoom, a column that starts at the same sample as a whole one before ends where that did, unless the view ends
/// first, and its end need not be worked out again.
void traceExactColumns(const eFrameStore& store, const eLogMapEntry& channel, const eSampleAxis& axis,
                       std::size_t firstSample, eTraceCache& cache, eChannelTrace& trace)
{
    if (!stillHolds(cache.knownSource, store, channel))
        cache.knownColumns.clear();
    const bool sameZoom = cache.knownZoom == axis.zoom();
    // The newest frame may yet be replaced without a new revision.
    const std::size_t settled = store.empty() ? 0 : (store.size() - 1) * static_cast<std::size_t>(axis.perFrame());
    const std::size_t endOfView = firstSample + static_cast<std::size_t>(axis.count());
    const std::vector<eKnownColumn>& known = cache.knownColumns;
    std::vector<eKnownColumn>& kept = cache.spareColumns;
    kept.clear();
    std::size_t next = 0;
    const eSampleSummary::eReader extremes = cache.summary.reader(store, channel);
    for (int first = 0, x = axis.xOf(0); first < axis.count();) {
        const std::size_t from = firstSample + static_cast<std::size_t>(first);
        while (next < known.size() && known[next].first < from)
            ++next;
        const bool startsKnown = next < known.size() && known[next].first == from;
        eKnownColumn column;
        if (startsKnown && sameZoom && known[next].endsWhole && known[next].end <= endOfView) {
            // So do the whole ones that follow it, which lie side by side and all in settled frames: those each a
            // pixel to the right of the one before go along in one.
            std::size_t last = next;
            while (last + 1 < known.size() && known[last + 1].endsWhole && known[last + 1].end <= endOfView &&
                   known[last].end - known[last].first > 1)
                ++last;
            for (std::size_t index = next; index < last; ++index)
                trace.columns.push_back({x++, known[index].lowest, known[index].highest});
            kept.insert(kept.end(), known.begin() + std::ptrdiff_t(next), known.begin() + std::ptrdiff_t(last));
            next = last;
            column = known[last];
            first = static_cast<int>(column.first - firstSample);
        } else {
            const int whole = axis.firstSampleAt(x + 1);
            const int end = std::clamp(whole, first + 1, axis.count());
            column.first = from;
            column.end = firstSample + static_cast<std::size_t>(end);
            column.endsWhole = end == whole;
            if (startsKnown && known[next].end == column.end) {
                column.lowest = known[next].lowest;
                column.highest = known[next].highest;
            } else {
                std::tie(column.lowest, column.highest) = extremes(column.first, column.end);
            }
        }
        trace.columns.push_back({x, column.lowest, column.highest});
        if (column.end <= settled)
            kept.push_back(column);
        const int end = static_cast<int>(column.end - firstSample);
        x = end - first > 1 ? x + 1 : axis.xOf(end);
        first = end;
    }
    std::swap(cache.knownColumns, cache.spareColumns);
    cache.knownSource = sourceOf(store, channel);
    cache.knownZoom = axis.zoom();
}

/// `firstSample` is that of the view's first frame, counted from the log's first sample.
void traceColumns(const eFrameStore& store, const eLogMapEntry& channel, const eSampleAxis& axis,
                  std::size_t firstSample, std::size_t summaryFrames, eTraceCache& cache, eChannelTrace& trace)
{
    eSampleSummary& summary = cache.summary;
    if (summaryFrames == std::numeric_limits<std::size_t>::max()) {
        trace.isEstimated = !summary.update(store, channel);
    } else {
        thread_local eCatchUpBudget budget;
        trace.isEstimated = !summary.update(store, channel, summaryFrames, budget.deadline());
        budget.spent();
    }
    trace.columns.reserve(static_cast<std::size_t>(axis.xOf(axis.count()) - axis.xOf(0) + 1));
    if (!trace.isEstimated) {
        traceExactColumns(store, channel, axis, firstSample, cache, trace);
        return;
    }
    cache.knownColumns.clear();
    // Estimated columns read samples far apart, each a miss of the cache: asking for those of the columns ahead lets
    // them arrive while this one is worked out.
    constexpr std::size_t kColumnsAhead = 8;
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    forEachColumn(axis, [&](int x, int first, int end, int /*nextX*/) {
        trace.columns.push_back({x, 0, 0});
        stretches.emplace_back(firstSample + static_cast<std::size_t>(first),
                               firstSample + static_cast<std::size_t>(end));
    });
    for (std::size_t column = 0; column < std::min(kColumnsAhead, stretches.size()); ++column)
        summary.prefetch(store, channel, stretches[column].first, stretches[column].second);
    const eSampleSummary::eReader extremes = summary.reader(store, channel);
    for (std::size_t column = 0; column < stretches.size(); ++column) {
        if (const std::size_t ahead = column + kColumnsAhead; ahead < stretches.size())
            summary.prefetch(store, channel, stretches[ahead].first, stretches[ahead].second);
        std::tie(trace.columns[column].lowest, trace.columns[column].highest) =
            extremes(stretches[column].first, stretches[column].second);
    }
}

/// A bit counts from its sample up to the next one, so that one that is set for a single frame is seen too.
void bitRuns(std::span<const int> samples, const eSampleAxis& axis, std::vector<eBitRun>& runs)
{
    std::array<std::size_t, kValueBits> runOfBit{};
    unsigned before = 0;
    forEachColumn(axis, [&](int x, int first, int end, int nextX) {
        unsigned bits = 0;
        for (const int raw : samples.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first)))
            bits |= static_cast<unsigned>(raw);
        for (unsigned left = bits; left != 0; left &= left - 1) {
            const int bit = std::countr_zero(left);
            std::size_t& run = runOfBit[static_cast<std::size_t>(bit)];
            if ((before >> bit & 1U) == 0) {
                run = runs.size();
                runs.push_back({bit, x, x});
            }
            runs[run].lastX = std::max(x, nextX - 1);
        }
        before = bits;
    });
}

/// An empty trace with the room of the one that the cache was given back, so that tracing at every tick does not
/// allocate.
eChannelTrace emptyTrace(eTraceCache& cache)
{
    eChannelTrace trace;
    trace.points = std::move(cache.spareTrace.points);
    trace.columns = std::move(cache.spareTrace.columns);
    trace.bitRuns = std::move(cache.spareTrace.bitRuns);
    trace.points.clear();
    trace.columns.clear();
    trace.bitRuns.clear();
    return trace;
}

} // namespace

eChannelTrace traceChannel(const eFrameStore& store, const eLogMapEntry& channel, const eLogView& view,
                           eTraceCache& cache, std::size_t summaryFrames)
{
    const eSampleAxis axis(store, channel, view);
    if (axis.count() == 0 || channel.elementCount < 1)
        return {};
    const auto first = static_cast<std::size_t>(view.firstFrame());
    const bool isDense = axis.count() > 2 * view.width();
    eChannelTrace trace = emptyTrace(cache);
    if (!channel.paramList.bitFlags && isDense && view.pixelsPerFrame() < 1) {
        trace.isDense = true;
        traceColumns(store, channel, axis, first * static_cast<std::size_t>(axis.perFrame()), summaryFrames, cache,
                     trace);
        findExtremes(trace.columns, view.width(), &eTraceColumn::lowest, &eTraceColumn::highest, trace);
        return trace;
    }

    const auto frames = static_cast<std::size_t>((axis.count() + axis.perFrame() - 1) / axis.perFrame());
    const auto shown = cache.samples.read(store, channel, first, first + frames).first(std::size_t(axis.count()));
    if (channel.paramList.bitFlags) {
        bitRuns(shown, axis, trace.bitRuns);
        return trace;
    }
    trace.isDense = isDense;
    everySample(shown, axis, trace.points);
    findExtremes(trace.points, view.width(), &eTracePoint::raw, &eTracePoint::raw, trace);
    return trace;
}

std::optional<eCursorReading> readAtCursor(const eFrameStore& store, const eLogMapEntry& channel, const eLogView& view)
{
    const eSampleAxis axis(store, channel, view);
    if (!view.cursor() || axis.count() == 0)
        return {};
    const int x = view.mouseX.value_or(0);
    const int left = std::clamp(axis.firstSampleAt(x + 1) - 1, 0, axis.count() - 1);
    const int right = std::min(left + 1, axis.count() - 1);
    const int distance = axis.xOf(right) - axis.xOf(left);
    const double fraction = distance > 0 ? std::clamp(double(x - axis.xOf(left)) / distance, 0.0, 1.0) : 0;

    const auto frameOf = [&](int sample) { return view.firstFrame() + sample / axis.perFrame(); };
    const auto rawOf = [&](int sample) {
        return channel.getValue(store[static_cast<std::size_t>(frameOf(sample))], sample % axis.perFrame());
    };
    return eCursorReading{.frame = frameOf(left),
                          .nearestRaw = rawOf(fraction < 0.5 ? left : right),
                          .interpolatedRaw = std::lerp(double(rawOf(left)), double(rawOf(right)), fraction)};
}

int traceEndFrame(const eLogView& view)
{
    return std::min(view.viewEndFrame() + kExtraSamples + 2, view.storedFrames());
}
