#pragma once

#include <wx/string.h>

#include <optional>
#include <vector>

class eMemoryMap;
class eMemoryMapEntry;
class eParamBlock;
struct eParamBlockParam;

/// One parameter of a block, as the model's present values have it.
struct eBlockRow {
    const eParamBlockParam* param = nullptr;
    const eMemoryMapEntry* variable = nullptr;
    bool isShown = true;
    bool isEnabled = true;
    /// In a darker shade of its colour, which sets it off from the row above.
    bool isShaded = false;
    /// The message of a configuration check that fails.
    std::optional<wxString> conflict = {};
};

/// The rows for the connected ECU and the running model, with the rules, the checks and the cylinder count applied.
std::vector<eBlockRow> blockRows(const eMemoryMap& map, const eParamBlock& block);

/// The labels of the parameters that should have a row, but have no variable that a row could show.
std::vector<wxString> missingRows(const eMemoryMap& map, const eParamBlock& block);
