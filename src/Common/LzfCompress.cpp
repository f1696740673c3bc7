#include "Common/Lzf.h"
#include "Common/LzfTokens.h"

#include <algorithm>

using namespace lzf;

namespace {

using eInput = std::span<const std::uint8_t>;

std::uint16_t hashAt(eInput input, std::size_t position)
{
    const std::uint32_t bytes = input[position] << 16 | input[position + 1] << 8 | input[position + 2];
    return static_cast<std::uint16_t>((bytes >> 8) - 5 * bytes);
}

/// Always holds one byte back for the control byte of the current literal run.
class eTokenWriter {
public:
    explicit eTokenWriter(std::span<std::uint8_t> output) : m_output(output) {}

    bool hasRoom(std::size_t bytes) const { return m_next + bytes <= m_output.size(); }

    bool literal(std::uint8_t byte)
    {
        if (!hasRoom(1))
            return false;
        put(byte);
        if (++m_run == kMaxRun) {
            closeRun();
            ++m_next;
        }
        return true;
    }

    bool reference(std::size_t distance, std::size_t length)
    {
        constexpr std::size_t kRoomNeeded = 5; // the longest token, and the next run with its first byte
        if (!hasRoom(m_run == 0 ? kRoomNeeded - 1 : kRoomNeeded))
            return false;
        closeRun();
        put(std::min(length + 1, kLongCode) << kDistanceBits | (distance - 1) >> 8);
        if (length >= kLongMatch)
            put(length - kLongMatch);
        put(distance - 1);
        ++m_next;
        return true;
    }

    std::size_t finish()
    {
        closeRun();
        return m_next;
    }

private:
    void put(std::size_t byte) { m_output[m_next++] = static_cast<std::uint8_t>(byte); }

    void closeRun()
    {
        if (m_run == 0)
            --m_next;
        else
            m_output[m_next - m_run - 1] = static_cast<std::uint8_t>(m_run - 1);
        m_run = 0;
    }

    std::span<std::uint8_t> m_output;
    std::size_t m_next = 1;
    std::size_t m_run = 0;
};

/// Finds matches within one block.
class eBlockWindow {
public:
    explicit eBlockWindow(eInput input) : m_input(input), m_lastSeen(kLzfHashSlots) {}

    /// Notes the position under its hash. Returns the distance to the one noted before, 0 when that is out of reach.
    std::size_t enter(std::size_t position)
    {
        std::uint32_t& lastSeen = m_lastSeen[hashAt(m_input, position)];
        const std::size_t distance = position - lastSeen;
        lastSeen = static_cast<std::uint32_t>(position);
        return distance <= kLzfWindow ? distance : 0;
    }

    std::uint8_t byteBefore(std::size_t position, std::size_t distance) const { return m_input[position - distance]; }

private:
    eInput m_input;
    std::vector<std::uint32_t> m_lastSeen;
};

/// Finds matches within a chunk and the history before it.
class eStreamWindow {
public:
    eStreamWindow(eInput chunk, eLzufState& state) : m_chunk(chunk), m_state(state) {}

    std::size_t enter(std::size_t position)
    {
        const std::size_t running = m_state.position + position;
        std::uint16_t& lastSeen = m_state.hashTable[hashAt(m_chunk, position)];
        // An entry older than the window names other bytes than it did; comparing them sorts that out.
        const std::size_t distance = (running - lastSeen - 1) % kLzfWindow + 1;
        lastSeen = static_cast<std::uint16_t>(running);
        return distance <= kLzfWindow - kMinMatch ? distance : 0;
    }

    std::uint8_t byteBefore(std::size_t position, std::size_t distance) const
    {
        if (distance <= position)
            return m_chunk[position - distance];
        return m_state.history[(m_state.position + position - distance) % kLzfWindow];
    }

private:
    eInput m_chunk;
    eLzufState& m_state;
};

template <typename Window>
std::size_t matchLength(eInput input, const Window& window, std::size_t position, std::size_t distance)
{
    const std::size_t limit = std::min(input.size() - position, kMaxMatch);
    std::size_t length = 0;
    while (length < limit && input[position + length] == window.byteBefore(position + length, distance))
        ++length;
    return length;
}

template <typename Window>
std::size_t compress(eInput input, std::span<std::uint8_t> output, Window window)
{
    if (input.empty() || output.empty())
        return 0;

    eTokenWriter writer(output);
    std::size_t position = 0;
    const auto canMatch = [&] { return position + kMinMatch <= input.size(); };
    while (canMatch()) {
        const std::size_t distance = window.enter(position);
        const std::size_t length = distance > 0 ? matchLength(input, window, position, distance) : 0;
        if (length < kMinMatch) {
            if (!writer.literal(input[position++]))
                return 0;
            continue;
        }
        if (!writer.reference(distance, length))
            return 0;
        position += length;
        if (canMatch()) {
            window.enter(position - 2);
            window.enter(position - 1);
        }
    }

    if (!writer.hasRoom(kMinMatch)) // two last literals, and a control byte between them
        return 0;
    for (const std::uint8_t byte : input.subspan(position))
        writer.literal(byte);
    return writer.finish();
}

} // namespace

std::size_t lzf_compress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output)
{
    return compress(input, output, eBlockWindow(input));
}

void lzuf_init(eLzufState& state)
{
    state = {};
}

std::size_t lzuf_compressChunk(std::span<const std::uint8_t> chunk, std::span<std::uint8_t> output, eLzufState& state)
{
    const std::size_t size = compress(chunk, output, eStreamWindow(chunk, state));
    for (const std::uint8_t byte : chunk)
        state.history[state.position++ % kLzfWindow] = byte;
    return size;
}
