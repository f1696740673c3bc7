#pragma once

#include "UI/Displays/TunePainter.h"
#include "UI/Workspace/ChildFrame.h"

/// The "Tune Display": the mixture beside its target, over a grid of channels in large type.
/// What it shows is kept in `g_appConfig`, and so is the same on every desktop.
class eQuickTuneDisplay : public eChildFrame {
public:
    eQuickTuneDisplay();

    wxWindow& canvas() const { return *m_canvas; }
    const eTuneView& view() const { return m_view; }

    bool wantsFastUpdate() const override { return true; }
    bool showsLiveValues() const override { return true; }

private:
    void refreshData();
    void updateLive();
    void OnPaint(wxPaintEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);

    std::optional<int> slotAt(wxPoint point) const;
    void showBarMenu();
    void showTileMenu(int slot);
    void setShowAfr(bool showAfr);
    void setGrid(int columns, int rows);
    void chooseChannel(int slot);

    wxWindow* m_canvas;
    eTuneView m_view = eTuneView::displayed();
    eTunePainter m_painter;
};
