/*
 * Turns a log into samples that say which VE would have met the lambda target. A first pass reads
 * the channels of each frame into a reading and judges it in log order, because the judge carries
 * a hold from one frame to the next. A second pass pairs each accepted frame with the lambda read
 * some frames later, and only then counts the verdicts. The live check at the end shares the
 * disturbance, warm-up and sensor tests but has neither hold nor user limits.
 */
#include "Application/Tables/AutotuneSamples.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Tables/AutotuneBlend.h"
#include "Common/Texts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A lower target rejects the frame, so an accepted frame never divides by a target near zero.
constexpr float kMinLambdaTarget = 0.4F;
constexpr float kMaxEnrichment = 2;
constexpr float kMaxThrottleRate = 50;
/// kPa a second. A steady drive changes the manifold pressure far more slowly; a throttle movement or a gear change
/// faster, and the mixture lags behind it.
constexpr float kMaxPressureRate = 30;
/// RPM a second. Faster, the engine passes a cell before its exhaust is read.
constexpr float kMaxRpmRate = 400;
/// Values of the engine state that enrich the mixture as the engine starts and warms up.
constexpr float kFirstStartingState = 1;
constexpr float kLastStartingState = 3;
/// A warm-up enrichment in percent of the fuel, at which it enriches nothing.
constexpr float kNoWarmupEnrichment = 100;

// Divides the delay, which the settings give in milliseconds, into a count of judged frames.
constexpr double kMillisecondsPerHoldFrame = 50;
/// Up to this speed the exhaust is slow to reach the sensor, and the hold grows by `kHoldStretchRpm` / RPM.
constexpr float kSlowExhaustRpm = 3000;
constexpr double kHoldStretchRpm = 1200;

// The ends of these ranges still count as healthy, since `isOutside` compares strictly.
constexpr float kMinWidebandVs = 2.67F;
constexpr float kMaxWidebandVs = 2.87F;
constexpr float kMinWidebandRi = 0.55F;
constexpr float kMaxWidebandRi = 1;

struct eReading {
    float rpm, map, tps, lambda, lambdaTarget, ve, enrichment, fuelCut, throttleRate, trim, widebandVs, widebandRi,
        overrun, fuelCutProbability, sparkCut, engineState, afterstartEnrichment, warmupEnrichment;
};

// Ties a channel name to the member that takes its value, so that one loop can fill a whole
// reading.
struct eInput {
    std::string_view name;
    float eReading::*value;
};

// The position in this list is also the position in `eAutotuneChannels::inputs`. The reading loop
// pairs the two by index, so both must keep the same order.
constexpr auto kInputs = std::to_array<eInput>({
    {channels::RPM, &eReading::rpm},
    {channels::MAP, &eReading::map},
    {channels::TPS, &eReading::tps},
    {channels::wboLambda, &eReading::lambda},
    {channels::lambdaTarget, &eReading::lambdaTarget},
    {channels::VE, &eReading::ve},
    {channels::accEnrich, &eReading::enrichment},
    {channels::fuelCut, &eReading::fuelCut},
    {channels::TPSRate, &eReading::throttleRate},
    {channels::shorTermTrim, &eReading::trim},
    {channels::wboVS, &eReading::widebandVs},
    {channels::wboRI, &eReading::widebandRi},
    {channels::overrunFuelCorrection, &eReading::overrun},
    {channels::fcProbability, &eReading::fuelCutProbability},
    {channels::sparkCutPercent, &eReading::sparkCut},
});

/// Older firmware logs lack these; their frames count as warm.
constexpr auto kWarmUpInputs = std::to_array<eInput>({
    {channels::engineState, &eReading::engineState},
    {channels::afterstartEnrich, &eReading::afterstartEnrichment},
    {channels::warmupEnrich, &eReading::warmupEnrichment},
});

// The limits are whole numbers from the settings or float constants, hence the template. Both
// limits themselves are inside.
template <class Limit>
bool isOutside(float value, Limit minimum, Limit maximum)
{
    return value < static_cast<float>(minimum) || value > static_cast<float>(maximum);
}

// The order decides which reason is reported when several apply: a fuel cut during overrun is
// logged as overrun.
eRejection disturbanceIn(const eReading& now)
{
    if (now.overrun != 0)
        return eRejection::Overrun;
    if (now.fuelCut > 0 || now.fuelCutProbability > 0)
        return eRejection::FuelCut;
    if (now.sparkCut > 0)
        return eRejection::SparkCut;
    // Both signs count, so a closing throttle or a fuel reduction disturbs as much as an opening
    // one.
    if (std::abs(now.enrichment) > kMaxEnrichment || std::abs(now.throttleRate) > kMaxThrottleRate)
        return eRejection::Transient;
    return eRejection::Accepted;
}

// A missing channel is read as 0, which passes all three tests: state 0 lies below the first
// starting state, and neither enrichment exceeds its threshold.
bool isWarmingUp(const eReading& now)
{
    return (now.engineState >= kFirstStartingState && now.engineState <= kLastStartingState) ||
           now.afterstartEnrichment > 0 || now.warmupEnrichment > kNoWarmupEnrichment;
}

/// A verdict that the exhaust of an earlier frame can still be read through.
bool isSteady(eRejection verdict)
{
    // The user's limits say only that a cell is not wanted, not that the mixture was upset, so
    // these verdicts do not spoil a frame whose exhaust passes through them.
    return verdict == eRejection::Accepted || verdict == eRejection::Rpm || verdict == eRejection::Map ||
           verdict == eRejection::Tps;
}

/// A controller that reports no RI at all cannot be checked.
bool isWidebandFaulty(const eReading& now)
{
    return now.widebandRi != 0 && (isOutside(now.widebandVs, kMinWidebandVs, kMaxWidebandVs) ||
                                   isOutside(now.widebandRi, kMinWidebandRi, kMaxWidebandRi));
}

/// Judges frames in their order: a disturbance also spoils those that follow it.
class eFrameJudge {
public:
    explicit eFrameJudge(const eAutotuneSettings& settings) : m_settings(settings) {}

    // Must be called once for each frame, in log order, as the rates compare with the frame before
    // and the hold counts down by calls. The first matching reason wins: RPM or target, sensor
    // fault, disturbance or hold, warm-up, then the user's limits.
    eRejection judge(const eReading& now)
    {
        // The first frame has nothing to compare with, so its rates are 0. The last values are
        // stored before any return, so that the next frame always compares with its direct
        // neighbour.
        const float pressureRate = m_hasLast ? (now.map - m_lastMap) * eLogFrame::kPerSecond : 0;
        const float rpmRate = m_hasLast ? (now.rpm - m_lastRpm) * eLogFrame::kPerSecond : 0;
        m_lastMap = now.map;
        m_lastRpm = now.rpm;
        m_hasLast = true;
        // Returning here leaves a running hold as it is; it goes on counting at the next frame
        // that passes. A target that is too low is reported as an RPM rejection too.
        if (now.rpm < static_cast<float>(m_settings.minRpm) || now.lambdaTarget < kMinLambdaTarget)
            return eRejection::Rpm;

        eRejection verdict = disturbanceIn(now);
        if (verdict == eRejection::Accepted &&
            (std::abs(pressureRate) > kMaxPressureRate || std::abs(rpmRate) > kMaxRpmRate))
            verdict = eRejection::Transient;
        // Each disturbed frame starts the hold anew, so it runs from the last one and not from the
        // first.
        if (verdict != eRejection::Accepted)
            m_hold = holdFrames(now.rpm);
        if (isWidebandFaulty(now)) {
            // A faulty sensor uses up the hold as well, but at least one frame is left, so the
            // first good reading after a fault is still held.
            m_hold = std::max(m_hold - 1, 1);
            return eRejection::Wideband;
        }
        // The disturbed frame itself uses one count: a hold of 20 covers it and the 19 frames
        // after it. It keeps its own reason, while undisturbed ones get `Hold`.
        if (m_hold > 0) {
            --m_hold;
            return verdict == eRejection::Accepted ? eRejection::Hold : verdict;
        }
        if (isWarmingUp(now))
            return eRejection::WarmUp;

        if (isOutside(now.tps, m_settings.minTps, m_settings.maxTps))
            return eRejection::Tps;
        if (isOutside(now.map, m_settings.minMap, m_settings.maxMap))
            return eRejection::Map;
        // With a delay too short for one frame the hold is 0 and a disturbed frame gets this far,
        // so its verdict is returned rather than plain acceptance.
        return isOutside(now.rpm, m_settings.minRpm, m_settings.maxRpm) ? eRejection::Rpm : verdict;
    }

private:
    int holdFrames(float rpm) const
    {
        // With a delay of 500 ms, 1200 RPM gives a stretch of 2 and 20 frames, 3000 RPM gives 1.4
        // and 14, and anything faster gives 10.
        const double stretch = rpm <= kSlowExhaustRpm ? kHoldStretchRpm / rpm + 1 : 1;
        return truncateToInt(m_settings.transientsDelay * stretch / kMillisecondsPerHoldFrame);
    }

    // Held by reference, so the settings must outlive the judge.
    const eAutotuneSettings& m_settings;
    // Frames still to be held, counting the one being judged.
    int m_hold = 0;
    bool m_hasLast = false;
    float m_lastMap = 0;
    float m_lastRpm = 0;
};

} // namespace

eStatus eAutotuneChannels::find(const eLogMap& logMap, eAutotuneChannels& channels)
{
    // Starts from empty, so repeated calls do not pile up inputs. After a failure only the inputs
    // before the missing one are filled in.
    channels = {};
    for (const eInput& input : kInputs) {
        const eLogMapEntry* channel = logMap.findEntry(input.name);
        if (!channel)
            return autotuneLacks(eText::AutotuneLacksChannel, input.name);
        channels.inputs.push_back(*channel);
    }
    for (const eInput& input : kWarmUpInputs) {
        const eLogMapEntry* channel = logMap.findEntry(input.name);
        // A missing channel still takes its place as an empty entry, which keeps the indexes in
        // step with `kWarmUpInputs`.
        channels.warmUpInputs.push_back(channel ? std::optional(*channel) : std::nullopt);
    }
    // In front of `::` the name means the namespace, not the parameter. A log without this channel
    // is accepted, and `verdict` stays empty.
    if (const eLogMapEntry* channel = logMap.findEntry(channels::autoTuneRejectionReason))
        channels.verdict = *channel;
    return {};
}

// `verdicts` is replaced, while `samples` and `counts` are added to. If `goOn` stops the run,
// those two are untouched, but the verdicts are complete only up to where reading stopped.
bool judgeAutotuneFrames(const eFrameStore& log, const eAutotuneChannels& channels, const eAutotuneSettings& settings,
                         bool loadIsTps, std::vector<eAutotuneSample>& samples, eVerdicts& verdicts,
                         eVerdictCounts& counts, const std::function<bool(double)>& goOn)
{
    // Reading the frames takes most of the time; asked every so many, `goOn` costs nothing.
    constexpr std::size_t kFramesPerStep = 16384;
    constexpr double kReadingShare = 0.8;
    const std::size_t size = log.size();
    std::vector<eReading> readings(size);
    verdicts.assign(size, eRejection::Accepted);
    // How many unsteady frames come before each one, so that a frame's way to the sensor is checked at once.
    std::vector<int> unsteadyBefore(size + 1);
    eFrameJudge judge(settings);
    std::size_t index = 0;
    while (index < size) {
        // Reading takes the range from 0 to 0.8, so half of the log reports 0.4.
        if (goOn && !goOn(kReadingShare * static_cast<double>(index) / static_cast<double>(size)))
            return false;
        // The callback advances `index`, which also moves the outer loop on.
        log.forEachRun(index, kFramesPerStep, [&](std::span<const eLogFrame> frames) {
            for (const eLogFrame& frame : frames) {
                eReading& now = readings[index];
                for (std::size_t input = 0; input < kInputs.size(); ++input)
                    now.*kInputs[input].value = channels.inputs[input].getFloatValue(frame);
                for (std::size_t input = 0; input < kWarmUpInputs.size(); ++input) {
                    const std::optional<eLogMapEntry>& channel = channels.warmUpInputs[input];
                    now.*kWarmUpInputs[input].value = channel ? channel->getFloatValue(frame) : 0;
                }
                verdicts[index] = judge.judge(now);
                // A running total with one entry more than there are frames: the verdicts
                // Accepted, Hold, Accepted give 0, 0, 1, 1.
                unsteadyBefore[index + 1] = unsteadyBefore[index] + (isSteady(verdicts[index]) ? 0 : 1);
                ++index;
            }
        });
    }
    if (goOn && !goOn(kReadingShare))
        return false;

    samples.reserve(samples.size() + size);
    for (index = 0; index < size; ++index) {
        const eReading& fuelled = readings[index];
        eRejection& verdict = verdicts[index];
        if (verdict == eRejection::Accepted) {
            // The lambda of this frame's cycle is read later, and only while nothing disturbs it on its way.
            const std::size_t read = index + static_cast<std::size_t>(exhaustDelayFrames(fuelled.rpm));
            // With index 10 and a delay of 3 frames, entries 14 and 11 are compared, which covers
            // frames 11 to 13. A frame whose exhaust would be read after the end of the log is
            // held too.
            if (read >= size || unsteadyBefore[read + 1] != unsteadyBefore[index + 1])
                verdict = eRejection::Hold;
        }
        if (verdict == eRejection::Accepted) {
            const float lambda = readings[index + static_cast<std::size_t>(exhaustDelayFrames(fuelled.rpm))].lambda;
            // A lambda of 1.05 at a target of 1.0 with a trim of 10 gives 1.155, so a VE of 60
            // becomes 69.3. The trim counts because the engine was already running with it.
            const float factor = lambda / fuelled.lambdaTarget * (100 + fuelled.trim) / 100;
            samples.push_back({factor * fuelled.ve, fuelled.rpm, loadIsTps ? fuelled.tps : fuelled.map,
                               fuelled.lambdaTarget, lambda});
        }
        // Counted last, as the steps above may still have turned an accepted frame into a held
        // one.
        ++counts[static_cast<std::size_t>(verdict)];
    }
    return true;
}

// The log must still hold at least as many frames as were judged, in the same order, because
// verdicts and frames are matched by index alone.
void writeAutotuneVerdicts(eFrameStore& log, const eLogMapEntry& channel, const eVerdicts& verdicts)
{
    for (std::size_t index = 0; index < verdicts.size(); ++index)
        channel.setValue(log.modify(index, channel.byteRange()), static_cast<int>(verdicts[index]));
}

bool isSteadyFrame(const eLogFrame& frame, const eLogFrame& previous, int frames)
{
    // Looks in the current log map at every call, and a missing channel reads as 0 instead of
    // failing.
    const auto value = [&](std::string_view name, const eLogFrame& of) {
        const eLogMapEntry* channel = g_logMap.findEntry(name);
        return channel ? channel->getFloatValue(of) : 0;
    };
    eReading now{};
    for (const eInput& input : kInputs)
        now.*input.value = value(input.name, frame);
    for (const eInput& input : kWarmUpInputs)
        now.*input.value = value(input.name, frame);
    // Spreads the change over the frames between the two: 4 frames apart, it counts a quarter as
    // much. The lower bound of 1 prevents a division by zero.
    const float perSecond = static_cast<float>(eLogFrame::kPerSecond) / static_cast<float>(std::max(frames, 1));
    const float pressureRate = (now.map - value(channels::MAP, previous)) * perSecond;
    const float rpmRate = (now.rpm - value(channels::RPM, previous)) * perSecond;
    return disturbanceIn(now) == eRejection::Accepted && std::abs(pressureRate) <= kMaxPressureRate &&
           std::abs(rpmRate) <= kMaxRpmRate && !isWidebandFaulty(now) && !isWarmingUp(now);
}

eStatus autotuneLacks(eText what, std::string_view name)
{
    // The length is passed along because a string view need not end in a null character.
    return eStatus::failure(formatText(what, wxString::FromUTF8(name.data(), name.size())));
}
