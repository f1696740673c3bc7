#pragma once

#include "Application/Throttle/ThrottleAutotune.h"
#include "Core/Link/ILogProcessor.h"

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

private:
    void OnStart();
    void OnExit();
    void OnFramesStopped();
    bool isRunning() const { return m_run && m_run->state() == eThrottleAutotune::State::Running; }
    void showRun();
    void stopListening();
    /// True when the ECU was out of reach, and may still drive the throttle until it is connected again.
    bool handOverWhatIsOwed();
    void abortTuning(const wxString& message);
    void leave();

    wxButton* m_start;
    wxChoice* m_type;
    wxGauge* m_progress;
    wxTextCtrl* m_log;
    wxTimer m_watchdog{this};
    std::optional<eThrottleAutotune> m_run;
};
