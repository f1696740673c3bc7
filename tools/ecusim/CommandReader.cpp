/*
 * Splits the incoming bytes into short text commands and binary blocks, and passes complete ones
 * to the handler. A command that takes a block is first answered with Ready, and only its block
 * then runs it. After damage everything is dropped until `lineQuiet` or `reset`. State lasts
 * between calls, so a command may arrive in pieces.
 */
#include "ecusim/CommandReader.h"

namespace {
// A further byte that is not the end mark counts as damage.
constexpr std::size_t kLongestCommand = 3;
} // namespace

eBytes eCommandReader::receive(std::span<const std::uint8_t> bytes)
{
    eBytes replies;
    for (const std::uint8_t byte : bytes) {
        if (m_state == State::Line && m_pending && byte == ePacket::kFirstByte)
            m_state = State::Block;
        // The rest of a damaged block is data, and must never be taken for commands.
        if (m_state == State::Discarding)
            break;
        if (const auto reply = m_state == State::Block ? takeBlockByte(byte) : takeLineByte(byte)) {
            const eBytes encoded = encodePacket(*reply);
            replies.insert(replies.end(), encoded.begin(), encoded.end());
        }
    }
    return replies;
}

// The damage is reported only now, when the sender has stopped, so the reply does not land in the
// middle of its data.
eBytes eCommandReader::lineQuiet()
{
    if (!isWaitingForQuiet())
        return {};
    reset();
    return encodePacket({eEcuCommand::Unknown, eEcuResult::Damaged, {}});
}

void eCommandReader::reset()
{
    m_state = State::Line;
    m_line.clear();
    m_pending.reset();
    m_parser = {};
}

std::optional<ePacket> eCommandReader::takeLineByte(std::uint8_t byte)
{
    // A block must follow its command directly; any other byte gives up the claim to one.
    m_pending.reset();
    if (byte != kCommandEnd && m_line.size() < kLongestCommand) {
        m_line += static_cast<char>(byte);
        return std::nullopt;
    }

    const eCommandInfo* info = byte == kCommandEnd ? findCommand(m_line) : nullptr;
    m_line.clear();
    if (info == nullptr) {
        m_state = State::Discarding;
        return std::nullopt;
    }
    if (!info->takesBlock)
        return m_handler(info->command, {});
    m_pending = info->command;
    return ePacket{info->command, eEcuResult::Ready, {}};
}

std::optional<ePacket> eCommandReader::takeBlockByte(std::uint8_t byte)
{
    m_parser.feed({&byte, 1});
    const std::optional<ePacket> block = m_parser.next();
    // Skipped bytes mean that the packet was damaged. An intact block of another kind is refused
    // as well.
    if (m_parser.skippedBytes() > 0 || (block && block->kind != m_pending)) {
        m_state = State::Discarding;
        return std::nullopt;
    }
    if (!block)
        return std::nullopt;

    // Back to reading lines, so that the next byte in the same batch can begin a new command.
    reset();
    ePacket reply = m_handler(block->kind, block->payload);
    // The receipt is made from the block received and replaces the handler's payload.
    if (reply.result == eEcuResult::Done)
        reply.payload = receiptFor(block->payload);
    return reply;
}
