#include "Application/Parameters/Layout.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"

#include <wx/log.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {

constexpr int kDefaultTablesSize = 6144;

struct eLimits {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

/// The limits of an entry that states none. Definitions rely on the odd maxima of "word" and "u12".
eLimits defaultLimits(const wxString& storageText)
{
    static const std::map<wxString, eLimits> limits{
        {"ubyte", {0, 255}}, {"sbyte", {-128, 127}}, {"word", {0, 32767}}, {"sword", {-32768, 32767}}, {"u12", {0, 14}},
    };
    const auto found = limits.find(storageText);
    return found == limits.end() ? eLimits{} : found->second;
}

/// Builds a definition away from any model, so that a refused file changes none.
class eDefinitionReader {
public:
    eStatus read(const wxXmlNode& root, int version);
    eMemoryMapDefinition takeDefinition() { return std::move(m_definition); }

    /// What a file without a "memorymap" section leaves in force.
    void presetSizes(const eMemoryMapDefinition& previous)
    {
        m_definition.variableSize = previous.variableSize;
        m_definition.tablesSize = previous.tablesSize;
    }

private:
    void readSection(const wxXmlNode* section);
    void readStructure(const wxXmlNode* element);
    void readVariables(const wxXmlNode* list);
    void readParamList(const wxXmlNode* element);
    void readTables(const wxXmlNode* list);
    eMemoryMapEntry readEntry(const wxXmlNode* element);
    void readStorage(eMemoryMapEntry& entry, const wxString& text) const;
    eMemoryMapTblEntry readTable(const wxXmlNode* element);
    void checkSizes();
    void refuse(const wxString& reason);

    eMemoryMapDefinition m_definition;
    /// The positions of the variables read so far, by the name of the list that they wait for.
    std::map<wxString, std::vector<std::size_t>> m_listUsers;
    eStatus m_status;
};

eStatus eDefinitionReader::read(const wxXmlNode& root, int version)
{
    m_definition.firmwareVersion = version;
    for (const wxXmlNode* section : xmlChildren(&root, "memorymap"))
        readSection(section);
    if (m_status)
        checkSizes();
    if (!m_status)
        return m_status;
    assignOffsets(m_definition);
    if (m_definition.variablesUsedSize > m_definition.variableSize) {
        refuse(
            formatText(eText::DefinitionVariablesTooLarge, m_definition.variablesUsedSize, m_definition.variableSize));
    }
    return m_status;
}

void eDefinitionReader::readSection(const wxXmlNode* section)
{
    for (const wxXmlNode* element : xmlChildren(findXmlChild(section, "structures"), "struct"))
        readStructure(element);
    if (const wxXmlNode* list = findXmlChild(section, "variables"))
        readVariables(list);
    m_definition.tablesSize = getXmlAttributeInt(findXmlChild(section, "tablesSize"), "value", kDefaultTablesSize);
    m_definition.variableSize = getXmlAttributeInt(findXmlChild(section, "variableSize"), "value", kVariablesImageSize);
    if (const wxXmlNode* list = findXmlChild(section, "tables"))
        readTables(list);
}

void eDefinitionReader::readStructure(const wxXmlNode* element)
{
    eMemoryMapStructure structure{.name = getXmlAttribute(element, "name", "undefined structure")};
    for (const wxXmlNode* child : xmlChildren(element)) {
        structure.size += structure.members.emplace_back(readEntry(child)).byteRange().size;
        if (structure.size > kVariablesImageSize)
            return refuse(formatText(eText::DefinitionStructureTooLarge, structure.name));
    }
    m_definition.structures.push_back(std::move(structure));
}

void eDefinitionReader::readVariables(const wxXmlNode* list)
{
    std::vector<eMemoryMapEntry>& variables = m_definition.variables;
    variables.reserve(variables.size() + countXmlChildren(list, "symbol"));
    for (const wxXmlNode* child : xmlChildren(list)) {
        if (child->GetName() == "symbol") {
            variables.push_back(readEntry(child));
            if (variables.back().type == eEntryType::ParamList)
                m_listUsers[variables.back().paramListName].push_back(variables.size() - 1);
        } else if (child->GetName() == "paramlist") {
            readParamList(child);
        }
    }
    wxLogGeneric(wxLOG_Status, "%d variable(s) found", static_cast<int>(variables.size()));
}

void reportDuplicates(const eMemoryMapEntry& variable, int key)
{
    for (const eParamListItem& item : variable.paramList.items) {
        if (item.key != key)
            continue;
        userPrompts().showMessage({.text = formatText(eText::DuplicatedParamListId, key) + item.label +
                                           getText(eText::InTypeInfix) + variable.name,
                                   .caption = getText(eText::ImportantInformation)});
    }
}

void eDefinitionReader::readParamList(const wxXmlNode* element)
{
    const wxString name = getXmlAttribute(element, "name", "undefined variable");
    const bool isExported = getXmlAttributeInt(element, "export", 1) > 0;
    const std::vector<std::size_t>& users = m_listUsers[name];
    for (const wxXmlNode* child : xmlChildren(element, "list")) {
        const eParamListItem item{.key = getXmlAttributeInt(child, "value", 0),
                                  .label = getXmlAttribute(child, "name", "undefined param"),
                                  .fernlowOnly = getXmlAttributeInt(child, "fernlowOnly", 0) != 0,
                                  .glornOnly = getXmlAttributeInt(child, "glornOnly", 0) != 0};
        for (const std::size_t user : users) {
            eMemoryMapEntry& variable = m_definition.variables[user];
            reportDuplicates(variable, item.key);
            variable.paramList.name = name;
            variable.paramList.isExported = isExported;
            variable.paramList.items.push_back(item);
        }
    }
}

void eDefinitionReader::readTables(const wxXmlNode* list)
{
    int surfaces = 0;
    int curves = 0;
    int axes = 0;
    m_definition.tables.reserve(m_definition.tables.size() + countXmlChildren(list, "symbol"));
    for (const wxXmlNode* element : xmlChildren(list, "symbol")) {
        const eMemoryMapTblEntry& table = m_definition.tables.emplace_back(readTable(element));
        ++(table.bins ? axes : table.height < 2 ? curves : surfaces);
    }
    wxLogGeneric(wxLOG_Status, "%d 3d tables, %d 2d tables, %d bins found", surfaces, curves, axes);
}

eMemoryMapEntry eDefinitionReader::readEntry(const wxXmlNode* element)
{
    eMemoryMapEntry entry;
    entry.name = getXmlAttribute(element, "name", "undefined variable");
    if (!entry.setType(getXmlAttribute(element, "type", "value")))
        refuse(formatText(eText::DefinitionUnknownType, entry.name));
    const wxString storageText = getXmlAttribute(element, "storage", "unknown storage");
    readStorage(entry, storageText);
    // It would take no bytes, and every entry after it would lie at the address of another.
    if (entry.storageKind == eStorageKind::Unknown)
        refuse(formatText(eText::DefinitionUnknownStorage, entry.name, storageText));
    const wxString unit = getXmlAttribute(element, "unit");
    entry.setUnit(unit == "C" ? wxString(L"°C") : unit);

    const auto divider = static_cast<float>(getXmlAttributeInt(element, "divider", 1));
    if (divider == 0)
        refuse(formatText(eText::DefinitionDividerZero, entry.name));
    entry.divider = divider < 0 ? -1 / divider : divider;

    const eLimits limits = defaultLimits(storageText);
    entry.minValue = getXmlAttributeInt(element, "min", limits.min);
    entry.maxValue = getXmlAttributeInt(element, "max", limits.max);
    entry.defaultValue = getXmlAttributeInt(element, "default", 0);
    entry.valueOffset = getXmlAttributeInt(element, "offset", 0);
    entry.radix = getXmlAttributeInt(element, "radix", 10);
    entry.movable = getXmlAttributeBool(element, "movable", true);
    entry.cylindersDependent = getXmlAttributeBool(element, "cylindersDependent", false);
    return entry;
}

void eDefinitionReader::readStorage(eMemoryMapEntry& entry, const wxString& text) const
{
    if (entry.type == eEntryType::Struct) {
        const auto& structures = m_definition.structures;
        const auto structure = std::ranges::find(structures, text.BeforeFirst(':'), &eMemoryMapStructure::name);
        if (structure != structures.end())
            return entry.setStructure(*structure);
    }
    entry.setStorage(text);
}

eMemoryMapTblEntry eDefinitionReader::readTable(const wxXmlNode* element)
{
    eMemoryMapTblEntry table(readEntry(element));
    table.width = getXmlAttributeInt(element, "width", 1);
    table.height = getXmlAttributeInt(element, "height", 1);
    table.bins = getXmlAttributeInt(element, "bins", 0) > 0;
    table.xBins = getXmlAttribute(element, "xBins");
    table.yBins = getXmlAttribute(element, "yBins");
    table.logdep = getXmlAttribute(element, "logdep");
    table.desc = getXmlAttribute(element, "desc");
    table.prec = getXmlAttributeInt(element, "prec", table.prec);
    table.step = static_cast<std::uint8_t>(getXmlAttributeInt(element, "step", table.step));
    table.stepFine = static_cast<std::uint8_t>(getXmlAttributeInt(element, "stepFine", table.stepFine));
    table.stepCoarse = static_cast<std::uint8_t>(getXmlAttributeInt(element, "stepCoarse", table.stepCoarse));
    table.defHex = getXmlAttributeInt(element, "defHex", 0) != 0;
    table.isReadOnly = getXmlAttributeInt(element, "isReadOnly", 0) > 0;
    table.reinterpolationType = getXmlAttributeInt(element, "reinterpolationType", 0);
    if (table.bins || table.defHex)
        table.defaultHex = getXmlAttribute(element, "default", "0");

    if (table.width < 1 || table.height < 1 || std::int64_t{table.width} * table.height > kTablesImageSize)
        refuse(formatText(eText::DefinitionTableSize, table.name, table.width, table.height));
    else if (table.storageKind == eStorageKind::U12 && table.width % 2 != 0)
        refuse(formatText(eText::DefinitionTwelveBitWidth, table.name));
    return table;
}

void eDefinitionReader::checkSizes()
{
    const auto checkSize = [this](const char* name, int size, int room) {
        if (size < 0 || size > room)
            refuse(formatText(eText::DefinitionSizeOutOfRange, name, size, room));
    };
    checkSize("variableSize", m_definition.variableSize, kVariablesImageSize);
    checkSize("tablesSize", m_definition.tablesSize, kTablesImageSize);

    int used = 0;
    for (const eMemoryMapTblEntry& table : m_definition.tables) {
        used += table.getSizeBytes();
        if (used > std::min(m_definition.tablesSize, kTablesImageSize)) {
            return refuse(formatText(eText::DefinitionTableEnds, table.name, used, m_definition.tablesSize));
        }
    }
}

/// The first reason is the one that the user hears.
void eDefinitionReader::refuse(const wxString& reason)
{
    if (m_status)
        m_status = eStatus::failure(reason);
}

} // namespace

eStatus eMemoryMap::parseXMLFile(const wxString& path, int version)
{
    wxXmlDocument document;
    if (const eStatus loaded = loadXmlFile(document, path); !loaded) {
        wxLogGeneric(wxLOG_Status, "XML file %s not found! eMemoryMap::parseXMLFile aborted \n", path);
        return loaded;
    }
    const eStatus parsed = parseMemoryMapNode(*document.GetRoot(), version);
    return parsed ? parsed : eStatus::failure(formatText(eText::DefinitionUnusable, path, parsed.reason()));
}

eStatus eMemoryMap::parseMemoryMapNode(const wxXmlNode& root, int version)
{
    eDefinitionReader reader;
    reader.presetSizes(*this);
    const eStatus status = reader.read(root, version);
    if (status)
        adoptDefinition(reader.takeDefinition());
    return status;
}
