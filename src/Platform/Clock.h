#pragma once

#include <chrono>
#include <cstdint>

using eTimePoint = std::chrono::steady_clock::time_point;

/// Time that never jumps. Measure every timeout and interval with it, so that tests need not wait.
eTimePoint monotonicNow();
std::int64_t monotonicMilliseconds();

/// The calendar time.
std::chrono::system_clock::time_point wallClockNow();

/// Blocks the calling thread.
void sleepFor(std::chrono::nanoseconds duration);

/// The monotonic time in nanoseconds, for `secondsSince`.
std::int64_t readPerformanceCounter();
double secondsSince(std::int64_t counter);

/// Where the functions above get their time from. Called from any thread.
class eClockSource {
public:
    virtual ~eClockSource() = default;
    virtual eTimePoint now() = 0;
    virtual std::chrono::system_clock::time_point wallTime() = 0;
    virtual void sleep(std::chrono::nanoseconds duration) = 0;
};

/// Null selects the system's clocks. Returns the source used until now.
eClockSource* setClockSource(eClockSource* source);

/// The processor's cycle counter, for profiling; no clock source replaces it.
std::uint64_t readTimestamp();
