#pragma once

#include "Application/Definitions/LogMapEntry.h"
#include "Common/Texts.h"
#include "Platform/Status.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class eFrameStore;
class eLogMap;

/// Which frames of a log count, and for which table. They last for the run of the program.
struct eAutotuneSettings {
    int minRpm = 500;
    int maxRpm = 15000;
    int minTps = 0;
    int maxTps = 100;
    int minMap = 20;
    int maxMap = 400;
    /// Milliseconds.
    int transientsDelay = 500;
    int veTableNumber = 1;
};

/// Why a frame was left out. The numbers are stored in the log.
enum class eRejection { Accepted, Rpm, Map, Tps, Hold, Overrun, FuelCut, SparkCut, Transient, Wideband, WarmUp };
inline constexpr int kRejectionKinds = static_cast<int>(eRejection::WarmUp) + 1;

/// How many frames got each verdict, by its number.
using eVerdictCounts = std::array<int, kRejectionKinds>;

/// A frame's operating point and fuelling, with the lambda that its exhaust showed once it reached the sensor.
struct eAutotuneSample {
    /// The VE that would have hit the target.
    float correctedVe;
    float rpm;
    float load;
    float lambdaTarget;
    float lambda;
};

/// The log channels that judging frames reads, and the one that keeps the verdicts, copied from a log map so that a
/// run does not depend on it.
struct eAutotuneChannels {
    /// Refuses a log map that lacks one of the inputs.
    static eStatus find(const eLogMap& logMap, eAutotuneChannels& channels);

    std::vector<eLogMapEntry> inputs;
    /// Older firmware lacks them.
    std::vector<std::optional<eLogMapEntry>> warmUpInputs;
    std::optional<eLogMapEntry> verdict;
};

/// Every frame's verdict, in order.
using eVerdicts = std::vector<eRejection>;

/// Appends the frames that are fit for tuning to `samples`, and each frame's verdict to `verdicts`. A frame is fit when
/// it and every frame until its exhaust is read are steady. `goOn` is told now and then how far it has come, from 0 to
/// 1; once it answers false the judging stops, and false is returned.
bool judgeAutotuneFrames(const eFrameStore& log, const eAutotuneChannels& channels, const eAutotuneSettings& settings,
                         bool loadIsTps, std::vector<eAutotuneSample>& samples, eVerdicts& verdicts,
                         eVerdictCounts& counts, const std::function<bool(double)>& goOn = {});

/// Writes the verdicts into the channel of the frames that they judged, the first ones of `log`.
void writeAutotuneVerdicts(eFrameStore& log, const eLogMapEntry& channel, const eVerdicts& verdicts);

/// A frame of live data in which nothing upsets the mixture: no cut, overrun, enrichment, warm-up or sensor fault, and
/// no transient since `previous`, so many frames before it.
bool isSteadyFrame(const eLogFrame& frame, const eLogFrame& previous, int frames = 1);

/// The refusal for a `kind` of thing ("table") that the firmware lacks.
eStatus autotuneLacks(eText what, std::string_view name);
