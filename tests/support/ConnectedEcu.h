#pragma once

#include "Core/Link/Communication.h"
#include "Core/Link/ConnectionHost.h"
#include "ecusim/SimulatorPort.h"
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"

#include <deque>
#include <functional>

/// Polls `g_communication` until the condition holds; false when it has not within seconds.
bool pollUntil(const std::function<bool()>& condition);

/// Has the ECU run for that many frames and the link take them in. A log processor sees only the last of them.
void deliverFrames(eSimulatorPort& port, int count);

/// The ECU's working memory and `g_memoryMap` hold the same bytes.
bool isInStep(eSimulatorPort& port);

/// Stands in for the application while connecting: gives the queued answers, and with none queued turns the ECU down.
class eScriptedHost : public eConnectionHost {
public:
    bool isBusy() const override { return busy; }
    bool convertProject(int firmwareVersion) override { return convert && convert(firmwareVersion); }
    eDataChoice chooseData(int projectVersion, int ecuVersion) override;
    eLockedChoice chooseForLockedDevice(const eLockedDevice& device) override;
    std::optional<wxString> askPassword() override;
    void restartForOtherModel() override { ++restarts; }
    void deviceIdentified() override {}
    void linkStatusChanged() override { statuses.push_back(g_communication.status()); }

    bool busy = false;
    std::function<bool(int)> convert;
    std::deque<eDataChoice> dataChoices;
    std::deque<eLockedChoice> lockedChoices;
    std::deque<wxString> passwords;

    /// The project's and the ECU's version, for each time that the user was asked.
    std::vector<std::pair<int, int>> dataQuestions;
    std::vector<eLockedDevice> lockedDevices;
    std::vector<eLinkStatus> statuses;
    int restarts = 0;
};

/// A fresh home, the default project of the newest firmware, and `g_communication` started on a simulator's port, but
/// not yet connected. `ecu->` reaches the simulator.
class eEcuBench {
public:
    explicit eEcuBench(const eSimulatorOptions& options = {},
                       std::chrono::milliseconds replyTimeout = std::chrono::seconds(5));
    ~eEcuBench();

    eSimulatorPort& operator->() { return port; }

    /// Polls until the ECU is connected, which gives true, or turned down.
    bool connect();
    /// Pulls the cable, lets the link notice, and puts it back.
    void replug();
    void run(int frames) { deliverFrames(port, frames); }
    /// Lets the pause pass that holds back an init mask after a table's upload.
    void settle();
    bool isInStep() { return ::isInStep(port); }

    eTempHome home;
    eRecordingPrompts prompts;
    eScriptedHost host;
    eSimulatorPort port;

private:
    wxString m_workingFolder;
};

/// The same, connected:
///
///     eConnectedEcu ecu;
///     ecu->hold(channels::RPM, 3000);
///     ecu.run(25);
class eConnectedEcu : public eEcuBench {
public:
    explicit eConnectedEcu(const eSimulatorOptions& options = {});
};
