#include "support/gui/ConnectedProgram.h"

namespace {

using namespace benchProgram;
using namespace std::chrono_literals;

void measureFirstPaint(benchmark::State& state, const wxString& program, const wxString& argument)
{
    wxSetEnv("QYX_PORT", wxGetHomeDir() + "/nothing");
    std::chrono::duration<double> total{};
    for ([[maybe_unused]] auto iteration : state) {
        waitFor([] { return !isDesktopPainted(); });
        const auto start = Clock::now();
        const eRunningProgram running(program, {argument.utf8_string()});
        waitFor(isDesktopPainted);
        total += Clock::now() - start;
    }
    setCost(state, total.count() / static_cast<double>(state.iterations()));
}

const eRatioBenchmark kStart(
    "start_to_first_paint", 3, [](benchmark::State& state) { measureFirstPaint(state, "../bin/qyx", "-glorn"); },
    [](benchmark::State& state) {
        measureFirstPaint(state, "empty_frame", desktopColour().GetAsString(wxC2S_HTML_SYNTAX));
    });

/// With no window open.
const eRatioBenchmark kIdle(
    "idle_connected_processor_share", 0.02,
    [](benchmark::State& state) {
        const eConnectedProgram program(false);
        std::this_thread::sleep_for(500ms);
        program.measure(state);
    },
    fixedCost(1));

/// Gauges, the tune display, a log graph and a value list, all painting live values. Every round measures the program
/// while the graph scrolls.
const eRatioBenchmark kShippedDesktop(
    "shipped_desktop_connected_processor_share", 0.05,
    [](benchmark::State& state) { furnishedProgram().measure(state); }, fixedCost(1));

} // namespace
