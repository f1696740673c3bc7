#pragma once

#include "Application/Calibration/SteinhartHart.h"
#include "Platform/Status.h"

#include <span>
#include <string_view>

class eMemoryMap;
class eParamBlock;

// What the preset wizards do. Their block names the table to fill (`wndParam1`) and the variable that remembers the
// choice (`wndParam2`). Each change is one undo step; a failure changes nothing and leaves none.

/// The first byte of the block's variable; 0 without one, or when it is not below `count`.
int rememberedPreset(const eMemoryMap& map, const eParamBlock& block, std::size_t count);

/// Row 0 gets the coil's values.
eStatus applyCoil(eMemoryMap& map, const eParamBlock& block, const eCoilsCal& coil, int presetIndex);
/// Every row gets the injector's values.
eStatus applyInjector(eMemoryMap& map, const eParamBlock& block, const eInjectorsCal& injector, int presetIndex);

struct eCalibrationTarget {
    const char* label;
    std::string_view table;
    bool isInKilopascals = false;
};

/// Such a block lets the user choose the table from one of the two lists below.
bool isGenericBlock(const eParamBlock& block);
std::span<const eCalibrationTarget> pressureTargets();
std::span<const eCalibrationTarget> temperatureTargets();

struct ePressureChoice {
    static constexpr int kUserDefined = 255;

    int presetIndex = kUserDefined;
    int tableChoice = 0;
    ePressurePoints points;

    /// A rising voltage and two different pressures; a failure names the value, as the wizard's rows do.
    eStatus check() const;
};

ePressureChoice rememberedPressureChoice(const eMemoryMap& map, const eParamBlock& block,
                                         std::span<const ePressureSensorCal> library);
eStatus applyPressureSensor(eMemoryMap& map, const eParamBlock& block, const ePressureChoice& choice);

struct eTemperatureChoice {
    /// Points typed in, which the block's variable keeps in place of a library sensor.
    static constexpr int kUserDefined = 255;

    int presetIndex = 0;
    int tableChoice = 0;
    eNtcPoints points;
    eNtcCircuit circuit;
};

/// The typed points when they were stored, else the remembered library sensor's.
eTemperatureChoice rememberedTemperatureChoice(const eMemoryMap& map, const eParamBlock& block,
                                               std::span<const eTempSensorCal> library);

eStatus applyTemperatureSensor(eMemoryMap& map, const eParamBlock& block, const eTemperatureChoice& choice);
