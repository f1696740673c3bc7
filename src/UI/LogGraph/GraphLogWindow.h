/*
 * Declares a child window that joins a log graph to its tabs, tools and scroll bar and can store
 * and restore its desktop state. Tab callbacks arrive through the privately inherited eTabChanged
 * and become changes of the page setup or the current page. The toolbar, the context menu and the
 * keys share one set of command methods, which mostly act on the graph.
 */
#pragma once

#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

class eGraphLog;
class eGraphLogToolbarText;
class eTabbedView;
class eTimeScrollBar;
class wxMenu;
struct eKeyStroke;

/// The document window of the log: tools, page tabs, the graph and its time scroll bar.
class eGraphLogWindow : public eChildFrame, private eTabChanged {
public:
    /// `baseTitle` is followed by the name of the log's file.
    explicit eGraphLogWindow(wxString baseTitle);

    eGraphLog& graph() const { return *m_graph; }
    void showLogEnd();

    eDesktopState getDesktopState() const override;
    void setDesktopState(const eDesktopState& state) override;
    bool wantsFastUpdate() const override { return true; }
    wxSize ampleBodySize() const override;
    void prepareHide() override;
    void activationChanged(bool active) override;

private:
    static void adjustStoredState(eDesktopState& state, const eLogPageChange& change);
    void logPagesChanged(const eLogPageChange& change, bool isSource);
    void updateLive();
    void setActiveTab(int index, bool storeCurrent) override;
    void tabMoved(int from, int to) override;
    void tabAdded(int index) override;
    void tabDeleted(int index) override;
    void tabRenamed(int index, const wxString& name) override;

    void OnTimeScroll(wxScrollEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void createToolbar();
    void showPageTabs();
    void showView();
    void showLogName();
    void showContextMenu(int slot);
    void appendChannelItems(wxMenu& menu, int slot);
    void appendZoomMenu(wxMenu& menu);
    void showPresetsMenu();

    void runKeyFunctions(const eKeyStroke& key);
    void runCommandKey(const eKeyStroke& key);
    /// False when the key does not move through the log or the pages.
    bool navigate(const eKeyStroke& key);

    void zoomBy(int levels);
    void zoomFullOut();
    void zoomToSelection();
    void cropToSelection();
    void openLog(bool append);
    void exportCsv() const;
    void openDynoRun() const;

    wxString m_baseTitle;
    // These controls belong to their wxWidgets parent, which destroys them, so the window never
    // deletes them.
    eTabbedView* m_tabs;
    eGraphLog* m_graph;
    eTimeScrollBar* m_timeScrollBar;
    // Both readouts are null until createToolbar has run.
    eGraphLogToolbarText* m_positionText = nullptr;
    eGraphLogToolbarText* m_lengthText = nullptr;
    // The handlers capture this window, so the subscriptions must not outlive it. As members they
    // go before the base class destroys the child controls, and the graph cannot call into a
    // window that is half gone.
    eSubscription m_graphUpdates;
    eSubscription m_logPageChanges;
};
