#include "UI/LogGraph/LogFileCommands.h"

#include "Application/Logging/FileJob.h"
#include "Application/Logging/LogCsv.h"
#include "Application/Logging/LogLoading.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Logging/LogSave.h"
#include "Application/Logging/TimeAxis.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "Platform/Clock.h"
#include "UI/LogGraph/CsvDialogs.h"
#include "UI/Widgets/EventWaits.h"
#include "UI/Widgets/FileChooser.h"
#include "UI/Workspace/QyxFrame.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/scopeguard.h>

namespace {

wxString openFilter()
{
    return formatText(eText::LogFilesOf, "V3") + " (*.qyxglog3;*.gq3)|*.qyxglog3;*.gq3|" +
           formatText(eText::LogFilesOf, "QYX Glorn V3") + " (*.qyxglog3)|*.qyxglog3|" +
           formatText(eText::LogFilesOf, "QYX Glorn ZK1 V3") + " (*.gq3)|*.gq3";
}

/// How many "Save log" commands wait for their saves, each in an event loop of its own.
int g_shownSaves = 0;

std::optional<wxString> askFileToSave(const wxString& title, const wxString& filter)
{
    const wxString name = wxDateTime(std::chrono::system_clock::to_time_t(wallClockNow())).Format("%Y%m%d_%H%M");
    return askFileInWorkingFolder({eFileRequest::Purpose::Save, title, {}, name, filter});
}

/// Runs the windows while `job`, a load, a save or an export, goes on beside them, showing how far it has come; the
/// user's Cancel cancels it. False when the program closes meanwhile: the caller must then leave the windows alone.
bool waitShowingProgress(const wxString& title, eFileJob& job)
{
    const auto progress = userPrompts().startProgress(title, wxFileName(job.path()).GetFullName(), true);
    return runEventsWhile([&] {
        // The session's end closes the progress window, also from the events that its update runs: that is not
        // the user's Cancel.
        if (!progress->update(job.progress()) && !(g_mainFrame && g_mainFrame->isEnding()))
            job.cancel();
        return !job.isDone();
    });
}

/// Nothing when the program closes meanwhile.
std::optional<bool> openLogFileAside(const wxString& path, bool append)
{
    const eLogFileKind kind =
        path.Lower().EndsWith(kLoggerFileExtension) ? eLogFileKind::DataLogger : eLogFileKind::Log;
    const std::unique_ptr<eLogLoad> load = g_logRecorder.startLoad(path, kind, append);
    // The program is closing: the read is abandoned, and stops as the load goes.
    if (!waitShowingProgress(getText(append ? eText::AppendDataLog : eText::OpenDataLog), *load) ||
        (g_mainFrame && g_mainFrame->isEnding()))
        return std::nullopt;
    if (load->isCancelled())
        return false;
    // An Open replaces the frames recorded meanwhile with the rest of the log that the user has let go (and an
    // autosave keeps them); an Append goes after them.
    // Frames recorded meanwhile have moved the end of the log: the file's frames are laid out again to follow it,
    // which copies them, beside the window, while the log keeps its length.
    g_logRecorder.holdLiveFrames();
    wxON_BLOCK_EXIT_OBJ0(g_logRecorder, eLogRecorder::releaseLiveFrames);
    if (append && !load->linesUpWith(g_frameStore.tailOffset())) {
        load->layOutFor(g_frameStore.tailOffset());
        if (!waitShowingProgress(getText(eText::AppendDataLog), *load) || (g_mainFrame && g_mainFrame->isEnding()))
            return std::nullopt;
        if (load->isCancelled())
            return false;
    }
    return g_logRecorder.finishLoad(*load, append);
}

} // namespace

bool openLogFile(const wxString& path, bool append)
{
    return openLogFileAside(path, append).value_or(false);
}

bool chooseAndOpenLog(bool append)
{
    if (!append && !settleUnsavedLog(eLogLoss::Open))
        return false;
    const std::optional<wxString> path =
        askFileInWorkingFolder({eFileRequest::Purpose::Open,
                                getText(append ? eText::AppendDataLog : eText::OpenDataLog),
                                {},
                                {},
                                openFilter()});
    return path && openLogFileAside(*path, append).has_value();
}

bool saveLogAs()
{
    const wxString filter =
        getText(eText::DataLogFiles) + wxString::Format(" (*%s)|*%s", kLogFileExtension, kLogFileExtension);
    const std::optional<wxString> path = askFileToSave(getText(eText::SaveDataLog), filter);
    return path && saveLogTo(*path);
}

bool saveLogTo(const wxString& path)
{
    const std::shared_ptr<eLogSave> save = g_logRecorder.saveLog(path);
    {
        ++g_shownSaves;
        wxON_BLOCK_EXIT0([] { --g_shownSaves; });
        // The program is closing: the save goes on, and the program waits for it once its windows are gone.
        if (!waitShowingProgress(getText(eText::SaveDataLog), *save))
            return false;
    }
    g_logRecorder.collectSaves();
    const eStatus& status = save->result();
    if (!save->isCancelled())
        reportFailure(status);
    return static_cast<bool>(status);
}

bool waitForLogSaves()
{
    // Exiting would take away the window whose command waits; its progress window shows what runs.
    if (g_shownSaves > 0)
        return false;
    constexpr double kPercent = 100;
    const wxString text = g_mainFrame && g_mainFrame->isRestarting() ? getText(eText::LogSavedThenRestart)
                                                                     : getText(eText::LogSavedThenExit);
    const auto progress = userPrompts().startProgress(getText(eText::SaveDataLog), text, true);
    bool waits = true;
    // Cut short, the program closes without the questions of exiting, and waits for the saves once its windows are
    // gone.
    const bool waited = runEventsWhile([&] {
        g_logRecorder.collectSaves();
        waits = waits && progress->update(g_logRecorder.autosavePercent() / kPercent);
        return waits && g_logRecorder.isSaving();
    });
    return waits && waited;
}

bool settleUnsavedLog(eLogLoss loss)
{
    if (!g_logRecorder.hasUnsavedLog())
        return true;
    static constexpr eText kBefore[] = {eText::AskSaveLogBeforeExit, eText::AskSaveLogBeforeClear,
                                        eText::AskSaveLogBeforeOpen, eText::AskSaveLogBeforeRestart};
    const auto lengthOf = [](std::uint64_t frames) {
        return formatLogTime(static_cast<double>(frames) / eLogFrame::kPerSecond);
    };
    // A file holds what was recorded up to its save: the question tells what No would lose, and no more.
    const std::optional<eLogRecorder::eSavedPart> saved = g_logRecorder.savedPart();
    const wxString text =
        saved ? formatText(eText::AskSaveLogRecordedSinceSave, saved->path, lengthOf(saved->framesAfter))
              : formatText(kBefore[static_cast<int>(loss)], lengthOf(g_frameStore.size()));
    const eAnswer answer = userPrompts().showMessage({.text = text,
                                                      .caption = getText(eText::PleaseConfirm),
                                                      .buttons = eButtons::YesNoCancel,
                                                      .icon = eMessageIcon::Warning});
    return answer == eAnswer::Yes ? saveLogAs() : answer == eAnswer::No;
}

void exportLogAsCsv(const ePageChannels& visibleChannels, int markerA, int markerB)
{
    const std::size_t frames =
        markerA == markerB ? g_frameStore.size() : static_cast<std::size_t>(std::abs(markerB - markerA));
    const std::optional<eCsvSettings> settings = showCsvExportOptions(frames);
    const std::optional<wxString> path =
        settings ? askFileToSave(getText(eText::ExportToCsv), formatText(eText::FilesOfKind, "CSV") + " (*.csv)|*.csv")
                 : std::nullopt;
    if (!settings || !path)
        return;

    eCsvExport options{{}, settings->rowsPerFrame, markerA, markerB};
    if (settings->channelChoice == eCsvSettings::kVisibleChannels)
        options.channels.emplace(visibleChannels.begin(), visibleChannels.end());
    exportLogCsvTo(*path, options);
}

bool exportLogCsvTo(const wxString& path, const eCsvExport& options)
{
    const std::unique_ptr<eLogCsvExport> job = g_logRecorder.startCsvExport(path, options);
    // The program is closing: the export is cancelled, and leaves the old file, as the job goes.
    if (!waitShowingProgress(getText(eText::ExportingToCsv), *job) || (g_mainFrame && g_mainFrame->isEnding()))
        return false;
    reportFailure(job->result());
    return job->result() && !job->isCancelled();
}

void askToClearLog()
{
    if (g_logRecorder.hasUnsavedLog() ? settleUnsavedLog(eLogLoss::Clear)
                                      : userPrompts().showMessage({.text = getText(eText::AskClearLog),
                                                                   .caption = getText(eText::PleaseConfirm),
                                                                   .buttons = eButtons::YesNo,
                                                                   .icon = eMessageIcon::Question}) == eAnswer::Yes)
        g_communication.requestClearLog();
}
