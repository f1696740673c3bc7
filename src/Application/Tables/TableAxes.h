#pragma once

#include <wx/string.h>

class eMemoryMap;
class eParamBlock;

/// The names of the bins tables along a table's own x and y. A name may be empty, or one that the model lacks.
struct eTableAxes {
    wxString xBins;
    wxString yBins;

    bool operator==(const eTableAxes&) const = default;
};

/// The bins that the ECU uses for the block's table, with the model's variables as they are now. Many tables change
/// their load axis with the fuelling strategy, so the names in the table's entry are only the fallback.
eTableAxes tableAxes(const eMemoryMap& model, const eParamBlock& block);

/// Gives those bins the caption, channel, unit, limits and scale that the variables choose for them, and a nitrous
/// fuel table its own unit and limits. No byte of the images changes.
void describeAxes(eMemoryMap& model, const eParamBlock& block);

/// The log channel of the switch that selects a column of a rotary-switch table; empty when there is none.
wxString rotarySwitchChannel(const eMemoryMap& model, const eParamBlock& block);
