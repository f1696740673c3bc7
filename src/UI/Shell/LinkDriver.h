#pragma once

#include "Common/Notifier.h"
#include "Core/Link/ConnectionHost.h"

#include <wx/timer.h>

/// Runs the link from a timer and puts its questions to the user, until the main window closes.
class eLinkDriver : public eConnectionHost {
public:
    eLinkDriver();
    ~eLinkDriver() override;

    bool isBusy() const override;
    bool convertProject(int firmwareVersion) override;
    eDataChoice chooseData(int projectVersion, int ecuVersion) override;
    eLockedChoice chooseForLockedDevice(const eLockedDevice& device) override;
    std::optional<wxString> askPassword() override;
    void restartForOtherModel() override;
    void deviceIdentified() override;
    void linkStatusChanged() override;

private:
    void OnTimer(wxTimerEvent& event);
    /// Disconnects; the next poll begins to connect again.
    void releasePort();
    void stop();
    /// After a stop, connects again.
    void resume();

    wxTimer m_timer;
    eSubscription m_restarting;
    eSubscription m_closing;
    eSubscription m_closingCalledOff;
    unsigned m_definitionBeforePoll = 0;
    bool m_isStopped = false;
    /// As the windows last showed it: they are read-only while the ECU takes no edits.
    bool m_takesEdits = true;
};
