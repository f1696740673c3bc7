/*
 * Turns the variables, tables, structures or log channels into columns and rows of text for the
 * memory map view. dumpMemoryMap() picks the builder for the view; each builder sets its columns
 * first and then adds rows through rowOf(), which puts six common cells in front of the view's
 * own. Cells belong to columns by position alone, so a change to a column list needs the same
 * change in the cells. Hidden columns count as well.
 */
#include "Core/Exports/MemoryDump.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Numbers.h"

namespace {

wxString number(int value)
{
    return wxString::Format("%d", value);
}

/// The six cells that every view begins with, and then `rest`.
eMemoryDump::eRow rowOf(const eMemoryMapEntry& entry, int size, std::initializer_list<wxString> rest)
{
    eMemoryDump::eRow row{{entry.name, entry.getStorageWord(), entry.getTypeName(), entry.getUnit(), number(size),
                           formatFixed(entry.divider, 2)}};
    row.cells.insert(row.cells.end(), rest);
    return row;
}

eMemoryDump dumpVariables(const eMemoryMap& map)
{
    eMemoryDump dump{{{"name", 120},
                      {"storage", 65},
                      {"type", 60},
                      {"unit", 45},
                      {"size", 30},
                      {"divider", 30},
                      {"offset", 45},
                      {"value i", 50},
                      {"value f", 50},
                      {"default", 50},
                      {"min", 50},
                      {"max", 50}}};
    for (const eMemoryMapEntry& variable : map.variables) {
        dump.rows.push_back(
            rowOf(variable, variable.getStorageSize(),
                  {number(variable.byteOffset), number(variable.getValue()), formatFixed(variable.getFloatValue(), 2),
                   number(variable.defaultValue), number(variable.minValue), number(variable.maxValue)}));
    }
    return dump;
}

eMemoryDump dumpTables(const eMemoryMap& map)
{
    // The first twelve columns stand at the same positions as in the list of variables, with those
    // that do not suit a table hidden by width 0. Width and height are added behind them.
    eMemoryDump dump{{{"name", 120},
                      {"storage", 45},
                      {"type", 0},
                      {"unit", 45},
                      {"size", 40},
                      {"divider", 40},
                      {"offset", 45},
                      {"", 0},
                      {"", 0},
                      {"default", 0},
                      {"min", 50},
                      {"max", 50},
                      {"width", 45},
                      {"height", 50}}};
    for (const eMemoryMapTblEntry& table : map.tables) {
        // The two empty texts fill the unnamed columns, so that the default value and the cells
        // after it land under their headings.
        dump.rows.push_back(rowOf(table, table.getSizeBytes(),
                                  {number(table.byteOffset), "", "", number(table.defaultValue), number(table.minValue),
                                   number(table.maxValue), number(table.width), number(table.height)}));
        // rowOf() has filled in a type name, but this view hides that column. The cell is emptied
        // and not erased, because erasing it would shift all later cells one column to the left.
        dump.rows.back().cells[2].clear();
    }
    return dump;
}

eMemoryDump dumpStructures(const eMemoryMap& map)
{
    eMemoryDump dump{{{"name", 120},
                      {"storage", 65},
                      {"type", 60},
                      {"unit", 45},
                      {"size", 30},
                      {"divider", 30},
                      {"offset", 0},
                      {"value i", 0},
                      {"value f", 0},
                      {"default", 50},
                      {"min", 50},
                      {"max", 50}}};
    for (const eMemoryMapStructure& structure : map.structures) {
        // The heading row fills only the name and, as its fifth cell, the size; the cells after
        // that are left out and count as empty.
        dump.rows.push_back({.cells = {structure.name, "", "", "", number(structure.size)}, .isHeader = true});
        for (const eMemoryMapEntry& member : structure.members) {
            // Offset and both values are hidden in this view, so the dashes only hold their
            // places.
            dump.rows.push_back(
                rowOf(member, member.getStorageSize(),
                      {"-", "-", "-", number(member.defaultValue), number(member.minValue), number(member.maxValue)}));
            // The two spaces indent a member below the heading row of its structure.
            dump.rows.back().cells[0].Prepend("  ");
        }
    }
    return dump;
}

eMemoryDump dumpChannels(const eLogMap& map)
{
    eMemoryDump dump{{{"name", 120},
                      {"storage", 65},
                      {"type", 60},
                      {"unit", 45},
                      {"size", 30},
                      {"divider", 30},
                      {"offset", 45},
                      {"value i", 50},
                      {"value f", 50},
                      {"GUID", 50},
                      {"min", 50},
                      {"max", 50}}};
    for (int index = 0; index < map.channelCount(); ++index) {
        const eLogMapEntry& channel = map.getEntry(index);
        // Only the first group is shown. A channel without groups gets an empty text, since
        // front() needs at least one element.
        const wxString group = channel.groups.empty() ? wxString() : channel.groups.front().name;
        // These four cells make ten with the common ones, so the last two columns, min and max,
        // stay empty for channels.
        dump.rows.push_back(rowOf(channel, channel.getStorageSize(),
                                  {number(channel.byteOffset), group, number(index), number(channel.guid)}));
    }
    return dump;
}

} // namespace

eMemoryDump dumpMemoryMap(eDumpView view, const eMemoryMap& map, const eLogMap& logMap)
{
    switch (view) {
    case eDumpView::Variables:
        return dumpVariables(map);
    case eDumpView::Tables:
        return dumpTables(map);
    case eDumpView::Structures:
        return dumpStructures(map);
    case eDumpView::LogStructures:
        // Leaves the switch for the return below it, which also gives a result for a value outside
        // the enumeration.
        break;
    }
    return dumpChannels(logMap);
}
