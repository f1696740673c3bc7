/*
 * Builds the XML document of a project from a memory map. buildProjectXML creates the root and
 * appends the sections one after another, leaving out the password variables. The functions that
 * write a single variable or table are public, so a caller can also fill a root from
 * createProjectRoot with chosen entries. Nothing here touches the disk.
 */
#include "Application/Projects/ProjectWriter.h"

#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Text.h"
#include "Common/Xml.h"

#include <cstdio>
#include <cstdlib>

namespace {

wxString decimal(int number)
{
    return std::to_string(number);
}

// Writes sign and magnitude instead of two's complement, so the text does not depend on the cell's
// width: 255 gives "FF " and -10 gives "-A ". Sixteen digits, sign, space and terminator make 19
// characters at most, which the buffer holds.
void appendHexCell(std::string& text, long value)
{
    std::array<char, 24> cell{};
    const int length = std::snprintf(cell.data(), cell.size(), "%s%lX ", value < 0 ? "-" : "", std::labs(value));
    text.append(cell.data(), length);
}

void writeUserNames(wxXmlNode* parent, const eUserNames& names)
{
    // The id is the slot's position in defaultNames(), so reordering that list would change what
    // the ids in existing files refer to.
    for (int slot = 0; const wxString& label : eUserNames::defaultNames()) {
        addXmlChild(parent, "userName", {{"id", decimal(slot)}, {"default", label}, {"name", names.getUserName(slot)}});
        ++slot;
    }
}

} // namespace

wxXmlDocument buildProjectXML(const eMemoryMap& map)
{
    wxXmlDocument document;
    wxXmlNode* root = createProjectRoot(document, map);

    wxXmlNode* variables = addXmlChild(root, "variables");
    for (const eMemoryMapEntry& variable : map.variables) {
        if (!isPasswordVariable(variable))
            writeVariablesXML(variables, &variable);
    }
    wxXmlNode* tables = addXmlChild(root, "tables");
    for (const eMemoryMapTblEntry& table : map.tables)
        writeTablesXML(tables, &table);
    writeUserNames(addXmlChild(root, "userNames"), map.userNames);
    // The view can also edit, which saving does not.
    eUserFunctions(const_cast<eMemoryMap&>(map)).saveAllXML(root);
    // The section is present even when saveAllXML added none.
    if (!findXmlChild(root, "userFunctions"))
        addXmlChild(root, "userFunctions");
    return document;
}

wxXmlNode* createProjectRoot(wxXmlDocument& document, const eMemoryMap& map)
{
    // The version written is that of the map's firmware, not that of the file loaded before,
    // because loading has already converted the values to it.
    return createXmlRoot(document, "project", {{"version", firmwareVersionText(map.firmwareVersion)}});
}

void writeVariablesXML(wxXmlNode* parent, const eMemoryMapEntry* variable)
{
    if (!variable)
        return;
    const wxString value = variable->isString() ? variable->getStringValue() : decimal(variable->getValue());
    wxXmlNode* symbol = addXmlChild(parent, "symbol",
                                    {{"name", variable->name},
                                     {"value", value},
                                     {"storage", variable->getStorageWord()},
                                     {"type", variable->getTypeName()}});
    // A struct gets "data" in addition to "value", one hex cell for each byte: 0x0A 0xFF becomes
    // "A FF ". The loader reports a struct's content from this attribute.
    if (variable->isStruct()) {
        std::string data;
        for (const std::uint8_t byte : variable->bytes())
            appendHexCell(data, byte);
        setXmlAttribute(symbol, "data", data);
    }
}

void writeTablesXML(wxXmlNode* parent, const eMemoryMapTblEntry* table)
{
    if (!table)
        return;
    std::string data;
    // Row by row with x running fastest, the order in which loadTable fills a table of equal size.
    // Raw cells are written, not scaled values.
    for (int y = 0; y < table->height; ++y)
        for (int x = 0; x < table->width; ++x)
            appendHexCell(data, table->getRawCell(x, y));
    addXmlChild(parent, "symbol",
                {{"name", table->name},
                 {"storage", table->getStorageWord()},
                 {"width", decimal(table->width)},
                 {"height", decimal(table->height)},
                 {"data", data}});
}

bool isPasswordVariable(const eMemoryMapEntry& variable)
{
    // The project writer and the selection tree both rely on this test, so a further secret
    // variable must be added here to stay out of both.
    return variable.name == fromUtf8(vars::password) || variable.name == fromUtf8(vars::passwdEnabled);
}
