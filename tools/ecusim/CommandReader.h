#pragma once

#include "Core/Link/Packet.h"

#include <functional>
#include <string>

/// The ECU's end of the protocol: turns bytes into commands with their blocks, and lets no damaged one through.
class eCommandReader {
public:
    using eHandler = std::function<ePacket(eEcuCommand command, const eBytes& block)>;

    explicit eCommandReader(eHandler handler) : m_handler(std::move(handler)) {}

    /// Returns the bytes to send back.
    eBytes receive(std::span<const std::uint8_t> bytes);

    /// True in the middle of a command or block, and after damage; `lineQuiet` is then due once nothing comes.
    bool isWaitingForQuiet() const { return m_state != State::Line || !m_line.empty(); }
    eBytes lineQuiet();

    void reset();

private:
    enum class State { Line, Block, Discarding };

    std::optional<ePacket> takeLineByte(std::uint8_t byte);
    std::optional<ePacket> takeBlockByte(std::uint8_t byte);

    eHandler m_handler;
    State m_state = State::Line;
    std::string m_line;
    /// The command whose block may come next.
    std::optional<eEcuCommand> m_pending;
    ePacketParser m_parser;
};
