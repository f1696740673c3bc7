#pragma once

#include "support/gui/Waiting.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

/// The longest time for which the event loop did not come round, as long as the object lives.
class ePauseMeter : public wxTimer {
public:
    ePauseMeter() { Start(1); }

    void Notify() override
    {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - m_last).count());
        m_last = now;
    }

    double longest = 0;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_last = Clock::now();
};

/// Runs `command` from the event loop, as a menu does, once each iteration, and gives the longest pause of the loop
/// meanwhile. Nothing when the command fails or takes over two minutes: the benchmark is then skipped. `prepare` runs
/// before each iteration, unmeasured.
inline std::optional<double> longestPauseOf(benchmark::State& state, const std::function<bool()>& command,
                                            const std::function<void()>& prepare = {})
{
    double longest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (prepare) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        ePauseMeter meter;
        runFor(std::chrono::milliseconds(5));
        bool isDone = false;
        bool isDoneWell = false;
        wxTheApp->CallAfter([&] {
            isDoneWell = command();
            isDone = true;
        });
        if (!waitUntil([&] { return isDone; }, std::chrono::minutes(2))) {
            state.SkipWithError("not done in time");
            return std::nullopt;
        }
        if (!isDoneWell) {
            state.SkipWithError("failed");
            return std::nullopt;
        }
        runFor(std::chrono::milliseconds(5));
        longest = std::max(longest, meter.longest);
    }
    return longest;
}
