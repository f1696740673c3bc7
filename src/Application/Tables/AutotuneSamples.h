#pragma once

#include "Platform/Status.h"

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
enum class eRejection { Accepted, Rpm, Map, Tps, Hold, Overrun, FuelCut, SparkCut, Transient, Wideband };

struct eAutotuneSample {
    /// The VE that would have hit the target.
    float correctedVe;
    float rpm;
    float load;
    float lambdaTarget;
    float lambda;
};

/// Appends the frames that are fit for tuning to `samples`, and writes its verdict into every frame. A log map that
/// lacks one of the inputs is refused, and nothing is written.
eStatus collectAutotuneSamples(eFrameStore& log, const eLogMap& logMap, const eAutotuneSettings& settings,
                               bool loadIsTps, std::vector<eAutotuneSample>& samples);

/// The refusal for a `kind` of thing ("table") that the firmware lacks.
eStatus autotuneLacks(const char* kind, std::string_view name);
