#pragma once

#include "Application/Logging/LogFrame.h"
#include "Core/Link/Packet.h"
#include "Platform/ByteChannel.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

/// The link's only thread: blocks on the port and sorts what arrives into replies and live frames.
class eCommThread {
public:
    /// The channel must outlive the thread.
    explicit eCommThread(eByteChannel& channel);
    ~eCommThread();

    /// The next reply to the command, or a complaint about damage or a restart, whatever their kind; replies to other
    /// commands are dropped.
    std::optional<ePacket> takeReply(eEcuCommand command, std::chrono::milliseconds timeout);
    void dropReplies();
    std::vector<eLogFrame> takeFrames();

    bool hasHungUp() const;
    /// When the last sound reply arrived. Live frames do not count: an ECU may stream on after it has restarted.
    std::chrono::steady_clock::time_point lastHeard() const;
    /// Since the last `forgetRestart`, some packet has said "restarted", whatever its kind.
    bool hasRestarted() const;
    void forgetRestart();

    /// Live frames of any other payload size are dropped and counted, as are those of a kind other than the live
    /// data's; 0 takes any size that fits a frame.
    void expectFrameSize(std::size_t size);
    std::size_t droppedFrames() const;

private:
    void run(const std::stop_token& stop);
    void deliver(ePacket packet);

    eByteChannel& m_channel;

    mutable std::mutex m_mutex;
    std::condition_variable m_news;
    std::deque<ePacket> m_replies;
    std::vector<eLogFrame> m_frames;
    std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
    bool m_hasHungUp = false;
    bool m_hasRestarted = false;
    std::size_t m_frameSize = 0;
    std::size_t m_droppedFrames = 0;

    /// Last, so that it starts after everything that it uses and is joined first.
    std::jthread m_thread;
};
