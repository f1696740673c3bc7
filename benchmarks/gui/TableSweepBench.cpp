#include "support/gui/BenchScreen.h"
#include "support/gui/ConnectedProgram.h"

namespace {

using namespace benchProgram;

const eOnScreen kScreen(kTunersScreen);

/// As a tuner has it in a sweep: the VE table, 16 x 20, with its surface and live marker, over the gauges.
const eRatioBenchmark kTableSweep(
    "shipped_desktop_table_surface_sweep_processor_share", 0.05,
    [](benchmark::State& state) {
        furnishedProgram(R"(<window name="VE table 1" pname="Fueling">
      <desktop id="0" posX="0" posY="0" w="900" h="430"/>
    </window>
)")
            .measure(state, kSweep);
    },
    fixedCost(1));

} // namespace
