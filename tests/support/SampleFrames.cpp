/*
 * Builds frames that depend on nothing but their number, collects them in stores, and encodes some
 * of those into log files that must be refused.
 */
#include "support/SampleFrames.h"

#include "Application/Logging/LogFile.h"

#include <random>

eLogFrame numberedFrame(int number)
{
    constexpr std::size_t kNoisyBytes = 60;
    constexpr std::size_t kUsedBytes = 400;

    // Seeding with the number makes a frame repeatable. The 1 is added because this generator
    // treats a seed of 0 as 1, which would give frames 0 and 1 the same noise.
    std::minstd_rand noise(static_cast<unsigned>(number) + 1);
    eLogFrame frame;
    for (std::size_t offset = 0; offset < kUsedBytes; ++offset) {
        // Higher offsets change more slowly: byte 0 steps every 25 frames, byte 10 every 55. In
        // frame 110, byte 10 is 370 + 2, which is 116 in eight bits, plus noise of 0 to 3.
        const std::size_t drift = offset * 37 + number / (25 + 3 * offset);
        frame.payload[offset] = static_cast<std::uint8_t>(drift + (offset < kNoisyBytes ? noise() % 4 : 0));
    }
    // Replaces the noisy first byte by a plain counter that wraps at 256.
    frame.payload[0] = static_cast<std::uint8_t>(number);
    frame.timeOfDay = number / eLogFrame::kPerSecond;
    return frame;
}

eFrameStore numberedFrames(int count, int firmwareVersion)
{
    eFrameStore store;
    store.firmwareVersion = firmwareVersion;
    for (int number = 0; number < count; ++number)
        store.append(numberedFrame(number));
    return store;
}

std::vector<eLogFrame> framesOf(const eFrameStore& store)
{
    std::vector<eLogFrame> frames;
    store.forEachRun(0, store.size(), [&](auto run) { frames.insert(frames.end(), run.begin(), run.end()); });
    return frames;
}

std::vector<std::pair<std::vector<std::uint8_t>, std::string>> refusedLogFiles()
{
    auto damaged = encodeLog(numberedFrames(20));
    // XOR with 0xFF changes the byte whatever it held.
    damaged[damaged.size() / 2] ^= 0xFF;
    return {
        {damaged, "Unsopported log file or file is corrupted."},
        {{}, "Unsopported log file or file is corrupted."},
        {encodeLog(numberedFrames(2, 4000)), "Log file was created with the higher software version!"},
        {encodeLog(numberedFrames(2, 3050)), "firmware 3.050"},
    };
}
