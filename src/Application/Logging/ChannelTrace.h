#pragma once

#include "Application/Logging/ChannelSamples.h"
#include "Application/Logging/SampleSummary.h"

#include <limits>
#include <optional>

class eLogView;

struct eTracePoint {
    int x = 0;
    int raw = 0;

    bool operator==(const eTracePoint&) const = default;
};

struct eTraceColumn {
    int x = 0;
    int lowest = 0;
    int highest = 0;

    bool operator==(const eTraceColumn&) const = default;
};

/// The columns, both included, over which one bit of a bit-field channel is set.
struct eBitRun {
    int bit = 0;
    int firstX = 0;
    int lastX = 0;

    bool operator==(const eBitRun&) const = default;
};

/// What a view shows of one channel.
struct eChannelTrace {
    bool hasValues() const { return !points.empty() || !columns.empty(); }

    /// One of the three is filled: every sample, the extremes of each column in a wide view, or a bit field's runs.
    std::vector<eTracePoint> points;
    std::vector<eTraceColumn> columns;
    std::vector<eBitRun> bitRuns;
    eTracePoint lowest;
    eTracePoint highest;
    /// More than two samples a column.
    bool isDense = false;
    /// Some columns are estimated while the summary catches up with the log; a later trace refines them.
    bool isEstimated = false;
};

/// The exact extremes of one column of a wide trace, and the samples that it covers, counted from the log's first.
struct eKnownColumn {
    std::size_t first = 0;
    std::size_t end = 0;
    int lowest = 0;
    int highest = 0;
    /// Its end is where the next column starts, not where the samples of its view ran out.
    bool endsWhole = false;
};

/// What tracing a channel keeps for the next time, so that a view that scrolls only works out what is new to it.
struct eTraceCache {
    eChannelSamples samples;
    /// The extremes of the whole log, for views too wide to read each sample.
    eSampleSummary summary;
    /// The columns of the last exact wide trace that lie wholly in frames that can no longer change without a new
    /// revision, and what they were read from; a column of the same samples is taken from there.
    std::vector<eKnownColumn> knownColumns;
    eChannelSamples::eSource knownSource;
    double knownZoom = 0;
    /// The room of the columns of the trace before, so that keeping them does not allocate.
    std::vector<eKnownColumn> spareColumns;
    /// A trace that its drawing is done with, whose room the next trace takes.
    eChannelTrace spareTrace;
};

/// Costs by the view's width, not by the log's length, once the summary has caught up with the log. Until then each
/// trace brings it on by `summaryFrames` frames at the most.
eChannelTrace traceChannel(const eFrameStore& store, const eLogMapEntry& channel, const eLogView& view,
                           eTraceCache& cache, std::size_t summaryFrames = std::numeric_limits<std::size_t>::max());

struct eCursorReading {
    /// The stored frame of the last sample that is not right of the cursor.
    int frame = 0;
    int nearestRaw = 0;
    double interpolatedRaw = 0;
};

/// Nothing unless the mouse is over data.
std::optional<eCursorReading> readAtCursor(const eFrameStore& store, const eLogMapEntry& channel, const eLogView& view);

/// One past the last frame that any trace of the view reads.
int traceEndFrame(const eLogView& view);
