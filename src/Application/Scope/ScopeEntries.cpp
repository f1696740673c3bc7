/*
 * Replays the raw entries of a capture in order and sorts them into the trace's teeth, cam edges,
 * output lanes and marks. `readScopeEntries` turns the 16-bit stamps into running time, and
 * `eEntryReader` applies each entry. Info records take no time but set state for the events after
 * them, so entries must be read from first to last.
 */
#include "Application/Scope/ScopeEntries.h"

#include "Application/Scope/ScopeTrace.h"

#include <algorithm>
#include <utility>

namespace {

/// By the ECU's output code.
constexpr std::array<std::size_t, 7> kIgnitionLaneOf{0, 2, 1, 0, 5, 4, 3};

// Codes 0 and 3 share lane 0, and codes of 7 and above have no lane.
std::optional<std::size_t> ignitionLaneOf(std::size_t code)
{
    return code < kIgnitionLaneOf.size() ? std::optional(kIgnitionLaneOf[code]) : std::nullopt;
}

void addEvent(eOutputLane& lane, double time, bool isStart)
{
    eOutputEvent event{time, isStart};
    // Walks back over the unbroken run of starts, so an end is paired with the earliest of them:
    // starts at 10 and 15 and an end at 30 give a pulse start of 10. An end that directly follows
    // another end gets none.
    for (auto earlier = lane.rbegin(); !isStart && earlier != lane.rend() && earlier->isStart; ++earlier)
        event.pulseStart = earlier->time;
    lane.push_back(event);
}

/// Keeps what the info records have said so far.
class eEntryReader {
public:
    explicit eEntryReader(eScopeTrace& trace) : m_trace(trace) {}

    void readInfo(eScopeInfo kind, std::uint8_t value)
    {
        // Any other info record clears the level, so a marker level holds only until the next
        // record of another kind.
        m_markerLevel = kind == eScopeInfo::MarkerLevel ? value : 0;
        if (kind == eScopeInfo::ToothCounter)
            m_toothCounter = value;
        else if (kind == eScopeInfo::IgnitionOutput)
            m_ignitionOutputs = value;
        else if (kind == eScopeInfo::InjectorChannel)
            m_injectorChannel = value;
        else if (kind == eScopeInfo::CamHigh)
            m_isCamHigh = true;
    }

    void readEvent(eScopeCode code, double time)
    {
        using enum eScopeCode;
        switch (code) {
        case Tooth:
        case MarkedTooth:
        case ReferenceTooth:
            // Teeth are numbered -1 until a counter record arrives; after a record of 5 they run
            // 5, 6, 7. A reference tooth is entered as 0, yet the counter still moves on.
            m_trace.edges.push_back({time, code == ReferenceTooth ? 0 : m_toothCounter, code != Tooth, m_markerLevel});
            if (m_toothCounter >= 0)
                ++m_toothCounter;
            break;
        case Cam1:
        case MarkedCam1:
            // Reading the flag also clears it, so a `CamHigh` record applies to just the next cam
            // edge, on either cam.
            m_trace.cams[0].push_back({time, code == MarkedCam1, std::exchange(m_isCamHigh, false)});
            break;
        case Cam2:
        case MarkedCam2:
            m_trace.cams[1].push_back({time, code == MarkedCam2, std::exchange(m_isCamHigh, false)});
            break;
        case CoilCharge:
        case Spark:
            addIgnitionEvent(time, code == CoilCharge);
            break;
        case InjectorOpen:
        case InjectorClose:
            // The channel comes straight from the capture, so one beyond the last lane is dropped
            // instead of indexing outside the array.
            if (m_injectorChannel < m_trace.injection.size())
                addEvent(m_trace.injection[m_injectorChannel], time, code == InjectorOpen);
            break;
        case AuxMark:
            m_trace.auxMarks.push_back(time);
            break;
        default:
            break;
        }
    }

private:
    void addIgnitionEvent(double time, bool isStart)
    {
        // A zero here means no second output, whereas a zero in the low nibble is a code of its
        // own, for lane 0. The value 0x21 feeds lane 2 through code 1 and lane 1 through code 2.
        const std::size_t secondCode = m_ignitionOutputs >> 4;
        const std::optional<std::size_t> first = ignitionLaneOf(m_ignitionOutputs & 0x0F);
        const std::optional<std::size_t> second = secondCode != 0 ? ignitionLaneOf(secondCode) : std::nullopt;
        if (first)
            addEvent(m_trace.ignition[*first], time, isStart);
        // Two codes can share a lane, as in 0x30, and the event must not be entered there twice.
        if (second && second != first)
            addEvent(m_trace.ignition[*second], time, isStart);
    }

    eScopeTrace& m_trace;
    int m_toothCounter = -1;
    int m_markerLevel = 0;
    std::size_t m_ignitionOutputs = 0;
    std::size_t m_injectorChannel = 0;
    bool m_isCamHigh = false;
};

} // namespace

void readScopeEntries(eScopeTrace& trace)
{
    const eScopeData& data = trace.data;
    const double divider = std::max<int>(data.divider, 1);
    eEntryReader reader(trace);
    std::optional<std::uint16_t> previous;
    int ticks = 0;
    for (int entry = 0; entry < data.entryCount; ++entry) {
        const std::uint16_t stamp = data.stamps[static_cast<std::size_t>(entry)];
        if (data.codeAt(entry) == eScopeCode::Info) {
            reader.readInfo(static_cast<eScopeInfo>(stamp >> 8), static_cast<std::uint8_t>(stamp));
            continue;
        }
        // The 16-bit cast carries the difference across a timer overflow: from 65530 to 10 is 16
        // ticks. The first timed entry has no predecessor and gets step 0, so time starts there.
        const auto step = static_cast<std::uint16_t>(stamp - previous.value_or(stamp));
        previous = stamp;
        ticks += step <= eScopeData::kLongestStep ? step : 0;
        // The result is in tenths of a millisecond: 100 ticks with a divider of 2 make 4. After
        // the loop, the length is the time of the last timed entry.
        trace.length = ticks * divider / eScopeData::kTicksPerUnit;
        reader.readEvent(data.codeAt(entry), trace.length);
    }
}
