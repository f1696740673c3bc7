/*
 * Runs a repeating tick and hands it to the manager's `onTimer`.
 */
#include "UI/Workspace/ChildrenManagerTimer.h"

#include "UI/Workspace/ChildrenManager.h"

void eChildrenManagerTimer::start()
{
    // Starting a running wxTimer again would put off its next tick.
    if (!IsRunning())
        Start(kTickMs);
}

void eChildrenManagerTimer::Notify()
{
    m_manager.onTimer();
}
