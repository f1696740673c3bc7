#pragma once

#include "Application/Desktops/TabModel.h"
#include "Common/Notifier.h"
#include "UI/Native/PixelSurface.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <functional>

class wxDC;
class wxMenu;

enum class eTabStripKind {
    Desktops, ///< its tabs can be locked
    LogPages,
};

enum class eTabsChange {
    List, ///< the number, order or names of the tabs
};

/// A row of at most 20 tabs that the user selects, adds, renames, drags and deletes. It knows its own height.
class eTabbedView : public wxWindow {
public:
    eTabbedView(wxWindow* parent, eTabStripKind kind);
    ~eTabbedView() override;

    void setListener(eTabChanged* listener) { m_model.listener = listener; }
    /// The handler is called after the number, order or names of the tabs have changed, by whatever means, until the
    /// subscription goes.
    [[nodiscard]] eSubscription subscribe(eTabsChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }

    const std::vector<eTabItem>& tabs() const { return m_model.tabs(); }
    int tabCount() const { return m_model.count(); }
    int activeTab() const { return m_model.activeTab(); }
    bool isLocked(int index) const { return m_model.contains(index) && tabs()[index].locked; }
    eRect tabRect(int index) const { return m_model.tabRect(index); }

    /// With `notify` false the listener is not told: for mirroring a change made elsewhere.
    void addTab(const wxString& name, bool notify);
    void deleteTab(int index, bool notify);
    void moveTab(int from, int to, bool notify);
    void renameTab(int index, const wxString& name, bool notify);
    void setLocked(int index, bool locked);
    /// Tells the listener when the selection changes.
    void setActiveTab(int index);
    /// Replaces all tabs without telling the listener.
    void setTabs(const std::vector<eTabItem>& tabs, int active);

    void addNewTab();
    void renameActiveTab();
    void toggleActiveTabLock();
    void buildContextMenu(wxMenu& menu);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);

    void endDrag();
    void setPointer(ePoint pointer);
    void modelChanged();
    void redraw();
    void paintStrip(wxDC& dc) const;
    void drawTab(wxDC& dc, int index) const;
    void drawScrollButton(wxDC& dc, int direction) const;

    eTabStripKind m_kind;
    eTabModel m_model;
    std::vector<eTabItem> m_reportedTabs;
    ePoint m_pointer{-1, -1};
    wxTimer m_timer;
    wxStopWatch m_sinceLastStep;
    /// GTK has the strip paint whenever the windows around it do, which a log graph's do at every tick.
    ePixelSurface m_picture;
    bool m_isPictureStale = true;
    eNotifier<eTabsChange> m_changes;
};
