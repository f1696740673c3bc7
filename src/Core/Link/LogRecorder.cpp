/*
 * Takes live frames from the link into g_frameStore, and replaces, clears or autosaves that log.
 * record publishes the newest frame for the live displays and then stores those frames that
 * pausing, conditional logging and the log's origin let through. Two flags track what would be
 * lost: m_hasUnsavedFrames triggers the autosave, while m_hasUnsavedLog answers whether the log
 * still needs saving. Whatever discards frames calls autosave first.
 */
#include "Core/Link/LogRecorder.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/WorkspaceListener.h"
#include "Common/UserPrompts.h"
#include "Platform/Clock.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <utility>

bool g_logRunning = true;

namespace {

// Limits for one channel. The options hold whole units, and rawPerUnit scales the raw channel
// value down to them.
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

bool isInAlarm(const eLogMapEntry& channel, const eLogFrame& frame)
{
    if (!channel.alarmEnabled)
        return false;
    const float value = channel.getFloatValue(frame);
    // Both comparisons are strict: with a Greater alarm at 100, a value of 100 is quiet and 101
    // sets it off.
    return (channel.alarmCond == eAlarmCondition::Greater && value > channel.alarm) ||
           (channel.alarmCond == eAlarmCondition::Lower && value < channel.alarm);
}

wxString unusedAutosavePath()
{
    const wxDateTime now(std::chrono::system_clock::to_time_t(wallClockNow()));
    const wxString stem = g_deviceManager.getDeviceFolder() + now.Format("autosave_%Y%m%d_%H%M%S");
    wxString path = stem + kLogFileExtension;
    // A name already taken within the same second gets _2, then _3 and so on, so no earlier
    // autosave is overwritten.
    for (int copy = 2; wxFileExists(path); ++copy)
        path = wxString::Format("%s_%d%s", stem, copy, kLogFileExtension);
    return path;
}
} // namespace

bool checkConditionalLogging(const eLogFrame& frame)
{
    if (!g_appConfig.isEnabled(eOption::ConditionalLoggingEnabled))
        return true;
    return std::ranges::all_of(kLoggingWindows, [&](const eLoggingWindow& window) {
        const eLogMapEntry* channel = g_logMap.findEntry(window.channel);
        // A channel that the current log map lacks cannot exclude a frame.
        if (channel == nullptr)
            return true;
        // The division drops the fraction and both limits are inclusive. A raw TPS of 259 becomes
        // 25 and still passes a maximum of 25, while 260 does not.
        const int value = channel->getValue(frame) / window.rawPerUnit;
        return value >= g_appConfig.getOption(window.minimum) && value <= g_appConfig.getOption(window.maximum);
    });
}

std::vector<int> channelsInAlarm(const eLogFrame& frame)
{
    std::vector<int> alarms;
    // Counting starts at 1, so channel 0 is never reported.
    for (int channel = 1; channel < g_logMap.channelCount(); ++channel) {
        if (isInAlarm(g_logMap.getEntry(channel), frame))
            alarms.push_back(channel);
    }
    return alarms;
}

void eLogRecorder::record(std::span<const eLogFrame> frames)
{
    // A requested clear comes before the check for empty input, so it is carried out even when no
    // frame has arrived.
    if (m_isClearRequested)
        clear();
    if (frames.empty())
        return;
    if (const eStatus status = adaptFramesToMap(g_frameStore, g_logMap); !status) {
        // Frames of two layouts in one log would both be unreadable.
        clear();
        // clear has to come first: it autosaves the old frames while the store still carries the
        // firmware version they belong to.
        g_frameStore.firmwareVersion = g_logMap.firmwareVersion;
        showError(status.reason());
    }

    // Set whether or not the frame is stored, so the displays stay live while recording is paused
    // or a file is open.
    setLiveFrame(frames.back());
    // A log from a file stays as the file has it, until the user clears it.
    if (!m_isFromFile) {
        // Pausing alone does not stop recording; it does so only together with
        // StopLoggingWhenPaused.
        const bool isRecording = g_logRunning || !g_appConfig.isEnabled(eOption::StopLoggingWhenPaused);
        // A frame that is not recorded stays out of the store: live displays follow `liveFrame` instead.
        for (const eLogFrame& frame : frames) {
            if (!isRecording || !checkConditionalLogging(frame))
                continue;
            if (!g_frameStore.add(frame, true))
                wxLogGeneric(wxLOG_Status, "Log frame duplicate!");
            else
                m_hasUnsavedLog = true;
        }
        m_hasUnsavedFrames = true;
    }

    m_alarms = channelsInAlarm(frames.back());
    // checkConditionalLogging also returns true when the option is off, so Off has to be told
    // apart from Holds here.
    if (!g_appConfig.isEnabled(eOption::ConditionalLoggingEnabled))
        m_condition = eLoggingCondition::Off;
    else
        m_condition = checkConditionalLogging(frames.back()) ? eLoggingCondition::Holds : eLoggingCondition::Fails;
}

void eLogRecorder::finishRecording()
{
    setLiveFrame(std::nullopt);
    m_alarms.clear();
    m_condition = eLoggingCondition::Off;
    if (m_isClearRequested)
        clear();
    // After a clear this does nothing, because clear has autosaved already and lowered the flag.
    autosave();
}

bool eLogRecorder::load(const wxString& path, eLogFileKind kind, bool append)
{
    // Loading without append replaces the frames, so they are autosaved beforehand.
    if (!append)
        autosave();
    if (!loadLogFile(path, kind, append, g_logMap, g_frameStore))
        return false;
    // A clear requested earlier was meant for the previous log and would otherwise wipe the loaded
    // one at the next record.
    m_isClearRequested = false;
    if (!append)
        m_hasUnsavedLog = false;
    m_isFromFile = true;
    setFileName(path);
    return true;
}

void eLogRecorder::clear()
{
    m_isClearRequested = false;
    autosave();
    g_frameStore.clear();
    m_hasUnsavedLog = false;
    m_isFromFile = false;
    setFileName({});
}

void eLogRecorder::saved(const wxString& path)
{
    m_hasUnsavedLog = false;
    setFileName(path);
}

bool eLogRecorder::hasUnsavedLog() const
{
    // With autosave switched on, the log counts as taken care of and the answer is false.
    return m_hasUnsavedLog && !g_frameStore.empty() && !g_appConfig.isEnabled(eOption::AutosaveLog);
}

void eLogRecorder::autosave()
{
    // The flag is lowered whatever follows, so the same frames are not saved twice; record raises
    // it again.
    if (!std::exchange(m_hasUnsavedFrames, false) || !g_appConfig.isEnabled(eOption::AutosaveLog))
        return;
    if (const eStatus status = saveLogFile(unusedAutosavePath(), g_frameStore); !status)
        showError(status.reason());
    else
        m_hasUnsavedLog = false;
}

void eLogRecorder::setFileName(const wxString& name)
{
    // The new name is in place before the listener is told, and setting the same name again tells
    // it nothing.
    if (std::exchange(m_fileName, name) != name)
        workspaceListener().titleChanged();
}
