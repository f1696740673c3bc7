/*
 * Parses the input as a memory map for two versions and requires each variable and table to lie
 * inside its image. The accessors run after that check, so a bad range aborts before they use it.
 */
#include "Application/Parameters/MemoryMap.h"
#include "Common/Xml.h"

#include <cstdlib>

namespace {

void requireInside(eByteRange range, int size)
{
    // A range may end exactly at the size, but not beyond it.
    if (range.start < 0 || range.size < 0 || range.end() > size)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxXmlDocument document;
    if (!loadXml(document, {data, size}))
        return 0;
    for (const int version : {2096, 3073}) {
        eMemoryMap map;
        // An input refused for the first version is not tried with the second.
        if (!map.parseMemoryMapNode(*document.GetRoot(), version))
            return 0;
        for (eMemoryMapEntry& variable : map.variables) {
            requireInside(variable.byteRange(), map.variableSize);
            variable.setDisplayValue(variable.getDisplayMaxValue());
            variable.checkValueInRange();
            variable.setStringValue(variable.getListValueLabel());
            map.markBitUsage(variable, 1);
        }
        for (eMemoryMapTblEntry& table : map.tables) {
            requireInside(table.byteRange(), map.tablesSize);
            table.setCellFloat(table.width - 1, table.height - 1, table.getMaxValue());
            table.findMaxCell();
        }
        map.equalsSnapshot();
    }
    return 0;
}
