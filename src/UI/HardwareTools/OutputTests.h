#pragma once

#include "Core/Link/CustomCommand.h"
#include "UI/Widgets/PropertyWindow.h"

#include <wx/timer.h>

class wxStaticText;

inline constexpr int kTestDialogWidth = 350;
inline constexpr int kTestLabelWidth = 200;

/// The newest live frame shows the engine turning.
bool isEngineRunning();

/// Starts a procedure on the ECU and stops it again, and says at once when the link to the ECU is lost.
class eEcuProcedureWindow : public ePropertyWindow {
protected:
    eEcuProcedureWindow(wxWindow* parent, const wxString& title, eCustomCommand::Id procedure);

    void afterStop(bool wasSent);

private:
    void showLink();

    eCustomCommand::Id m_procedure;
    wxStaticText* m_linkNote;
    wxTimer m_linkWatch;
};

/// Pulses one of the ECU's outputs. Every way out of the dialog ends the test.
class eOutputTest : public eEcuProcedureWindow {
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
class eDiffOilBleed : public eEcuProcedureWindow {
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
