#include "support/gui/BenchScreen.h"
#include "support/gui/ConnectedProgram.h"

namespace {

using namespace benchProgram;

const eOnScreen kScreen(kTunersScreen);

/// As a tuner has it in a sweep: the VE table, 16 x 20, with its surface and live marker, over the gauges. Stored side
/// by side (the first state word) with the sash where the grid ends, as the program saves it: without a state, a table
/// restored from a desktop shows its grid alone.
const eRatioBenchmark kTableSweep(
    "shipped_desktop_table_surface_sweep_processor_share", 0.05,
    [](benchmark::State& state) {
        furnishedProgram(R"(<window name="VE table 1" pname="Fueling">
      <desktop id="0" posX="0" posY="0" w="1234" h="430" ed0="2" ed1="612"/>
    </window>
)")
            .measure(state, kSweep);
    },
    fixedCost(1));

} // namespace
