#include "Platform/FileFaults.h"

#include <cerrno>
#include <mutex>
#include <utility>

namespace {

std::mutex g_hookMutex;
eFileFaultHook g_hook;

} // namespace

void setFileFaultHook(eFileFaultHook hook)
{
    const std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

bool injectFileFault(eFileOperation operation)
{
    const std::lock_guard lock(g_hookMutex);
    if (!g_hook || !g_hook(operation))
        return false;
    errno = EIO;
    return true;
}
