#pragma once

#include "Application/Plots/DynoCalc.h"
#include "UI/Workspace/ChildFrame.h"

/// Power and torque of the last run that was taken from the log.
class eDynoWindow : public eChildFrame {
public:
    eDynoWindow();

    const eDynoCalc& curves() const { return m_curves; }

    bool wantsFastUpdate() const override { return true; }

private:
    void refreshData();
    void updateLive();
    void computePower();
    void drawChart(wxDC& dc) const;
    void OnSavePicture();

    wxWindow* m_chart;
    eDynoCalc m_curves;
    /// What the curves were computed for.
    eDynoVehicle m_vehicle;
};
