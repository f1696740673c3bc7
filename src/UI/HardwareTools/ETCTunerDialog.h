#pragma once

#include "Application/Throttle/ThrottleAutotune.h"
#include "Core/Link/LogProcessor.h"

#include <wx/dialog.h>
#include <wx/timer.h>

class wxChoice;
class wxGauge;
class wxTextCtrl;

/// Runs the throttle's calibration on the link's live frames, and shows how it goes.
class eETCTunerDialog : public wxDialog, public eILogProcessor {
public:
    explicit eETCTunerDialog(wxWindow* parent);
    ~eETCTunerDialog() override;

    void processLogFrame(const eLogFrame& frame) override;

    /// A run was cut short with the ECU out of reach, which may therefore still drive the throttle.
    bool lostTheEcu() const { return m_lostTheEcu; }

private:
    void OnStart();
    void OnExit();
    void OnFramesStopped();
    bool isRunning() const { return m_run && m_run->state() == eThrottleAutotune::State::Running; }
    void showRun();
    void stopListening();
    void abortTuning(const wxString& message);
    void leave();

    wxButton* m_start;
    wxChoice* m_type;
    wxGauge* m_progress;
    wxTextCtrl* m_log;
    wxTimer m_watchdog{this};
    std::optional<eThrottleAutotune> m_run;
    bool m_lostTheEcu = false;
};
