#pragma once

#include "Application/EcuLink.h"
#include "Application/Parameters/Images.h"
#include "Core/Link/CustomCommand.h"
#include "Core/Link/EcuVersionInfo.h"
#include "Core/Link/LinkStatus.h"
#include "Core/Link/Logbook.h"
#include "Platform/Status.h"

#include <memory>

class eConnection;
class eConnectionHost;
class eEcuSession;
class eILogProcessor;
class eUploader;

struct eLinkOptions {
    /// The port to use. When empty, the one named by the environment's QYX_PORT, or else any USB adapter of an ECU.
    wxString portName;
    /// How long the ECU may take to answer; the link's other time-outs are multiples of it.
    std::chrono::milliseconds replyTimeout{500};
};

/// The link to the ECU. Use it on the GUI thread only. Commands wait for the ECU's answer, but never without limit.
class eCommunication : public eEcuLink {
public:
    eCommunication();
    ~eCommunication() override;

    /// Installs the link as `ecuLink()` and lets `poll` connect. The host must live until `stop`.
    void start(eConnectionHost& host, const eLinkOptions& options = {});
    /// Disconnects without calling the host, and forgets the ECU.
    void stop();
    /// Changes `eLinkOptions::replyTimeout` without a new connection.
    void setReplyTimeout(std::chrono::milliseconds replyTimeout);

    /// One step of connecting or one pass over the live data. Returns how soon it wants to run again. Dialogs may open
    /// inside it; a call that they let through does nothing, except behind the message about a failed upload, which
    /// comes last and behind which the link goes on.
    std::chrono::milliseconds poll();
    /// True while a step is under way, whose dialogs the next poll must wait for.
    bool isPolling() const { return m_isPolling; }

    eLinkStatus status() const;
    /// `status().state`, without the rest.
    eLinkState state() const;
    /// No new frame has come for a while, whatever the link's state, since the first connection. A link that is down
    /// or connecting brings none.
    bool isLiveDataStale() const;
    bool isConnected() const override;
    bool isLoggingOnly() const;
    /// Connected, and not only for logging.
    bool isWritable() const { return isConnected() && !isLoggingOnly(); }
    bool takesEdits() const override { return !isLoggingOnly(); }
    /// The reason is shown after the step of the link that comes next.
    void reportRefusedEdit() override;

    /// These describe the ECU that answered last.
    const eEcuVersionInfo& versionInfo() const;
    std::uint8_t featureByte() const override { return versionInfo().features; }
    char getBoardRevision() const { return versionInfo().boardRevision; }
    /// 3.026 for version 3026.
    float getFirmwareVersionNumber() const;

    /// For `eModelEdit` and undo. True without sending for an ECU that only logs. A failure ends the connection and is
    /// shown to the user; connecting again then compares the images.
    bool uploadVariables(int start, std::span<const std::uint8_t> bytes) override;
    bool uploadTables(int start, std::span<const std::uint8_t> bytes) override;
    /// Never waits: a mask for which the ECU needs a pause after an upload is sent by a later `poll`.
    bool writeInitMask(std::uint32_t mask) override;
    /// Both images of `g_memoryMap` and a full init mask. Telling the user of a failure is the caller's job.
    bool uploadProject();
    /// For a change that could not be taken back on the ECU: it gets those bytes when it is connected again, unless
    /// another ECU answers first.
    void giveBackOnReconnect(eImagePatch patch);

    /// Stores the ECU's working memory and the changed channel names for good.
    eStatus makeMapsPermanent();
    /// Gives ECU and project their defaults for good, which removes the password. Ask the user first.
    eStatus restoreDefaultsFlow();

    /// On a failure `logbook` stays as it was.
    bool readLogbook();
    const eLogbook& logbook() const { return m_logbook; }
    bool sendResetLogbook();
    bool sendClearErrorCodes();
    /// The result appears in the logbook.
    bool sendCalibrateWbo();
    std::optional<eImageChecksums> receiveCRC();

    /// Output 0 ends a running test. Both need the permission of a diagnostic command. A procedure that was started
    /// and whose stop has not reached the ECU is stopped first thing when it is connected again.
    bool sendOutputTestCommand(int output, int cycles, int onTimeMs, int offTimeMs);
    /// The times are tenths of a second.
    bool sendDiffOilBleedCommand(int onTime, int offTime, int cycles, bool start);
    /// The ECU may still run that procedure: its stop waits for the next connection.
    bool isStopOwed(eCustomCommand::Id id) const;

    /// As read on connecting, or as written since.
    wxString getVin() const;
    wxString getPasswordComment() const;
    /// Takes 17 characters; each that is missing or lies outside blank to capital Z becomes "?".
    bool writeVINToECU(const wxString& vin);
    /// Takes 32 characters; control characters become "?".
    bool writePswdCommentToECU(const wxString& comment);

    bool sendStartScope();
    /// Has the next pass over the live data fetch the capture.
    void requestScopeCapture() { m_isScopeRequested = true; }
    /// The capture fetched last, once.
    std::optional<eScopeCapture> takeScopeCapture();

    /// There is one at the most: a new one replaces it, null removes it.
    void setLogProcessor(eILogProcessor* processor) { m_logProcessor = processor; }
    eILogProcessor* logProcessor() const { return m_logProcessor; }

    /// At once, or while connected in the next pass over the live data.
    void requestClearLog();

    /// True when the ECU answers; every frame that it sent before is then ready for `poll`.
    bool ping();

private:
    void processLiveData();
    void readScopeCapture();
    void reportStatus();
    /// Null unless the ECU is connected and allows that kind of command.
    eEcuSession* writableSession();
    eEcuSession* diagnosticSession();
    bool runProcedure(const eCustomCommand& command, const eCustomCommand& stop);
    bool writeTextPage(std::size_t number, const eEepromPage& page, eEepromPage& known);

    eConnectionHost* m_host = nullptr;
    eEcuLink* m_previousLink = nullptr;
    std::unique_ptr<eConnection> m_connection;
    std::unique_ptr<eUploader> m_uploader;
    eILogProcessor* m_logProcessor = nullptr;
    bool m_isScopeRequested = false;
    std::optional<eScopeCapture> m_scopeCapture;
    eLogbook m_logbook;
    eLinkStatus m_reportedStatus;
    bool m_isPolling = false;
    bool m_isReportingFailure = false;
    /// Shown after the step that met it, so that the link goes on behind it.
    wxString m_pendingError;
    /// When a frame last came whose stamp differed from the one before; an ECU that repeats itself is not live.
    std::optional<std::chrono::steady_clock::time_point> m_lastNewFrame;
    std::optional<std::uint8_t> m_lastStamp;
};

extern eCommunication g_communication;
