/*
 * Holds what the plants share: the list that creates them in stepping order, the table lookup and
 * the first-order lag. A lookup finds the two neighbouring bins on each axis and blends the four
 * cells where they meet.
 */
#include "ecusim/Plant.h"

#include "ecusim/Plants/Combustion.h"
#include "ecusim/Plants/Engine.h"
#include "ecusim/Plants/Fluids.h"
#include "ecusim/Plants/Road.h"
#include "ecusim/Plants/Throttle.h"
#include "ecusim/Plants/TriggerWheel.h"

#include <algorithm>
#include <cmath>

namespace {
struct eAxisPosition {
    int below = 0;
    int above = 0;
    float fraction = 0;
};

eAxisPosition locate(const eMemoryMapTblEntry* axis, int cellCount, float value)
{
    // The smaller of the two sizes counts, so neither the axis nor the table is read past its end.
    // A missing axis or a single bin gives index 0 on both sides.
    const int last = axis != nullptr ? std::min(cellCount, axis->width) - 1 : 0;
    if (last < 1)
        return {};

    const auto bin = [axis](int index) { return axis->getCellDisplayValue(index, 0, false); };
    // With bins 0, 10 and 20, the value 14 stops at index 2 and gives below 1, above 2 and
    // fraction 0.4. Values off either end are clamped to the edge cell.
    int above = 1;
    while (above < last && bin(above) < value)
        ++above;
    const float width = bin(above) - bin(above - 1);
    return {above - 1, above, width > 0 ? std::clamp((value - bin(above - 1)) / width, 0.0F, 1.0F) : 0};
}
} // namespace

std::vector<std::unique_ptr<ePlant>> makePlants()
{
    // The road follows the engine because it overwrites the engine's RPM during a pull; combustion
    // and fluids then read the final figure.
    std::vector<std::unique_ptr<ePlant>> plants;
    plants.push_back(std::make_unique<eEnginePlant>());
    plants.push_back(std::make_unique<eRoadPlant>());
    plants.push_back(std::make_unique<eThrottlePlant>());
    plants.push_back(std::make_unique<eCombustionPlant>());
    plants.push_back(std::make_unique<eFluidsPlant>());
    plants.push_back(std::make_unique<eTriggerWheelPlant>());
    return plants;
}

float lookUp(const eMemoryMap& memory, std::string_view table, float x, float y)
{
    const eMemoryMapTblEntry* cells = memory.findTable(table);
    if (cells == nullptr)
        return 0;

    const eAxisPosition column = locate(memory.findTable(cells->xBins), cells->width, x);
    const eAxisPosition row = locate(memory.findTable(cells->yBins), cells->height, y);
    const auto alongRow = [&](int rowIndex) {
        return std::lerp(cells->getCellDisplayValue(column.below, rowIndex, false),
                         cells->getCellDisplayValue(column.above, rowIndex, false), column.fraction);
    };
    return std::lerp(alongRow(row.below), alongRow(row.above), row.fraction);
}

float approach(float value, float target, float timeConstant)
{
    // With a time constant of ten frames each call closes a tenth of the gap: from 0 towards 50 it
    // gives 5, then 9.5. The cap keeps a very short constant from overshooting.
    return std::lerp(value, target, std::min(kFrameTime / timeConstant, 1.0F));
}
