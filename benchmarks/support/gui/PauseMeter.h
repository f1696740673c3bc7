#pragma once

#include <wx/timer.h>

#include <algorithm>
#include <chrono>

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
