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
};

struct eLogContents {
    eLogCondition condition = eLogCondition::Invalid;
    eFrameStore frames;
};

/// Reads the bytes of a ".qyxglog3" file.
eLogContents decodeLog(std::span<const std::uint8_t> file);

/// Reads the bytes of a data logger's ".gq3" file. `frameSizeOf` gives the frame size of a firmware's log map, or 0
/// when that is not known; records shorter than a frame are refused.
eLogContents decodeLoggerFile(std::span<const std::uint8_t> file, const std::function<int(int)>& frameSizeOf = {});

/// The bytes of a ".qyxglog3" file.
std::vector<std::uint8_t> encodeLog(const eFrameStore& frames);
/// The same, telling `goOn` the share done after each block of frames; nothing once it has answered false.
std::optional<std::vector<std::uint8_t>> encodeLog(const eFrameStore& frames, const std::function<bool(double)>& goOn);
