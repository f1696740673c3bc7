/*
 * Holds the parameter model together while its definition or values are replaced. The entries work
 * on the model's own image arrays, so adoptDefinition and copyFrom both bind them again after
 * taking over new lists. Lookups by name go through indexes of positions, which are built for a
 * new definition and copied along with an existing one. Edits by name then pass through the entry
 * or table found.
 */
#include "Application/Parameters/MemoryMap.h"

#include "Application/Definitions/Names.h"

#include <algorithm>
#include <atomic>
#include <utility>

eMemoryMap g_memoryMap(eModelRole::Live);
eMemoryMap g_compareMemoryMap(eModelRole::Comparison);

namespace {

/// The autotune window is opened by this name, which no table bears.
constexpr std::string_view kAutotuneName = "Autotune";
constexpr int kAutotuneTableIndex = 10;

constexpr int kWideOpenLimit = 32000;

/// The simulator reads its definition on a thread of its own.
std::atomic<unsigned> g_lastDefinitionId = 0;

// Serves the const and the plain lookups alike. Only a negative index gives null, so any other
// must lie within the list.
template <typename List>
auto* itemAt(List& list, int index)
{
    return index < 0 ? nullptr : &list[index];
}

template <typename List>
eNameIndex indexByName(const List& list)
{
    eNameIndex index;
    for (int position = 0; const auto& entry : list)
        index.add(entry.name, position++);
    return index;
}

int scaled(int raw, float factor, int addend)
{
    return truncateToInt(static_cast<double>(truncateToInt(static_cast<float>(raw) * factor)) + addend);
}

} // namespace

eMemoryMap::eMemoryMap(eModelRole role) : userNames(role != eModelRole::Comparison), undoList(*this), m_role(role) {}

// Goes through the role constructor first, so that the undo list belongs to the copy and not to
// its source.
eMemoryMap::eMemoryMap(const eMemoryMap& other) : eMemoryMap(eModelRole::Scratch)
{
    copyFrom(other);
}

void eMemoryMap::copyFrom(const eMemoryMap& other)
{
    // Must be compared before the id is taken over below, or the history would never be cleared.
    const bool sameDefinition = m_definitionId == other.m_definitionId;
    eMemoryMapDefinition::operator=(other);
    eMemoryMapContents::operator=(other);
    m_definitionId = other.m_definitionId;
    m_variableIndex = other.m_variableIndex;
    m_tableIndex = other.m_tableIndex;
    m_bitUsage = other.m_bitUsage;
    userNames.block = other.userNames.block;
    userNames.markAllPagesDirty();
    // The copied entries still refer to the other model's images until this call.
    bindEntriesToImage();
    if (!sameDefinition)
        undoList.clear();
}

void eMemoryMap::reset()
{
    copyFrom(eMemoryMap());
    // copyFrom keeps the history when both ids are equal, as they are if this model has no
    // definition either, so it is cleared here in any case.
    undoList.clear();
}

// The order matters: setDefaults finds the password variables through the new indexes and writes
// through the bound entries. Zeroing the images before it leaves no old values in bytes that no
// entry covers.
void eMemoryMap::adoptDefinition(eMemoryMapDefinition definition)
{
    eMemoryMapDefinition::operator=(std::move(definition));
    // Counting up before use keeps 0 free for a model without a definition.
    m_definitionId = ++g_lastDefinitionId;
    m_variableIndex = indexByName(variables);
    m_tableIndex = indexByName(tables);
    clearBitUsage();
    bindEntriesToImage();
    variablesImage.fill(0);
    tablesImage.fill(0);
    setDefaults(false);
    undoList.clear();
}

void eMemoryMap::bindEntriesToImage()
{
    for (eMemoryMapEntry& variable : variables)
        variable.image = variablesImage;
    for (eMemoryMapTblEntry& table : tables) {
        table.image = tablesImage;
        table.flashImage = flashTables;
    }
}

eMemoryMapEntry* eMemoryMap::findVariable(const eNameRef& name)
{
    return itemAt(variables, getVariableIndex(name));
}

const eMemoryMapEntry* eMemoryMap::findVariable(const eNameRef& name) const
{
    return itemAt(variables, getVariableIndex(name));
}

eMemoryMapTblEntry* eMemoryMap::findTable(const eNameRef& name)
{
    return itemAt(tables, getTableIndex(name));
}

const eMemoryMapTblEntry* eMemoryMap::findTable(const eNameRef& name) const
{
    return itemAt(tables, getTableIndex(name));
}

// The autotune name stands for the table at position 10, and gives -1 if the definition has ten
// tables or fewer.
int eMemoryMap::getTableIndex(const eNameRef& name) const
{
    if (name.view() == kAutotuneName)
        return std::ssize(tables) > kAutotuneTableIndex ? kAutotuneTableIndex : -1;
    return m_tableIndex.find(name);
}

int eMemoryMap::findStructure(const wxString& name) const
{
    const auto found = std::ranges::find(structures, name, &eMemoryMapStructure::name);
    return found == structures.end() ? -1 : static_cast<int>(found - structures.begin());
}

// To find the next match, pass the last result + 1; a negative start counts as 0.
int eMemoryMap::findVariableByParamList(const wxString& listName, int start) const
{
    for (int index = std::max(start, 0); index < std::ssize(variables); ++index) {
        if (variables[index].paramListName == listName)
            return index;
    }
    return -1;
}

int eMemoryMap::getVariableValue(const eNameRef& name, int fallback) const
{
    const eMemoryMapEntry* variable = findVariable(name);
    return variable ? variable->getValue() : fallback;
}

float eMemoryMap::getVariableFloat(const eNameRef& name, float fallback) const
{
    const eMemoryMapEntry* variable = findVariable(name);
    return variable ? variable->getFloatValue() : fallback;
}

bool eMemoryMap::setVariableValue(const eNameRef& name, int value)
{
    eMemoryMapEntry* variable = findVariable(name);
    if (variable)
        variable->setValue(value);
    return variable != nullptr;
}

// Relies on the tables lying in list order, as assignOffsets places them, so that the last one
// ends the data.
int eMemoryMap::getTablesDataSize() const
{
    return tables.empty() ? 0 : tables.back().byteRange().end();
}

void eMemoryMap::setDefaults(bool includePasswords)
{
    // Either pointer is null if the firmware lacks the variable, and then excludes nothing.
    // Variables left out keep the value they have.
    const eMemoryMapEntry* password = findVariable(vars::password);
    const eMemoryMapEntry* passwordEnabled = findVariable(vars::passwdEnabled);
    for (eMemoryMapEntry& variable : variables) {
        if (includePasswords || (&variable != password && &variable != passwordEnabled))
            variable.setDefaultValue();
    }
    for (eMemoryMapTblEntry& table : tables)
        table.restoreDefaults();
    userNames.clearAll();
    // Checksums come after all values, and the snapshot after the checksums, so that a model just
    // set to defaults matches its snapshot.
    if (!isCompareCopy())
        updateProjectChecksums();
    snapshotImages();
}

void eMemoryMap::scaleTable(const eNameRef& name, float factor, int addend)
{
    eMemoryMapTblEntry* table = findTable(name);
    if (!table)
        return;
    for (int y = 0; y < table->height; ++y)
        for (int x = 0; x < table->width; ++x)
            table->setCell(x, y, scaled(table->getRawCell(x, y), factor, addend));
}

void eMemoryMap::scaleVariable(const eNameRef& name, float factor, int addend)
{
    if (eMemoryMapEntry* variable = findVariable(name))
        variable->setValue(scaled(variable->getValue(), factor, addend));
}

// Word tables get 0 to 32000, all others -32000 to 32000. The definition's own limits are
// overwritten in this model.
void eMemoryMap::setTableLimitsByStorage(const eNameRef& name)
{
    if (eMemoryMapTblEntry* table = findTable(name)) {
        table->minValue = table->storageKind == eStorageKind::Word ? 0 : -kWideOpenLimit;
        table->maxValue = kWideOpenLimit;
    }
}
