#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A small LZ77 compressor; docs/file-formats.md has its tokens. Every function returns the number of bytes it wrote,
// 0 on failure. A decoder then sets errno to E2BIG (the output is too small) or EINVAL (the stream is bad).

/// How far back a reference reaches.
constexpr std::size_t kLzfWindow = 2048;
/// The decoders want this much more room than a back reference fills.
constexpr std::size_t kLzfSpareBytes = 3;
constexpr std::size_t kLzfHashSlots = 65536;

using eLzfRing = std::array<std::uint8_t, kLzfWindow>;

/// An output size with which `lzf_compress` and `lzuf_compressChunk` cannot fail.
constexpr std::size_t lzfCompressBound(std::size_t inputSize)
{
    return inputSize + inputSize / 32 + 8;
}

std::size_t lzf_compress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);
std::size_t lzf_decompress(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

/// Writes behind the first `historySize` bytes of the buffer, into which references may reach.
std::size_t lzf_decompressWithHistory(std::span<const std::uint8_t> input, std::span<std::uint8_t> buffer,
                                      std::size_t historySize);

/// What the streaming compressor remembers between chunks.
struct eLzufState {
    /// The stream position, modulo 65536, at which each three-byte hash was last seen.
    std::vector<std::uint16_t> hashTable = std::vector<std::uint16_t>(kLzfHashSlots);
    /// The byte of stream position p is at p modulo the size.
    eLzfRing history{};
    std::uint32_t position = 0;
};

/// Starts a new stream.
void lzuf_init(eLzufState& state);

/// The outputs of successive chunks, joined, are one stream for the decoders. A failure ends the stream.
std::size_t lzuf_compressChunk(std::span<const std::uint8_t> chunk, std::span<std::uint8_t> output, eLzufState& state);

/// Decodes whole tokens from `offset`, which it advances, until it has at least `wanted` bytes or the stream ends.
/// They follow the `producedBefore` bytes of earlier calls round the ring.
std::size_t lzuf_decompressToRing(std::span<const std::uint8_t> stream, std::size_t& offset, eLzfRing& ring,
                                  std::size_t producedBefore, std::size_t wanted);

/// A whole stream from chunks of 1024 bytes.
std::size_t lzuf_compressChunks(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

/// A whole stream with one chunk a packet. A packet is 8 bytes and 8 more times its second byte; the first follows a
/// 16-byte header. Input that ends inside a packet is refused.
std::size_t lzuf_compressPackets(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

/// A whole stream from one chunk, between trace lines.
std::size_t lzuf_compressOnce(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

/// Runs every method on "LzfTest/sample.raw" in the documents folder, leaves results and traces beside it, and ends
/// the process.
void runCompressionTest();
