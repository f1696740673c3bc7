/*
 * Turns a simulated crankshaft and writes what passes the sensors and outputs into the scope's
 * capture. Each frame sets dwell and injection angle, lists the events of a whole cycle, picks
 * those within the arc that the frame covers, and appends them in order of angle. The wheel's
 * geometry and the firing order come from the capture's own header, filled when it begins; cam
 * patterns and output settings are read from the ECU's memory each frame.
 */
#include "ecusim/Plants/TriggerWheel.h"

#include "Application/Scope/ScopeTrace.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr double kTurn = 360;
constexpr double kCycle = 720;
constexpr double kFrameMs = 1000.0 / eLogFrame::kPerSecond;
constexpr double kTicksPerMs = eScopeData::kTicksPerUnit * kScopeUnitsPerMs;
constexpr int kByteMax = 255;

// Keys of the variables' value lists.
constexpr int kRisingEdge = 0;
constexpr int kWastedSpark = 1;
constexpr int kAngleOfInjectionStart = 1;
constexpr int kNoCam = 0;
constexpr int kCamWithMissingTooth = 2;
constexpr int kCamWithExtraTooth = 3;
const std::map<int, int> kMissingTeethOfType{{0, 2}, {1, 1}, {18, 3}};

// The firing order is indexed by position in the cycle, the coils and injectors by cylinder number
// less one.
constexpr std::array kFiringOrder{vars::firingOrder1, vars::firingOrder2, vars::firingOrder3, vars::firingOrder4,
                                  vars::firingOrder5, vars::firingOrder6, vars::firingOrder7, vars::firingOrder8};
constexpr std::array kCoils{vars::ignCyl1, vars::ignCyl2, vars::ignCyl3, vars::ignCyl4,
                            vars::ignCyl5, vars::ignCyl6, vars::ignCyl7, vars::ignCyl8};
constexpr std::array kInjectors{vars::injCyl1, vars::injCyl2, vars::injCyl3, vars::injCyl4,
                                vars::injCyl5, vars::injCyl6, vars::injCyl7, vars::injCyl8};
/// The scope's code of each ignition output; 0 is no output.
constexpr std::array kCodeOfCoil{0, 3, 2, 1, 6, 5, 4};

/// Something that happens once a cycle.
struct eWheelEvent {
    /// Degrees after tooth 0.
    double angle = 0;
    eScopeCode code = eScopeCode::Tooth;
    /// The tooth's number, the ignition outputs or the injector channel.
    int subject = 0;
};

/// Lists the events of a cycle at the present speed.
class eCyclePlan {
public:
    // Angles may fall below 0 or beyond 720 here, since eventsAhead wraps them. The plan is made
    // anew each frame, so changes of speed and advance take effect within a capture.
    eCyclePlan(const ePlantContext& context, const eScopeData& settings, double degreesPerMs)
        : m_memory(context.memory), m_signals(context.signals), m_settings(settings), m_degreesPerMs(degreesPerMs)
    {
        addTeeth();
        addCam(vars::secTrigerPattern, 625 - m_signals.get(channels::cam1Angle), eScopeCode::MarkedCam1,
               eScopeCode::Cam1);
        addCam(vars::cam2Pattern, 40 - m_signals.get(channels::cam2Angle), eScopeCode::MarkedCam2, eScopeCode::Cam2);
        for (int position = 0; position < settings.cylinderCount(); ++position) {
            addIgnition(position);
            addInjection(position);
        }
    }

    std::vector<eWheelEvent> events;

private:
    // The gap is at the end of each turn. With 60 teeth and type 0, 58 are present, so 58, 59, 118
    // and 119 are left out. A type that the map lacks gets no gap.
    void addTeeth()
    {
        const int teeth = m_settings.numTeeth;
        const auto missing = kMissingTeethOfType.find(m_memory.getVariableValue(vars::primTrigerType));
        const int present = teeth - (missing != kMissingTeethOfType.end() ? missing->second : 0);
        for (int tooth = 0; tooth < 2 * teeth; ++tooth) {
            const eScopeCode code = tooth == m_settings.firstTriggerTooth ? eScopeCode::MarkedTooth : eScopeCode::Tooth;
            if (tooth % teeth < present)
                events.push_back({tooth * kTurn / teeth, tooth == 0 ? eScopeCode::ReferenceTooth : code, tooth});
        }
    }

    void addCam(std::string_view patternVariable, double angle, eScopeCode syncTooth, eScopeCode otherTooth)
    {
        const int pattern = m_memory.getVariableValue(patternVariable);
        if (pattern == kNoCam)
            return;
        // With a missing tooth, the teeth lie at 0, 180 and 360 from the sync tooth, which leaves
        // 540 empty. With an extra one, 690 is the same as 30 before the sync tooth, so four even
        // teeth have the sync tooth between them. Other patterns have the sync tooth alone.
        std::vector<double> others;
        if (pattern == kCamWithMissingTooth)
            others = {180, 360};
        else if (pattern == kCamWithExtraTooth)
            others = {150, 330, 510, 690};
        events.push_back({angle, syncTooth});
        for (const double offset : others)
            events.push_back({angle + offset, otherTooth});
    }

    void addIgnition(int position)
    {
        const int count = m_settings.cylinderCount();
        const bool isWasted = m_memory.getVariableValue(vars::ignOutputsMode) == kWastedSpark && count % 2 == 0;
        const int first = coilCodeAt(position);
        // The partner fires one turn later, half the positions on, which needs an even count. Its
        // code goes into the upper four bits: codes 3 and 2 give 3 + 2 * 16 = 35.
        const int outputs = first | (isWasted ? coilCodeAt((position + count / 2) % count) << 4 : 0);
        const double spark = topDeadCentre(position) - m_signals.get(channels::IgnAngle);
        if (first != 0) {
            events.push_back({spark - degreesOf(channels::dwellTime), eScopeCode::CoilCharge, outputs});
            events.push_back({spark, eScopeCode::Spark, outputs});
        }
    }

    void addInjection(int position)
    {
        const double width = degreesOf(channels::pulseWidth);
        if (outputAt(kInjectors, position) == 0 || width <= 0)
            return;
        const bool isStartGiven = m_memory.getVariableValue(vars::injAngleCtrl) == kAngleOfInjectionStart;
        // The angle counts back from top dead centre to the opening or, in the other mode, to the
        // closing, so there the width is taken off too.
        const double open = topDeadCentre(position) - m_signals.get(channels::injAngle) - (isStartGiven ? 0 : width);
        const int channel = m_settings.firingCylinder(position) - 1;
        events.push_back({open, eScopeCode::InjectorOpen, channel});
        events.push_back({open + width, eScopeCode::InjectorClose, channel});
    }

    // With 60 teeth, first tooth 20, a trigger angle of 60 and four cylinders, position 0 is at
    // 120 + 60 = 180 degrees and position 1 at 360. An inverted phase moves an even count by one
    // whole turn.
    double topDeadCentre(int position) const
    {
        const int count = m_settings.cylinderCount();
        const int shifted = position + (m_settings.isPhaseInverted() ? count / 2 : 0);
        return m_settings.firstTriggerTooth * kTurn / m_settings.numTeeth + m_settings.triggerAngle +
               shifted * kCycle / count;
    }

    /// What the variable of the cylinder at that position says; 0 for no output.
    std::size_t outputAt(std::span<const std::string_view> variables, int position) const
    {
        // A cylinder number of 0 wraps round to a huge index, which the bounds check turns into
        // "no output".
        const auto index = static_cast<std::size_t>(m_settings.firingCylinder(position) - 1);
        return index < variables.size() ? static_cast<std::size_t>(m_memory.getVariableValue(variables[index])) : 0;
    }

    int coilCodeAt(int position) const
    {
        const std::size_t coil = outputAt(kCoils, position);
        return coil < kCodeOfCoil.size() ? kCodeOfCoil[coil] : 0;
    }

    // At 3000 rpm the wheel turns 18 degrees per millisecond, so a dwell of 3 ms covers 54
    // degrees.
    double degreesOf(std::string_view durationChannel) const { return m_signals.get(durationChannel) * m_degreesPerMs; }

    const eMemoryMap& m_memory;
    const eSignals& m_signals;
    const eScopeData& m_settings;
    double m_degreesPerMs;
};

std::uint8_t toByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(value), 0, kByteMax));
}

/// An empty capture that describes the engine.
eScopeData beginCapture(const ePlantContext& context, double degreesPerMs)
{
    const auto setting = [&](std::string_view name) { return context.memory.getVariableValue(name); };
    const auto ifRising = [&](std::string_view name, std::uint8_t flag) {
        return setting(name) == kRisingEdge ? flag : 0;
    };

    eScopeData data;
    // Ticks of one whole turn, divided so that they fit the longest step. A slower wheel gets a
    // larger divider, up to what the byte holds.
    data.divider = toByte(std::ceil(kTurn / degreesPerMs * kTicksPerMs / eScopeData::kLongestStep));
    // At least one tooth, because the pitch divides by this.
    data.numTeeth = toByte(std::max(setting(vars::numTeeth), 1));
    // An angle that does not fit its byte is counted from a later tooth.
    const double pitch = kTurn / data.numTeeth;
    // With 60 teeth the pitch is 6 degrees. An angle of 300 is 45 too large, which takes 8 teeth:
    // the first tooth moves from 20 to 28 and the angle becomes 252, so top dead centre stays
    // where it was.
    const double laterBy = std::ceil(std::max(setting(vars::triggerAngle) - kByteMax, 0) / pitch);
    data.firstTriggerTooth = toByte(std::fmod(setting(vars::firstTriggerTooth) + laterBy, 2 * data.numTeeth));
    data.triggerAngle = toByte(setting(vars::triggerAngle) - laterBy * pitch);
    data.numCylinders = toByte(setting(vars::numCylinders));
    data.phaseFlags = toByte(setting(vars::ignInvertPhase));
    data.ignitionHalfDegrees = static_cast<std::int8_t>(std::lround(context.signals.get(channels::IgnAngle) * 2));
    data.edgeFlags = toByte(eScopeData::kExtendedFlags | ifRising(vars::primTrigEdge, eScopeData::kPrimaryRising) |
                            ifRising(vars::secTrigerEdge, eScopeData::kCam1Rising) |
                            ifRising(vars::cam2Edge, eScopeData::kCam2Rising));
    for (int position = 0; position < data.cylinderCount(); ++position)
        data.setFiringCylinder(position, setting(kFiringOrder[static_cast<std::size_t>(position)]));
    return data;
}

/// The events from one angle of the wheel on, for so many degrees; their angles then count from `from`.
std::vector<eWheelEvent> eventsAhead(const std::vector<eWheelEvent>& cycle, double from, double degrees)
{
    std::vector<eWheelEvent> ahead;
    for (eWheelEvent event : cycle) {
        // Brings the angle into 0 to 720 after `from`. An event at 10, seen from 700, is 30
        // degrees ahead. The arc excludes its end, so an event on the border of two frames belongs
        // to the later one.
        event.angle -= from + kCycle * std::floor((event.angle - from) / kCycle);
        // An arc longer than a cycle meets the same event again.
        for (; event.angle < degrees; event.angle += kCycle)
            ahead.push_back(event);
    }
    std::ranges::stable_sort(ahead, {}, &eWheelEvent::angle);
    return ahead;
}
} // namespace

void eTriggerWheelPlant::step(const ePlantContext& context)
{
    eSignals& signals = context.signals;
    const float rpm = signals.get(channels::RPM);
    // Both channels must be set before record, whose plan reads them.
    signals.set(channels::dwellTime, lookUp(context.memory, tables::dwellTime, signals.get(channels::Batt)));
    signals.set(channels::injAngle, lookUp(context.memory, tables::injectionAngle, signals.get(channels::MAP), rpm));

    const double degreesPerMs = rpm * kTurn / 60'000;
    if (context.scope.isRunning && rpm > 0)
        record(context, degreesPerMs);
    // The wheel turns on while the scope is off. This follows record, which needs the angle at the
    // frame's start.
    m_angle = std::fmod(m_angle + degreesPerMs * kFrameMs, kCycle);
    signals.set(channels::scopeNumReadPulses, eScopeData::fromBytes(context.scope.capture).entryCount);
}

void eTriggerWheelPlant::record(const ePlantContext& context, double degreesPerMs)
{
    using enum eScopeCode;
    eScopeData data = eScopeData::fromBytes(context.scope.capture);
    // A capture without entries is begun afresh each frame, so its time counts from the frame that
    // brings the first entry.
    if (data.entryCount == 0) {
        data = beginCapture(context, degreesPerMs);
        m_milliseconds = 0;
        m_hasNumberedTooth = false;
    }

    const eCyclePlan plan(context, data, degreesPerMs);
    for (const eWheelEvent& event : eventsAhead(plan.events, m_angle, degreesPerMs * kFrameMs)) {
        const bool isTooth = event.code == Tooth || event.code == MarkedTooth || event.code == ReferenceTooth;
        // The first tooth recorded gets its number, then only the first of each turn: 0 and 60 on
        // a wheel of 60. Each note goes in ahead of the event it describes.
        if (isTooth && event.subject <= kByteMax && (!m_hasNumberedTooth || event.subject % data.numTeeth == 0)) {
            data.appendInfo(eScopeInfo::ToothCounter, toByte(event.subject));
            m_hasNumberedTooth = true;
        } else if (event.code == CoilCharge || event.code == Spark) {
            data.appendInfo(eScopeInfo::IgnitionOutput, toByte(event.subject));
        } else if (event.code == InjectorOpen || event.code == InjectorClose) {
            data.appendInfo(eScopeInfo::InjectorChannel, toByte(event.subject));
        }
        // Counted from the capture's start rather than from the last event, so rounding errors do
        // not add up. Only the low 16 bits are kept, so the count wraps at 65536.
        const double ticks = (m_milliseconds + event.angle / degreesPerMs) * kTicksPerMs / data.divider;
        data.append(event.code, static_cast<std::uint16_t>(std::llround(ticks)));
    }
    m_milliseconds += kFrameMs;
    context.scope.capture = data.toBytes();
}
