#pragma once

#include "Application/Logging/LogCsv.h"
#include "Application/Logging/LogLoad.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogSave.h"

#include <memory>
#include <optional>
#include <utility>

struct eCsvExport;

/// How the newest live frame fares with conditional logging.
enum class eLoggingCondition { Off, Holds, Fails };

/// Recording runs, and the log graphs follow the newest frame; false while the user has paused it.
extern bool g_logRunning;

/// True when conditional logging is off, or the frame lies inside its window.
bool checkConditionalLogging(const eLogFrame& frame);

/// The channels of `g_logMap` whose alarm is enabled and set off by the frame.
std::vector<int> channelsInAlarm(const eLogFrame& frame);

/// Fills `g_frameStore`, from the ECU or from a file, knows where its frames came from, and reads and writes log files.
/// Use it on the GUI thread.
class eLogRecorder {
public:
    void record(std::span<const eLogFrame> frames);
    /// Call when the live data have ended.
    void finishRecording();

    /// Read a ".qyxglog3" or a ".gq3" file into `g_frameStore`. They tell the user when they refuse it.
    bool loadLog(const wxString& path, bool append);
    bool loadRawLog(const wxString& path, bool append);
    /// The same beside the GUI thread: starts reading the file, laid out to be appended to the log as it is now.
    std::unique_ptr<eLogLoad> startLoad(const wxString& path, eLogFileKind kind, bool append) const;
    /// Puts into `g_frameStore` what `load` read, once it is done, as `loadLog` would; a cancelled read changes
    /// nothing.
    bool finishLoad(eLogLoad& load, bool append);
    /// Exports the log as it is now, beside the GUI thread.
    std::unique_ptr<eLogCsvExport> startCsvExport(const wxString& path, const eCsvExport& options) const;
    void cropLog(std::size_t first, std::size_t count);
    void clear();
    /// Clears the log at the next `record` or `finishRecording`.
    void requestClear() { m_isClearRequested = true; }

    /// The file that the log came from; empty once the log is cleared.
    const wxString& logFileName() const { return m_fileName; }
    /// Starts writing the whole log to `path` beside the GUI thread. Once that has succeeded the file names the log,
    /// unless the log was cleared or replaced meanwhile.
    std::shared_ptr<eLogSave> saveLog(const wxString& path);
    /// Ends the saves that are done and reports a failed autosave. Call it now and then.
    void collectSaves();
    /// Waits for every save to end, then collects them.
    void finishSaves();
    bool isSaving() const { return !m_saves.empty(); }
    /// How far the autosaves under way have come, in percent; -1 when none runs.
    int autosavePercent() const;
    /// Recorded frames that no file holds and that no autosave would keep: clearing or replacing the log loses them.
    bool hasUnsavedLog() const;
    /// The last file that the user saved this log to, and how many frames have been recorded after the save began.
    struct eSavedPart {
        wxString path;
        std::uint64_t framesAfter = 0;
    };
    /// Nothing when no file holds any of the log's recorded frames.
    std::optional<eSavedPart> savedPart() const;

    /// While held, the autosave of a recording that ends waits, and starts once the last hold is let go: for a pass
    /// that will rewrite the whole log, so that the save holds what it wrote and shares no frames with it meanwhile.
    void holdAutosaves() { ++m_autosaveHolds; }
    void releaseAutosaves();

    /// While held, the live frames that would be recorded wait beside the log, so that it keeps its length, and are
    /// recorded once the last hold is let go, unless the log has come from a file by then.
    void holdLiveFrames() { ++m_liveFrameHolds; }
    void releaseLiveFrames();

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

    bool take(eLogRead read, const wxString& path, bool append);
    void keep(const eLogFrame& frame);
    void autosave();
    void startSave(const wxString& path, bool isAutosave);
    void end(eRunningSave& running);
    wxString unusedAutosavePath() const;
    void setFileName(const wxString& name);

    wxString m_fileName;
    /// The frames came from a file, to which live frames are not added.
    bool m_isFromFile = false;
    bool m_isClearRequested = false;
    int m_autosaveHolds = 0;
    int m_liveFrameHolds = 0;
    std::vector<eLogFrame> m_heldFrames;
    bool m_isAutosaveDue = false;
    /// Frames have arrived since the last autosave.
    bool m_hasUnsavedFrames = false;
    /// Frames have been kept since the log was last saved, opened or cleared.
    bool m_hasUnsavedLog = false;
    eLoggingCondition m_condition = eLoggingCondition::Off;
    std::vector<int> m_alarms;
    std::vector<eRunningSave> m_saves;
    std::uint64_t m_keptFrames = 0;
    /// The file of the last save of this log, and `m_keptFrames` when it began.
    std::optional<std::pair<wxString, std::uint64_t>> m_lastSave;
    /// Counts the times that the log was cleared or replaced.
    std::uint64_t m_logChanges = 0;
};

/// The log that the link records into and that the log commands read and write.
extern eLogRecorder g_logRecorder;
