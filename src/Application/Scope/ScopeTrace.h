#pragma once

#include "Application/Scope/ScopeData.h"

#include <optional>
#include <vector>

// Times are tenths of a millisecond since the first entry. Crank angles are degrees, from 0 to 720, after the top dead
// centre of the first cylinder of the firing order.

inline constexpr double kScopeUnitsPerMs = 10;

struct eToothEdge {
    double time = 0;
    /// Counts through both turns of a cycle; -1 while the ECU does not know it.
    int toothNo = -1;
    bool isMarked = false;
    int markerLevel = 0;
};

struct eCamEdge {
    double time = 0;
    bool isMarked = false;
    /// The level after the edge.
    bool isHigh = false;
    /// -1 when there is none, or it has no number.
    int nearestTooth = -1;
};

/// A coil's charge or spark, or an injector's opening or closing.
struct eOutputEvent {
    double time = 0;
    bool isStart = false;
    /// On an end that completes a pulse: the time of the first start since the last end.
    std::optional<double> pulseStart = {};
    /// On such an end: degrees before top dead centre, where the teeth tell.
    std::optional<double> angle = {};

    /// The dwell or the pulse width; 0 where no pulse ends.
    double durationMs() const { return (time - pulseStart.value_or(time)) / kScopeUnitsPerMs; }
};

using eOutputLane = std::vector<eOutputEvent>;

struct eCylinderMark {
    double time = 0;
    /// In the firing order, from 0.
    int position = 0;
    /// Where the capture's ignition angle puts the spark, rather than the top dead centre itself.
    bool isExpectedSpark = false;
};

/// A capture as signals over time. Any 654 bytes make a valid one.
class eScopeTrace {
public:
    static constexpr std::size_t kIgnitionLanes = 6;
    static constexpr std::size_t kInjectorChannels = 8;

    explicit eScopeTrace(const eScopeData& capture = {});

    /// The crank angle at a time between two neighbouring numbered teeth.
    std::optional<double> findSampleNear(double time) const;
    /// The degrees that the crankshaft turned between two times, given in either order.
    std::optional<double> integrateBetween(double a, double b) const;
    /// Both times are included, and given in either order.
    int countEdgesBetween(double a, double b) const;
    /// The mean time from tooth to tooth, the wheel's gaps left out; 0 when there is none.
    double toothPeriod() const { return m_toothPeriod; }

    eScopeData data;
    /// The time of the last entry.
    double length = 0;
    std::vector<double> auxMarks;
    std::vector<eToothEdge> edges;
    std::array<std::vector<eCamEdge>, 2> cams;
    std::array<eOutputLane, kIgnitionLanes> ignition;
    std::array<eOutputLane, kInjectorChannels> injection;
    std::vector<eCylinderMark> cylinderMarks;

private:
    /// The crank angle at an edge, and the degrees from it to the next one.
    struct eToothSpan {
        double angle = 0;
        double degrees = 0;
    };

    std::optional<eToothSpan> spanAfter(std::size_t edge) const;
    double topDeadCentre(int position) const;
    std::optional<double> sparkAngle(double time) const;
    std::optional<double> injectionAngle(double time, int cylinder) const;
    void findNearestTeeth();
    void measurePulses();
    void markCylinders();

    double m_toothPeriod = 0;
};
