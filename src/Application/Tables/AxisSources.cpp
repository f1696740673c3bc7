/*
 * Gives the bins of an axis the caption, log channel, unit, limits and divider that belong to a
 * numbered source. The table maps each number, or a run of numbers, to a description. The lookup
 * writes that description onto the bins and adds the running number where a row stands for several
 * sources. Descriptions that do not come from the table can be written directly through the first
 * function.
 */
#include "Application/Tables/AxisSources.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Common/Text.h"

#include <algorithm>
#include <array>

namespace {

/// One source, or a run of sources whose caption and channel end in a running number.
struct eAxisSource {
    // The first number of the run; the row covers `count` numbers from here on.
    int source;
    eAxisDescription description;
    int count = 1;
    // The number put after the caption and channel of the first source. It is used only when
    // `count` is above 1.
    int firstNumber = 0;
};

// The runs must not overlap, because the first matching row wins. Limits are stored values: a TPS
// maximum of 200 with divider 2 means 100 %, and 255 with divider 51 means 5 V. The CAN analog
// inputs take two rows, 14 to 21 for numbers 1 to 8 and 107 to 110 for 9 to 12.
constexpr auto kSources = std::to_array<eAxisSource>({
    {0, {"MAP", channels::MAP, "kPa", 0, 800}},
    {1, {"TPS", channels::TPS, "%", 0, 200, 2}},
    {2, {"CLT", channels::CLT, "°C", -40, 200}},
    {3, {"IAT", channels::IAT, "°C", -40, 120}},
    {4, {"Analog Input #", "analogIn", "V", 0, 255, 51}, 6, 1},
    {10, {"Engine RPM", channels::RPM, "RPM", 0, 20000}},
    {11, {"Vehicle speed", channels::vssSpeed, "km/h", 0, 400}},
    {12, {"Boost DC", channels::boostDC, "%", 0, 100}},
    {13, {"Ethanol content", channels::flexFuelEthanolContent, "%", 0, 200, 2}},
    {14, {"CAN Analog #", "CANain", "V", 0, 255, 51}, 8, 1},
    {22, {"EGT #1", channels::Egt1, "°C", 0, 1100}},
    {23, {"EGT #2", channels::Egt2, "°C", 0, 1100}},
    {24, {"TPS Rate", channels::TPSRate, "%/s", -2000, 2000}},
    {50, {"Rotary switch #", "rotarySwitch", "", 0, 9}, 4, 1},
    {60, {"Rotary switch CAN #", "rotarySwitchCAN", "", 0, 9}, 4, 1},
    {80, {"AC Evap temp.", channels::acEvap, "°C", -40, 127}},
    {81, {"Engine oil temp.", channels::oilTemperature, "°C", -40, 215}},
    {82, {"Fuel temp.", channels::fuelTemperature, "°C", -20, 127}},
    {83, {"Cyl. head temp. #1", channels::cylHeadTemp1, "°C", 0, 255}},
    {84, {"Cyl. head temp. #2", channels::cylHeadTemp2, "°C", 0, 255}},
    {85, {"Ambient temp.", channels::ambientTemperature, "°C", -40, 215}},
    {86, {"Pre IC temp.", channels::preICTemperature, "°C", -40, 215}},
    {87, {"Post IC temp.", channels::postICTemperature, "°C", -40, 215}},
    {88, {"Power steering temp.", channels::powerSteeringTemperature, "°C", -40, 215}},
    {89, {"Differential oil temp.", channels::diffOilTemp, "°C", -40, 215}},
    {90, {"Brake fluid temp.", channels::brakeFluidTemperature, "°C", -40, 215}},
    {91, {"Gearbox oil temp.", channels::gearBoxOilTemp, "°C", -40, 215}},
    {100, {"Oil pressure", channels::oilPressure, "bar", 0, 255, 16}},
    {101, {"Back pressure", channels::backPressure, "bar", 0, 255, 32}},
    {102, {"Coolant pressure", channels::coolantPressure, "kPa", 0, 255}},
    {103, {"Crankcase pressure", channels::crankCasePressure, "kPa", 0, 255}},
    {104, {"Diff.oil pressure", channels::diffOilPressure, "bar", 0, 255, 8}},
    {105, {"Fuel pressure", channels::fuelPressure, "bar", 0, 255, 16}},
    {106, {"AC pressure", channels::acPressure, "kPa", 0, 4000}},
    {107, {"CAN Analog #", "CANain", "V", 0, 255, 51}, 4, 9},
    {111, {"Boost", channels::Boost, "kPa g", 0, 500}},
    {112, {"Injectors DC", channels::injDC, "%", 0, 200, 2}},
    {113, {"Idle target", channels::idleTarget, "RPM", 0, 15000}},
    {114, {"Boost target", channels::boostTarget, "kPa g", 0, 10000}},
    {115, {"Baro", channels::Baro, "kPa", 50, 120}},
    {116, {"Timer 1", channels::timer1, "s", 0, 250, 10}},
    {117, {"Timer 2", channels::timer2, "s", 0, 250, 10}},
    {118, {"Pre throttle boost pressure", channels::preThrottleBoostPressure, "kPa g", 0, 600}},
    {119, {"Secondary inj. split", channels::secondaryInjSplit, "%", 0, 200, 2}},
    {120, {"Engine runtime", channels::engineRuntime, "s", 0, 65535}},
    {121, {"Idle RPM error", channels::idleRPMError, "RPM", -5000, 5000}},
    {122, {"Turboshaft speed", channels::turboShaftSpeed, "kRPM", 0, 32000, 100}},
    {123, {"Estimated airflow", channels::airFlow, "g/s", 0, 32000, 10}},
    {124, {"Knock count", channels::knockCount, "", 0, 32000}},
});

} // namespace

// Overwrites the whole description, so nothing of an earlier source is left in these fields.
void describeAxisEntry(eMemoryMapTblEntry& bins, const eAxisDescription& description)
{
    bins.desc = fromUtf8(description.caption);
    bins.logdep = fromUtf8(description.channel);
    bins.setUnit(fromUtf8(description.unit));
    bins.minValue = description.minimum;
    bins.maxValue = description.maximum;
    // A divider of -10 becomes 0.1, and dividing by that multiplies by 10. Positive dividers are
    // taken as they are.
    bins.divider = description.divider < 0 ? -1 / description.divider : description.divider;
}

void describeTableAxisSource(eMemoryMapTblEntry& bins, int source)
{
    // The end of a run is excluded: the row at 4 with 6 sources matches 4 to 9, and 10 belongs to
    // the engine RPM.
    const auto* const found = std::ranges::find_if(
        kSources, [source](const eAxisSource& row) { return source >= row.source && source < row.source + row.count; });
    // The bins keep the description that they had before.
    if (found == kSources.end())
        return;
    describeAxisEntry(bins, found->description);
    if (found->count > 1) {
        // Source 16 lies in the run from 14, so 1 + 16 - 14 gives 3, and the channel becomes
        // `CANain3`. Source 107 gives 9 and continues the numbering with `CANain9`.
        const int number = found->firstNumber + source - found->source;
        // Appending is fine on repeated calls, because both texts have just been set afresh.
        bins.desc << number;
        bins.logdep << number;
    }
}
