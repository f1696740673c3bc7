#pragma once

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Core/Link/Protocol.h"
#include "ecusim/Signals.h"

#include <memory>

/// Seconds from one frame to the next.
inline constexpr float kFrameTime = 1.0F / eLogFrame::kPerSecond;

/// What the person in the car does.
struct eDriver {
    /// Percent.
    float pedal = 0;
    bool runsEngine = true;
    /// Works the pedal unasked, so that there is something to look at.
    bool blipsThrottle = false;
    /// Holds full throttle in one gear; it ends by itself near the top of the engine's range.
    bool makesPull = false;
};

/// The scope's side of the ECU. The plant that models the trigger fills the capture while it is running.
struct eScope {
    bool isRunning = false;
    eScopeCapture capture{};
};

struct ePlantContext {
    /// The ECU's working memory.
    const eMemoryMap& memory;
    /// The same as it left the factory.
    const eMemoryMap& defaults;
    eSignals& signals;
    eDriver& driver;
    eScope& scope;
};

/// One piece of the car around the simulated ECU. To add one, write it in Plants/ and name it in `makePlants`.
class ePlant {
public:
    virtual ~ePlant() = default;

    /// Lets `kFrameTime` pass.
    virtual void step(const ePlantContext& context) = 0;
};

/// In the order in which they step: a plant sees what those before it have set for this frame.
std::vector<std::unique_ptr<ePlant>> makePlants();

/// A table's engineering value at a point of its axes, interpolated as the firmware does; 0 for an unknown table.
float lookUp(const eMemoryMap& memory, std::string_view table, float x, float y = 0);

/// One frame of a first-order lag.
float approach(float value, float target, float timeConstant);
