#pragma once

#include "Application/Desktops/TabModel.h"
#include "Common/Notifier.h"
#include "UI/Native/PixelSurface.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/window.h>

class wxDC;
class wxMenu;

/// A row of at most 20 tabs that the user selects, adds, renames, drags and deletes. It knows its own height.
class eTabbedView : public wxWindow {
public:
    eTabbedView(wxWindow* parent, eTabStripKind kind);
    ~eTabbedView() override;

    /// What the strip shows. Edit it directly: the strip follows every change.
    eTabModel& model() { return m_model; }
    const eTabModel& model() const { return m_model; }

    /// The commands of the context menu.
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

    void setPointer(ePoint pointer);
    void followModel();
    void redraw();
    void paintStrip(wxDC& dc) const;
    void drawTab(wxDC& dc, int index) const;
    void drawScrollButton(wxDC& dc, int direction) const;

    eTabModel m_model;
    ePoint m_pointer{-1, -1};
    wxTimer m_timer;
    wxStopWatch m_sinceLastStep;
    /// GTK has the strip paint whenever the windows around it do, which a log graph's do at every tick.
    ePixelSurface m_picture;
    bool m_isPictureStale = true;
    eSubscription m_modelSubscription;
};
