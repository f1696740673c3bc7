/*
 * Reads a byte channel on a thread of its own and sorts the packets found there into replies and
 * live frames. run() feeds the parser and hands each packet to deliver(), which fills two queues;
 * callers on other threads empty them with takeReply() and takeFrames(). `m_mutex` guards the
 * queues, flags and counters that both sides use, and `m_news` wakes takeReply() for a new reply
 * or the end of the connection.
 */
#include "Core/Link/CommThread.h"

#include <algorithm>
#include <ctime>

namespace {
/// One command is under way at a time, so more replies than this can only be stale.
constexpr std::size_t kMaxQueuedReplies = 16;

std::uint32_t secondsSinceMidnight()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return static_cast<std::uint32_t>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}
} // namespace

// run() can start before this constructor has finished, so the members it uses must be declared
// ahead of `m_thread`.
eCommThread::eCommThread(eByteChannel& channel)
    : m_channel(channel), m_thread([this](const std::stop_token& stop) { run(stop); })
{
}

eCommThread::~eCommThread()
{
    // The stop request comes first, so that the loop finds it once interrupt() has ended a read
    // that would otherwise wait forever.
    m_thread.request_stop();
    m_channel.interrupt();
}

std::optional<ePacket> eCommThread::takeReply(eEcuCommand command, std::chrono::milliseconds timeout)
{
    // One fixed deadline covers the whole call, so skipped replies do not prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(m_mutex);
    while (m_news.wait_until(lock, deadline, [this] { return !m_replies.empty() || m_hasHungUp; }) &&
           !m_replies.empty()) {
        ePacket reply = std::move(m_replies.front());
        m_replies.pop_front();
        // Replies to other commands are discarded. A damaged packet or a restart ends the wait
        // whatever its kind.
        if (reply.kind == command || reply.result == eEcuResult::Damaged || reply.result == eEcuResult::Restarted)
            return reply;
    }
    return std::nullopt;
}

void eCommThread::dropReplies()
{
    const std::scoped_lock lock(m_mutex);
    m_replies.clear();
}

std::vector<eLogFrame> eCommThread::takeFrames()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_frames, {});
}

bool eCommThread::hasHungUp() const
{
    const std::scoped_lock lock(m_mutex);
    return m_hasHungUp;
}

std::chrono::steady_clock::time_point eCommThread::lastHeard() const
{
    const std::scoped_lock lock(m_mutex);
    return m_lastHeard;
}

bool eCommThread::hasRestarted() const
{
    const std::scoped_lock lock(m_mutex);
    return m_hasRestarted;
}

void eCommThread::forgetRestart()
{
    const std::scoped_lock lock(m_mutex);
    m_hasRestarted = false;
}

// With 0, deliver() takes frames of 1 to kPayloadSize bytes; with another value, only those of
// exactly that size. The rest are counted as dropped.
void eCommThread::expectFrameSize(std::size_t size)
{
    const std::scoped_lock lock(m_mutex);
    m_frameSize = size;
}

std::size_t eCommThread::droppedFrames() const
{
    const std::scoped_lock lock(m_mutex);
    return m_droppedFrames;
}

void eCommThread::run(const std::stop_token& stop)
{
    ePacketParser parser;
    std::array<std::uint8_t, 4096> buffer{};
    while (!stop.stop_requested()) {
        const std::optional<std::size_t> count = m_channel.read(buffer, eByteChannel::kForever);
        if (!count)
            break;
        parser.feed(std::span(buffer).first(*count));
        // One read may complete several packets or none, so the parser is emptied before the next
        // read.
        while (std::optional<ePacket> packet = parser.next())
            deliver(std::move(*packet));
    }

    // Reached however the loop ends; without the wake-up a waiting takeReply() would sit out its
    // timeout.
    const std::scoped_lock lock(m_mutex);
    m_hasHungUp = true;
    m_news.notify_one();
}

void eCommThread::deliver(ePacket packet)
{
    std::unique_lock lock(m_mutex);
    if (packet.result != eEcuResult::LiveFrame) {
        m_lastHeard = std::chrono::steady_clock::now();
        // Stays set through later packets until forgetRestart() clears it.
        m_hasRestarted = m_hasRestarted || packet.result == eEcuResult::Restarted;
        if (m_replies.size() == kMaxQueuedReplies)
            m_replies.pop_front();
        m_replies.push_back(std::move(packet));
        lock.unlock();
        m_news.notify_one();
    } else if (const std::size_t size = packet.payload.size();
               packet.kind != eEcuCommand::StartLiveData ||
               (m_frameSize != 0 ? size != m_frameSize : size == 0 || size > eLogFrame::kPayloadSize)) {
        // Zeros in place of the missing bytes would read as plausible values; another kind is no frame of ours.
        ++m_droppedFrames;
    } else {
        eLogFrame& frame = m_frames.emplace_back();
        std::ranges::copy(packet.payload, frame.payload.begin());
        frame.timeOfDay = secondsSinceMidnight();
    }
}
