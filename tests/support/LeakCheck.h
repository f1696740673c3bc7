#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

/// Looks for leaks now, in place of the check at exit. The exit handlers end the threads of the toolkit and the GL
/// driver while that check stops every thread, and its tracer crashed on one being ended; here none is.
inline void checkForLeaks()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}
