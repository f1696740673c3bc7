#pragma once

#include "UI/Widgets/PropertyWindow.h"

inline constexpr int kTestDialogWidth = 350;
inline constexpr int kTestLabelWidth = 200;

/// The newest live frame shows the engine turning.
bool isEngineRunning();

/// Pulses one of the ECU's outputs. Every way out of the dialog ends the test.
class eOutputTest : public ePropertyWindow {
public:
    explicit eOutputTest(wxWindow* parent);

    /// For `fitToContent`: wide enough for the longest output's name, which may be chosen once the dialog is open.
    int fittingWidth();

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    // They last from one dialog to the next.
    static inline int selectedOutput = 0;
    static inline int numCycles = 10;
    static inline int onTimeMs = 10;
    static inline int offTimeMs = 200;
};

/// Has the ECU cycle the differential's oil pump. Every way out of the dialog stops it.
class eDiffOilBleed : public ePropertyWindow {
public:
    explicit eDiffOilBleed(wxWindow* parent);

    static int fittingWidth() { return kTestDialogWidth; }

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    int m_numCycles = 5;
    double m_onTime = 1;
    double m_offTime = 2;
};
