/*
 * Provides the one shared event hub, created on first use.
 */
#include "Application/WorkspaceEvents.h"

eWorkspaceEvents& workspaceEvents()
{
    static eWorkspaceEvents events;
    return events;
}
