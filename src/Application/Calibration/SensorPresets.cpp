/*
 * Writes the choices of the coil, injector and sensor wizards into the model and reads them back.
 * The apply functions look up their table and variable through the parameter block, fill the table
 * inside a model edit and store the choice in the variable's bytes. The remembered functions
 * decode those bytes, so both sides must agree on the layout. Records of the library are stored by
 * index, and points entered by hand are stored in full.
 */
#include "Application/Calibration/SensorPresets.h"

#include "Application/Definitions/Names.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Bytes.h"
#include "Common/Numbers.h"
#include "Common/Texts.h"

#include <algorithm>

namespace {

// Pressure sensors use byte 0 for the preset, byte 1 for the table, bytes 2 to 5 for two voltages
// and 6 to 9 for two pressures. Temperature sensors use byte 0 for the preset, bytes 1 to 3 for
// temperatures and 4 to 9 for three resistances.
constexpr std::size_t kStateSize = 10;
/// The remembered voltages and pressures are stored in 256ths.
constexpr float kPointScale = 256;

// The position in this list is stored in the model as the table choice, so reordering would change
// what saved projects mean. The flag marks tables filled in kilopascals instead of bar.
constexpr eCalibrationTarget kPressureTargets[] = {
    {"AC pressure cal.", tables::acPressureCal, true},
    {"Back pressure cal.", tables::backPressureCal},
    {"Coolant pressure cal.", tables::coolantPressureCal, true},
    {"Crankcase pressure cal.", tables::crankCasePressureCal, true},
    {"Diff. pressure cal.", tables::diffPressureCal},
    {"Fuel pressure cal.", tables::fuelPressureCal},
    {"Oil pressure cal.", tables::oilPressureCal},
    {"Pre throttle boost pressure cal.", tables::preThrottleBoostCal, true},
};

// The position here serves as the table choice too, but it is not stored in the state.
constexpr eCalibrationTarget kTemperatureTargets[] = {
    {"AC evap temp cal.", tables::acEvapCal},        {"Cylinder head temp. cal.", tables::cylinderHeadTempCal},
    {"Engine oil temp. cal.", tables::oilTempCal},   {"Fuel temp cal.", tables::fuelTemperatureCal},
    {"Custom temp. cal #1", tables::customTemp1Cal}, {"Custom temp. cal #2", tables::customTemp2Cal},
    {"Custom temp. cal #3", tables::customTemp3Cal}, {"Custom temp. cal #4", tables::customTemp4Cal},
};

/// What a sensor wizard writes.
struct eSensorEntries {
    eMemoryMapTblEntry* table = nullptr;
    eMemoryMapTblEntry* axis = nullptr;
    // A view of the variable's own bytes, so writing here changes the model.
    std::span<std::uint8_t> state;
};

eStatus lacking(const wxString& reason)
{
    return eStatus::failure(reason);
}

// A generic block takes its table from the targets by tableChoice, with the first as fallback;
// other blocks name it in wndParam1. Callers run this before they open an edit, so a failure here
// leaves the model untouched.
eStatus findSensorEntries(eMemoryMap& map, const eParamBlock& block, std::span<const eCalibrationTarget> targets,
                          int tableChoice, eSensorEntries& found)
{
    const bool isListed = tableChoice >= 0 && tableChoice < std::ssize(targets);
    found.table = isGenericBlock(block) ? map.findTable(targets[isListed ? tableChoice : 0].table)
                                        : map.findTable(block.wndParam1);
    found.axis = found.table ? map.findTable(found.table->xBins) : nullptr;
    // Each table column reads the axis cell of the same index, so the axis must be at least as
    // wide.
    if (!found.axis || found.axis->width < found.table->width)
        return lacking(getText(eText::WizardLacksCalibration));
    eMemoryMapEntry* variable = map.findVariable(block.wndParam2);
    if (!variable || variable->bytes().size() < kStateSize)
        return lacking(formatText(eText::WizardLacksVariable, block.wndParam2));
    found.state = variable->bytes();
    return {};
}

// Fills the first twelve columns of one row or of every row; further columns keep their values. A
// narrower table is refused before the edit begins.
eStatus applyCurve(eMemoryMap& map, const eParamBlock& block, const eInjectorsCal& record, int presetIndex,
                   const wxString& undoName, bool everyRow)
{
    eMemoryMapTblEntry* table = map.findTable(block.wndParam1);
    if (!table || table->width < eInjectorsCal::kColumns)
        return lacking(formatText(eText::WizardLacksTable, block.wndParam1));

    eModelEdit edit(map, undoName);
    for (int y = 0; y < (everyRow ? table->height : 1); ++y) {
        for (int x = 0; x < eInjectorsCal::kColumns; ++x)
            table->setCellFloat(x, y, record.values[x]);
    }
    map.setVariableValue(block.wndParam2, presetIndex);
    edit.commit();
    return {};
}

// A missing variable gives an empty span, which rememberedPreset() turns into preset 0.
std::span<const std::uint8_t> stateOf(const eMemoryMap& map, const eParamBlock& block)
{
    const eMemoryMapEntry* variable = map.findVariable(block.wndParam2);
    return variable ? variable->bytes() : std::span<const std::uint8_t>();
}

// Limits the value to a word and drops the fraction: 4.5 V times 256 is stored as 1152, while 300
// bar would be 76800 and is stored as 65535.
void writeWord(std::span<std::uint8_t> state, std::size_t offset, double value)
{
    writeLittleEndian<std::uint16_t>(state, offset, static_cast<std::uint16_t>(std::clamp(value, 0.0, 65535.0)));
}

} // namespace

// An index outside the library falls back to 0: with 20 records, a stored 25 gives 0. It also
// returns 0 when count is 0, so callers must check for an empty library before indexing.
int rememberedPreset(const eMemoryMap& map, const eParamBlock& block, std::size_t count)
{
    const auto state = stateOf(map, block);
    return !state.empty() && state[0] < count ? state[0] : 0;
}

eStatus applyCoil(eMemoryMap& map, const eParamBlock& block, const eCoilsCal& coil, int presetIndex)
{
    return applyCurve(map, block, coil, presetIndex, "Igntion coil wizard", false);
}

// Every row gets the same curve, whereas a coil fills only the first.
eStatus applyInjector(eMemoryMap& map, const eParamBlock& block, const eInjectorsCal& injector, int presetIndex)
{
    return applyCurve(map, block, injector, presetIndex, "Injector wizard", true);
}

bool isGenericBlock(const eParamBlock& block)
{
    return block.wndParam3 == "generic";
}

std::span<const eCalibrationTarget> pressureTargets()
{
    return kPressureTargets;
}

std::span<const eCalibrationTarget> temperatureTargets()
{
    return kTemperatureTargets;
}

ePressureChoice rememberedPressureChoice(const eMemoryMap& map, const eParamBlock& block,
                                         std::span<const ePressureSensorCal> library)
{
    eByteReader state(stateOf(map, block));
    // The reader moves forward with each read, so the order must follow the stored layout. The
    // table byte is read in either case, which leaves the words at offset 2 next.
    const bool isUserDefined = state.read<std::uint8_t>() == ePressureChoice::kUserDefined;
    const std::size_t target = state.read<std::uint8_t>();
    ePressureChoice choice{.tableChoice = target < std::size(kPressureTargets) ? static_cast<int>(target) : 0};
    if (isUserDefined) {
        for (float& volts : choice.points.voltage)
            volts = static_cast<float>(state.read<std::uint16_t>()) / kPointScale;
        for (float& bar : choice.points.pressure)
            bar = static_cast<float>(state.read<std::uint16_t>()) / kPointScale;
    } else if (!library.empty()) {
        choice.presetIndex = rememberedPreset(map, block, library.size());
        choice.points = library[choice.presetIndex].points;
    }
    return choice;
}

// The voltages must rise strictly, which also keeps the divisor in applyPressureSensor() above
// zero. Pressure may fall, as from 10 bar at 0.5 V to 0 bar at 4.5 V, but must not stay the same.
eStatus ePressureChoice::check() const
{
    const auto& [voltage, pressure] = points;
    if (voltage[0] >= voltage[1])
        return eStatus::failure(
            formatText(eText::PressureVoltageMustRise, formatFixed(voltage[1], 2), formatFixed(voltage[0], 2)));
    if (pressure[0] == pressure[1])
        return eStatus::failure(formatText(eText::PressureSame, formatFixed(pressure[0], 1)));
    return {};
}

eStatus applyPressureSensor(eMemoryMap& map, const eParamBlock& block, const ePressureChoice& choice)
{
    if (const eStatus status = choice.check(); !status)
        return eStatus::failure(formatText(eText::CannotGenerateCalibration, status.reason()));
    eSensorEntries entries;
    if (eStatus status = findSensorEntries(map, block, kPressureTargets, choice.tableChoice, entries); !status)
        return status;

    const auto& [voltage, pressure] = choice.points;
    // Compares the table found, not tableChoice, because a block that is not generic names its own
    // table and the choice says nothing about it.
    const bool isInKilopascals = std::ranges::any_of(kPressureTargets, [&](const eCalibrationTarget& target) {
        return target.isInKilopascals && map.findTable(target.table) == entries.table;
    });
    eModelEdit edit(map, block.name);
    for (int x = 0; x < entries.table->width; ++x) {
        const double volts = entries.axis->getCellDisplayValue(x, 0, false);
        // A straight line through both points, continued beyond them. With 0 bar at 0.5 V and 7
        // bar at 4.5 V, an axis cell of 2.5 V gives 3.5 bar, or 350 in a kilopascal table, and 0 V
        // gives -0.875 bar.
        const double bar = pressure[0] + (volts - voltage[0]) * (pressure[1] - pressure[0]) / (voltage[1] - voltage[0]);
        entries.table->setCellFloat(x, 0, static_cast<float>(isInKilopascals ? bar * 100 : bar));
    }
    entries.state[0] = static_cast<std::uint8_t>(choice.presetIndex);
    entries.state[1] = static_cast<std::uint8_t>(choice.tableChoice);
    // Only points entered by hand are stored, since a library sensor is found again by its index.
    // For a library choice the eight bytes keep their former content.
    for (std::size_t k = 0; k < 2 && choice.presetIndex == ePressureChoice::kUserDefined; ++k) {
        writeWord(entries.state, 2 + 2 * k, voltage[k] * kPointScale);
        writeWord(entries.state, 6 + 2 * k, pressure[k] * kPointScale);
    }
    edit.commit();
    return {};
}

// Restores the preset and points but not the table, which the state does not hold, so tableChoice
// keeps its default.
eTemperatureChoice rememberedTemperatureChoice(const eMemoryMap& map, const eParamBlock& block,
                                               std::span<const eTempSensorCal> library)
{
    eByteReader state(stateOf(map, block));
    eTemperatureChoice choice;
    if (state.read<std::uint8_t>() == eTemperatureChoice::kUserDefined) {
        choice.presetIndex = eTemperatureChoice::kUserDefined;
        for (int& temperature : choice.points.temperature)
            temperature = state.read<std::int8_t>();
        // Halved, so that a word holds the rows' whole range.
        for (int& resistance : choice.points.resistance)
            resistance = 2 * state.read<std::uint16_t>();
    } else if (!library.empty()) {
        choice.presetIndex = rememberedPreset(map, block, library.size());
        choice.points = library[static_cast<std::size_t>(choice.presetIndex)].points;
    }
    return choice;
}

eStatus applyTemperatureSensor(eMemoryMap& map, const eParamBlock& block, const eTemperatureChoice& choice)
{
    eSensorEntries entries;
    if (eStatus status = findSensorEntries(map, block, kTemperatureTargets, choice.tableChoice, entries); !status)
        return status;

    const eSteinhartHart curve = calcSteinhartHart(choice.points);
    // Opened before the table is generated, because generateNtcTable() is given the table to fill.
    eModelEdit edit(map, block.name);
    switch (generateNtcTable(curve, choice.circuit, *entries.table, *entries.axis)) {
    case eNtcOutcome::NotAnNtc:
        // If the points themselves are at fault, the message says why; otherwise it shows only the
        // fitted curve. Both returns leave without a commit.
        if (const eStatus points = checkNtcPoints(choice.points); !points)
            return eStatus::failure(formatText(eText::NtcOnlyBecause, points.reason(), curve.toString()));
        return eStatus::failure(formatText(eText::NtcOnly, curve.toString()));
    case eNtcOutcome::RangesTooNarrow:
        return eStatus::failure(formatText(eText::NtcRangesTooNarrow, entries.table->width));
    case eNtcOutcome::Filled:
        break;
    }
    // The points are stored for library sensors as well, but are read back only when byte 0 says
    // user defined.
    entries.state[0] = static_cast<std::uint8_t>(choice.presetIndex);
    for (std::size_t k = 0; k < choice.points.temperature.size(); ++k) {
        // Stored as a signed byte: -40 becomes 216 and reads back as -40, while 150 is held at
        // 127.
        entries.state[1 + k] = static_cast<std::uint8_t>(std::clamp(choice.points.temperature[k], -128, 127));
        // Halving loses the last ohm of odd values, so 4001 comes back as 4000. The largest
        // resistance that can be kept is 131070 ohms.
        writeWord(entries.state, 4 + 2 * k, choice.points.resistance[k] >> 1);
    }
    edit.commit();
    return {};
}
