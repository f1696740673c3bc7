#pragma once

#include <array>
#include <cstdint>
#include <span>

// DES (FIPS 46-3) and three-key triple DES (NIST SP 800-67) in ECB mode. Nothing here keeps any state.

inline constexpr std::size_t kDesBlockSize = 8;

using eDesBlock = std::array<std::uint8_t, kDesBlockSize>;
/// The lowest bit of each byte is parity, and ignored.
using eDesKey = std::array<std::uint8_t, 8>;
using eTripleDesKey = std::array<eDesKey, 3>;

void desEncryptBlock(eDesBlock& block, const eDesKey& key);
void desDecryptBlock(eDesBlock& block, const eDesKey& key);

/// These work in place, and leave the bytes after the last whole block as they are.
void desEncryptBuffer(std::span<std::uint8_t> buffer, const eDesKey& key);
void desDecryptBuffer(std::span<std::uint8_t> buffer, const eDesKey& key);
void tripleDesEncryptBuffer(std::span<std::uint8_t> buffer, const eTripleDesKey& key);
void tripleDesDecryptBuffer(std::span<std::uint8_t> buffer, const eTripleDesKey& key);

/// Enciphers and deciphers a published test block; false when this build gets either wrong.
bool desSelfTest();

/// Moves bytes 2, 4 ... 14 to positions 1 to 7, which makes a block of eight 16-bit characters.
void compactEvenBytes(std::span<std::uint8_t, 15> buffer);
