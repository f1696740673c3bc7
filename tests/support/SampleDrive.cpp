/*
 * Computes one lap of log frames from ramps, sine waves and noise, and repeats it until the global
 * frame store has the length asked for. The same channel list fills the frames and the page, so
 * the slots show channels that move. Both paths look the channels up in `g_logMap`, which has to
 * be loaded first.
 */
#include "support/SampleDrive.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/PageChannels.h"

#include <cmath>
#include <random>

namespace {

constexpr std::array<std::string_view, kLogPageSlots> kChannels{
    channels::RPM,       channels::vssSpeed, channels::MAP,         channels::TPS,
    channels::wboLambda, channels::VE,       channels::IgnAngle,    channels::injDC,
    channels::CLT,       channels::IAT,      channels::knockLevel,  channels::Batt,
    channels::Egt1,      channels::Boost,    channels::oilPressure, channels::pulseWidth};

/// The drive repeats after so many frames.
constexpr int kLapFrames = 4096;

std::vector<eLogFrame> oneLap()
{
    // The default seed gives the same lap on each run.
    std::minstd_rand random;
    std::uniform_real_distribution<float> noise(-0.015F, 0.015F);
    std::vector<eLogFrame> lap(kLapFrames);
    for (int number = 0; number < kLapFrames; ++number) {
        eLogFrame& frame = lap[static_cast<std::size_t>(number)];
        // The low eight bits of the number: frame 300 gets 44. As 4096 is a multiple of 256, the
        // count runs on without a jump where the lap repeats.
        frame.payload[0] = static_cast<std::uint8_t>(number);
        const float pull = static_cast<float>(number % 256) / 256;
        for (std::size_t slot = 0; slot < kChannels.size(); ++slot) {
            const eLogMapEntry& channel = *g_logMap.findEntry(kChannels[slot]);
            // The divisor grows from 30 in slot 0 by 11 a slot, so the waves drift apart instead
            // of moving together.
            const float wave = std::sin(static_cast<float>(number) / static_cast<float>(30 + 11 * slot));
            // Slots 0, 4, 8 and so on climb from 0.3 to nearly 0.8 of the gauge range over 256
            // frames and then drop back; frame 128 is at 0.55. The others swing between 0.2 and
            // 0.8. The noise of 0.015 therefore cannot push a value off the gauge.
            const float share = slot % 4 == 0 ? 0.3F + 0.5F * pull : 0.5F + 0.3F * wave;
            for (int sample = 0; sample < channel.elementCount; ++sample) {
                const float value = std::lerp(channel.gaugeMin, channel.gaugeMax, share + noise(random));
                channel.setValueIn(frame.payload, channel.toRaw(value), sample);
            }
        }
    }
    return lap;
}

} // namespace

void recordSampleDrive(int frames)
{
    const std::vector<eLogFrame> lap = oneLap();
    g_frameStore.clear();
    g_frameStore.firmwareVersion = g_logMap.firmwareVersion;
    for (int number = 0; number < frames; ++number)
        g_frameStore.append(lap[static_cast<std::size_t>(number % kLapFrames)]);
}

void showSampleChannels(eLogPage& page)
{
    for (int slot = 0; slot < kLogPageSlots; ++slot)
        setSlotChannel(page, slot, g_logMap.findIndex(kChannels[static_cast<std::size_t>(slot)]), g_logMap);
}
