#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include <sanitizer/lsan_interface.h>
#endif

/// Looks for leaks now, in place of the check at exit. The exit handlers end the threads of the toolkit and the GL
/// driver while that check stops every thread, and its tracer crashed on one being ended; here none is.
inline void checkForLeaks()
{
#if defined(__SANITIZE_ADDRESS__)
    // Pango matches fonts on short-lived threads of its own, and the tracer crashed now and then on one that started
    // or ended while it stopped them. Wait until the threads have held still for a while, which they do once the
    // windows are gone.
    using namespace std::chrono_literals;
    const auto threadCount = [] {
        std::error_code error;
        const std::filesystem::directory_iterator tasks("/proc/self/task", error);
        return error ? -1 : static_cast<int>(std::distance(tasks, std::filesystem::directory_iterator()));
    };
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    auto still = std::chrono::steady_clock::now();
    for (int count = threadCount(); std::chrono::steady_clock::now() < giveUp;) {
        std::this_thread::sleep_for(20ms);
        const int now = threadCount();
        if (now != count) {
            count = now;
            still = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - still >= 300ms) {
            break;
        }
    }
    __lsan_do_leak_check();
#endif
}
