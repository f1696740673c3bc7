#include "Application/Tables/AutotuneSamples.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"

#include <array>
#include <cmath>

namespace {

constexpr float kMinLambdaTarget = 0.4F;
constexpr float kMaxEnrichment = 2;
constexpr float kMaxThrottleRate = 50;

constexpr double kMillisecondsPerHoldFrame = 50;
/// Up to this speed the exhaust is slow to reach the sensor, and the hold grows by `kHoldStretchRpm` / RPM.
constexpr float kSlowExhaustRpm = 3000;
constexpr double kHoldStretchRpm = 1200;

constexpr float kMinWidebandVs = 2.67F;
constexpr float kMaxWidebandVs = 2.87F;
constexpr float kMinWidebandRi = 0.55F;
constexpr float kMaxWidebandRi = 1;

struct eReading {
    float rpm, map, tps, lambda, lambdaTarget, ve, enrichment, fuelCut, throttleRate, trim, widebandVs, widebandRi,
        overrun, fuelCutProbability, sparkCut;
};

struct eInput {
    std::string_view name;
    float eReading::*value;
    const eLogMapEntry* channel = nullptr;
};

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

template <class Limit>
bool isOutside(float value, Limit minimum, Limit maximum)
{
    return value < static_cast<float>(minimum) || value > static_cast<float>(maximum);
}

eRejection disturbanceIn(const eReading& now)
{
    if (now.overrun != 0)
        return eRejection::Overrun;
    if (now.fuelCut > 0 || now.fuelCutProbability > 0)
        return eRejection::FuelCut;
    if (now.sparkCut > 0)
        return eRejection::SparkCut;
    if (std::abs(now.enrichment) > kMaxEnrichment || std::abs(now.throttleRate) > kMaxThrottleRate)
        return eRejection::Transient;
    return eRejection::Accepted;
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

    eRejection judge(const eReading& now)
    {
        if (now.rpm < static_cast<float>(m_settings.minRpm) || now.lambdaTarget < kMinLambdaTarget)
            return eRejection::Rpm;

        eRejection verdict = disturbanceIn(now);
        if (verdict != eRejection::Accepted)
            m_hold = holdFrames(now.rpm);
        if (isWidebandFaulty(now)) {
            m_hold = std::max(m_hold - 1, 1);
            return eRejection::Wideband;
        }
        if (m_hold > 0) {
            --m_hold;
            return verdict == eRejection::Accepted ? eRejection::Hold : verdict;
        }

        if (isOutside(now.tps, m_settings.minTps, m_settings.maxTps))
            return eRejection::Tps;
        if (isOutside(now.map, m_settings.minMap, m_settings.maxMap))
            return eRejection::Map;
        return isOutside(now.rpm, m_settings.minRpm, m_settings.maxRpm) ? eRejection::Rpm : verdict;
    }

private:
    int holdFrames(float rpm) const
    {
        const double stretch = rpm <= kSlowExhaustRpm ? kHoldStretchRpm / rpm + 1 : 1;
        return truncateToInt(m_settings.transientsDelay * stretch / kMillisecondsPerHoldFrame);
    }

    const eAutotuneSettings& m_settings;
    int m_hold = 0;
};

} // namespace

eStatus collectAutotuneSamples(eFrameStore& log, const eLogMap& logMap, const eAutotuneSettings& settings,
                               bool loadIsTps, std::vector<eAutotuneSample>& samples)
{
    auto inputs = kInputs;
    for (eInput& input : inputs) {
        input.channel = logMap.findEntry(input.name);
        if (!input.channel)
            return autotuneLacks("log channel", input.name);
    }
    const eLogMapEntry* verdictChannel = logMap.findEntry(channels::autoTuneRejectionReason);

    eFrameJudge judge(settings);
    samples.reserve(samples.size() + log.size());
    for (std::size_t index = 0; index < log.size(); ++index) {
        eReading now{};
        const eLogFrame& frame = log[index];
        for (const eInput& input : inputs)
            now.*input.value = input.channel->getFloatValue(frame);

        const eRejection verdict = judge.judge(now);
        if (verdict == eRejection::Accepted) {
            const float factor = now.lambda / now.lambdaTarget * (100 + now.trim) / 100;
            samples.push_back({factor * now.ve, now.rpm, loadIsTps ? now.tps : now.map, now.lambdaTarget, now.lambda});
        }
        if (verdictChannel)
            verdictChannel->setValue(log.modify(index), static_cast<int>(verdict));
    }
    return {};
}

eStatus autotuneLacks(const char* kind, std::string_view name)
{
    return eStatus::failure(wxString::Format("Autotune needs the %s \"%s\", which this firmware does not have.", kind,
                                             wxString::FromUTF8(name.data(), name.size())));
}
