/*
 * Keeps a pointer to the installed listener and substitutes one that ignores everything, so
 * callers need no null check.
 */
#include "Application/WorkspaceListener.h"

#include <utility>

namespace {

eWorkspaceListener* g_installedListener = nullptr;

} // namespace

eWorkspaceListener& workspaceListener()
{
    static eWorkspaceListener nobody;
    return g_installedListener ? *g_installedListener : nobody;
}

eWorkspaceListener* installWorkspaceListener(eWorkspaceListener* listener)
{
    return std::exchange(g_installedListener, listener);
}
