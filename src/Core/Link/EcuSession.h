#pragma once

#include "Core/Link/CommThread.h"
#include "Core/Link/CustomCommand.h"
#include "Core/Link/EcuVersionInfo.h"

/// The conversation over one open port: commands, their blocks, time-outs and repeats.
///
/// Its time-outs run on the real clock even in tests, because what they wait for is a real thread.
class eEcuSession {
public:
    static constexpr int kAttempts = 3;

    /// Asks for the version record at once.
    eEcuSession(std::unique_ptr<eByteChannel> channel, std::chrono::milliseconds replyTimeout);

    void setReplyTimeout(std::chrono::milliseconds replyTimeout) { m_replyTimeout = replyTimeout; }

    /// The answer to that first question; hardly waits, as there may be nothing at the far end. An overdue answer is
    /// asked for again, and when the last try is overdue too, the session is lost.
    std::optional<eEcuVersionInfo> takeGreeting();

    /// Repeats a command that was damaged or not answered; the result is `Damaged` when that did not help.
    ePacket request(eEcuCommand command, std::span<const std::uint8_t> block = {}, int attempts = kAttempts);
    bool execute(eEcuCommand command, std::span<const std::uint8_t> block = {});
    std::optional<eBytes> read(eEcuCommand command, int attempts = kAttempts);

    /// `command` chooses the image. The ECU takes all of the bytes or none.
    bool writeRange(eEcuCommand command, int start, std::span<const std::uint8_t> bytes);
    bool writeCustomCommand(const eCustomCommand& command);
    bool writeEepromPage(std::size_t page, std::span<const std::uint8_t> bytes);
    std::optional<eEeprom> readEeprom();
    std::optional<eImageChecksums> receiveCRC();

    std::vector<eLogFrame> takeFrames() { return m_thread.takeFrames(); }
    void expectFrameSize(std::size_t size) { m_thread.expectFrameSize(size); }
    std::size_t droppedFrames() const { return m_thread.droppedFrames(); }

    /// Call regularly; it never waits. Pings a quiet ECU, and loses the session when it stays quiet or has restarted.
    void watch();
    /// A lost session sends nothing more.
    bool isLost() const { return m_isLost; }
    bool hasHungUp() const { return m_thread.hasHungUp(); }
    /// Some packet since the greeting has said "restarted".
    bool hasRestarted() const { return m_thread.hasRestarted(); }
    void abandon() { m_isLost = true; }
    /// Why the ECU could not be used, for the user; empty when it merely went quiet or the line was cut.
    const wxString& failure() const { return m_failure; }
    /// Loses the session, keeping the first reason given.
    void fail(const wxString& reason);

private:
    using eTime = std::chrono::steady_clock::time_point;

    std::optional<ePacket> attempt(const eCommandInfo& command, std::span<const std::uint8_t> block);
    std::optional<ePacket> await(const eCommandInfo& command, eEcuResult expected, const eBytes* receipt = nullptr);
    bool sendCommand(eEcuCommand command);

    std::unique_ptr<eByteChannel> m_channel;
    eCommThread m_thread;
    std::chrono::milliseconds m_replyTimeout;
    eTime m_lastAsked;
    int m_unansweredPings = 0;
    int m_greetingTries = 1;
    bool m_isLost = false;
    wxString m_failure;
};
