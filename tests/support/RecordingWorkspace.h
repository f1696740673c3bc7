#pragma once

#include "Application/WorkspaceListener.h"

#include <vector>

/// Stands in for the windows while it lives, and notes what they are told.
class eRecordingWorkspace : public eWorkspaceListener {
public:
    eRecordingWorkspace() : m_previous(installWorkspaceListener(this)) {}
    eRecordingWorkspace(const eRecordingWorkspace&) = delete;
    eRecordingWorkspace& operator=(const eRecordingWorkspace&) = delete;
    ~eRecordingWorkspace() override { installWorkspaceListener(m_previous); }

    void modelChanged(const eModelChange& change) override { modelChanges.push_back(change); }
    void titleChanged() override { ++titleChanges; }
    void undoStateChanged() override { ++undoStateChanges; }
    void treeLabelsChanged() override { ++treeLabelChanges; }

    std::vector<eModelChange> modelChanges;
    int titleChanges = 0;
    int undoStateChanges = 0;
    int treeLabelChanges = 0;

private:
    eWorkspaceListener* m_previous;
};
