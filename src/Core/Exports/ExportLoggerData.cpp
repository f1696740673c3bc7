/*
 * Fills the logger's two tables from the log map when the object is constructed. The static lists
 * below name the channels and fix their places, and the map supplies address, id, unit and limits.
 * `fields` holds the grouped channels with their dashboard properties, where kDashboardRules may
 * override the map. `btData` is a repeating schedule of slots in which fast channels come round
 * more often. The order of rows in kLoggerChannels is therefore part of the output.
 */
#include "Core/Exports/ExportLoggerData.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"

#include <optional>

namespace {

// The type code is normally the channel's storage size; a signed byte has its own code because the
// size cannot tell its sign.
enum class eTypeCode { Word = 2, SignedByte = 3 };

// Takes the place of the size in `btData` for a signed byte. `fields` marks the same case with
// eTypeCode::SignedByte, so the two encodings must not be mixed.
constexpr std::uint8_t kSignedByteSize = 255;
constexpr int kDefaultMainTicks = 9;
// Indexed like `fields`. Tables 0, 2, 3 and 4 are already full, and a further row in one of them
// would be cut off by the resize in buildLoggerChannels. The last table has no rows and consists
// of padding.
constexpr std::size_t kTableLengths[] = {5, 10, 20, 20, 20, 20, 20};

/// A value that the logger supplies itself, used when the log map has no channel of the name.
struct eLoggerValue {
    // Shares one number range with the log map's channels: the dashboard export indexes both by
    // id, so a clash would hide one of them.
    std::uint8_t id;
    const char* name;
    const char* unit;
    float min;
    float max;
    int divider;
};

constexpr eLoggerValue kSignalStrength{100, "BLE signal strength", "dBm", -110, 0, 1};
constexpr eLoggerValue kRoundTrip{99, "Round trip time", "ms", 1, 200, 128};
constexpr eLoggerValue kLoggerVersion{250, "KRV FW ver.", "", 1, 200, 100};
constexpr eLoggerValue kDummySwitch{251, "Dummy switch", "", 0, 255, 1};

// One place in a logger table. Rows of the same table are stored in the order listed, so inserting
// a row moves those after it.
struct eLoggerChannel {
    std::size_t table;
    std::string_view name;
    const char* group;
    const eLoggerValue* fallback = nullptr;
    /// Added to the address: it picks a later sub-sample.
    int addend = 0;
};

using namespace channels;

// A name may stand here twice, as the dummy switch does, to occupy two places. The rows with an
// addend of 2 read two bytes past the channel's own offset.
constexpr eLoggerChannel kLoggerChannels[] = {
    {0, RPM, "Engine", nullptr, 2},
    {0, MAP, "Pressure", nullptr, 2},
    {0, TPS, "Engine", nullptr, 2},
    {0, vssSpeed, "VSS and gears"},
    {0, Boost, "Boost"},
    {1, analogIn1, "Analog inputs"},
    {1, analogIn2, "Analog inputs"},
    {1, analogIn3, "Analog inputs"},
    {1, analogIn4, "Analog inputs"},
    {1, analogIn5, "Analog inputs"},
    {1, analogIn6, "Analog inputs"},
    {1, knockLevel, "Knock"},
    {1, PPS, "Engine"},
    {2, "processSwitchesDummy", "Debug", &kDummySwitch},
    {2, cel, "Engine"},
    {2, IAT, "Temperature"},
    {2, Batt, "Engine"},
    {2, IgnAngle, "Ignition"},
    {2, pulseWidth, "Fueling"},
    {2, wboLambda, "Fueling"},
    {2, wboAFR, "Fueling"},
    {2, lambdaTarget, "Fueling"},
    {2, injDC, "Fueling"},
    {2, "processSwitchesDummy", "Debug", &kDummySwitch},
    {2, oilPressure, "Pressure"},
    {2, "roundtrip", "Statistic", &kRoundTrip},
    {2, fuelPressure, "Pressure"},
    {2, fuellPressureError, "Pressure"},
    {2, Egt1, "Temperature"},
    {2, Egt2, "Temperature"},
    {2, dwellTime, "Ignition"},
    {2, gear, "VSS and gears"},
    {2, Baro, "Pressure"},
    {3, qyxTemp, "Temperature"},
    {3, CLT, "Temperature"},
    {3, flexFuelEthanolContent, "Fueling"},
    {3, fuelTemperature, "Temperature"},
    {3, fuelLevel, "Other"},
    {3, scondarypulseWidth, "Fueling"},
    {3, tablesSet, "Other"},
    {3, boostTarget, "Boost"},
    {3, oilTemperature, "Temperature"},
    {3, knockCount, "Knock"},
    {3, triggerErrorCnt, "Ignition"},
    {3, boostDC, "Boost"},
    {3, boostPIDCorrection, "Boost"},
    {3, camSyncPrimTooth, "Ignition"},
    {3, fwVersion, "Other"},
    {3, idlePIDIgnCorr, "Idle"},
    {3, curentPIDCorrection, "Idle"},
    {3, wboLambda2, "Fueling"},
    {3, lambdaErrorMult, "Fueling"},
    {3, "rssi", "Statistic", &kSignalStrength},
    {4, knockIgnCorrCyl1, "Knock"},
    {4, nitrousPressure, "Pressure"},
    {4, alsStatus, "Debug"},
    {4, engineProtection, "Debug"},
    {4, idleState, "Debug"},
    {4, knockCylinders, "Debug"},
    {4, lcState, "Debug"},
    {4, tcStatus, "Debug"},
    {4, dsgMode, "Debug"},
    {4, shorTermTrim, "Fueling"},
    {4, turboShaftSpeed, "Boost"},
    {4, cam1Angle, "VVTi"},
    {4, cam2Angle, "VVTi"},
    {4, idleTarget, "Idle"},
    {4, ignWastedSpark, "Ignition"},
    {4, actualTorque, "Engine"},
    {4, fcProbability, "Fueling"},
    {4, sparkCutPercent, "Ignition"},
    {4, revLimiterTarget, "Engine"},
    {4, nitrousStage2State, "Debug"},
    {5, preThrottleBoostPressure, "Boost"},
    {5, wastegateDomePressure, "Boost"},
    {5, ewgPosition, "Boost"},
    {5, diffOilTemp, "Temperature"},
    {5, coolantPressure, "Pressure"},
    {5, acPressure, "Pressure"},
    {5, ralState, "Debug"},
    {5, nitrousActive, "Other"},
    {5, canBUSState, "Debug"},
    {5, nitrousStage1State, "Debug"},
    {5, "KRVversion", "Other", &kLoggerVersion},
    {5, VE, "Fueling"},
};

// The channel takes slot `start` and then every `step`-th slot to the end of `btData`. A step of 0
// would never end the loop in addFastChannel.
struct eFastChannel {
    std::string_view name;
    std::size_t start;
    std::size_t step = 48;
};

// In a cycle of 48 slots, RPM takes 0, 12, 24 and 36, MAP takes 1, 13, 25 and 37, and TPS takes 2
// and 26. The single starts skip those numbers, hence the jump from 11 to 14. A new row needs a
// free start, such as 43, because a later row overwrites an earlier one without notice.
constexpr eFastChannel kFastChannels[] = {
    {RPM, 0, 12},
    {MAP, 1, 12},
    {TPS, 2, 24},
    {cel, 3},
    {IAT, 4},
    {Batt, 5},
    {IgnAngle, 6},
    {pulseWidth, 7},
    {knockLevel, 8},
    {wboLambda, 9},
    {wboAFR, 10},
    {analogIn1, 11},
    {analogIn2, 14},
    {analogIn3, 15},
    {analogIn4, 16},
    {lambdaTarget, 17},
    {vssSpeed, 18},
    {injDC, 19},
    {oilPressure, 20},
    {fuelPressure, 21},
    {fuellPressureError, 22},
    {Egt1, 23},
    {Egt2, 27},
    {dwellTime, 28},
    {gear, 29},
    {Baro, 30},
    {oilTemperature, 31},
    {qyxTemp, 32},
    {CLT, 33},
    {flexFuelEthanolContent, 34},
    {fuelTemperature, 35},
    {fuelLevel, 38},
    {scondarypulseWidth, 39},
    {tablesSet, 40},
    {analogIn5, 41},
    {analogIn6, 42},
};

/// Where the dashboard shows a channel otherwise than the log map defines it. Later rows win.
struct eDashboardRule {
    // A rule applies if either the channel name or one of the ids matches. Rules that go by id
    // leave this empty.
    std::string_view channel;
    // Compared with the field's id. Unused places hold 0, which is why a field with id 0 is never
    // matched by id.
    std::array<int, 3> ids{};
    const char* name = nullptr;
    // Optional, so that an unset value differs from 0: the rule for ids 22 and 24 really sets a
    // minimum of 0.
    std::optional<int> divider;
    std::optional<int> gaugeMultiplier;
    std::optional<float> min;
    std::optional<float> max;
};

constexpr eDashboardRule kDashboardRules[] = {
    {.ids = {45}, .name = "ECU FW ver."},
    {.ids = {49}, .name = "Knock ign. retard"},
    {.channel = RPM, .gaugeMultiplier = 1000},
    {.channel = acPressure, .gaugeMultiplier = 100},
    {.channel = TPS, .divider = 1},
    {.channel = vssSpeed, .divider = 4},
    {.channel = wboLambda, .divider = 128},
    {.channel = lambdaTarget, .divider = 100},
    {.channel = shorTermTrim, .min = -25.0F, .max = 25.0F},
    {.ids = {8, 9}, .min = 300.0F},
    {.ids = {22, 24}, .min = 0.0F, .max = 150.0F},
    {.ids = {27, 32, 58}, .min = 0.5F, .max = 2.0F},
    {.ids = {82}, .max = 300.0F},
};

// Runs through the whole list without stopping at a match, so several rules can add up on one
// field. A property that a rule leaves unset keeps its present value.
void applyDashboardRules(eLogStructureField& field, std::string_view channel)
{
    for (const eDashboardRule& rule : kDashboardRules) {
        if (rule.channel != channel && (field.id == 0 || std::ranges::count(rule.ids, field.id) == 0))
            continue;
        if (rule.name)
            field.name = rule.name;
        field.divider = rule.divider.value_or(field.divider);
        field.gaugeMultiplier = rule.gaugeMultiplier.value_or(field.gaugeMultiplier);
        field.min = rule.min.value_or(field.min);
        field.max = rule.max.value_or(field.max);
    }
}

/// Always metric: the firmware must not depend on the developer's options.
wxString dashboardUnit(const eLogMapEntry& channel)
{
    const wxString unit = channel.isAnalogInput() ? channel.getUnit() : channel.unit;
    // Compares the whole unit, so a lone degree sign becomes "deg" while a longer unit that
    // contains one stays unchanged.
    if (unit == L"\u00B0")
        return "deg";
    return unit == "Gear" ? wxString() : unit;
}

// Puts the four-bit type code above the address. The address is masked to kAddressBits, so that a
// large one cannot spill into the type code.
std::uint16_t packAddress(int typeCode, int address)
{
    constexpr int kBits = eLogStructureField::kAddressBits;
    return static_cast<std::uint16_t>((typeCode & 0xF) << kBits | (address & ((1 << kBits) - 1)));
}

// Looks the channel up in the log map first and then tries the logger's own value. If neither
// exists, the field keeps id 0, which the dashboard export skips, but it still occupies its place
// in the table.
eLogStructureField describeChannel(const eLoggerChannel& listed, const eLogMap& map)
{
    // These defaults also serve the logger's own values, which have no address in the log: they
    // stay a word at address 0.
    eLogStructureField field{.adrAndSize = packAddress(static_cast<int>(eTypeCode::Word), 0),
                             .channelName = wxString(listed.name.data(), listed.name.size()),
                             .groupName = listed.group,
                             .mainTick = kDefaultMainTicks,
                             .gaugeMultiplier = 1};
    if (const eLogMapEntry* channel = map.findEntry(listed.name)) {
        const bool isSignedByte = channel->storageKind == eStorageKind::SByte;
        const int typeCode = isSignedByte ? static_cast<int>(eTypeCode::SignedByte) : channel->getStorageSize();
        // The addend goes in before packing: a channel at byte 40 with an addend of 2 is read at
        // 42.
        field.adrAndSize = packAddress(typeCode, channel->byteOffset + listed.addend);
        field.id = static_cast<std::uint8_t>(channel->channel);
        field.name = channel->userName;
        field.divider = truncateToInt(channel->divider);
        field.unit = dashboardUnit(*channel);
        field.min = channel->getDefaultGaugeMin(false);
        field.max = channel->getDefaultGaugeMax(false);
        field.mainTick = channel->eVornTicks;
        // Must come last: the rules match on the id set above and replace values taken from the
        // map. The logger's own values below do not pass through them.
        applyDashboardRules(field, listed.name);
    } else if (const eLoggerValue* value = listed.fallback) {
        field.id = value->id;
        field.name = value->name;
        field.unit = value->unit;
        field.min = value->min;
        field.max = value->max;
        field.divider = value->divider;
    }
    return field;
}

} // namespace

eExportLoggerData::eExportLoggerData(const eLogMap& map) : m_map(map)
{
    buildLoggerChannels();
    for (const eFastChannel& channel : kFastChannels)
        addFastChannel(channel.name, channel.start, channel.step);
}

void eExportLoggerData::buildLoggerChannels()
{
    for (const eLoggerChannel& channel : kLoggerChannels)
        fields[channel.table].push_back(describeChannel(channel, m_map));
    // Pads each table with default fields to its fixed length. This has to follow the filling,
    // since push_back would otherwise append behind the padding.
    for (std::size_t table = 0; table < fields.size(); ++table)
        fields[table].resize(kTableLengths[table]);
}

void eExportLoggerData::addFastChannel(std::string_view name, std::size_t start, std::size_t step)
{
    const eLogMapEntry* channel = m_map.findEntry(name);
    // A channel that the map lacks leaves its slots as they were; the other channels do not move
    // up.
    if (!channel)
        return;
    const int size = channel->storageKind == eStorageKind::SByte ? kSignedByteSize : channel->getStorageSize();
    for (std::size_t slot = start; slot < btData.size(); slot += step) {
        // Every repeat holds the same entry, at the channel's own offset: the addend from
        // kLoggerChannels plays no part here.
        btData[slot] = {static_cast<std::uint16_t>(channel->byteOffset), static_cast<std::uint8_t>(channel->channel),
                        static_cast<std::uint8_t>(size)};
    }
}
