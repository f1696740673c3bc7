#pragma once

#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogSave.h"

#include <memory>

/// How the newest live frame fares with conditional logging.
enum class eLoggingCondition { Off, Holds, Fails };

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
    /// Starts writing the whole log to `path` beside the GUI thread. Once that has succeeded the file names the log,
    /// unless the log was cleared or replaced meanwhile.
    std::shared_ptr<eLogSave> save(const wxString& path);
    /// Ends the saves that are done and reports a failed autosave. Call it now and then.
    void collectSaves();
    /// Waits for every save to end, then collects them.
    void finishSaves();
    bool isSaving() const { return !m_saves.empty(); }
    /// How far the autosaves under way have come, in percent; -1 when none runs.
    int autosavePercent() const;
    /// Recorded frames that no file holds and that no autosave would keep: clearing or replacing the log loses them.
    bool hasUnsavedLog() const;

    /// Both describe the newest live frame.
    eLoggingCondition condition() const { return m_condition; }
    const std::vector<int>& alarms() const { return m_alarms; }

private:
    struct eRunningSave {
        std::shared_ptr<eLogSave> save;
        bool isAutosave;
        /// `m_keptFrames` and `m_logChanges` when it started.
        std::uint64_t keptFrames;
        std::uint64_t logChanges;
    };

    void autosave();
    void startSave(const wxString& path, bool isAutosave);
    void end(eRunningSave& running);
    wxString unusedAutosavePath() const;
    void setFileName(const wxString& name);

    wxString m_fileName;
    /// The frames came from a file, to which live frames are not added.
    bool m_isFromFile = false;
    bool m_isClearRequested = false;
    /// Frames have arrived since the last autosave.
    bool m_hasUnsavedFrames = false;
    /// Frames have been kept since the log was last saved, opened or cleared.
    bool m_hasUnsavedLog = false;
    eLoggingCondition m_condition = eLoggingCondition::Off;
    std::vector<int> m_alarms;
    std::vector<eRunningSave> m_saves;
    std::uint64_t m_keptFrames = 0;
    /// Counts the times that the log was cleared or replaced.
    std::uint64_t m_logChanges = 0;
};
