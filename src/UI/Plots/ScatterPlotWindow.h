/*
 * Declares the frame around one scatter plot, which is a child window and so is destroyed by
 * wxWidgets.
 */
#pragma once

#include "UI/Workspace/ChildFrame.h"

class eScatterPlot;

class eScatterPlotWindow : public eChildFrame {
public:
    eScatterPlotWindow();

    eScatterPlot& plot() const { return *m_plot; }

    eDesktopState getDesktopState() const override;
    void setDesktopState(const eDesktopState& state) override;

private:
    void updateLive();
    void OnConfigure();

    eScatterPlot* m_plot;
};
