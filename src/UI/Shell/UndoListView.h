#pragma once

#include "UI/Workspace/ChildFrame.h"

class wxListCtrl;

/// The undo history of the open project, newest step first.
class eUndoListView : public eChildFrame {
public:
    eUndoListView();
    ~eUndoListView() override;

    bool Destroy() override;

private:
    void refreshList();
    void detach();

    wxListCtrl* m_list;
    bool m_isAttached = true;
};
