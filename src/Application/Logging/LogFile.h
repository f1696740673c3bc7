#pragma once

#include "Application/Logging/FrameStore.h"

#include <functional>
#include <optional>

/// How reading a log went. Only `Whole` and `Cut` yield frames.
enum class eLogCondition {
    Whole,
    /// The file ends early; the frames before the cut were read.
    Cut,
    /// Not a log, damaged, or not readable at all.
    Invalid,
    TooNew,
    TooOld,
    /// The reader was told to stop.
    Cancelled,
};

struct eLogContents {
    eLogCondition condition = eLogCondition::Invalid;
    eFrameStore frames;
};

/// How a reader reports and is stopped, and where it puts the frames.
struct eLogDecoding {
    /// Told the share done after each block of frames; the reader stops once it answers false.
    std::function<bool(double)> goOn;
    /// Room left before the first frame, so that the frames share the block layout of a store of `lead` more frames,
    /// which can then take their blocks over (`eFrameStore::append`).
    std::size_t lead = 0;
};

/// Reads the bytes of a ".qyxglog3" file.
eLogContents decodeLog(std::span<const std::uint8_t> file, const eLogDecoding& decoding = {});

/// Reads the bytes of a data logger's ".gq3" file. `frameSizeOf` gives the frame size of a firmware's log map, or 0
/// when that is not known; records shorter than a frame are refused.
eLogContents decodeLoggerFile(std::span<const std::uint8_t> file, const std::function<int(int)>& frameSizeOf = {},
                              const eLogDecoding& decoding = {});

/// The bytes of a ".qyxglog3" file.
std::vector<std::uint8_t> encodeLog(const eFrameStore& frames);
/// The same, telling `goOn` the share done after each block of frames; nothing once it has answered false.
std::optional<std::vector<std::uint8_t>> encodeLog(const eFrameStore& frames, const std::function<bool(double)>& goOn);
