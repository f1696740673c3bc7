#pragma once

#include "UI/Workspace/ChildFrame.h"

class wxListCtrl;

/// The undo history of the open project, newest step first.
class eUndoListView : public eChildFrame {
public:
    eUndoListView();

    bool Destroy() override;

private:
    void refreshList();

    wxListCtrl* m_list;
    eSubscription m_history;
};
