/*
 * Sits between a client and the ECU's port and passes on the traffic, changing or adding packets
 * on the way to the client. One thread takes the ECU's bytes apart into packets, offers each to
 * the rewrite function and encodes the result again; a second thread hands the client's bytes to
 * the ECU as they are. The mutex guards the settings and the last live frame, which the setters
 * and the first thread share.
 */
#include "support/LineProxy.h"

#include <filesystem>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {
constexpr std::chrono::milliseconds kFramePeriod = 40ms;
constexpr std::chrono::milliseconds kWriteTimeout = 2s;
} // namespace

eLineProxy::eLineProxy(const wxString& ecuPath, const wxString& clientPath) : m_clientPath(clientPath)
{
    eOpenedPort ecu = openSerialPort(ecuPath);
    m_client = createPseudoTerminal();
    if (!ecu.channel || !m_client)
        throw std::runtime_error("the proxy cannot open its ports");
    m_ecu = std::move(ecu.channel);
    // A link left at this path would make `create_symlink` fail.
    std::filesystem::remove(clientPath.utf8_string());
    std::filesystem::create_symlink(m_client->path.utf8_string(), clientPath.utf8_string());
    // The threads start last, as they use both channels from their first step.
    m_toClient = std::jthread([this](const std::stop_token& stop) { carryToClient(stop); });
    m_toEcu = std::jthread([this](const std::stop_token& stop) { carryToEcu(stop); });
}

eLineProxy::~eLineProxy()
{
    // The stop is requested before the interrupt, so a thread woken from its read finds the
    // request. `carryToEcu` reads without a time limit and would not wake by itself.
    m_toClient.request_stop();
    m_toEcu.request_stop();
    m_ecu->interrupt();
    m_client->channel->interrupt();
    m_toClient.join();
    m_toEcu.join();
    std::error_code ignored;
    std::filesystem::remove(m_clientPath.utf8_string(), ignored);
}

void eLineProxy::setRewrite(eRewrite rewrite)
{
    const std::scoped_lock lock(m_mutex);
    m_rewrite = std::move(rewrite);
}

void eLineProxy::setStreaming(bool isStreaming)
{
    const std::scoped_lock lock(m_mutex);
    m_isStreaming = isStreaming;
}

void eLineProxy::carryToClient(const std::stop_token& stop)
{
    ePacketParser parser;
    std::array<std::uint8_t, 4096> buffer{};
    auto nextFrame = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        // Waits 10 ms at most, so that frames can be repeated on time while the ECU is silent.
        const std::optional<std::size_t> count = m_ecu->read(buffer, kFramePeriod / 4);
        if (!count)
            return;
        parser.feed(std::span(buffer).first(*count));
        while (std::optional<ePacket> packet = parser.next()) {
            std::unique_lock lock(m_mutex);
            if (packet->result == eEcuResult::LiveFrame)
                m_lastFrame = *packet;
            // Copied under the lock but called without it, so neither the function nor a slow
            // write holds up the setters.
            const eRewrite rewrite = m_rewrite;
            lock.unlock();
            for (const ePacket& sent : rewrite ? rewrite(*packet) : std::vector{*packet})
                send(sent);
        }

        std::unique_lock lock(m_mutex);
        if (m_isStreaming && m_lastFrame && std::chrono::steady_clock::now() >= nextFrame) {
            // Counted from now and not from the last due time, so a delay is not followed by a
            // burst.
            nextFrame = std::chrono::steady_clock::now() + kFramePeriod;
            // The change stays in the stored frame, so repeats differ from one another: a first
            // byte of 7 goes out as 8, then 9, until the ECU sends a new frame. Repeats do not
            // pass through the rewrite function.
            ++m_lastFrame->payload.front();
            const ePacket frame = *m_lastFrame;
            lock.unlock();
            send(frame);
        }
    }
}

void eLineProxy::carryToEcu(const std::stop_token& stop)
{
    std::array<std::uint8_t, 4096> buffer{};
    while (!stop.stop_requested()) {
        const std::optional<std::size_t> count = m_client->channel->read(buffer, eByteChannel::kForever);
        if (!count || !m_ecu->write(std::span(buffer).first(*count), kWriteTimeout))
            return;
    }
}

void eLineProxy::send(const ePacket& packet)
{
    m_client->channel->write(encodePacket(packet), kWriteTimeout);
}
