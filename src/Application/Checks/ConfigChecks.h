#pragma once

#include <wx/string.h>

#include <optional>

class eMemoryMap;
class eMemoryMapEntry;

/// Explains why the variable's value cannot work together with the rest of the set-up; nothing when it can.
/// A check that needs a variable which this firmware lacks is skipped.
std::optional<wxString> checkVariable(const eMemoryMap& map, const eMemoryMapEntry& variable);
