#pragma once

#include <cstddef>

/// The token layout that the compressors and the decoders share.
namespace lzf {

/// A control byte below this starts a literal run; any other holds a length code above three bits of the distance.
constexpr std::size_t kMaxRun = 32;
constexpr unsigned kDistanceBits = 3;

constexpr std::size_t kMinMatch = 3;
/// From this length on, the length code is `kLongCode` and a further byte holds the rest.
constexpr std::size_t kLongMatch = 30;
constexpr std::size_t kLongCode = kLongMatch + 1;
constexpr std::size_t kMaxMatch = kLongMatch + 255;

} // namespace lzf
