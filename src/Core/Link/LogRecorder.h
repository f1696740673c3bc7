#pragma once

#include "Application/Logging/LogLoading.h"
#include "Core/Link/LinkStatus.h"

/// Recording runs, and the log graphs follow the newest frame; false while the user has paused it.
extern bool g_logRunning;

/// True when conditional logging is off, or the frame lies inside its window.
bool checkConditionalLogging(const eLogFrame& frame);

/// The channels of `g_logMap` whose alarm is enabled and set off by the frame.
std::vector<int> channelsInAlarm(const eLogFrame& frame);

/// Fills `g_frameStore`, from the ECU or from a file, and knows where its frames came from.
class eLogRecorder {
public:
    void record(std::span<const eLogFrame> frames);
    /// Call when the live data have ended.
    void finishRecording();

    bool load(const wxString& path, eLogFileKind kind, bool append);
    void clear();
    /// Clears the log at the next `record` or `finishRecording`.
    void requestClear() { m_isClearRequested = true; }

    const wxString& fileName() const { return m_fileName; }

    /// Both describe the newest live frame.
    eLoggingCondition condition() const { return m_condition; }
    const std::vector<int>& alarms() const { return m_alarms; }

private:
    void autosave();
    void setFileName(const wxString& name);

    wxString m_fileName;
    /// The frames came from a file, to which live frames are not added.
    bool m_isFromFile = false;
    bool m_isClearRequested = false;
    bool m_hasUnsavedFrames = false;
    eLoggingCondition m_condition = eLoggingCondition::Off;
    std::vector<int> m_alarms;
};
