/*
 * Turns the sorted entries of a capture into crank angles, pulse angles and cylinder marks. The
 * constructor's order counts: the entries must be read before anything else, since every later
 * pass works on the lists they fill. Angles rest on `spanAfter`, which places one interval between
 * neighbouring teeth within the 720 degree cycle, and the other methods interpolate inside such
 * intervals. The searches rely on `edges` being in ascending time.
 */
#include "Application/Scope/ScopeTrace.h"

#include "Application/Scope/ScopeEntries.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kTurn = 360;
constexpr double kCycle = 720;
/// Teeth whose numbers lie further apart are not neighbours: the ECU has lost count between them.
constexpr int kWidestGap = 4;
constexpr std::size_t kFewestEdgesForAngles = 5;
constexpr std::size_t kMaxCylinderMarks = 512;
/// Degrees. Keeps rounding from losing or doubling what falls exactly on a tooth.
constexpr double kTolerance = 1e-6;

// Brings any angle into the cycle: -90 becomes 630. An angle within the tolerance below 720
// becomes a tiny negative number instead of nearly 720, so it counts as the start of the cycle.
double withinCycle(double angle)
{
    return angle - kCycle * std::floor((angle + kTolerance) / kCycle);
}

double meanToothPeriod(const std::vector<eToothEdge>& edges)
{
    constexpr double kShortestGap = 1.5;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < edges.size(); ++i)
        intervals.push_back(edges[i].time - edges[i - 1].time);
    if (intervals.empty())
        return 0;
    std::ranges::sort(intervals);
    // Intervals above 1.5 times the lower median are taken for gaps in the wheel. Of 10, 10, 10
    // and 30 the limit is 15 and the mean 10. The median itself stays below the limit, so the
    // divisor is not 0.
    const auto gaps = std::ranges::upper_bound(intervals, intervals[(intervals.size() - 1) / 2] * kShortestGap);
    return std::accumulate(intervals.begin(), gaps, 0.0) / static_cast<double>(gaps - intervals.begin());
}

} // namespace

eScopeTrace::eScopeTrace(const eScopeData& capture) : data(capture)
{
    readScopeEntries(*this);
    m_toothPeriod = meanToothPeriod(edges);
    findNearestTeeth();
    measurePulses();
    markCylinders();
}

// The caller must make sure that `edge + 1` exists. The result is empty where the numbers are
// unknown, repeat or jump too far.
std::optional<eScopeTrace::eToothSpan> eScopeTrace::spanAfter(std::size_t edge) const
{
    const int from = edges[edge].toothNo;
    const int to = edges[edge + 1].toothNo;
    if (data.numTeeth == 0 || from < 0 || to < 0)
        return {};
    const int teethInCycle = 2 * data.numTeeth;
    // The remainder of a negative number is negative in C++, hence the second one. With 60 teeth,
    // going from 119 to 1 gives -118, then 2 teeth, or 12 degrees.
    const int teeth = ((to - from) % teethInCycle + teethInCycle) % teethInCycle;
    if (teeth == 0 || teeth > kWidestGap)
        return {};
    const double pitch = kTurn / data.numTeeth;
    return eToothSpan{withinCycle((from - data.firstTriggerTooth) * pitch - data.triggerAngle), teeth * pitch};
}

std::optional<double> eScopeTrace::findSampleNear(double time) const
{
    if (edges.size() < kFewestEdgesForAngles)
        return {};
    for (std::size_t i = 0; i + 1 < edges.size() && edges[i].time <= time; ++i) {
        const double duration = edges[i + 1].time - edges[i].time;
        if (time > edges[i + 1].time || duration <= 0)
            continue;
        // Interpolates linearly: a quarter of the way through 6 degrees that begin at 90 gives
        // 91.5. If this interval has no span, the loop goes on, because a time exactly on a tooth
        // also belongs to the next interval. The maximum removes the tiny negatives of
        // `withinCycle`.
        if (const std::optional<eToothSpan> span = spanAfter(i))
            return std::max(withinCycle(span->angle + span->degrees * (time - edges[i].time) / duration), 0.0);
    }
    return {};
}

std::optional<double> eScopeTrace::integrateBetween(double a, double b) const
{
    const auto [from, to] = std::minmax(a, b);
    if (edges.size() < 2)
        return {};
    // Equal times turn nothing, even outside the recorded teeth, so this comes before the range
    // check.
    if (from == to)
        return 0;
    if (from < edges.front().time || to > edges.back().time)
        return {};

    double degrees = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // The part of this tooth interval that lies between the two times; it is 0 or less when
        // they do not meet.
        const double overlap = std::min(to, edges[i + 1].time) - std::max(from, edges[i].time);
        if (overlap <= 0)
            continue;
        if (const std::optional<eToothSpan> span = spanAfter(i))
            degrees += span->degrees * overlap / (edges[i + 1].time - edges[i].time);
        else if (data.numTeeth > 0 && m_toothPeriod > 0)
            degrees += kTurn / data.numTeeth * overlap / m_toothPeriod;
        else
            return {};
    }
    return degrees;
}

int eScopeTrace::countEdgesBetween(double a, double b) const
{
    return static_cast<int>(std::ranges::count_if(
        edges, [&](const eToothEdge& edge) { return edge.time >= std::min(a, b) && edge.time <= std::max(a, b); }));
}

// Divides by the cylinder count, so callers must rule out 0 first. Four cylinders give 0, 180, 360
// and 540.
double eScopeTrace::topDeadCentre(int position) const
{
    return position * kCycle / data.cylinderCount();
}

std::optional<double> eScopeTrace::sparkAngle(double time) const
{
    const std::optional<double> angle = findSampleNear(time);
    if (!angle || data.cylinderCount() == 0)
        return {};
    const double firingInterval = topDeadCentre(1);
    // Measures to the nearest top dead centre of any cylinder, whichever lane fired. With four
    // cylinders, 170 gives 10 and 190 gives -10, which is after it.
    return std::round(*angle / firingInterval) * firingInterval - *angle;
}

std::optional<double> eScopeTrace::injectionAngle(double time, int cylinder) const
{
    const std::optional<double> angle = findSampleNear(time);
    // Half the cylinders are half a cycle, so an inverted phase moves the reference by one turn
    // when their number is even.
    const int shift = data.isPhaseInverted() ? data.cylinderCount() / 2 : 0;
    for (int position = 0; angle && position < data.cylinderCount(); ++position) {
        // Whole degrees before the cylinder's own top dead centre, above 0 and up to 720: an angle
        // of 100 against 180 is 640 after the previous one, so 80 before. The tolerance keeps
        // 639.9999999 from being cut to 639.
        if (data.firingCylinder(position) == cylinder)
            return kCycle - std::trunc(withinCycle(*angle - topDeadCentre(position + shift)) + kTolerance);
    }
    return {};
}

void eScopeTrace::findNearestTeeth()
{
    if (edges.empty())
        return;
    for (std::vector<eCamEdge>& cam : cams) {
        for (eCamEdge& edge : cam) {
            const auto distance = [&](const eToothEdge& tooth) { return std::abs(tooth.time - edge.time); };
            // Of two teeth equally far away the earlier one in the list wins. Its number may
            // itself be -1.
            edge.nearestTooth = std::ranges::min_element(edges, {}, distance)->toothNo;
        }
    }
}

void eScopeTrace::measurePulses()
{
    for (eOutputLane& lane : ignition) {
        for (eOutputEvent& event : lane) {
            if (event.pulseStart)
                event.angle = sparkAngle(event.time);
        }
    }
    for (std::size_t channel = 0; channel < injection.size(); ++channel) {
        for (eOutputEvent& event : injection[channel]) {
            // Channels count from 0, while the cylinder numbers compared here start at 1.
            if (event.pulseStart)
                event.angle = injectionAngle(event.time, static_cast<int>(channel) + 1);
        }
    }
}

// Tests each cylinder's spark and top dead centre against each interval whose angle is known, so a
// mark appears once for every cycle recorded, up to the limit.
void eScopeTrace::markCylinders()
{
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const std::optional<eToothSpan> span = spanAfter(i);
        for (int position = 0; span && position < data.cylinderCount(); ++position) {
            for (const bool isSpark : {true, false}) {
                const double angle = topDeadCentre(position) - (isSpark ? data.ignitionAngle() : 0);
                const double ahead = withinCycle(angle - span->angle);
                // The interval includes its first tooth but not its last. A mark at 180 is left
                // out of the one from 174 to 180 and found at the start of the next, so it is not
                // doubled.
                if (ahead < span->degrees - kTolerance && cylinderMarks.size() < kMaxCylinderMarks) {
                    const double time = std::lerp(edges[i].time, edges[i + 1].time, ahead / span->degrees);
                    cylinderMarks.push_back({time, position, isSpark});
                }
            }
        }
    }
}
