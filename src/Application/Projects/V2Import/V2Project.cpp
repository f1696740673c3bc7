/*
 * Loads a V2 project and turns it into a V3 tune in two stages. `loadV2Project` fills a source
 * model that already has the V2 definition, and `convertV2Project` then runs the section importers
 * from that source into a target model. `importV2Project` chains these steps and works on a copy,
 * so the caller's model is replaced only after the conversion has finished. Problems with single
 * values or tables are logged and leave defaults behind, while an unusable document ends the
 * import with a failure status.
 */
#include "Application/Projects/V2Import/V2Project.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ProjectData.h"
#include "Application/Projects/ElementLoaders.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/V2Import/Sections.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Platform/Paths.h"

namespace {

constexpr int kV2DefinitionVersion = 2174;
constexpr int kFirstV3Version = 3000;

/// False when a cell is missing or no number; the table keeps its default then.
bool readTable(eMemoryMapTblEntry& table, const wxXmlNode& symbol, eImportLog& log)
{
    // A symbol without these attributes counts as 8 columns by 1 row.
    const int width = getXmlAttributeInt(&symbol, "width", 8);
    const int height = getXmlAttributeInt(&symbol, "height", 1);
    if (width != table.width || height != table.height) {
        log.logWarning(wxString::Format("Table %s is %d x %d instead of %d x %d. Its default values are used.\n",
                                        table.name, width, height, table.width, table.height));
        // A table of the wrong size has been reported just above, so it counts as handled.
        // Returning false would list it a second time among the damaged tables.
        return true;
    }
    // The cells are parsed as a whole before the first one is stored, so a damaged table is never
    // half filled.
    const std::optional<std::vector<int>> cells =
        parseExactHexCells(trimmed(getXmlAttribute(&symbol, "data", "00")), static_cast<std::size_t>(width) * height);
    if (!cells)
        return false;
    // Cells are stored row by row: with a width of 8, index 10 is column 2 of row 1.
    for (int index = 0; index < width * height; ++index)
        table.setCell(index % width, index / width, (*cells)[index]);
    return true;
}

} // namespace

// A count above the V3 maximum is reported in a message box and cut down to that maximum, so the
// result never exceeds `kMaxV3Cylinders`. The box appears on each call with such a count.
int countCylinders(eProjectImporterBase& io)
{
    const int count = io.v2(vars::numCylinders);
    if (count > kMaxV3Cylinders)
        userPrompts().showMessage({.text = getText(eText::TooManyCylinders), .caption = getText(eText::Error)});
    return std::min(count, kMaxV3Cylinders);
}

eStatus loadV2Definition(eMemoryMap& map)
{
    if (!map.parseXMLFile(dataPath("XML/project/V2/version2_174.xml"), kV2DefinitionVersion))
        return eStatus::failure(getText(eText::V2DefinitionLoadFailed));
    return {};
}

eStatus loadV2Project(eMemoryMap& map, const wxXmlDocument& document, eImportLog& log)
{
    const wxXmlNode* variables = findXmlChild(document.GetRoot(), "variables");
    const wxXmlNode* tables = findXmlChild(document.GetRoot(), "tables");
    const int version = projectVersionOf(document);
    // These checks must stay ahead of the reset below, since a refused document has to leave the
    // map as it was. Versions 1 to 2999 are accepted.
    if (!variables || !tables || version <= 0 || version >= kFirstV3Version)
        return eStatus::failure(getText(eText::V2ProjectLoadFailed));

    map.resetToDefaults();
    map.projectVersion = version;
    std::vector<eUnusedValue> unused;
    for (const wxXmlNode* symbol : xmlChildren(variables, "symbol")) {
        const wxString name = getXmlAttribute(symbol, "name");
        // Names that the definition lacks are passed over here without a log entry. A value that
        // cannot be read gives way to the default, and its raw text is kept for the warning.
        if (eMemoryMapEntry* variable = map.findVariable(name); variable && !readVariableSymbol(*variable, *symbol)) {
            variable->setDefaultValue();
            unused.push_back({variable->name, getXmlAttribute(symbol, variable->isStruct() ? "data" : "value")});
        }
        warnTriggerTypeChange(map, version, name);
    }
    if (!unused.empty())
        log.logWarning(getText(eText::UnusedValuesTakeDefaults) + '\n' + describeUnusedValues(unused, &map) + '\n');
    std::vector<wxString> damaged;
    for (const wxXmlNode* symbol : xmlChildren(tables, "symbol")) {
        eMemoryMapTblEntry* table = map.findTable(getXmlAttribute(symbol, "name"));
        if (table && !readTable(*table, *symbol, log))
            damaged.push_back(table->name);
    }
    if (!damaged.empty())
        log.logWarning(getText(eText::DamagedTablesTakeDefaults) + '\n' + describeDamagedTables(damaged, &map) + '\n');
    return {};
}

std::set<std::string> convertV2Project(const eMemoryMap& source, eMemoryMap& target, eImportLog& log,
                                       const std::function<void(double)>& step)
{
    // The ignition section fills this and the knock section reads it, so ignition has to stay
    // ahead of knock in the list.
    eFiringOrder firingOrder{};
    const std::function<void(eProjectImporterBase&)> sections[] = {
        importSensorsAndInputs,
        importEngineStart,
        importFueling,
        [&](eProjectImporterBase& io) { firingOrder = importIgnition(io); },
        [&](eProjectImporterBase& io) { importKnock(io, firingOrder); },
        importIdle,
        importDbw,
        importOutputs,
        importVvti,
        importBoost,
        importSportFunctions,
    };

    target.resetToDefaults();
    eProjectImporterBase io(source, target);
    // Progress is reported before each section: with 11 sections the fractions run from 0 to
    // 10/11, and 1 itself is not reported.
    for (std::size_t index = 0; index < std::size(sections); ++index) {
        if (step)
            step(static_cast<double>(index) / std::size(sections));
        sections[index](io);
    }
    // Section messages gather in `io` and reach the caller's log together, once the last section
    // is done.
    log.entries.insert(log.entries.end(), io.entries.begin(), io.entries.end());
    return io.unknownNames;
}

eStatus importV2Project(const wxString& path, eMemoryMap& map, eImportLog& log)
{
    const auto progress =
        userPrompts().startProgress(getText(eText::ImportProjectTitle), getText(eText::PleaseWait), false);
    eMemoryMap source(eModelRole::Comparison);
    if (eStatus status = loadV2Definition(source); !status)
        return status;
    wxXmlDocument document;
    if (!loadXmlFile(document, path))
        return eStatus::failure(getText(eText::V2ProjectLoadFailed));
    // Table and value warnings are held back here, so that they follow the success lines in the
    // log and a refused project adds nothing to it.
    eImportLog skippedTables;
    if (eStatus status = loadV2Project(source, document, skippedTables); !status)
        return status;
    log.logText("Definition file 2.174 loaded successfully. \n");
    log.logText("Project loaded successfully. \n");
    log.entries.insert(log.entries.end(), skippedTables.entries.begin(), skippedTables.entries.end());

    // A message box lets the link run, which must not see a model that is half imported.
    eMemoryMap imported(map);
    convertV2Project(source, imported, log, [&](double fraction) { progress->update(fraction); });
    map.copyFrom(imported);
    map.undoList.clear();
    // The tune is no longer that of the open file, which a save must not replace unasked.
    map.projectFileName.clear();
    map.projectPath.clear();
    return {};
}
