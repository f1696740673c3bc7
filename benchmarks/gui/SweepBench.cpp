#include "support/gui/BenchScreen.h"
#include "support/gui/ConnectedProgram.h"

namespace {

using namespace benchProgram;

const eOnScreen kScreen(kTunersScreen);

/// The shipped desktop, as in `shipped_desktop_connected_processor_share`, while every trace and gauge follows the
/// pedal's steps.
const eRatioBenchmark kShippedDesktopSweep(
    "shipped_desktop_sweep_processor_share", 0.05,
    [](benchmark::State& state) { furnishedProgram().measure(state, kSweep); }, fixedCost(1));

} // namespace
