/*
 * Applies the "variables" and "tables" elements of a document to a model that already holds
 * values. Each "symbol" is looked up by name, and hex data is parsed in full before any of it is
 * written, so a malformed element leaves its entry as it was. When changes are to be sent, each
 * variable gets an edit of its own, whereas the tables share one.
 */
#include "Application/Projects/ElementLoaders.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/Xml.h"

#include <algorithm>
#include <optional>

namespace {

bool readStructureBytes(eMemoryMapEntry& variable, const wxString& data)
{
    const std::span<std::uint8_t> bytes = variable.bytes();
    // The number of cells must match the structure's size exactly, or nothing is written.
    const std::optional<std::vector<int>> values = parseExactHexCells(data, bytes.size());
    if (values)
        std::ranges::transform(*values, bytes.begin(), [](int value) { return static_cast<std::uint8_t>(value); });
    return values.has_value();
}

/// False, with the table as it was, when a cell that the element holds is missing or no number.
bool readTableSymbol(eMemoryMapTblEntry& table, const wxXmlNode& symbol)
{
    const int width = parseInt(getXmlAttribute(&symbol, "width", "8")).value_or(0);
    const int height = parseInt(getXmlAttribute(&symbol, "height", "1")).value_or(0);
    if (width < 1 || height < 1)
        return false;
    // The product is taken in 64 bits because width and height come from the document and could
    // overflow an int.
    const std::optional<std::vector<int>> cells =
        parseExactHexCells(trimmed(getXmlAttribute(&symbol, "data", "00")), std::int64_t{width} * height);
    if (!cells)
        return false;

    // Cells beyond the element are derived from table cells that are already set, so the fill
    // below must go row by row and from left to right. From the cells 10, 20 a table of 4 by 2
    // gets 10, 20, 20, 20 in both rows, while an axis of 4 gets 10, 20, 21, 22.
    const auto valueAt = [&](int x, int y) {
        if (y >= height)
            return table.getRawCell(x, height - 1);
        if (x >= width)
            return table.getRawCell(x - 1, y) + (table.bins ? 1 : 0);
        return (*cells)[(std::int64_t{y} * width) + x];
    };
    for (int y = 0; y < table.height; ++y)
        for (int x = 0; x < table.width; ++x)
            table.setCell(x, y, valueAt(x, y));
    return true;
}

} // namespace

bool readVariableSymbol(eMemoryMapEntry& variable, const wxXmlNode& symbol)
{
    if (variable.isStruct())
        return readStructureBytes(variable, getXmlAttribute(&symbol, "data"));
    const wxString text = getXmlAttribute(&symbol, "value", "0");
    if (variable.isString()) {
        variable.setStringValue(text);
        return true;
    }
    const std::optional<int> value = parseInt(text);
    // takeValue has the last word: a number that it refuses counts as a failure too.
    return value && variable.takeValue(*value);
}

bool loadVariablesXML(eMemoryMap& map, const wxXmlDocument& document, bool recordAndUpload,
                      std::vector<eUnusedValue>* unused)
{
    const wxXmlNode* list = findXmlChild(document.GetRoot(), "variables");
    for (const wxXmlNode* symbol : xmlChildren(list, "symbol")) {
        eMemoryMapEntry* variable = map.findVariable(getXmlAttribute(symbol, "name"));
        if (!variable || variable->name == "comment")
            continue;
        std::optional<eModelEdit> edit;
        if (recordAndUpload) {
            edit.emplace(map, "Change value of  " + g_configTree.labelOf(variable->name));
            edit->recordEvenIfUnchanged();
            edit->sendWhole(*variable);
        }
        // The read stands first in the condition, so that it happens whether or not the caller
        // collects unused values.
        if (!readVariableSymbol(*variable, *symbol) && unused)
            unused->push_back({variable->name, getXmlAttribute(symbol, variable->isStruct() ? "data" : "value")});
        if (edit)
            edit->commit();
    }
    return list != nullptr;
}

bool loadTablesXML(eMemoryMap& map, const wxXmlDocument& document, bool upload, std::vector<wxString>* damaged)
{
    std::optional<eModelEdit> edit;
    if (upload)
        edit.emplace(map, kWithoutUndo);

    const wxXmlNode* list = findXmlChild(document.GetRoot(), "tables");
    for (const wxXmlNode* symbol : xmlChildren(list, "symbol")) {
        const wxString name = getXmlAttribute(symbol, "name");
        eMemoryMapTblEntry* table = map.findTable(name);
        // Only a table whose own name is exactly the one in the document is loaded.
        if (!table || table->name != name)
            continue;
        // A table that fails more than once is still listed once.
        if (!readTableSymbol(*table, *symbol) && damaged && std::ranges::find(*damaged, name) == damaged->end())
            damaged->push_back(name);
        if (edit)
            edit->sendWhole(*table);
    }
    if (edit)
        edit->commit();
    return list != nullptr;
}
