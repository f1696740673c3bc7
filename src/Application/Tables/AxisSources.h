#pragma once

#include <string_view>

class eMemoryMapTblEntry;

/// What the bins of an axis stand for. The texts are UTF-8.
struct eAxisDescription {
    std::string_view caption;
    /// The log channel whose live value marks the axis.
    std::string_view channel;
    std::string_view unit;
    /// Of the stored bins.
    int minimum = 0;
    int maximum = 0;
    /// A negative divider multiplies by its magnitude.
    float divider = 1;
};

/// The description stays on the entry, so every view of these bins shows it.
void describeAxisEntry(eMemoryMapTblEntry& bins, const eAxisDescription& description);

/// Describes the bins by the number under which the ECU stores the user's choice of quantity. An unknown number
/// changes nothing.
void describeTableAxisSource(eMemoryMapTblEntry& bins, int source);
