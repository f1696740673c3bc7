/*
 * Each poll advances the ECU link by one step: it sends a due init mask, hands the arrived frames
 * to the recorder and the log processor, lets the connection search, connect or watch, reports a
 * changed status to the host and then shows failures in messages. Commands run between those steps
 * and reach the ECU through the connection's session or the uploader. Reads need a connection,
 * writes one that is not for logging only, and diagnostic commands follow the ECU's own
 * permission. What is known of the ECU, such as its version, its text pages and the stops it is
 * owed, lives in the connection's record. Before start and after stop, poll does nothing.
 */
#include "Core/Link/Communication.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Connection.h"
#include "Core/Link/ConnectionHost.h"
#include "Core/Link/EepromContents.h"
#include "Core/Link/ILogProcessor.h"
#include "Core/Link/ProjectTransfer.h"
#include "Core/Link/Uploader.h"
#include "Platform/Clock.h"

#include <wx/log.h>
#include <wx/scopeguard.h>
#include <wx/utils.h>

#include <algorithm>

eCommunication g_communication;

namespace {
// Poll returns this when it takes no step: before start, after stop, or when called from within a
// step.
constexpr std::chrono::milliseconds kIdlePeriod{200};
/// A tenth of the frames that should have come meanwhile would be sure to show.
constexpr std::chrono::milliseconds kStaleAfter{1000};

// Call it after writableSession has returned null: while connected, logging only is then the one
// possible cause.
eStatus notWritable(bool isConnected)
{
    return eStatus::failure(getText(isConnected ? eText::ConnectedForLoggingOnly : eText::NotConnected));
}
} // namespace

// The uploader is built from the connection, so m_connection has to stay declared before
// m_uploader; members are initialized in the order of their declaration, and destroyed in reverse.
eCommunication::eCommunication()
    : m_connection(std::make_unique<eConnection>()), m_uploader(std::make_unique<eUploader>(*m_connection))
{
}

// Defined here because the header only declares eConnection and eUploader, and unique_ptr needs
// the complete types to delete them.
eCommunication::~eCommunication() = default;

void eCommunication::start(eConnectionHost& host, const eLinkOptions& options)
{
    // Without this, a second start would record this object as the previous link, and stop would
    // then install it again instead of the one before it.
    stop();
    wxString portName = options.portName;
    if (portName.empty())
        wxGetEnv("QYX_PORT", &portName);
    m_connection->reset(portName, options.replyTimeout);
    m_host = &host;
    m_previousLink = installEcuLink(this);
}

void eCommunication::setReplyTimeout(std::chrono::milliseconds replyTimeout)
{
    m_connection->setReplyTimeout(replyTimeout);
}

void eCommunication::stop()
{
    // Clearing the host first makes a repeated stop do nothing, and tells a poll further up the
    // call stack that the link has ended.
    if (std::exchange(m_host, nullptr) == nullptr)
        return;
    m_uploader->flushInitMask();
    // The last chance to send these: resetting the connection below drops the session and empties
    // the ECU record, stopsOwed included. The pending init mask is flushed above for the same
    // reason.
    if (eEcuSession* session = diagnosticSession()) {
        for (const eCustomCommand& stop : m_connection->ecu.stopsOwed)
            session->writeCustomCommand(stop);
    }
    m_uploader->reset();
    m_connection->reset();
    g_logRecorder.finishRecording();
    m_logProcessor = nullptr;
    m_isScopeRequested = false;
    m_scopeCapture.reset();
    m_pendingError.clear();
    m_logbook = {};
    m_reportedStatus = {};
    // Live data then counts as not stale until the next connection starts the clock again.
    m_lastNewFrame.reset();
    m_lastStamp.reset();
    installEcuLink(m_previousLink);
}

std::chrono::milliseconds eCommunication::poll()
{
    if (m_host == nullptr || m_isPolling)
        return kIdlePeriod;
    std::chrono::milliseconds delay = kIdlePeriod;
    {
        m_isPolling = true;
        wxON_BLOCK_EXIT_SET(m_isPolling, false);
        m_uploader->sendDueInitMask();
        // Comes before the step, because a connection that has just been lost keeps its session,
        // and with it the last frames, until the step drops it.
        processLiveData();
        // Any dialog in here may end the program, which stops the link.
        if (m_host != nullptr)
            delay = m_connection->step(*m_host);
        if (!isConnected())
            g_logRecorder.finishRecording();
        // After the step, so that the host learns of the state in which the step left the link.
        reportStatus();
    }
    // Outside the guard as well, since a failed autosave is told in a message.
    g_logRecorder.collectSaves();
    // Outside the guard, so that polls from the message's event loop go on connecting and taking in live data: a
    // user who reads it must not lose the rest of a drive. Failures meanwhile wait for this message to close.
    if (!std::exchange(m_isReportingFailure, true)) {
        wxON_BLOCK_EXIT_SET(m_isReportingFailure, false);
        m_uploader->reportFailure();
        // Emptied before the message opens, so that an error met by a nested poll is kept for a
        // later message and this one is not shown twice.
        if (const wxString error = std::exchange(m_pendingError, {}); !error.empty())
            showError(error);
    }
    return delay;
}

void eCommunication::processLiveData()
{
    const std::vector<eLogFrame> frames = m_connection->takeFrames();
    // Without a link the values shown are as old as the last new frame, which keeps its time.
    if (!isConnected())
        m_lastStamp.reset();
    else if (!m_lastNewFrame)
        m_lastNewFrame = monotonicNow();
    // An empty m_lastStamp differs from any stamp, so the first frame after connecting counts as
    // new. Stamps 7, 7, 8 then renew the time at the first 7 and at the 8; the repeated 7 does
    // not.
    for (const eLogFrame& frame : frames) {
        if (std::exchange(m_lastStamp, frame.stamp()) != frame.stamp())
            m_lastNewFrame = monotonicNow();
    }
    g_logRecorder.record(frames);
    // The recorder gets the whole batch, the processor just the newest frame.
    if (m_logProcessor != nullptr && !frames.empty())
        m_logProcessor->processLogFrame(frames.back());
    // The order of the two tests matters: without a connection the flag is not touched, so the
    // request waits for the next one.
    if (isConnected() && std::exchange(m_isScopeRequested, false))
        readScopeCapture();
}

void eCommunication::reportStatus()
{
    if (eLinkStatus now = status(); m_host != nullptr && now != m_reportedStatus) {
        m_reportedStatus = std::move(now);
        m_host->linkStatusChanged();
    }
}

eLinkStatus eCommunication::status() const
{
    if (!isConnected()) {
        return {.state = m_connection->state(),
                .autosavePercent = g_logRecorder.autosavePercent(),
                .waitsForWindow = m_connection->isWaiting(),
                .reason = m_connection->failure()};
    }
    // Not null here: session() tests the same state as isConnected().
    const eEcuSession* session = m_connection->session();
    return {.state = eLinkState::Connected,
            .firmwareVersion = versionInfo().firmwareVersion,
            .isLoggingOnly = isLoggingOnly(),
            .loggingCondition = g_logRecorder.condition(),
            .alarms = g_logRecorder.alarms(),
            .isStale = isLiveDataStale(),
            .droppedFrames = session->droppedFrames(),
            .autosavePercent = g_logRecorder.autosavePercent()};
}

eLinkState eCommunication::state() const
{
    return m_connection->state();
}

// False before the first connection. A lost link keeps the old time, so after a reconnection the
// data stays stale until a frame arrives.
bool eCommunication::isLiveDataStale() const
{
    return m_lastNewFrame && monotonicNow() - *m_lastNewFrame > kStaleAfter;
}

bool eCommunication::isConnected() const
{
    return m_connection->state() == eLinkState::Connected;
}

bool eCommunication::isLoggingOnly() const
{
    // False without a connection, so takesEdits accepts edits then.
    return isConnected() && m_connection->ecu.isLoggingOnly();
}

void eCommunication::reportRefusedEdit()
{
    // Several refusals before the next message leave a single text; it also replaces another error
    // that still waits.
    m_pendingError = getText(eText::EditRefusedLoggingOnly);
}

// The record outlives a lost connection. It is emptied by a reset, or when an ECU with another
// device id answers.
const eEcuVersionInfo& eCommunication::versionInfo() const
{
    return m_connection->ecu.version;
}

float eCommunication::getFirmwareVersionNumber() const
{
    return static_cast<float>(versionInfo().firmwareVersion) / 1000;
}

bool eCommunication::uploadVariables(int start, std::span<const std::uint8_t> bytes)
{
    return m_uploader->upload(eEcuCommand::WriteVariables, start, bytes);
}

bool eCommunication::uploadTables(int start, std::span<const std::uint8_t> bytes)
{
    return m_uploader->upload(eEcuCommand::WriteTables, start, bytes);
}

bool eCommunication::writeInitMask(std::uint32_t mask)
{
    return m_uploader->writeInitMask(mask);
}

bool eCommunication::uploadProject()
{
    return m_uploader->uploadAll(g_memoryMap);
}

void eCommunication::giveBackOnReconnect(eImagePatch patch)
{
    // Replaces a patch still owed from an earlier call. Since it sits in the ECU record, it is
    // dropped when another device answers.
    m_connection->ecu.owed = std::move(patch);
    m_connection->ecu.owedFirmwareVersion = versionInfo().firmwareVersion;
}

eStatus eCommunication::makeMapsPermanent()
{
    eEcuSession* session = writableSession();
    return session != nullptr ? makePermanent(*session, g_memoryMap) : notWritable(isConnected());
}

eStatus eCommunication::restoreDefaultsFlow()
{
    eEcuSession* session = writableSession();
    return session != nullptr ? restoreDefaults(*session, g_memoryMap, m_connection->ecu) : notWritable(isConnected());
}

bool eCommunication::readLogbook()
{
    // Reading needs no write permission, so an ECU connected for logging only gives its logbook
    // too.
    eEcuSession* session = m_connection->session();
    if (session == nullptr)
        return false;
    // A failed read goes on as empty bytes, so that one test of the decoded result decides whether
    // m_logbook changes.
    const auto logbook = eLogbook::decode(session->read(eEcuCommand::ReadLogbook, 1).value_or(eBytes{}));
    if (logbook)
        m_logbook = *logbook;
    else
        wxLogGeneric(wxLOG_Status, "Receive logbook failed");
    return logbook.has_value();
}

bool eCommunication::sendResetLogbook()
{
    eEcuSession* session = writableSession();
    return session != nullptr && session->execute(eEcuCommand::ResetLogbook);
}

bool eCommunication::sendClearErrorCodes()
{
    eEcuSession* session = writableSession();
    return session != nullptr && session->execute(eEcuCommand::ClearErrorCodes);
}

std::optional<eImageChecksums> eCommunication::receiveCRC()
{
    eEcuSession* session = m_connection->session();
    return session != nullptr ? session->receiveCRC() : std::nullopt;
}

bool eCommunication::sendOutputTestCommand(int output, int cycles, int onTimeMs, int offTimeMs)
{
    const int firmware = versionInfo().firmwareVersion;
    // The two commands are compared to tell a stop from a start, so both must be built for the
    // same firmware.
    return runProcedure(eCustomCommand::outputTest(firmware, output, cycles, onTimeMs, offTimeMs),
                        eCustomCommand::outputTestStop(firmware));
}

bool eCommunication::sendDiffOilBleedCommand(int onTime, int offTime, int cycles, bool start)
{
    return runProcedure(eCustomCommand::diffOilBleed(onTime, offTime, cycles, start),
                        eCustomCommand::diffOilBleedStop());
}

bool eCommunication::isStopOwed(eCustomCommand::Id id) const
{
    return std::ranges::count(m_connection->ecu.stopsOwed, id, &eCustomCommand::id) > 0;
}

/// The stop is owed from before the start is sent: an answer lost on the line may hide a test that runs.
bool eCommunication::runProcedure(const eCustomCommand& command, const eCustomCommand& stop)
{
    eEcuSession* session = diagnosticSession();
    if (session == nullptr)
        return false;
    std::vector<eCustomCommand>& owed = m_connection->ecu.stopsOwed;
    // Keeps one stop per procedure at the most. A start leaves its stop in the list, whether it is
    // answered or not; a stop that succeeds leaves none, and one that fails is put back. Without a
    // session the list stays as it was.
    std::erase_if(owed, [&](const eCustomCommand& each) { return each.id == stop.id; });
    const bool isStop = command == stop;
    if (!isStop)
        owed.push_back(stop);
    const bool isSent = session->writeCustomCommand(command);
    if (!isSent && isStop)
        owed.push_back(stop);
    return isSent;
}

bool eCommunication::sendCalibrateWbo()
{
    // Stricter than the output test: allowsDiagnostics does not open this to an ECU connected for
    // logging only.
    eEcuSession* session = writableSession();
    return session != nullptr && session->writeCustomCommand({eCustomCommand::Id::CalibrateWbo});
}

wxString eCommunication::getVin() const
{
    return pageText(m_connection->ecu.vin);
}

wxString eCommunication::getPasswordComment() const
{
    return pageText(m_connection->ecu.passwordComment);
}

bool eCommunication::writeVINToECU(const wxString& vin)
{
    return writeTextPage(kVinPage, vinPage(vin), m_connection->ecu.vin);
}

bool eCommunication::writePswdCommentToECU(const wxString& comment)
{
    return writeTextPage(kPasswordCommentPage, passwordCommentPage(comment), m_connection->ecu.passwordComment);
}

bool eCommunication::writeTextPage(std::size_t number, const eEepromPage& page, eEepromPage& known)
{
    eEcuSession* session = writableSession();
    if (session == nullptr || !session->writeEepromPage(number, page))
        return false;
    // Reached only after the ECU has accepted the page, so getVin and getPasswordComment go on
    // showing the old text when a write fails.
    known = page;
    return true;
}

bool eCommunication::sendStartScope()
{
    eEcuSession* session = diagnosticSession();
    if (session == nullptr)
        return false;
    // This starts the capture and does not wait for its data, which requestScopeCapture has a
    // later poll fetch.
    const bool isStarted = session->execute(eEcuCommand::StartScope);
    if (!isStarted)
        wxLogGeneric(wxLOG_Status, "startScope failed!");
    return isStarted;
}

void eCommunication::readScopeCapture()
{
    eEcuSession* session = m_connection->session();
    if (session == nullptr)
        return;
    const std::optional<eBytes> bytes = session->read(eEcuCommand::ReadScope);
    // The size must match exactly, as the copy checks no bounds. On a failure an earlier capture
    // stays, and the request, already used up, is not repeated.
    if (bytes && bytes->size() == kScopeCaptureSize)
        std::ranges::copy(*bytes, m_scopeCapture.emplace().begin());
    else
        m_pendingError = getText(eText::ScopeCaptureNotRead);
}

std::optional<eScopeCapture> eCommunication::takeScopeCapture()
{
    return std::exchange(m_scopeCapture, std::nullopt);
}

void eCommunication::requestClearLog()
{
    if (isConnected())
        g_logRecorder.requestClear();
    else
        g_logRecorder.clear();
}

bool eCommunication::ping()
{
    eEcuSession* session = m_connection->session();
    return session != nullptr && session->execute(eEcuCommand::Ping);
}

eEcuSession* eCommunication::writableSession()
{
    // When disconnected, isLoggingOnly is false, and session() itself gives null.
    return isLoggingOnly() ? nullptr : m_connection->session();
}

eEcuSession* eCommunication::diagnosticSession()
{
    // With allowsDiagnostics, a connection for logging only is enough; otherwise the rule for
    // writes applies. The version may be that of an ECU now gone, but session() is null then.
    return versionInfo().allowsDiagnostics ? m_connection->session() : writableSession();
}
