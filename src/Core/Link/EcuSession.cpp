#include "Core/Link/EcuSession.h"

#include "Common/Bytes.h"
#include "Common/Texts.h"

#include <wx/log.h>

#include <algorithm>

using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {
/// Long enough for most ECUs to answer within the step that asked, too short for the user to feel.
constexpr std::chrono::milliseconds kGreetingWait = 10ms;
constexpr int kSlowCommandFactor = 6;
} // namespace

eEcuSession::eEcuSession(std::unique_ptr<eByteChannel> channel, std::chrono::milliseconds replyTimeout)
    : m_channel(std::move(channel)), m_thread(*m_channel), m_replyTimeout(replyTimeout)
{
    m_isLost = !sendCommand(eEcuCommand::ReadVersion);
}

std::optional<eEcuVersionInfo> eEcuSession::takeGreeting()
{
    const std::optional<ePacket> reply = m_thread.takeReply(eEcuCommand::ReadVersion, kGreetingWait);
    if (!reply) {
        m_isLost = m_isLost || m_thread.hasHungUp();
        if (!m_isLost && steady_clock::now() - m_lastAsked > m_replyTimeout) {
            // A late answer to an earlier try is as good as any.
            m_isLost = m_greetingTries++ == kAttempts || !sendCommand(eEcuCommand::ReadVersion);
        }
        return std::nullopt;
    }

    // These were streamed to an earlier client, and an earlier client may have been told of a restart.
    m_thread.takeFrames();
    m_thread.forgetRestart();
    if (reply->result != eEcuResult::Done) {
        fail(reply->result == eEcuResult::Restarted
                 ? formatText(eText::EcuAnsweredRestarted, std::string(commandInfo(eEcuCommand::ReadVersion).text))
                 : getText(eText::EcuGivesNoVersion));
        return std::nullopt;
    }
    std::optional<eEcuVersionInfo> version = eEcuVersionInfo::decode(reply->payload);
    if (!version)
        fail(formatText(eText::VersionRecordSize, reply->payload.size(), eEcuVersionInfo::kRecordSize));
    return version;
}

ePacket eEcuSession::request(eEcuCommand command, std::span<const std::uint8_t> block, int attempts)
{
    const eCommandInfo& info = commandInfo(command);
    for (; attempts > 0 && !m_isLost; --attempts) {
        if (m_thread.hasRestarted()) {
            m_isLost = true;
            break;
        }
        std::optional<ePacket> reply = attempt(info, block);
        if (reply && reply->result == eEcuResult::Restarted) {
            fail(formatText(eText::EcuAnsweredRestarted, std::string(info.text)));
            return std::move(*reply);
        }
        if (reply && reply->result != eEcuResult::Damaged)
            return std::move(*reply);
        m_isLost = m_thread.hasHungUp();
    }
    if (!m_isLost && attempts == 0)
        m_failure = formatText(eText::EcuDidNotAnswer, std::string(info.text));
    wxLogGeneric(wxLOG_Status, "Send command failed ! (%s)", std::string(info.text));
    return {command, eEcuResult::Damaged, {}};
}

bool eEcuSession::execute(eEcuCommand command, std::span<const std::uint8_t> block)
{
    return request(command, block).result == eEcuResult::Done;
}

std::optional<eBytes> eEcuSession::read(eEcuCommand command, int attempts)
{
    ePacket reply = request(command, {}, attempts);
    if (reply.result != eEcuResult::Done)
        return std::nullopt;
    return std::move(reply.payload);
}

bool eEcuSession::writeRange(eEcuCommand command, int start, std::span<const std::uint8_t> bytes)
{
    if (start < 0 || !rangeFits(static_cast<std::size_t>(start), bytes.size(), ePacket::kMaxImageSize))
        return false;

    eBytes block;
    appendLittleEndian<std::uint16_t>(block, static_cast<std::uint16_t>(start));
    appendLittleEndian<std::uint16_t>(block, static_cast<std::uint16_t>(bytes.size()));
    block.insert(block.end(), bytes.begin(), bytes.end());
    return execute(command, block);
}

bool eEcuSession::writeCustomCommand(const eCustomCommand& command)
{
    const bool isDone = execute(eEcuCommand::Custom, command.encode());
    if (!isDone)
        wxLogGeneric(wxLOG_Status, "write custom command %d failed!", static_cast<int>(command.id));
    return isDone;
}

bool eEcuSession::writeEepromPage(std::size_t page, std::span<const std::uint8_t> bytes)
{
    eBytes block{static_cast<std::uint8_t>(page)};
    block.insert(block.end(), bytes.begin(), bytes.end());
    return execute(eEcuCommand::WriteEepromPage, block);
}

std::optional<eEeprom> eEcuSession::readEeprom()
{
    const std::optional<eBytes> bytes = read(eEcuCommand::ReadEeprom);
    if (bytes && bytes->size() != kEepromPageCount * kEepromPageSize)
        fail(formatText(eText::EepromReplySize, bytes->size(), kEepromPageCount * kEepromPageSize));
    if (!bytes || bytes->size() != kEepromPageCount * kEepromPageSize)
        return std::nullopt;

    eEeprom eeprom{};
    eByteReader reader(*bytes);
    for (eEepromPage& page : eeprom)
        std::ranges::copy(reader.take(page.size()), page.begin());
    return eeprom;
}

std::optional<eImageChecksums> eEcuSession::receiveCRC()
{
    const eBytes bytes = read(eEcuCommand::ReadChecksums).value_or(eBytes{});
    eByteReader reader(bytes);
    const eImageChecksums checksums{.variables = reader.read<std::uint16_t>(), .tables = reader.read<std::uint16_t>()};
    if (reader.overrun())
        return std::nullopt;
    return checksums;
}

void eEcuSession::watch()
{
    // Replies to pings need no reading: they only keep `lastHeard` fresh.
    m_thread.takeReply(eEcuCommand::Ping, 0ms);
    if (m_thread.hasHungUp() || m_thread.hasRestarted())
        m_isLost = true;

    const eTime lastHeard = m_thread.lastHeard();
    if (lastHeard > m_lastAsked)
        m_unansweredPings = 0;
    if (!m_isLost && steady_clock::now() - std::max(lastHeard, m_lastAsked) > m_replyTimeout)
        m_isLost = m_unansweredPings++ == kAttempts || !sendCommand(eEcuCommand::Ping);
}

void eEcuSession::fail(const wxString& reason)
{
    m_isLost = true;
    if (m_failure.empty())
        m_failure = reason;
}

std::optional<ePacket> eEcuSession::attempt(const eCommandInfo& command, std::span<const std::uint8_t> block)
{
    m_thread.dropReplies();
    if (!sendCommand(command.command))
        return std::nullopt;
    if (!command.takesBlock)
        return await(command, eEcuResult::Done);

    if (std::optional<ePacket> reply = await(command, eEcuResult::Ready); !reply || reply->result != eEcuResult::Ready)
        return reply;
    if (!m_channel->write(encodePacket({command.command, eEcuResult::Done, {block.begin(), block.end()}}),
                          m_replyTimeout))
        return std::nullopt;
    const eBytes receipt = receiptFor(block);
    return await(command, eEcuResult::Done, &receipt);
}

/// Gives the expected reply or a refusal. Any other is a late answer to an earlier attempt, and is passed over.
std::optional<ePacket> eEcuSession::await(const eCommandInfo& command, eEcuResult expected, const eBytes* receipt)
{
    const bool isSlow = command.isSlow && expected == eEcuResult::Done;
    const eTime deadline = steady_clock::now() + m_replyTimeout * (isSlow ? kSlowCommandFactor : 1);
    for (eTime now = steady_clock::now(); now < deadline; now = steady_clock::now()) {
        std::optional<ePacket> reply =
            m_thread.takeReply(command.command, std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        if (!reply || (reply->result != eEcuResult::Done && reply->result != eEcuResult::Ready))
            return reply;
        if (reply->result == expected && (receipt == nullptr || reply->payload == *receipt))
            return reply;
    }
    return std::nullopt;
}

bool eEcuSession::sendCommand(eEcuCommand command)
{
    m_lastAsked = steady_clock::now();
    return m_channel->write(asBytes(std::string(commandInfo(command).text) + kCommandEnd), m_replyTimeout);
}
