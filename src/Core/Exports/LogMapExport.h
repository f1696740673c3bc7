#pragma once

#include "Core/Exports/ExportRun.h"

class eLogMap;

/// Writes everything that is generated from a log map: the three below, "logStructure.h", and the logger's files.
void buildCMemoryMap(const eLogMap& map, eExportRun& run);

/// "logChannels.txt": each value list with the channels that use it, in the help's markup.
void buildLogChannelsText(const eLogMap& map, eExportRun& run);

/// "canLogMapData.c" and its header: where the firmware finds the channel of each guid.
void buildCANLogMap(const eLogMap& map, eExportRun& run);

/// The scripts of the firmware build, which name its images after the version.
void buildBatFile(eExportRun& run);
