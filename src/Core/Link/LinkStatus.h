#pragma once

#include "Application/Logging/LogRecorder.h"

#include <wx/string.h>

#include <vector>

enum class eLinkState {
    /// No ECU answers.
    Searching,
    /// An ECU has answered, and its data are being read or the user is being asked.
    Connecting,
    Connected,
    /// An ECU is there, but it cannot be used or the user has turned it down.
    Declined,
};

/// What the status bar shows of the link.
struct eLinkStatus {
    eLinkState state = eLinkState::Searching;
    /// Of the connected ECU, times 1000; otherwise 0.
    int firmwareVersion = 0;
    /// The ECU only logs: it is made so, or it is locked and the user has chosen logging.
    bool isLoggingOnly = false;
    /// How the newest frame fared with conditional logging.
    eLoggingCondition loggingCondition = eLoggingCondition::Off;
    /// The channels of `g_logMap` that are in alarm.
    std::vector<int> alarms;
    /// Connected, but no new frame has come for a while: the live values are old.
    bool isStale = false;
    /// Frames of this connection that were dropped for their size or their kind.
    std::size_t droppedFrames = 0;
    /// How far the autosave under way has come, in percent; -1 when none runs.
    int autosavePercent = -1;
    /// Connecting asks nothing while another window is open, and goes on once it has closed.
    bool waitsForWindow = false;
    /// Why an ECU that answers is not connected; empty when there is none or it is still being tried.
    wxString reason;

    bool operator==(const eLinkStatus&) const = default;
};
