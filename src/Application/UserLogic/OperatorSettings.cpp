/*
 * Converts an operator between its packed record and the settings that a user edits. The operation
 * code decides what value, timeOn and timeOff mean, and loadOperator and storeOperator branch on
 * it in the same way, so a change of layout must be made in both. Values pass through the display
 * units of the first channel, looked up in g_logMap, and are rounded and limited on the way back.
 * operandFormat tells an editor which numbers suit the current operation and channel.
 */
#include "Application/UserLogic/OperatorSettings.h"

#include "Application/Definitions/LogMap.h"

#include <algorithm>
#include <cmath>

using enum eUserOperatorCode;

namespace {

constexpr int kFieldBits = 10;
// Times and channel guids share this ten-bit limit: the largest value is 1023, which as a time is
// 102.3 seconds.
constexpr int kFieldMask = (1 << kFieldBits) - 1;

// A pulse, in `value`.
constexpr int kCountMask = 0xFF;
// The count lies below the two flags: 3 pulses on the falling edge with retrigger are 3 + 256 +
// 512 = 771.
constexpr int kPulseEdgeBit = 8;
constexpr int kRetriggerBit = 9;
// A toggle or latch, in `timeOn`.
constexpr int kDefaultStateBit = 0;
constexpr int kToggleEdgeBit = 1;
// A hysteresis, in `timeOff`; the low bits of its upper value fill `timeOn`.
constexpr int kUpperHighMask = 0x3F;
constexpr int kPolarityBit = 6;
// Bits 7 to 9 of timeOff, which lie above the upper value's high bits and the polarity.
constexpr int kHysteresisSpareMask = 0x380;

const eLogMapEntry& channelOf(int guid)
{
    return g_logMap.getEntry(g_logMap.getIndexByGuid(guid, true));
}

// Decides how the sixteen bits of a hysteresis's upper value are read and limited. An offset below
// zero counts as signed whatever the storage kind.
bool isSigned(const eLogMapEntry& channel)
{
    using enum eStorageKind;
    return channel.storageKind == SByte || channel.storageKind == SWord || channel.storageKind == Percent7 ||
           channel.valueOffset < 0;
}

int bitOf(int field, int bit)
{
    return field >> bit & 1;
}

int roundWithin(double number, int minimum, int maximum)
{
    // The limits apply before rounding, so a huge number cannot overflow the conversion to an
    // integer.
    return static_cast<int>(std::lround(eNumberRange{double(minimum), double(maximum)}.clamp(number)));
}

float toSeconds(int tenths)
{
    return static_cast<float>(tenths) / 10;
}

int toTenths(float seconds)
{
    // 2.34 seconds become 23 tenths, and 200 seconds are cut to 1023.
    return roundWithin(seconds * 10.0, 0, kFieldMask);
}

float toShownValue(const eLogMapEntry& channel, int raw)
{
    return channel.toDisplayUnits(channel.toEngineering(raw));
}

int toRawValue(const eLogMapEntry& channel, float shown, int minimum = INT16_MIN, int maximum = INT16_MAX)
{
    // Dividing by the engineering value of raw 1 undoes the scale: if raw 1 stands for 0.1, then
    // 12.3 in engineering units gives 123.
    return roundWithin(double{channel.fromDisplayUnits(shown)} / channel.toEngineering(1), minimum, maximum);
}

void storeHysteresis(const eOperatorSettings& settings, eUserFunctionOperator& record)
{
    const eLogMapEntry& channel = channelOf(settings.channel1);
    // The limits must match the way hysteresisUpperValue reads the bits back: up to 65535 for an
    // unsigned channel, -32768 to 32767 for a signed one.
    const int upper = isSigned(channel) ? toRawValue(channel, settings.upperValue)
                                        : toRawValue(channel, settings.upperValue, 0, UINT16_MAX);
    record.value = toRawValue(channel, settings.lowerValue);
    // The sixteen bits do not fit one ten-bit field, so they are split: 5000 puts 904 in timeOn
    // and 4 in the low bits of timeOff.
    record.timeOn = upper & kFieldMask;
    // The spare bits are taken from timeOff as storeOperator has just filled it from falseDelay,
    // so that assignment has to come first.
    record.timeOff = (record.timeOff & kHysteresisSpareMask) | settings.polarity << kPolarityBit |
                     (upper >> kFieldBits & kUpperHighMask);
}

// Finer dividers need more decimals: 2 gives one, 10 gives two and 1000 gives three.
int decimalsOf(const eLogMapEntry& channel)
{
    if (channel.isPressureInPsi() || channel.divider > 100)
        return 3;
    if (channel.divider <= 1)
        return 0;
    return channel.divider == 2 ? 1 : 2;
}

} // namespace

int hysteresisUpperValue(const eUserFunctionOperator& record)
{
    // Joins the two parts again. 1023 and 63 make 65535, which a signed channel reads as -1.
    const int bits = record.timeOn | (record.timeOff & kUpperHighMask) << kFieldBits;
    return isSigned(channelOf(record.channelIdx)) ? static_cast<std::int16_t>(bits) : bits;
}

eOperatorSettings loadOperator(const eUserFunctionOperator& record)
{
    const eLogMapEntry& channel = channelOf(record.channelIdx);
    // Both delays are filled whatever the operation, so for a hysteresis they are packed bits in
    // the guise of seconds. This is how the spare bits of timeOff reach storeOperator.
    eOperatorSettings settings{.operation = static_cast<int>(record.code),
                               .channel1 = record.channelIdx,
                               .trueDelay = toSeconds(record.timeOn),
                               .falseDelay = toSeconds(record.timeOff)};
    if (settings.isAmong(Equal, GreaterOrEqual)) {
        settings.constant = toShownValue(channel, record.value);
    } else if (settings.isAmong(And, Xor)) {
        settings.channel2 = record.value;
    } else if (settings.isBitwise()) {
        // A mask with its top bit set is negative in the record; the cast shows 32768 instead of
        // -32768.
        settings.constant = static_cast<std::uint16_t>(record.value);
    } else if (settings.isAmong(Flash, Pulse)) {
        settings.onTime = toSeconds(record.timeOn);
        settings.offTime = toSeconds(record.timeOff);
        if (record.code == Pulse) {
            settings.count = record.value & kCountMask;
            settings.edge = bitOf(record.value, kPulseEdgeBit);
            settings.retrigger = bitOf(record.value, kRetriggerBit);
        }
    } else if (settings.isAmong(Toggle, SetResetLatch)) {
        settings.channel2 = record.value;
        settings.defaultState = bitOf(record.timeOn, kDefaultStateBit);
        settings.edge = record.code == Toggle ? bitOf(record.timeOn, kToggleEdgeBit) : 0;
    } else if (record.code == Changed) {
        settings.threshold = toShownValue(channel, record.value);
        settings.onTime = toSeconds(record.timeOn);
    } else if (record.code == Hysteresis) {
        settings.lowerValue = toShownValue(channel, record.value);
        settings.upperValue = toShownValue(channel, hysteresisUpperValue(record));
        settings.polarity = bitOf(record.timeOff, kPolarityBit);
    }
    return settings;
}

eUserFunctionOperator storeOperator(const eOperatorSettings& settings, eUserFunctionOperator record)
{
    // Even bits that mean nothing to this operation survive a look at it.
    if (settings == loadOperator(record))
        return record;

    const eLogMapEntry& channel = channelOf(settings.channel1);
    record.code = settings.code();
    record.channelIdx = settings.channel1 & kFieldMask;
    // Clears the operand of the former operation, since not every branch below sets it. The fields
    // flags and orGroup are not touched and keep what the record held.
    record.value = 0;
    // These are final for the relations; the branches for other operations overwrite what they use
    // differently.
    record.timeOn = toTenths(settings.trueDelay);
    record.timeOff = toTenths(settings.falseDelay);
    if (settings.isAmong(Equal, GreaterOrEqual)) {
        record.value = toRawValue(channel, settings.constant);
    } else if (settings.isAmong(And, Xor)) {
        record.value = settings.channel2;
    } else if (settings.isBitwise()) {
        // The mask keeps its bits but changes its sign: 40000 is stored as -25536.
        record.value = static_cast<std::int16_t>(roundWithin(settings.constant, 0, UINT16_MAX));
    } else if (settings.isAmong(Flash, Pulse)) {
        record.timeOn = toTenths(settings.onTime);
        record.timeOff = toTenths(settings.offTime);
        if (record.code == Pulse)
            record.value = settings.count | settings.edge << kPulseEdgeBit | settings.retrigger << kRetriggerBit;
    } else if (settings.isAmong(Toggle, SetResetLatch)) {
        record.value = settings.channel2;
        // Replaces the delay set above, as this field now holds flags: default true with a falling
        // edge gives 1 + 2 = 3.
        record.timeOn = settings.defaultState << kDefaultStateBit;
        if (record.code == Toggle)
            record.timeOn |= settings.edge << kToggleEdgeBit;
    } else if (record.code == Changed) {
        record.value = toRawValue(channel, settings.threshold);
        record.timeOn = toTenths(settings.onTime);
    } else if (record.code == Hysteresis) {
        storeHysteresis(settings, record);
    }
    return record;
}

eOperandFormat operandFormat(const eOperatorSettings& settings)
{
    // A mask is a plain sixteen-bit number, so the channel's scale and unit do not apply to it.
    if (settings.isBitwise())
        return {{0, UINT16_MAX, 1}, 0, {}};
    const eLogMapEntry& channel = channelOf(settings.channel1);
    // The range takes the wider of the gauge and the channel's limits at either end. Operations
    // from Changed to Hysteresis show one decimal fewer than the others.
    return {{std::min(channel.getDefaultGaugeMin(true), channel.minLimit),
             std::max(channel.getDefaultGaugeMax(true), channel.maxLimit),
             channel.isPressureInPsi() ? 0.01 : channel.toEngineering(1)},
            decimalsOf(channel) + (settings.isAmong(Changed, Hysteresis) ? 0 : 1),
            channel.getUnit()};
}
