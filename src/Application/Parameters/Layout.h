#pragma once

#include <span>

class eMemoryMapEntry;
struct eMemoryMapDefinition;

/// Places the entries one after another from byte 0, as the ECU's compiler does: neighbouring bit fields share a
/// storage unit while it has room. Returns the bytes used.
int packEntries(std::span<eMemoryMapEntry* const> entries);

/// Gives every variable and table its place, by the rules of the definition's firmware version.
void assignOffsets(eMemoryMapDefinition& definition);
