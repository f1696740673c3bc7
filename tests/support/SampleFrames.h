#pragma once

#include "Application/Logging/FrameStore.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A frame that differs from its neighbours about as much as those of a running engine do. Its stamp is `number`.
eLogFrame numberedFrame(int number);

eFrameStore numberedFrames(int count, int firmwareVersion = 3073);

std::vector<eLogFrame> framesOf(const eFrameStore& store);

/// The bytes of log files that the readers refuse, each with what the user is told.
std::vector<std::pair<std::vector<std::uint8_t>, std::string>> refusedLogFiles();
