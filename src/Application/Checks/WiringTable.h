#pragma once

#include "Platform/Status.h"

class eConfigTreeStructure;
class eMemoryMap;

/// Writes an HTML page that tells an installer what the project connects to each pin of the ECU's connectors.
eStatus buildWiringTable(const wxString& path, bool fernlow, eMemoryMap& map, const eConfigTreeStructure& tree);
