#pragma once

#include "Core/Exports/ExportRun.h"

class eMemoryMap;

/// Writes "variablesStructs.h" and "tablesStructs.h", whose structs mirror the two images byte for byte.
void buildCMemoryMap(const eMemoryMap& map, eExportRun& run);

void exportLanguageData(eExportRun& run);
