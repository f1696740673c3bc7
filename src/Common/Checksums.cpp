#include "Common/Checksums.h"

#include <array>

namespace {

/// What eight steps of a shift register make of each byte, placed `shift` bits up.
template <typename Step>
constexpr std::array<std::uint16_t, 256> makeTable(int shift, Step step)
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned crc = byte << shift;
        for (int bit = 0; bit < 8; ++bit)
            crc = step(crc);
        table[byte] = static_cast<std::uint16_t>(crc);
    }
    return table;
}

constexpr auto kReflected = makeTable(0, [](unsigned crc) { return (crc >> 1) ^ (crc & 1 ? 0xA001 : 0); });
constexpr auto kXmodem = makeTable(8, [](unsigned crc) { return (crc << 1) ^ (crc & 0x8000 ? 0x1021 : 0); });

} // namespace

std::uint16_t crc16(std::span<const std::uint8_t> bytes, std::uint16_t crc)
{
    for (const std::uint8_t byte : bytes)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ kReflected[(crc ^ byte) & 0xFF]);
    return crc;
}

std::uint16_t crc16Xmodem(std::span<const std::uint8_t> bytes, std::uint16_t crc)
{
    for (const std::uint8_t byte : bytes)
        crc = static_cast<std::uint16_t>((crc << 8) ^ kXmodem[(crc >> 8) ^ byte]);
    return crc;
}
