#pragma once

#include "UI/Workspace/ChildFrame.h"

class eScopeGraph;
class eScopeView;
class eTimeScrollBar;

/// The trigger and ignition scope.
class eScopeWindow : public eChildFrame {
public:
    eScopeWindow();

    bool wantsFastUpdate() const override { return true; }
    void activationChanged(bool active) override;

private:
    void updateLive();
    void OnKeyDown(wxKeyEvent& event);
    void OnScroll(wxScrollEvent& event);

    void createToolbar();
    void getScopeData();
    void zoom(void (eScopeView::*operation)());
    void showView();

    eScopeGraph* m_graph;
    eTimeScrollBar* m_timeScrollBar;
    /// That of the capture to which the title and the view were fitted.
    std::optional<int> m_revision;
};

/// Makes the file's capture the program's, or tells the user why not.
void openScopeFile(const wxString& path);
