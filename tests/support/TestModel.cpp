/*
 * Turns short XML fragments into a parsed memory map, and tables back into plain lists that a test
 * can compare.
 */
#include "support/TestModel.h"

#include "Common/Bytes.h"
#include "Common/Xml.h"

#include <stdexcept>

namespace {

// A refused definition thus ends the test at its cause, with the parser's reason in the exception.
void require(const eStatus& status)
{
    if (!status)
        throw std::invalid_argument(status.reason().utf8_string());
}

} // namespace

wxXmlDocument parseTestXml(const std::string& text)
{
    wxXmlDocument document;
    require(loadXml(document, asBytes(text)));
    return document;
}

void defineModel(eMemoryMap& map, const std::string& variables, const std::string& tables, int version)
{
    // The fragments are wrapped in the elements around them, so a test writes just the entries.
    const wxXmlDocument document = parseTestXml("<project><memorymap><variables>" + variables + "</variables><tables>" +
                                                tables + "</tables></memorymap></project>");
    require(map.parseMemoryMapNode(*document.GetRoot(), version));
}

// Cell (x, y) lands at y * width + x: in a table 4 wide, (1, 2) is element 9.
std::vector<int> rawCells(const eMemoryMapTblEntry& table)
{
    std::vector<int> cells;
    for (int y = 0; y < table.height; ++y)
        for (int x = 0; x < table.width; ++x)
            cells.push_back(table.getRawCell(x, y));
    return cells;
}
