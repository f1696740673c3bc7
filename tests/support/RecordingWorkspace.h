/*
 * Subscribes to workspace events on construction, keeping model changes in full and the other
 * events as counts.
 */
#pragma once

#include "Application/WorkspaceEvents.h"

#include <vector>

/// Notes what the windows are told while it lives.
class eRecordingWorkspace {
public:
    eRecordingWorkspace()
    {
        m_subscriptions.push_back(
            workspaceEvents().subscribeToModel([this](const eModelChange& change) { modelChanges.push_back(change); }));
        count(eWorkspaceEvent::TitleChanged, titleChanges);
        count(eWorkspaceEvent::UndoStateChanged, undoStateChanges);
        count(eWorkspaceEvent::TreeLabelsChanged, treeLabelChanges);
    }
    // The callbacks hold the addresses of this object and its counters, so it must stay where it
    // was built.
    eRecordingWorkspace(const eRecordingWorkspace&) = delete;
    eRecordingWorkspace& operator=(const eRecordingWorkspace&) = delete;

    std::vector<eModelChange> modelChanges;
    int titleChanges = 0;
    int undoStateChanges = 0;
    int treeLabelChanges = 0;

private:
    void count(eWorkspaceEvent event, int& counter)
    {
        m_subscriptions.push_back(workspaceEvents().subscribe(event, [&counter] { ++counter; }));
    }

    // Declared last and so destroyed first, before the counters and the list that the callbacks
    // write to.
    std::vector<eSubscription> m_subscriptions;
};
