#include "Application/Definitions/LogMap.h"
#include "Application/Displays/AlarmBlink.h"
#include "Core/Link/Communication.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/ChildrenManagerTimer.h"

// The handlers told here may close any window, so each loop runs over a copy and asks whether a window is still there.

void eChildrenManager::refreshAllChildren(bool markNeedsRefresh, const void* origin)
{
    for (eChildFrame* child : children()) {
        if (child == origin || !recordOf(child))
            continue;
        if (markNeedsRefresh)
            child->setNeedsRefresh(true);
        child->publish(eWindowChange::Data);
        child->Refresh();
    }
}

void eChildrenManager::invalidateChildrenOfKind(eWindowKind kind)
{
    for (eChildFrame* child : children())
        if (isOnActiveDesktop(child) && child->kind() == kind)
            child->setNeedsRefresh(true);
}

void eChildrenManager::setPendingWarning(ePendingWarning warning)
{
    m_pendingWarnings.add(warning);
    startTimer();
}

void eChildrenManager::onTimer()
{
    ++g_alarmBlinkCounter;
    const bool slowTick = m_timer && m_timer->countTick();
    const std::vector<eChildFrame*> shown = shownChildren();
    if (shown.empty() && m_timer)
        m_timer->stop();
    // The log graph's cursor shows a stored frame, whose age is no news.
    const bool isStale = g_communication.isLiveDataStale() && g_logMap.currentFrameIndex < 0;
    for (eChildFrame* child : shown) {
        if (!recordOf(child))
            continue;
        child->setShowsOldValues(isStale && child->showsLiveValues());
        if (slowTick && child->m_tools)
            child->m_tools->updateTools();
        if (slowTick || child->wantsFastUpdate())
            child->publish(eWindowChange::Live);
    }
    m_pendingWarnings.show(m_closing ? nullptr : client());
}

void eChildrenManager::startTimer()
{
    if (m_timer)
        m_timer->start();
}
