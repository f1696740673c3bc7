/*
 * Filters live frames into `g_frameStore`, loads logs from files and runs the saves. Each batch
 * goes through `record`, and `keep` adds what passes; `finishRecording` ends the run and starts or
 * postpones an autosave. Loads end in `take`, which marks the log as coming from a file, so that
 * live frames stay out until `clear`. Saves work on snapshots and wait in `m_saves` until
 * `collectSaves` ends them. Each notes `m_keptFrames` and `m_logChanges` at its start, from which
 * `end` tells whether the file still matches the log.
 */
#include "Application/Logging/LogRecorder.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogCsv.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/WorkspaceEvents.h"
#include "Common/UserPrompts.h"
#include "Platform/Clock.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <utility>

bool g_logRunning = true;
eLogRecorder g_logRecorder;

namespace {

// A range that a frame must lie in; `rawPerUnit` raw steps make one unit of the two options.
struct eLoggingWindow {
    std::string_view channel;
    int rawPerUnit;
    eOption minimum;
    eOption maximum;
};

constexpr eLoggingWindow kLoggingWindows[] = {
    {channels::RPM, 1, eOption::ConditionalLoggingMinRpm, eOption::ConditionalLoggingMaxRpm},
    {channels::TPS, 10, eOption::ConditionalLoggingMinTps, eOption::ConditionalLoggingMaxTps},
    {channels::MAP, 1, eOption::ConditionalLoggingMinMap, eOption::ConditionalLoggingMaxMap},
};

// The limit itself sets off no alarm, as both comparisons are strict.
bool isInAlarm(const eLogMapEntry& channel, const eLogFrame& frame)
{
    if (!channel.alarmEnabled)
        return false;
    const float value = channel.getFloatValue(frame);
    return (channel.alarmCond == eAlarmCondition::Greater && value > channel.alarm) ||
           (channel.alarmCond == eAlarmCondition::Lower && value < channel.alarm);
}

} // namespace

bool checkConditionalLogging(const eLogFrame& frame)
{
    if (!g_appConfig.isEnabled(eOption::ConditionalLoggingEnabled))
        return true;
    return std::ranges::all_of(kLoggingWindows, [&](const eLoggingWindow& window) {
        const eLogMapEntry* channel = g_logMap.findEntry(window.channel);
        // A channel that the map lacks does not hold up recording.
        if (channel == nullptr)
            return true;
        // Integer division drops the rest: a raw TPS of 1005 counts as 100 and still passes a
        // maximum of 100.
        const int value = channel->getValue(frame) / window.rawPerUnit;
        return value >= g_appConfig.getOption(window.minimum) && value <= g_appConfig.getOption(window.maximum);
    });
}

std::vector<int> channelsInAlarm(const eLogFrame& frame)
{
    std::vector<int> alarms;
    // Starts at 1, so channel 0 never appears among the alarms.
    for (int channel = 1; channel < g_logMap.channelCount(); ++channel) {
        if (isInAlarm(g_logMap.getEntry(channel), frame))
            alarms.push_back(channel);
    }
    return alarms;
}

void eLogRecorder::record(std::span<const eLogFrame> frames)
{
    // Before the new frames are looked at, so that they begin the fresh log instead of vanishing
    // with the old one.
    if (m_isClearRequested)
        clear();
    if (frames.empty())
        return;
    if (const eStatus status = adaptFramesToMap(g_frameStore, g_logMap); !status) {
        // Frames of two layouts in one log would both be unreadable.
        clear();
        // The failed call returned before setting the version, and the frames kept below are in
        // this layout.
        g_frameStore.firmwareVersion = g_logMap.firmwareVersion;
        showError(status.reason());
    }

    // Comes before any filter, so displays also move while recording is paused or a file is open.
    setLiveFrame(frames.back());
    // A log from a file stays as the file has it, until the user clears it.
    if (!m_isFromFile) {
        const bool isRecording = g_logRunning || !g_appConfig.isEnabled(eOption::StopLoggingWhenPaused);
        // A frame that is not recorded stays out of the store: live displays follow `liveFrame` instead.
        for (const eLogFrame& frame : frames) {
            if (!isRecording || !checkConditionalLogging(frame))
                continue;
            // Held frames have passed the filters already; `releaseLiveFrames` does not check them
            // again.
            if (m_liveFrameHolds > 0)
                m_heldFrames.push_back(frame);
            else
                keep(frame);
        }
        m_hasUnsavedFrames = true;
    }

    m_alarms = channelsInAlarm(frames.back());
    if (!g_appConfig.isEnabled(eOption::ConditionalLoggingEnabled))
        m_condition = eLoggingCondition::Off;
    else
        m_condition = checkConditionalLogging(frames.back()) ? eLoggingCondition::Holds : eLoggingCondition::Fails;
}

void eLogRecorder::keep(const eLogFrame& frame)
{
    // A refused duplicate is not counted, so `m_keptFrames` grows just with the frames that were
    // added.
    if (!g_frameStore.add(frame, true)) {
        wxLogGeneric(wxLOG_Status, "Log frame duplicate!");
    } else {
        m_hasUnsavedLog = true;
        ++m_keptFrames;
    }
}

void eLogRecorder::releaseLiveFrames()
{
    // Holds nest: with two of them, the first release merely lowers the count to 1.
    if (--m_liveFrameHolds > 0)
        return;
    // Into a log from a file they would not have gone either.
    if (!m_isFromFile) {
        for (const eLogFrame& frame : m_heldFrames)
            keep(frame);
    }
    m_heldFrames.clear();
}

void eLogRecorder::finishRecording()
{
    setLiveFrame(std::nullopt);
    m_alarms.clear();
    m_condition = eLoggingCondition::Off;
    // `clear` autosaves by itself, after which the autosave below finds no unsaved frames.
    if (m_isClearRequested)
        clear();
    if (m_autosaveHolds > 0)
        m_isAutosaveDue = true;
    else
        autosave();
}

void eLogRecorder::releaseAutosaves()
{
    // The due flag is taken down with the last hold, so several recordings that ended meanwhile
    // lead to one autosave.
    if (--m_autosaveHolds == 0 && std::exchange(m_isAutosaveDue, false))
        autosave();
}

std::unique_ptr<eLogLoad> eLogRecorder::startLoad(const wxString& path, eLogFileKind kind, bool append) const
{
    // The tail offset lets the new frames line up with the end of the log; a log that is replaced
    // needs no lead.
    return std::make_unique<eLogLoad>(path, kind, g_logMap, append ? g_frameStore.tailOffset() : 0);
}

bool eLogRecorder::finishLoad(eLogLoad& load, bool append)
{
    eLogRead& read = load.result();
    // Must come before `take`, which may start an autosave before it looks at the condition.
    if (read.log.condition == eLogCondition::Cancelled)
        return false;
    return take(std::move(read), load.path(), append);
}

bool eLogRecorder::take(eLogRead read, const wxString& path, bool append)
{
    // Has to precede the load, which replaces the frames. It also happens when the file is then
    // refused.
    if (!append)
        autosave();
    if (!storeLogFile(std::move(read), append, g_logMap, g_frameStore))
        return false;
    // A clear still pending would wipe the loaded log at the next `record`.
    m_isClearRequested = false;
    // After an append the recorded frames are still in the log, so what is known about their
    // saving stays.
    if (!append) {
        m_hasUnsavedLog = false;
        m_lastSave.reset();
    }
    // Counts for an append too, so that a save begun earlier does not mark the longer log as
    // saved.
    ++m_logChanges;
    m_isFromFile = true;
    setFileName(path);
    return true;
}

void eLogRecorder::clear()
{
    m_isClearRequested = false;
    // The autosave takes its snapshot here, so the store can be emptied without waiting for the
    // file.
    autosave();
    g_frameStore.clear();
    m_hasUnsavedLog = false;
    m_lastSave.reset();
    ++m_logChanges;
    m_isFromFile = false;
    setFileName({});
}

bool eLogRecorder::loadLog(const wxString& path, bool append)
{
    return take(readLogFile(path, eLogFileKind::Log, g_logMap, newestShippedVersion()), path, append);
}

bool eLogRecorder::loadRawLog(const wxString& path, bool append)
{
    return take(readLogFile(path, eLogFileKind::DataLogger, g_logMap, newestShippedVersion()), path, append);
}

std::unique_ptr<eLogCsvExport> eLogRecorder::startCsvExport(const wxString& path, const eCsvExport& options) const
{
    return std::make_unique<eLogCsvExport>(path, g_frameStore.snapshot(), g_logMap, options);
}

void eLogRecorder::cropLog(std::size_t first, std::size_t count)
{
    g_frameStore.crop(first, count);
    // After the crop the old index would point to a different frame or past the end.
    g_logMap.currentFrameIndex = -1;
}

std::shared_ptr<eLogSave> eLogRecorder::saveLog(const wxString& path)
{
    startSave(path, false);
    return m_saves.back().save;
}

void eLogRecorder::startSave(const wxString& path, bool isAutosave)
{
    m_saves.push_back(
        {std::make_shared<eLogSave>(path, g_frameStore.snapshot()), isAutosave, m_keptFrames, m_logChanges});
}

void eLogRecorder::collectSaves()
{
    // Ending one may show a message, from which this is called again.
    while (true) {
        const auto done =
            std::ranges::find_if(m_saves, [](const eRunningSave& running) { return running.save->isDone(); });
        if (done == m_saves.end())
            return;
        // Taken out of the list before `end` runs, since a nested call may change `m_saves`. The
        // search then starts anew, as old iterators may no longer hold.
        eRunningSave running = std::move(*done);
        m_saves.erase(done);
        end(running);
    }
}

void eLogRecorder::finishSaves()
{
    // Waits for all of them first; `end` runs afterwards, so the list does not change under this
    // loop.
    for (const eRunningSave& running : m_saves)
        std::ignore = running.save->result();
    collectSaves();
}

void eLogRecorder::end(eRunningSave& running)
{
    const eStatus& status = running.save->result();
    // For a save the user asked for, the failure is left to whoever holds the pointer from
    // `saveLog`. The unsaved flag stays as it was.
    if (!status) {
        if (running.isAutosave)
            showError(status.reason());
        return;
    }
    // The log was cleared, replaced or appended to since, so this file says nothing about the
    // present one.
    if (running.logChanges != m_logChanges)
        return;
    // Frames that came meanwhile are in no file.
    if (running.keptFrames == m_keptFrames)
        m_hasUnsavedLog = false;
    // An autosave does not name the log. If a user's save began at 500 kept frames and ends at
    // 520, the log still counts as unsaved and `savedPart` reports 20 frames after it.
    if (!running.isAutosave) {
        m_lastSave.emplace(running.save->path(), running.keptFrames);
        setFileName(running.save->path());
    }
}

int eLogRecorder::autosavePercent() const
{
    // Lies above any share of the work, so a value over 1 at the end means that no autosave was
    // found. Of several, the slowest counts: 0.25 and 0.75 give 25.
    double least = 2;
    for (const eRunningSave& running : m_saves) {
        if (running.isAutosave)
            least = std::min(least, running.save->progress());
    }
    constexpr int kPercent = 100;
    return least > 1 ? -1 : static_cast<int>(least * kPercent);
}

wxString eLogRecorder::unusedAutosavePath() const
{
    const wxDateTime now(std::chrono::system_clock::to_time_t(wallClockNow()));
    const wxString stem = g_deviceManager.getDeviceFolder() + now.Format("autosave_%Y%m%d_%H%M%S");
    // A save under way has not made its file yet.
    const auto isTaken = [this](const wxString& path) {
        return wxFileExists(path) ||
               std::ranges::any_of(m_saves, [&](const eRunningSave& running) { return running.save->path() == path; });
    };
    wxString path = stem + kLogFileExtension;
    // The stem is exact to the second, so two autosaves within one second would share it; the
    // later ones get "_2", "_3" and so on.
    for (int copy = 2; isTaken(path); ++copy)
        path = wxString::Format("%s_%d%s", stem, copy, kLogFileExtension);
    return path;
}

bool eLogRecorder::hasUnsavedLog() const
{
    return m_hasUnsavedLog && !g_frameStore.empty() && !g_appConfig.isEnabled(eOption::AutosaveLog);
}

std::optional<eLogRecorder::eSavedPart> eLogRecorder::savedPart() const
{
    if (!m_lastSave)
        return std::nullopt;
    // `m_keptFrames` is not reset by a clear, so just the difference has a meaning.
    return eSavedPart{m_lastSave->first, m_keptFrames - m_lastSave->second};
}

void eLogRecorder::autosave()
{
    // The flag is taken down even when the option is off, so turning it on later does not by
    // itself save those frames.
    if (!std::exchange(m_hasUnsavedFrames, false) || !g_appConfig.isEnabled(eOption::AutosaveLog))
        return;
    startSave(unusedAutosavePath(), true);
}

void eLogRecorder::setFileName(const wxString& name)
{
    // Publishes just on a real change, when `m_fileName` already holds the new name.
    if (std::exchange(m_fileName, name) != name)
        workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
}
