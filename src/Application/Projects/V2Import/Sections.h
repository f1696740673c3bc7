#pragma once

#include "Application/Projects/V2Import/ProjectImporterBase.h"

#include <array>

/// V2 corrections are percentages of 100; V3 ones are differences from it.
inline constexpr int kFrom100Percent = -100;
inline constexpr int kMaxV3Cylinders = 8;

/// The ignition output that fires at each event; 0 for none.
using eFiringOrder = std::array<int, kMaxV3Cylinders>;

/// "injCyl" and 3 give "injCyl3".
inline std::string numbered(std::string_view stem, int number, std::string_view rest = {})
{
    return std::string(stem) + std::to_string(number) + std::string(rest);
}

/// The V2 project's cylinders, as many as V3 has room for. Tells the user when there are more.
int countCylinders(eProjectImporterBase& io);

// In the order in which they run.
void importSensorsAndInputs(eProjectImporterBase& io);
void importEngineStart(eProjectImporterBase& io);
void importFueling(eProjectImporterBase& io);
eFiringOrder importIgnition(eProjectImporterBase& io);
void importKnock(eProjectImporterBase& io, const eFiringOrder& firingOrder);
void importIdle(eProjectImporterBase& io);
void importDbw(eProjectImporterBase& io);
void importOutputs(eProjectImporterBase& io);
void importVvti(eProjectImporterBase& io);
void importBoost(eProjectImporterBase& io);
void importSportFunctions(eProjectImporterBase& io);
