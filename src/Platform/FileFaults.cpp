#include "Platform/FileFaults.h"

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

namespace {

std::mutex g_hookMutex;
std::condition_variable g_hookIdle;
std::shared_ptr<const eFileFaultHook> g_hook;
/// Calls of the hook under way.
int g_hookCalls = 0;

} // namespace

void setFileFaultHook(eFileFaultHook hook)
{
    std::unique_lock lock(g_hookMutex);
    // A hook under way may use what its owner ends once this returns.
    g_hookIdle.wait(lock, [] { return g_hookCalls == 0; });
    g_hook = hook ? std::make_shared<const eFileFaultHook>(std::move(hook)) : nullptr;
}

bool injectFileFault(eFileOperation operation)
{
    std::shared_ptr<const eFileFaultHook> hook;
    {
        const std::lock_guard lock(g_hookMutex);
        if (!g_hook)
            return false;
        hook = g_hook;
        ++g_hookCalls;
    }
    // Not under the lock: a hook that holds one thread's operation must not hold those of the others.
    const bool fails = (*hook)(operation);
    {
        const std::lock_guard lock(g_hookMutex);
        --g_hookCalls;
    }
    g_hookIdle.notify_all();
    if (!fails)
        return false;
    errno = EIO;
    return true;
}
