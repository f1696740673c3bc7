#include "Common/Des.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr int kRounds = 16;
constexpr int kBoxes = 8;
constexpr int kBoxInputBits = 6;
constexpr std::uint32_t kBoxInputMask = (1U << kBoxInputBits) - 1;
constexpr int kKeyHalfBits = 28;

// The standard's tables. It numbers bits from 1, the most significant first.
// clang-format off
constexpr std::array<std::uint8_t, 56> kPermutedChoice1{
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};

constexpr std::array<std::uint8_t, 48> kPermutedChoice2{
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr std::array<int, kRounds> kKeyRotations{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr std::array<std::uint8_t, 32> kPermutationP{
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

constexpr std::uint8_t kSBoxes[kBoxes][4][16]{
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr std::uint64_t permute(std::uint64_t input, int inputBits, std::span<const std::uint8_t> table)
{
    std::uint64_t output = 0;
    for (const int bit : table)
        output = output << 1 | (input >> (inputBits - bit) & 1);
    return output;
}

/// Each S-box with the permutation P applied to its output, so that a round is eight look-ups.
struct eSpBoxes {
    constexpr eSpBoxes()
    {
        for (int box = 0; box < kBoxes; ++box) {
            for (std::uint32_t input = 0; input <= kBoxInputMask; ++input) {
                const std::uint64_t nibble = kSBoxes[box][(input >> 4 & 2) | (input & 1)][input >> 1 & 15];
                outputs[box][input] = static_cast<std::uint32_t>(permute(nibble << (28 - 4 * box), 32, kPermutationP));
            }
        }
    }

    constexpr std::uint32_t operator()(int box, std::uint32_t bits) const { return outputs[box][bits & kBoxInputMask]; }

    std::uint32_t outputs[kBoxes][kBoxInputMask + 1]{};
};

constexpr eSpBoxes kSpBoxes;

/// The 48 bits of a round, six to a byte, lying where `feistel` has the inputs of their boxes.
struct eRoundKey {
    std::uint32_t evenBoxes = 0;
    std::uint32_t oddBoxes = 0;
};

using eKeySchedule = std::array<eRoundKey, kRounds>;

enum class eDirection { Encrypt, Decrypt };

template <typename Word>
Word readBigEndian(std::span<const std::uint8_t> bytes)
{
    Word word = 0;
    for (const std::uint8_t byte : bytes.first<sizeof(Word)>())
        word = word << 8 | byte;
    return word;
}

void writeBigEndian(std::span<std::uint8_t> bytes, std::uint32_t word)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(word >> (24 - 8 * i));
}

eKeySchedule desSetKey(const eDesKey& key, eDirection direction)
{
    constexpr std::uint64_t kHalfMask = (1U << kKeyHalfBits) - 1;
    const std::uint64_t chosen = permute(readBigEndian<std::uint64_t>(key), 64, kPermutedChoice1);
    std::array halves{chosen >> kKeyHalfBits, chosen & kHalfMask};

    eKeySchedule schedule;
    for (int round = 0; round < kRounds; ++round) {
        for (std::uint64_t& half : halves)
            half = (half << kKeyRotations[round] | half >> (kKeyHalfBits - kKeyRotations[round])) & kHalfMask;
        const std::uint64_t bits = permute(halves[0] << kKeyHalfBits | halves[1], 2 * kKeyHalfBits, kPermutedChoice2);
        for (int box = 0; box < kBoxes; ++box) {
            const auto six = static_cast<std::uint32_t>(bits >> (kBoxes - 1 - box) * kBoxInputBits & kBoxInputMask);
            (box % 2 == 0 ? schedule[round].evenBoxes : schedule[round].oddBoxes) |= std::rotr(six, box / 2 * 8);
        }
    }
    if (direction == eDirection::Decrypt)
        std::ranges::reverse(schedule);
    return schedule;
}

/// The expansion needs no table: the input of box n is the low six bits of the half, rotated left by 5 + 4n.
inline std::uint32_t feistel(std::uint32_t half, eRoundKey key)
{
    const std::uint32_t even = std::rotl(half, 5) ^ key.evenBoxes;
    const std::uint32_t odd = std::rotl(half, 9) ^ key.oddBoxes;
    return (kSpBoxes(0, even) | kSpBoxes(2, even >> 24) | kSpBoxes(4, even >> 16) | kSpBoxes(6, even >> 8)) ^
           (kSpBoxes(1, odd) | kSpBoxes(3, odd >> 24) | kSpBoxes(5, odd >> 16) | kSpBoxes(7, odd >> 8));
}

/// Exchanges the bits of `low` under the mask with those that lie `shift` places higher in `high`.
void exchangeBits(std::uint32_t& high, std::uint32_t& low, int shift, std::uint32_t mask)
{
    const std::uint32_t difference = (high >> shift ^ low) & mask;
    low ^= difference;
    high ^= difference << shift;
}

/// The initial permutation transposes the block as a matrix of 8 by 8 bits, which five exchanges do.
void initialPermutation(std::uint32_t& left, std::uint32_t& right)
{
    exchangeBits(left, right, 4, 0x0F0F0F0F);
    exchangeBits(left, right, 16, 0x0000FFFF);
    exchangeBits(right, left, 2, 0x33333333);
    exchangeBits(right, left, 8, 0x00FF00FF);
    exchangeBits(left, right, 1, 0x55555555);
}

void finalPermutation(std::uint32_t& left, std::uint32_t& right)
{
    exchangeBits(left, right, 1, 0x55555555);
    exchangeBits(right, left, 8, 0x00FF00FF);
    exchangeBits(right, left, 2, 0x33333333);
    exchangeBits(left, right, 16, 0x0000FFFF);
    exchangeBits(left, right, 4, 0x0F0F0F0F);
}

/// Between two passes the final and the initial permutation cancel out.
void desProcessBlock(std::span<std::uint8_t> block, std::initializer_list<eKeySchedule> passes)
{
    auto left = readBigEndian<std::uint32_t>(block);
    auto right = readBigEndian<std::uint32_t>(block.subspan(4));
    initialPermutation(left, right);
    for (const eKeySchedule& schedule : passes) {
        for (int round = 0; round < kRounds; round += 2) {
            left ^= feistel(right, schedule[round]);
            right ^= feistel(left, schedule[round + 1]);
        }
        std::swap(left, right);
    }
    finalPermutation(left, right);
    writeBigEndian(block, left);
    writeBigEndian(block.subspan(4), right);
}

void processBuffer(std::span<std::uint8_t> buffer, std::initializer_list<eKeySchedule> passes)
{
    for (; buffer.size() >= kDesBlockSize; buffer = buffer.subspan(kDesBlockSize))
        desProcessBlock(buffer, passes);
}

} // namespace

using enum eDirection;

void desEncryptBlock(eDesBlock& block, const eDesKey& key)
{
    desEncryptBuffer(block, key);
}

void desDecryptBlock(eDesBlock& block, const eDesKey& key)
{
    desDecryptBuffer(block, key);
}

void desEncryptBuffer(std::span<std::uint8_t> buffer, const eDesKey& key)
{
    processBuffer(buffer, {desSetKey(key, Encrypt)});
}

void desDecryptBuffer(std::span<std::uint8_t> buffer, const eDesKey& key)
{
    processBuffer(buffer, {desSetKey(key, Decrypt)});
}

void tripleDesEncryptBuffer(std::span<std::uint8_t> buffer, const eTripleDesKey& key)
{
    processBuffer(buffer, {desSetKey(key[0], Encrypt), desSetKey(key[1], Decrypt), desSetKey(key[2], Encrypt)});
}

void tripleDesDecryptBuffer(std::span<std::uint8_t> buffer, const eTripleDesKey& key)
{
    processBuffer(buffer, {desSetKey(key[2], Decrypt), desSetKey(key[1], Encrypt), desSetKey(key[0], Decrypt)});
}

void compactEvenBytes(std::span<std::uint8_t, 15> buffer)
{
    for (std::size_t i = 1; i < kDesBlockSize; ++i)
        buffer[i] = buffer[2 * i];
}

bool desSelfTest()
{
    // The worked example of the standard's usual tutorial values.
    constexpr eDesKey kKey{0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
    constexpr eDesBlock kPlain{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    constexpr eDesBlock kCipher{0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05};
    eDesBlock block = kPlain;
    desEncryptBlock(block, kKey);
    const bool encrypts = block == kCipher;
    desDecryptBlock(block, kKey);
    return encrypts && block == kPlain;
}
