/*
 * Computes where variables and tables lie in their images. assignOffsets settles the order of the
 * variables and leaves their list as it is, sorting only indexes; packEntries then walks that
 * order and writes each entry's byte offset, bit shift and spare bits.
 */
#include "Application/Parameters/Layout.h"

#include "Application/Parameters/MemoryMap.h"

#include <algorithm>
#include <numeric>

namespace {

/// From this version on the firmware gathers its bit fields behind the other variables, where they pack tighter.
constexpr int kFirstVersionWithMovableFields = 2097;

/// In the order in which they lie in the image.
enum class eLayoutClass { Fixed, WordField, ByteField, Flag };

// The result is a sort key, so the order of the enumerators decides the layout. Whatever is not a
// movable bit field of a listed storage kind stays in front, in definition order.
eLayoutClass layoutClassOf(const eMemoryMapEntry& variable)
{
    if (!variable.isBitField() || !variable.movable)
        return eLayoutClass::Fixed;
    switch (variable.storageKind) {
    case eStorageKind::Word:
    case eStorageKind::SWord:
        return eLayoutClass::WordField;
    case eStorageKind::UByte:
    case eStorageKind::SByte:
    case eStorageKind::Percent7:
        return variable.type == eEntryType::Bool ? eLayoutClass::Flag : eLayoutClass::ByteField;
    default:
        return eLayoutClass::Fixed;
    }
}

} // namespace

int packEntries(std::span<eMemoryMapEntry* const> entries)
{
    int nextByte = 0;
    eMemoryMapEntry* lastField = nullptr;
    for (eMemoryMapEntry* entry : entries) {
        const int size = entry->byteRange().size;
        // Only the entry directly before can share its unit, and only at the same size. Byte
        // fields of 3 and 5 bits both land in byte 0, at shifts 0 and 3; a third field opens byte
        // 1.
        const bool sharesUnit = entry->isBitField() && lastField && lastField->byteRange().size == size &&
                                lastField->spareBits >= entry->bitCount;
        if (sharesUnit) {
            entry->byteOffset = lastField->byteOffset;
            entry->bitShift = static_cast<std::uint8_t>(lastField->bitShift + lastField->bitCount);
            // The spare bits of a unit are carried by its last field alone, so they pass on to the
            // entry that joins.
            lastField->spareBits = 0;
        } else {
            entry->byteOffset = nextByte;
            entry->bitShift = 0;
            nextByte += size;
        }
        lastField = entry->isBitField() ? entry : nullptr;
        entry->spareBits = lastField ? static_cast<std::uint8_t>(8 * size - entry->bitShift - entry->bitCount) : 0;
    }
    return nextByte;
}

void assignOffsets(eMemoryMapDefinition& definition)
{
    std::vector<int>& order = definition.layoutOrder;
    order.resize(definition.variables.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort must be stable, since entries of one class keep their definition order.
    if (definition.firmwareVersion >= kFirstVersionWithMovableFields)
        std::ranges::stable_sort(order, {}, [&](int index) { return layoutClassOf(definition.variables[index]); });

    std::vector<eMemoryMapEntry*> entries;
    for (const int index : order)
        entries.push_back(&definition.variables[index]);
    definition.variablesUsedSize = packEntries(entries);

    // Tables count from 0 again because they have an image of their own.
    int nextByte = 0;
    for (eMemoryMapTblEntry& table : definition.tables) {
        table.byteOffset = nextByte;
        nextByte += table.getSizeBytes();
    }
}
