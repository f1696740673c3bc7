#include "Platform/Clock.h"

#include <atomic>
#include <thread>

using namespace std::chrono;

namespace {

std::atomic<eClockSource*> g_source;

} // namespace

eClockSource* setClockSource(eClockSource* source)
{
    return g_source.exchange(source);
}

eTimePoint monotonicNow()
{
    eClockSource* source = g_source;
    return source ? source->now() : steady_clock::now();
}

std::int64_t monotonicMilliseconds()
{
    return duration_cast<milliseconds>(monotonicNow().time_since_epoch()).count();
}

system_clock::time_point wallClockNow()
{
    eClockSource* source = g_source;
    return source ? source->wallTime() : system_clock::now();
}

void sleepFor(nanoseconds duration)
{
    if (eClockSource* source = g_source)
        source->sleep(duration);
    else
        std::this_thread::sleep_for(duration);
}

std::int64_t readPerformanceCounter()
{
    return duration_cast<nanoseconds>(monotonicNow().time_since_epoch()).count();
}

double secondsSince(std::int64_t counter)
{
    return duration<double>(nanoseconds(readPerformanceCounter() - counter)).count();
}

std::uint64_t readTimestamp()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned leaf = 0;
    asm volatile("cpuid" : "+a"(leaf) : : "ebx", "ecx", "edx", "memory"); // lets earlier instructions finish
    return __builtin_ia32_rdtsc();
#else
    return static_cast<std::uint64_t>(steady_clock::now().time_since_epoch().count());
#endif
}
