/*
 * Generates the C headers for the firmware's variables and tables from a memory map.
 * variablesHeader() writes the constants of the exported lists, the structure types and then
 * eVariables; tablesHeader() writes eTables with one line per table. Each struct ends in a
 * reserved array that takes up the unused rest of its image, and static assertions let the
 * firmware's compiler check the resulting sizes. Much of the text is comments for the reader, such
 * as limits, dividers and axis names, lined up by a column taken from the longest name.
 */
#include "Core/Exports/MemoryMapExport.h"

#include "Application/Parameters/MemoryMap.h"
#include "Common/Text.h"
#include "Core/Exports/CSource.h"

namespace {

template <class Entry>
std::size_t longestName(const std::vector<Entry>& entries)
{
    // An empty list gives 0, which leaves just the fixed margin that the callers add.
    std::size_t longest = 0;
    for (const Entry& entry : entries)
        longest = std::max(longest, entry.name.length());
    return longest;
}

wxString listConstants(const eParamList& list)
{
    // Sorting works on a copy, so the map keeps its own order. The stable sort leaves items with
    // equal keys in the order in which they were listed.
    std::vector<eParamListItem> items = list.items;
    std::ranges::stable_sort(items, {}, &eParamListItem::key);
    std::vector<eCConstant> constants;
    for (const eParamListItem& item : items)
        constants.push_back({makeCMacroName(list.name, item.label, false), wxString::Format("%-5d", item.key)});
    return defineConstants(constants) + "\n";
}

wxString structureType(const eMemoryMapStructure& structure)
{
    wxString text = kStructHead;
    for (const eMemoryMapEntry& member : structure.members) {
        text += wxString::Format("\t %s \t %s; // div=%d default=%d min=%d max=%d \n", memberType(member), member.name,
                                 truncateToInt(member.divider), member.defaultValue, member.minValue, member.maxValue);
    }
    return text + wxString::Format("} %s;\n\n", structure.name);
}

wxString variableLines(const eMemoryMapEntry& variable, std::size_t commentColumn)
{
    // A single bit that is stored in one byte is declared as bool; other variables, wider bit
    // fields among them, keep the type from memberType().
    const bool isFlag = variable.bitCount == 1 && variable.getStorageSize() == 1;
    wxString text = padStringRight(declareMember(variable, isFlag ? "bool" : memberType(variable)), commentColumn);
    text += wxString::Format("// div=%-3d  default=%-5d  min=%-5d  max=%-5d", truncateToInt(variable.divider),
                             variable.defaultValue, variable.minValue, variable.maxValue);
    if (!variable.isString())
        text << "  " << variable.paramListName;
    return text + "\n" + declareFiller(variable);
}

wxString variablesHeader(const eMemoryMap& map)
{
    wxString text = "#ifndef __VARIABLESSTRUCTS__H__\n#define __VARIABLESSTRUCTS__H__\n";
    text << kPackBegin << '\n';
    text += wxString::Format("#define EXPORTED_FILE_VERSION  %d\n\n", kExportedVersion);
    for (const eParamList* list : distinctLists(map.variables)) {
        if (list->isExported)
            text += listConstants(*list);
    }
    // C needs a type to be declared before a member can use it, so the structures come ahead of
    // eVariables.
    for (const eMemoryMapStructure& structure : map.structures)
        text += structureType(structure);

    text += kStructHead;
    const std::size_t commentColumn = longestName(map.variables) + 30;
    // `layoutOrder` holds indexes into `variables`. The order of the members decides their offsets
    // in the C struct, so the plain order of the list must not be used here.
    for (const int index : map.layoutOrder)
        text += variableLines(map.variables[index], commentColumn);
    // With a size of 1024 and 1000 bytes used, this gives reserved[24]. The assertion below then
    // stops the firmware's build if the members do not add up to the full size.
    text += wxString::Format("    ubyte  reserved[%d]; \n", map.variableSize - map.variablesUsedSize);
    text += "} eVariables;\n\n";
    text += wxString::Format("_Static_assert(sizeof(eVariables) == %i, \"WRONG\");\n", map.variableSize);
    text += "_Static_assert((sizeof(eVariables) % 16) == 0, \"WRONG eVariables size.Must be multiplication of 16\");\n";
    return text + "\n" + kPackEnd + "#endif\t//__VARIABLESSTRUCTS__H__";
}

wxString tableLine(const eMemoryMapTblEntry& table, std::size_t commentColumn)
{
    constexpr int kLargeTable = 32;

    // The array length is in bytes for U12 and in elements for the other kinds, where a table of
    // 16 by 8 gives 128.
    const int count = table.storageKind == eStorageKind::U12 ? table.getSizeBytes() : table.width * table.height;
    wxString text = wxString::Format("\t %-10s \t %s[%2d]; ", memberType(table), table.name, count);
    text = padStringRight(text, commentColumn) + wxString::Format("%-10s//[%02d]", " ", table.width);
    text += table.height > 1 ? wxString::Format("x[%02d]\t", table.height) : wxString(" \t\t");
    text += wxString::Format(" min=%-5d    max=%-5d   logDep = %-20s ", table.minValue, table.maxValue, table.logdep);
    // A table with `bins` set ends its line here; the others go on to name their axes, and yBins
    // only if they have more than one row.
    if (table.bins)
        return text + "\n";

    text += wxString::Format("  xBins = %-16s", table.xBins);
    // The remark goes into the generated comment only: an SWord table of 8 by 4 has 32 elements
    // and gets none, one of 9 by 4 has 36 and does.
    if (table.storageKind == eStorageKind::SWord && count > kLargeTable)
        text += " check if there is a need for OPT";
    if (table.height > 1)
        text += wxString::Format("  yBins = %-16s", table.yBins);
    return text + "\n";
}

wxString tablesHeader(const eMemoryMap& map)
{
    wxString text = "#ifndef __TABLESSTRUCTS__H__\n#define __TABLESSTRUCTS__H__\n";
    text << kPackBegin << '\n';
    text += kStructHead;
    const std::size_t commentColumn = longestName(map.tables) + 20;
    for (const eMemoryMapTblEntry& table : map.tables)
        text += tableLine(table, commentColumn);
    text += wxString::Format("\t ubyte  reserved[%d];\n", map.tablesSize - map.getTablesDataSize());
    text += "} eTables;\n\n";
    text += "_Static_assert((sizeof(eTables) % 16) == 0, \"WRONG Tables size!\");\n";
    return text + kPackEnd + "#endif\t//__TABLESSTRUCTS__H__";
}

} // namespace

void buildCMemoryMap(const eMemoryMap& map, eExportRun& run)
{
    // The tables are written only if the variables were, so a failure of the first file leaves the
    // old tables header untouched.
    if (run.write(eExportFolder::FirmwareInclude, "variablesStructs.h", variablesHeader(map), "variables.h"))
        run.write(eExportFolder::FirmwareInclude, "tablesStructs.h", tablesHeader(map), "tables.h");
}

void exportLanguageData(eExportRun& run)
{
    run.write(eExportFolder::FirmwareInclude, "languageData.cvs", "English text \n");
}
