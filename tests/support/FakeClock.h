#pragma once

#include "Platform/Clock.h"

#include <atomic>

/// The program's time while it lives. It stands still until it is advanced or something sleeps, which takes no time.
class eFakeClock : public eClockSource {
public:
    eFakeClock() : m_previous(setClockSource(this)) {}
    ~eFakeClock() override { setClockSource(m_previous); }

    void advance(std::chrono::nanoseconds duration) { m_elapsed += duration.count(); }
    std::chrono::nanoseconds elapsed() const { return std::chrono::nanoseconds(m_elapsed); }

    eTimePoint now() override { return m_start + elapsed(); }
    std::chrono::system_clock::time_point wallTime() override { return wallStart + elapsed(); }
    void sleep(std::chrono::nanoseconds duration) override { advance(duration); }

    std::chrono::system_clock::time_point wallStart = wallClockNow();

private:
    std::atomic<std::int64_t> m_elapsed = 0;
    eTimePoint m_start = monotonicNow();
    eClockSource* m_previous;
};
