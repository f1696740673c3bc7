#pragma once

#include "Platform/FileDescriptor.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

/// One end of a serial line. One thread may read while another writes.
class eByteChannel {
public:
    static constexpr std::chrono::milliseconds kForever{-1};

    /// The descriptor must be in non-blocking mode.
    explicit eByteChannel(eFileDescriptor line);

    /// Waits for bytes and gives their count: 0 after a time-out or `interrupt`, nothing once the line is gone.
    std::optional<std::size_t> read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
    /// False when the line is gone or has not taken every byte in time.
    bool write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds timeout);
    /// Ends the `read` that is waiting, or else the next one.
    void interrupt();

private:
    eFileDescriptor m_line;
    eFileDescriptor m_interruption;
};
