#include "Application/Definitions/LogMap.h"
#include "Application/Displays/AlarmBlink.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/timer.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kTickMs = 47;
constexpr unsigned kTicksPerSlowUpdate = 3;

struct eWarningTexts {
    ePendingWarning warning;
    eText message;
    eText caption;
};

constexpr eWarningTexts kWarnings[] = {
    {ePendingWarning::CruiseControl, eText::CruiseControlWarning, eText::CruiseControlWarningCaption},
    {ePendingWarning::ElectronicThrottle, eText::DriveByWireWarning, eText::DriveByWireWarningCaption},
    {ePendingWarning::HighPrecisionTrigger, eText::SparkAccuracyWarning, eText::WarningExclaimed},
};

} // namespace

// The hooks called here may close any window, so each loop runs over a copy and asks whether a window is still there.

void eChildrenManager::refreshAllChildren(bool markNeedsRefresh, const void* origin)
{
    for (eChildFrame* child : children()) {
        if (child == origin || !recordOf(child))
            continue;
        if (markNeedsRefresh)
            child->setNeedsRefresh(true);
        child->refreshData();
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
    if (std::ranges::find(m_pendingWarnings, warning) == m_pendingWarnings.end())
        m_pendingWarnings.push_back(warning);
    startTimer();
}

void eChildrenManager::onTimer()
{
    ++g_alarmBlinkCounter;
    const bool slowTick = ++m_tick % kTicksPerSlowUpdate == 0;
    const std::vector<eChildFrame*> shown = shownChildren();
    if (shown.empty() && m_timer)
        m_timer->Stop();
    // The log graph's cursor shows a stored frame, whose age is no news.
    const bool isStale = g_communication.isLiveDataStale() && g_logMap.currentFrameIndex < 0;
    for (eChildFrame* child : shown) {
        if (!recordOf(child))
            continue;
        child->setShowsOldValues(isStale && child->showsLiveValues());
        if (slowTick && child->m_tools)
            child->m_tools->updateTools();
        if (slowTick || child->wantsFastUpdate())
            child->updateLive();
    }
    showPendingWarning();
}

void eChildrenManager::startTimer()
{
    if (m_timer && !m_timer->IsRunning())
        m_timer->Start(kTickMs);
}

void eChildrenManager::showPendingWarning()
{
    const std::vector<ePendingWarning> pending = std::exchange(m_pendingWarnings, {});
    for (const eWarningTexts& texts : kWarnings) {
        // Outside the timer's handler, or the live windows would stand still behind the box.
        if (std::ranges::find(pending, texts.warning) != pending.end() && !m_closing)
            client()->CallAfter([texts] {
                userPrompts().showMessage(
                    {.text = getText(texts.message), .caption = getText(texts.caption), .icon = eMessageIcon::Warning});
            });
    }
}

void eChildrenManager::addLogPage(const wxString& name, const eLogPageListener* source)
{
    const int index = m_logPages.count();
    if (m_logPages.append(name))
        announce({eLogPageChange::eKind::Added, index, index, m_logPages.count()}, source);
}

void eChildrenManager::removeLogPage(int index, const eLogPageListener* source)
{
    if (m_logPages.remove(index))
        announce({eLogPageChange::eKind::Removed, index, index, m_logPages.count()}, source);
}

void eChildrenManager::moveLogPage(int from, int to, const eLogPageListener* source)
{
    if (m_logPages.move(from, to))
        announce({eLogPageChange::eKind::Moved, from, to, m_logPages.count()}, source);
}

void eChildrenManager::renameLogPage(int index, const wxString& name, const eLogPageListener* source)
{
    if (!m_logPages.contains(index))
        return;
    m_logPages[index].name = name;
    announce({eLogPageChange::eKind::Renamed, index, index, m_logPages.count()}, source);
}

void eChildrenManager::announce(const eLogPageChange& change, const eLogPageListener* source)
{
    for (eChildFrame* child : children()) {
        auto* listener = recordOf(child) ? dynamic_cast<eLogPageListener*>(child) : nullptr;
        if (!listener)
            continue;
        for (eDesktopEntry& entry : recordOf(child)->entries)
            listener->adjustStoredState(entry.state, change);
        listener->logPagesChanged(change, listener == source);
    }
}

void eChildrenManager::setCustomLogGroup(int group, std::vector<int> channels)
{
    m_userLogGroups.at(group) = std::move(channels);
    if (eChildFrame* window = findChild(eWindowKind::LogGroup, eWindowId::userLogGroup(group + 1).secondName)) {
        window->setNeedsRefresh(true);
        window->refreshData();
    }
}
