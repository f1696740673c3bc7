#pragma once

#include <wx/string.h>

#include <cstdint>
#include <limits>
#include <vector>

class eFrameStore;
class eLogView;

/// "01:01" or "01:00:00", followed by so many truncated decimals, three at the most.
wxString formatLogTime(double seconds, int decimals = 0);

/// "C= 00:01.25s " for the cursor, or "S= ..." for the start of the selection.
wxString positionReadout(const eLogView& view);
/// Empty without a selection.
wxString lengthReadout(const eLogView& view);

struct eTimeGridLine {
    int x = 0;
    bool isStrong = false;
};

struct eTimeLabel {
    int x = 0;
    wxString text;
};

struct eTimePlace {
    int x = 0;
    double seconds = 0;
};

std::vector<eTimeGridLine> timeGridLines(const eLogView& view);
/// Where the labels of `timeLabels` go and the times that they tell, without formatting them.
std::vector<eTimePlace> timePlaces(const eLogView& view, const eFrameStore& store, bool timeOfDay);
/// With `timeOfDay` they tell when the frames arrived, else how long after the first.
std::vector<eTimeLabel> timeLabels(const eLogView& view, const eFrameStore& store, bool timeOfDay);
/// The stretches of frames that carry one marker, kept in step with a log that grows, so that the dots of a view cost
/// by its markers rather than by its frames.
class eMarkerRuns {
public:
    struct eRun {
        int first = 0;
        int last = 0;
        std::uint8_t marker = 0;
    };

    /// Reads only the frames that are new to it, and then all but the newest, which may yet be replaced; `maxFrames`
    /// at the most, so that a long log that is new or rewritten is read over several calls. True once it is up to date.
    bool update(const eFrameStore& store, std::size_t maxFrames = std::numeric_limits<std::size_t>::max());
    bool isComplete() const { return m_isComplete; }
    const std::vector<eRun>& runs() const { return m_runs; }
    /// The frames before this one are in the runs.
    int end() const { return m_end; }

private:
    const eFrameStore* m_store = nullptr;
    std::uint64_t m_lineage = 0;
    std::uint64_t m_revision = 0;
    int m_end = 0;
    bool m_isComplete = true;
    std::vector<eRun> m_runs;
};

/// The x of each frame in which the driver has set a new marker. Until the runs are complete, those of a long stretch
/// that they have not reached are left out.
std::vector<int> markerDots(const eLogView& view, const eFrameStore& store, eMarkerRuns& runs,
                            std::size_t maxFrames = std::numeric_limits<std::size_t>::max());
