/*
 * Brings values that depend on a changed variable back in line with it. updateDependentValues
 * chooses the work by the variable's name: the tooth count is looked up in a table, the two fuel
 * pressure rows are calculated together, and the launch gains only get new unit texts. The new
 * value must already be in the map, because the helpers read it from there.
 */
#include "Application/Checks/DependentValues.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Text.h"

#include <algorithm>
#include <cmath>

namespace {

struct eTriggerTeeth {
    int type;
    int teeth;
};

// Searched by type, so the order of the rows is free, but a type may appear only once to have
// effect.
constexpr eTriggerTeeth kTriggerTeeth[] = {
    {3, 60}, {5, 12}, {6, 12}, {8, 12}, {9, 12}, {17, 12}, {19, 12}, {22, 12}, {23, 12}, {24, 12},
    {7, 4},  {16, 4}, {10, 2}, {15, 2}, {27, 2}, {12, 45}, {20, 3},  {21, 3},  {31, 8},
};

/// The other types' counts are only a start, which the user may change.
constexpr int kTriggerWithFixedTeeth = 3;

constexpr int kLowestPressure = 50;
constexpr int kUsualBasePressure = 300;
constexpr int kHighBasePressure = 400;
constexpr int kPressureStep = 50;
/// From this rail type on, the pressure does not follow the manifold's, so it mostly falls short of the base.
constexpr int kFirstFixedRailType = 2;
constexpr int kMaxCorrection = 255;

constexpr int kLaunchControlByAngle = 1;

/// An injector's flow goes with the square root of the pressure across it.
int flowCorrection(int basePressure, int pressure)
{
    // Keeps the division below from a zero or negative pressure by giving the largest correction.
    if (pressure <= 0)
        return kMaxCorrection;
    // In percent: at the base pressure it is 100, and a base of 300 with 200 across the injector
    // gives 122. A base of 400 with 50 would give 283 and is capped at 255.
    return std::min(kMaxCorrection, truncateToInt(std::round(100 * std::sqrt(basePressure) / std::sqrt(pressure))));
}

void updateFuelPressureCurves(eMemoryMap& map)
{
    const eMemoryMapEntry* baseVariable = map.findVariable(vars::fuelRailBasepressure);
    const eMemoryMapEntry* railType = map.findVariable(vars::fuelRailType);
    eMemoryMapTblEntry* pressures = map.findTable(tables::fprDelta);
    eMemoryMapTblEntry* corrections = map.findTable(tables::fprDeltaCorrection);
    if (!baseVariable || !railType || !pressures || !corrections)
        return;

    const int base = baseVariable->getValue();
    // Up to a base of 300 the lowest pressure is 50; above that it rises by a fifth of the excess,
    // so 400 gives 70.
    const int lowest = kLowestPressure + std::max(base - kUsualBasePressure, 0) / 5;
    // The column that holds the base pressure itself. With 10 columns it is 5, or for a fixed rail
    // 6 below a base of 400 and 7 from there on.
    int baseColumn = pressures->width / 2;
    if (railType->getValue() >= kFirstFixedRailType)
        baseColumn = std::max(pressures->width - (base < kHighBasePressure ? 4 : 3), 0);

    for (int column = 0; column < pressures->width; ++column) {
        // Rises evenly to the base, then by a fixed step. A base of 300 in column 5 gives 50, 100,
        // 150, 200, 250, 300, 350 and so on. If the base column is 0, the first branch is not
        // taken, so nothing is divided by zero.
        const int pressure = column < baseColumn ? lowest + column * (base - lowest) / baseColumn
                                                 : base + kPressureStep * (column - baseColumn);
        pressures->setCell(column, 0, pressure);
        corrections->setCell(column, 0, flowCorrection(base, pressure));
    }
}

} // namespace

void updateDependentValues(eMemoryMap& map, const eNameRef& variable)
{
    const std::string_view name = variable.view();
    // Other trigger types leave the count alone here; setTeethOfTriggerType must be called
    // directly to give them theirs.
    if (name == vars::primTrigerType && map.getVariableValue(name) == kTriggerWithFixedTeeth)
        setTeethOfTriggerType(map);
    else if (name == vars::fuelRailBasepressure || name == vars::fuelRailType)
        updateFuelPressureCurves(map);
    else if (name == vars::lcControlType)
        updateLaunchGainUnits(map);
}

void updateLaunchGainUnits(eMemoryMap& map)
{
    const eMemoryMapEntry* controlType = map.findVariable(vars::lcControlType);
    if (!controlType)
        return;
    const wxString error = fromUtf8(controlType->getValue() == kLaunchControlByAngle ? "°" : "RPM");
    const auto setUnit = [&](std::string_view name, const wxString& unit) {
        // A gain that the map lacks is skipped, and the others still get their units.
        if (eMemoryMapEntry* gain = map.findVariable(name))
            gain->setUnit(unit);
    };
    setUnit(vars::lcCutKP, "%/" + error);
    setUnit(vars::lcCutKI, "%/(" + error + "*s)");
    setUnit(vars::lcCutKD, "%/(" + error + "/s)");
}

void setTeethOfTriggerType(eMemoryMap& map)
{
    const int type = map.getVariableValue(vars::primTrigerType);
    // A type that is not in the table leaves the tooth count as it is.
    if (const auto* known = std::ranges::find(kTriggerTeeth, type, &eTriggerTeeth::type);
        known != std::end(kTriggerTeeth))
        map.setVariableValue(vars::numTeeth, known->teeth);
}
