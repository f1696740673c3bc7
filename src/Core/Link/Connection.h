#pragma once

#include "Core/Link/ConnectionHost.h"
#include "Core/Link/EcuRecord.h"
#include "Core/Link/EcuSession.h"
#include "Core/Link/LinkStatus.h"
#include "Core/Link/PortFinder.h"

/// The connection's state machine: finds an ECU, connects to it, notices its loss and starts over.
class eConnection {
public:
    /// Says goodbye to a connected ECU and forgets it. An empty name stands for the USB adapters.
    void reset(const wxString& portName = {}, std::chrono::milliseconds replyTimeout = {});
    /// For the session under way too.
    void setReplyTimeout(std::chrono::milliseconds replyTimeout);

    /// Returns how soon the next step is due.
    std::chrono::milliseconds step(eConnectionHost& host);

    eLinkState state() const;
    /// Null unless connected.
    eEcuSession* session() { return state() == eLinkState::Connected ? m_session.get() : nullptr; }
    /// Includes the last frames of a connection that has just been lost.
    std::vector<eLogFrame> takeFrames();
    /// Why the ECU that answers cannot be connected, once it has failed the same way a few times running; empty
    /// otherwise. The tries then go on at a calm pace.
    wxString failure() const;
    /// An ECU has answered, and a question of connecting waits for the open window to close.
    bool isWaiting() const { return state() == eLinkState::Connecting && m_isWaiting; }

    eEcuRecord ecu;

private:
    bool isSound() const;
    bool hasEcuDefinitions() const;
    void search(const eConnectionHost& host);
    void connect(eConnectionHost& host);
    std::chrono::milliseconds nextStep() const;
    void dropSession();
    void forgetFailures();

    ePortFinder m_ports;
    std::chrono::milliseconds m_replyTimeout{};
    std::unique_ptr<eEcuSession> m_session;
    wxString m_usbSerial;
    eLinkState m_state = eLinkState::Searching;
    bool m_isWaiting = false;
    /// What the user chose to keep along with the firmware version, until the connection is settled.
    std::optional<eDataChoice> m_choice;
    int m_failedTries = 0;
    wxString m_lastFailure;
    /// No port is opened before then.
    std::chrono::steady_clock::time_point m_calmUntil;
};
