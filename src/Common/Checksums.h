#pragma once

#include <cstdint>
#include <span>

// Pass an earlier result as `crc` to go on over more bytes.

/// Reflected polynomial 0xA001, no final XOR: firmware files and boot-loader pages.
std::uint16_t crc16(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0xFFFF);

/// Polynomial 0x1021, most significant bit first, no final XOR: the parameter images.
std::uint16_t crc16Xmodem(std::span<const std::uint8_t> bytes, std::uint16_t crc = 0);
