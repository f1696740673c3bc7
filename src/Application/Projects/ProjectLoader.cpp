/*
 * Turns a parsed project document into the values of a memory map. applyProjectXML checks the
 * document, records its version in the map and then hands over to an eProjectLoader, which exists
 * for one load. That object sets defaults, then reads variables, tables, user names and user
 * functions in this order, converting values on the way, and gathers whatever it could not use.
 * The gathered lists become both the result's fields and one warning text. loadProjectXML wraps
 * this for the application, adding the title, the events and the message.
 */
#include "Application/Projects/ProjectLoader.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ProjectData.h"
#include "Application/Parameters/ProjectTableReader.h"
#include "Application/Projects/ElementLoaders.h"
#include "Application/Projects/ProjectConversion.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"

#include <wx/log.h>
#include <wx/regex.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace {

constexpr int kFirstV3Version = 3000;

/// Only older definitions have these, so they are not among the names that the shipped ones must hold.
constexpr const char* kLegacyDbwEnable = "dbwEnable";
constexpr const char* kLegacyDbwBmwItb = "dbwBMWITB";

/// Axes whose quantity the user chooses: their limits follow that choice, so any bin must load as it is stored.
constexpr std::string_view kConfigurableAxes[] = {tables::customIXBins8,
                                                  tables::customIYBins8,
                                                  tables::customIX2Bins8,
                                                  tables::customIY2Bins8,
                                                  tables::customIX3Bins8,
                                                  tables::customIY3Bins8,
                                                  tables::customFXBins8,
                                                  tables::customFYBins8,
                                                  tables::customFX2Bins8,
                                                  tables::customFY2Bins8,
                                                  tables::customFX3Bins8,
                                                  tables::customFY3Bins8,
                                                  tables::pwm2XAxis,
                                                  tables::pwm2YAxis,
                                                  tables::pwmXAxis,
                                                  tables::pwmYAxis,
                                                  tables::tpsRateBins,
                                                  tables::diffCtrlVSSBin,
                                                  tables::idleCustomCorrX,
                                                  tables::idleCustomCorrY,
                                                  tables::fuelTrimLoad,
                                                  tables::mapKnockBin,
                                                  tables::upshiftTorqRedMAPBins,
                                                  tables::psLoad,
                                                  tables::accEnrichCustomCorrXBin,
                                                  tables::accEnrichCustomCorrYBin,
                                                  tables::boostDCCCBins,
                                                  tables::freqCustomXAxis,
                                                  tables::nitrousS1Xaxis,
                                                  tables::nitrousS2Xaxis,
                                                  tables::diffCtrlTPSBin,
                                                  tables::lcLoadBins,
                                                  tables::dsgReductionLoadBins};

// A missing version counts as 3.000, while text that is no number gives 0. The bound also turns
// NaN into 0, as NaN compares false, and it keeps the product in projectVersionOf within an int:
// just under 1e6 times 1000 is about 1e9.
float versionNumberOf(const wxXmlDocument& document)
{
    constexpr double kLargest = 1e6;
    const double number = parseDouble(getXmlAttribute(document.GetRoot(), "version", "3.000")).value_or(0);
    return std::abs(number) < kLargest ? static_cast<float>(number) : 0;
}

/// One load of a document that has passed every check.
class eProjectLoader {
public:
    // The conversion is built from the two versions that the map holds at this moment, so
    // applyProjectXML must have stored the document's version in the map before it constructs a
    // loader.
    eProjectLoader(eMemoryMap& map, const wxXmlNode& root, eUnusedTables unused)
        : m_map(map),
          m_root(root),
          m_unused(unused),
          m_conversion(map.projectVersion, map.firmwareVersion),
          m_resampler(map)
    {
    }

    // Runs the whole load; call it once, as the lists it fills are not cleared. The order of the
    // steps matters, because later ones work on what earlier ones left in the map.
    eProjectLoad load()
    {
        for (const std::string_view axis : kConfigurableAxes)
            m_map.setTableLimitsByStorage(axis);
        // Defaults go in before any element is read. A table whose element is missing or damaged
        // then already holds its default, and loadTable can simply return.
        m_map.setDefaults(false);
        // These flags are set only when the file has the matching symbols, so without this reset
        // they would carry over from the project loaded before.
        m_map.legacyDbwEnable = m_map.legacyDbwBmwItb = false;
        for (const wxXmlNode* symbol : xmlChildren(findXmlChild(&m_root, "variables"), "symbol"))
            loadVariable(*symbol);

        for (const wxXmlNode* symbol : xmlChildren(findXmlChild(&m_root, "tables"), "symbol"))
            loadTable(*symbol);
        // Tables of another size were only handed to the resampler so far. It can finish only now,
        // when every table element has been seen.
        const std::vector<wxString> misfits = m_resampler.finish();

        readProjectUserNames(m_map, m_root, m_map.firmwareVersion);
        loadUserFunctions();
        // Runs after variables, tables, names and functions are in place, so that it sees the
        // loaded values, and before the range check below, which therefore covers what it fills in
        // too.
        m_conversion.fillNewItems(m_map);
        // A last pass over all variables, including those without an element. noteUnusedValue
        // sorts out the ones that the file never mentioned, so only values of the file are
        // reported.
        for (eMemoryMapEntry& variable : m_map.variables) {
            if (variable.checkValueInRange())
                noteUnusedValue(variable);
        }
        // The caller gets one list of tables, made of the damaged ones and those that the
        // resampler kept. It is a separate copy because warning() still needs m_damagedTables by
        // itself.
        std::vector<wxString> unused = m_damagedTables;
        std::ranges::copy(m_resampler.keptTables(), std::back_inserter(unused));
        return {{}, warning(misfits), std::move(unused), m_unusedValues, m_skippedFunctions.functions, damagedValues()};
    }

private:
    void loadVariable(const wxXmlNode& symbol)
    {
        const wxString name = getXmlAttribute(&symbol, "name");
        const wxString text = getXmlAttribute(&symbol, "value", "0");
        // Parsed before the lookup because the two legacy flags, which have no entry in the map,
        // need the number as well. Any other unknown name is ignored without a report.
        const std::optional<int> number = parseInt(text);
        eMemoryMapEntry* variable = m_map.findVariable(name);
        if (!variable) {
            if (name == kLegacyDbwEnable || name == kLegacyDbwBmwItb)
                (name == kLegacyDbwEnable ? m_map.legacyDbwEnable : m_map.legacyDbwBmwItb) = number.value_or(0) != 0;
            return;
        }
        // Keeps the file's own wording for a later report. A struct carries its content in "data",
        // so its "value" would tell the user nothing.
        m_texts[variable->name] = variable->isStruct() ? wxString(getXmlAttribute(&symbol, "data")) : text;
        // Plain numbers are converted to the map's firmware before takeValue judges them, so the
        // limits apply to the converted number. Strings and structs go to readVariableSymbol even
        // when their "value" happens to parse as a number, and so does a numeric variable whose
        // text does not parse.
        if (number && !variable->isString() && !variable->isStruct()) {
            noteIfUnconverted(name);
            if (!variable->takeValue(m_conversion.convertVariable(name, *number)))
                takeDefault(*variable);
        } else if (!readVariableSymbol(*variable, symbol)) {
            takeDefault(*variable);
        }
    }

    void takeDefault(eMemoryMapEntry& variable)
    {
        variable.setDefaultValue();
        noteUnusedValue(variable);
    }

    /// Only a value of the file counts: one that the file lacks is a default anyway.
    void noteUnusedValue(const eMemoryMapEntry& variable)
    {
        // A variable can come here twice, first when its element is rejected and again in the
        // final range check of load(). The search by name keeps it to one entry.
        const auto text = m_texts.find(variable.name);
        if (text == m_texts.end() ||
            std::ranges::find(m_unusedValues, variable.name, &eUnusedValue::name) != m_unusedValues.end())
            return;
        m_unusedValues.push_back({variable.name, text->second});
    }

    void loadTable(const wxXmlNode& symbol)
    {
        // The name is brought up to date first, and from here on only the current one is used, for
        // the lookup, the conversion and the reports alike.
        const wxString name = currentTableName(getXmlAttribute(&symbol, "name"));
        eMemoryMapTblEntry* table = m_map.findTable(name);
        // The lookup alone is not enough: the entry it returns must bear exactly this name, or the
        // element is skipped without a report.
        if (!table || table->name != name)
            return;

        const int width = parseInt(getXmlAttribute(&symbol, "width", "8")).value_or(0);
        const int height = parseInt(getXmlAttribute(&symbol, "height", "1")).value_or(0);
        std::optional<std::vector<int>> cells;
        // The product is taken in 64 bits because the sizes come from the file: 65536 x 65536 is
        // 2^32, which overflows an int. A size of zero or less, or one that is no number, leaves
        // the cells empty, and the table counts as damaged.
        if (width > 0 && height > 0)
            cells = parseExactHexCells(getXmlAttribute(&symbol, "data", "00"), std::int64_t{width} * height);
        if (!cells) {
            m_damagedTables.push_back(name);
            return;
        }

        // Conversion comes before the size is compared, so the resampler too receives cells that
        // are already converted, still in the file's width and height.
        m_conversion.convertCells(name, *cells);
        noteIfUnconverted(name);
        if (width != table->width || height != table->height) {
            m_resampler.readProjectTable(name, width, height, std::move(*cells));
            return;
        }
        // Cells lie row by row, as writeTablesXML puts them out: with a width of 8, x = 2 and y =
        // 1 is cell 10.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                table->setCell(x, y, (*cells)[y * width + x]);
    }

    /// The functions come twice: as the bytes of their table and as elements. The elements count, but they leave out
    /// the unused bytes, so the table's are kept where both say the same. Else the project would differ from its ECU.
    void loadUserFunctions()
    {
        // Works on m_map itself, so each loadXML below changes the tables image. That is why the
        // image is copied first, when it holds the bytes just as the table element gave them.
        eUserFunctions functions(m_map);
        const eTablesImage asStored = m_map.tablesImage;
        wxXmlDocument written;
        functions.saveAllXML(createXmlRoot(written, "project"));
        // By way of the text, as the file's elements came: XML cannot hold every byte of a name.
        std::optional<eTablesImage> ofTable;
        // Plays the table's own functions through XML text and back, and notes the image that
        // results. If the text cannot be read again, or a function is skipped, ofTable stays empty
        // and equals no image, so the elements' result stands.
        if (loadXml(written, xmlToBytes(written)) && functions.loadXML(written.GetRoot()).functions.empty())
            ofTable = m_map.tablesImage;
        // The file's elements are loaded last and so decide the content. If they lead to the same
        // image as the round trip, both sources agree and the stored bytes are put back.
        m_skippedFunctions = functions.loadXML(&m_root);
        if (m_map.tablesImage == ofTable)
            m_map.tablesImage = asStored;
    }

    void noteIfUnconverted(const wxString& name)
    {
        // The set answers whether a name was seen and keeps a repeated element from being listed
        // twice; the vector beside it holds the tree paths in the order of the file.
        if (m_conversion.lacksWayDown(name) && m_unconvertedNames.insert(name).second)
            m_unconverted.push_back(g_configTree.pathOf(name, &m_map));
    }

    std::vector<eUnusedValue> damagedValues() const
    {
        // Removes the values whose names are known to lack a conversion. These appear in the
        // warning's last paragraph, and naming them as damaged as well would blame the file.
        std::vector<eUnusedValue> damaged;
        std::ranges::copy_if(m_unusedValues, std::back_inserter(damaged),
                             [this](const eUnusedValue& value) { return !m_unconvertedNames.contains(value.name); });
        return damaged;
    }

    wxString warning(const std::vector<wxString>& misfits) const
    {
        std::vector<wxString> paragraphs;
        // Tables and misfits are named in two of the three modes, damaged variables only in
        // TakeDefaults. Skipped functions and unconverted values are named in every mode.
        const bool namesUnused = m_unused != eUnusedTables::AreLeftOut;
        if (namesUnused && !m_damagedTables.empty()) {
            paragraphs.push_back(getText(eText::DamagedTablesTakeDefaults) + '\n' +
                                 describeDamagedTables(m_damagedTables, &m_map));
        }
        // One that is not converted is named below.
        const std::vector<eUnusedValue> damaged = damagedValues();
        if (m_unused == eUnusedTables::TakeDefaults && !damaged.empty())
            paragraphs.push_back(getText(eText::UnusedValuesTakeDefaults) + '\n' +
                                 describeUnusedValues(damaged, &m_map));
        if (namesUnused && !misfits.empty())
            paragraphs.push_back(trimmed(joinStrings(misfits, {})));
        if (!m_skippedFunctions.warning.empty())
            paragraphs.push_back(m_skippedFunctions.warning);
        if (!m_unconverted.empty())
            paragraphs.push_back(formatText(eText::ValuesNotConverted, firmwareVersionText(m_map.firmwareVersion),
                                            joinStrings(m_unconverted, ", ")));
        return joinStrings(paragraphs, "\n\n");
    }

    eMemoryMap& m_map;
    const wxXmlNode& m_root;
    eUnusedTables m_unused;
    eProjectConversion m_conversion;
    eProjectTableReader m_resampler;
    std::vector<wxString> m_damagedTables;
    std::vector<wxString> m_unconverted;
    std::set<wxString> m_unconvertedNames;
    /// The value of each variable that the file holds, as it holds it.
    std::map<wxString, wxString> m_texts;
    std::vector<eUnusedValue> m_unusedValues;
    eSkippedFunctions m_skippedFunctions;
};

} // namespace

int projectVersionOf(const wxXmlDocument& document)
{
    // Half a thousandth is added so that truncation rounds to the nearest version: 3.005 as a
    // float is about 3.0049999, which would give 3004, but with the addition 3005.49 is cut to
    // 3005.
    return truncateToInt((versionNumberOf(document) + 0.0005) * 1000);
}

bool isPreviousGeneration(const wxXmlDocument& document)
{
    // 2.999 becomes 2999 and counts as the previous generation, 3.000 does not. A version that is
    // no number is 0 and falls below the limit too.
    return projectVersionOf(document) < kFirstV3Version;
}

wxString previousGenerationImportCommand()
{
    // As the menu shows it: without the mnemonic, which some languages give in brackets, and the ellipsis.
    const auto plain = [](eText id) {
        // The bracketed form stands first among the alternatives. If the bare "&" matched first,
        // "(&F)" would leave "(F)" in the text. The dots are removed only at the end of a label.
        static const wxRegEx kMnemonic("\\(&.\\)|&|\\.\\.\\.$");
        wxString text = getText(id);
        kMnemonic.ReplaceAll(&text, "");
        return text;
    };
    return plain(eText::MenuFile) + " > " + plain(eText::MenuImportV2Project);
}

eStatus checkProjectDocument(const wxXmlDocument& document)
{
    const wxXmlNode* root = document.GetRoot();
    // One of the two sections is enough, so a partial project passes. This test precedes the
    // version test because a foreign XML file with version="1.0" would otherwise be sent to the
    // import command.
    if (!findXmlChild(root, "variables") && !findXmlChild(root, "tables"))
        return eStatus::failure(getText(eText::NotAProject));
    if (isPreviousGeneration(document))
        return eStatus::failure(getText(eText::V2ProjectsUnsupported) + ' ' +
                                formatText(eText::V2ProjectUseImport, previousGenerationImportCommand()));
    return {};
}

eProjectLoad applyProjectXML(eMemoryMap& map, const wxXmlDocument& document, eUnusedTables unused)
{
    if (const eStatus status = checkProjectDocument(document); !status)
        return {status, {}};
    // Both fields are written only after the check has passed, and before the loader is built,
    // whose conversion starts from projectVersion. setProjectTitle later shows
    // projectVersionNumber.
    map.projectVersionNumber = versionNumberOf(document);
    map.projectVersion = projectVersionOf(document);
    return eProjectLoader(map, *document.GetRoot(), unused).load();
}

eStatus loadProjectXML(eMemoryMap& map, const wxXmlDocument& document, const wxString& title)
{
    const eProjectLoad load = applyProjectXML(map, document);
    if (!load.status)
        return load.status;
    if (!title.empty())
        setProjectTitle(map, title);
    // A map that is not live, such as one loaded for comparison, is filled without any event.
    if (map.isLive()) {
        workspaceEvents().modelChanged({});
        workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    }
    // A warning does not make the load fail. The message comes last, when the map is complete and
    // the events are out, and success is returned after it.
    if (!load.warning.empty())
        userPrompts().showMessage(
            {.text = load.warning, .caption = getText(eText::Warning), .icon = eMessageIcon::Warning});
    return {};
}

void setProjectTitle(eMemoryMap& map, const wxString& title)
{
    // Takes the version from the map, so it must follow the load. The title "Base" with version
    // 3.005 gives "Base  FV: 3.005".
    map.projectFileName = title + "  FV: " + formatFixed(map.projectVersionNumber, 3);
    if (map.isLive())
        workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
}

wxString describeUnusedValues(const std::vector<eUnusedValue>& values, const eMemoryMap* holding)
{
    std::vector<wxString> lines;
    for (const auto& [name, value] : values) {
        constexpr std::size_t kShown = 40;
        // Only the shown text is cut, at 40 characters plus the dots; a struct's hex data can be
        // far longer.
        const wxString text = value.length() > kShown ? value.Left(kShown) + "..." : value;
        // Without a map, or when the map lacks the name, the line says only what the file holds.
        // Otherwise it adds the value now in use, trimmed because the unit may be empty.
        const eMemoryMapEntry* variable = holding ? holding->findVariable(name) : nullptr;
        if (variable)
            lines.push_back(formatText(eText::UnusedValueTaken, g_configTree.pathOf(name, holding), text,
                                       trimmed(variable->formatValue() + ' ' + variable->getUnit())));
        else
            lines.push_back(formatText(eText::UnusedValueKept, g_configTree.pathOf(name), text));
    }
    return joinStrings(lines, "\n");
}

wxString describeDamagedTables(const std::vector<wxString>& names, const eMemoryMap* holding)
{
    std::vector<wxString> paths;
    for (const wxString& name : names)
        paths.push_back(g_configTree.pathOf(name, holding));
    return joinStrings(paths, ", ");
}
