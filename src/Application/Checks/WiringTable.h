#pragma once

#include "Platform/Status.h"

#include <span>

class eConfigTreeStructure;
class eMemoryMap;

struct eConnectorPin {
    const char* channel;
    const char* glorn;
    /// Null where the older model lacks the channel.
    const char* fernlow;
    const char* fixedComponent = nullptr;
};

/// The inputs' pins on each model, in the order of the page.
std::span<const eConnectorPin> wiringInputPins();

/// Writes an HTML page that tells an installer what the project connects to each pin of the ECU's connectors.
eStatus buildWiringTable(const wxString& path, bool fernlow, eMemoryMap& map, const eConfigTreeStructure& tree);
