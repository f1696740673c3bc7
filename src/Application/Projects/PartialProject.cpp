/*
 * Writes chosen variables, tables and user functions to a partial project, and imports a choice of
 * them from such a file or from a whole project. On import, load applies the document to a model
 * of its own and notes in m_contents what can be offered; importInto then copies the chosen part
 * of that into the target. So load has to succeed first, and both models must have the same
 * definitions. Tables travel with their axes: withAxes follows the links of the definition as well
 * as the used axes, which depend on variables.
 */
#include "Application/Projects/PartialProject.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Parameters/ProjectData.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Tables/TableAxes.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"

#include <algorithm>

namespace {

/// From a table's name to the names of axes.
using eAxisLinks = std::multimap<wxString, wxString>;

/// A partial file may lack the variables that choose a table's axes, so it names those that the definition does not.
constexpr const char* kUsedAxesAttribute = "usedAxes";

/// The axes that the model's variables put in the place of those in the definition.
eAxisLinks findUsedAxes(const eMemoryMap& map)
{
    eAxisLinks links;
    for (const eParamBlock* block : g_configTree.collectParamBlocks()) {
        const eMemoryMapTblEntry* table = map.findTable(block->variable);
        if (!table)
            continue;
        // These are the axes in force with the model's present values. A link is noted only for
        // one that is neither axis of the definition and that exists as a table.
        const eTableAxes axes = tableAxes(map, *block);
        for (const wxString& axis : {axes.xBins, axes.yBins}) {
            if (axis != table->xBins && axis != table->yBins && map.findTable(axis))
                links.emplace(table->name, axis);
        }
    }
    return links;
}

std::vector<wxString> axesOf(const eAxisLinks& links, const wxString& table)
{
    std::vector<wxString> axes;
    for (auto [link, end] = links.equal_range(table); link != end; ++link)
        axes.push_back(link->second);
    return axes;
}

// Collects the tables and, step by step, the axes that they lead to. If T has the axes A and B and
// the used axis C, then {T} becomes {A, B, C, T}.
std::set<wxString> withAxes(const eMemoryMap& map, const eAxisLinks& usedAxes, const std::set<wxString>& tables)
{
    std::set<wxString> closed;
    std::vector<wxString> pending(tables.begin(), tables.end());
    while (!pending.empty()) {
        const eMemoryMapTblEntry* table = map.findTable(pending.back());
        pending.pop_back();
        // A table that is already in the set is not followed again, which ends the loop even if
        // tables point at each other. Names without a table drop out here.
        if (!table || !closed.insert(table->name).second)
            continue;
        pending.insert(pending.end(), {table->xBins, table->yBins});
        std::ranges::copy(axesOf(usedAxes, table->name), std::back_inserter(pending));
    }
    return closed;
}

void writeTables(wxXmlNode* parent, const eMemoryMap& map, const std::set<wxString>& chosen)
{
    const eAxisLinks usedAxes = findUsedAxes(map);
    const std::set<wxString> names = withAxes(map, usedAxes, chosen);
    // Walking the model instead of the set writes the tables in the model's order.
    for (const eMemoryMapTblEntry& table : map.tables) {
        if (names.contains(table.name))
            writeTablesXML(parent, &table);
    }
    for (wxXmlNode* symbol : xmlChildren(parent)) {
        if (const auto axes = axesOf(usedAxes, getXmlAttribute(symbol, "name")); !axes.empty())
            setXmlAttribute(symbol, kUsedAxesAttribute, joinStrings(axes, " "));
    }
}

} // namespace

// A block that is neither a table nor a parameter block gives an empty selection.
eDataSelection selectionOf(const eParamBlock& block)
{
    eDataSelection selection;
    if (block.kind == eNodeKind::Table)
        selection.tables.insert(block.variable);
    if (block.kind == eNodeKind::ParamBlock) {
        for (const eParamBlockParam& param : block.params)
            selection.variables.insert(param.variable);
    }
    return selection;
}

wxString partialProjectExtension()
{
    return wxString(eDeviceManager::getProjectExtension()) + "part";
}

wxXmlDocument buildPartialProjectXML(const eMemoryMap& map, const eDataSelection& selection)
{
    wxXmlDocument document;
    wxXmlNode* root = createProjectRoot(document, map);
    wxXmlNode* variables = addXmlChild(root, "variables");
    // A password is left out even when it is selected.
    for (const eMemoryMapEntry& variable : map.variables) {
        if (selection.variables.contains(variable.name) && !isPasswordVariable(variable))
            writeVariablesXML(variables, &variable);
    }
    writeTables(addXmlChild(root, "tables"), map, selection.tables);
    // The view can also edit, which saving does not.
    eUserFunctions(const_cast<eMemoryMap&>(map)).saveXML(root, selection.functions);
    // The element is thus present even when no function was written.
    if (!findXmlChild(root, "userFunctions"))
        addXmlChild(root, "userFunctions");
    return document;
}

eStatus savePartialProject(const eMemoryMap& map, const wxString& path, const eDataSelection& selection)
{
    const std::vector<std::uint8_t> file = xmlToBytes(buildPartialProjectXML(map, selection));
    // No bytes count as a failure to produce XML, so an existing file is not replaced by an empty
    // one.
    const eStatus status = file.empty() ? eStatus::failure(getText(eText::DataNotValidXml)) : safeReplace(path, file);
    return status ? status : eStatus::failure(formatText(eText::ExportSelectedFailed, path) + "\n\n" + status.reason());
}

// For strings and structures the copy goes by the size of the source, so the destination must have
// at least as many bytes. Two entries of the same name under the same definitions meet this.
void copyVariable(const eMemoryMapEntry& from, eMemoryMapEntry& to)
{
    if (from.isString() || from.isStruct())
        std::ranges::copy(from.bytes(), to.bytes().begin());
    else
        to.setValue(from.getValue());
}

eStatus eImportSource::load(const wxXmlDocument& document, const eMemoryMap& target)
{
    // Cleared before the first check, so that a refused document leaves nothing on offer from an
    // earlier one.
    m_contents = {};
    m_usedAxes.clear();
    const wxXmlNode* root = document.GetRoot();
    if (!findXmlChild(root, "variables") || !findXmlChild(root, "tables"))
        return eStatus::failure(getText(eText::NotAProjectOrPartial));
    if (isPreviousGeneration(document))
        return eStatus::failure(formatText(eText::V2PartialRefused, previousGenerationImportCommand()));
    m_model.copyFrom(target);
    const eProjectLoad load = applyProjectXML(m_model, document, eUnusedTables::AreLeftOut);
    if (!load.status)
        return eStatus::failure(getText(eText::ImportLoadFailed) + "\n\n" + load.status.reason());

    // Only a whole project has user names, and with them all the variables that choose axes.
    if (findXmlChild(root, "userNames"))
        m_usedAxes = findUsedAxes(m_model);
    // Has to run before leaveOut, which follows m_usedAxes: for a partial file it is this call
    // that fills them, from the "usedAxes" attributes.
    listContents(*root);
    if (m_contents.empty())
        return eStatus::failure(getText(eText::ImportLoadFailed) + "\n\n" + getText(eText::ImportHoldsNothingKnown));
    // From here on the offer only shrinks: what the document lists but the model could not take is
    // struck out.
    for (const int function : load.unusedFunctions)
        m_contents.functions.erase(function);
    wxString warning = leaveOut(load.unusedTables);
    // The model holds defaults in their place, which must never replace the user's own values.
    std::vector<eUnusedValue> unusedValues;
    // The erase stands first in the condition, so that it happens for each unused value, while
    // only those that are also damaged are reported here. Passwords were never on offer and so are
    // not listed.
    for (const eUnusedValue& value : load.unusedVariables) {
        if (m_contents.variables.erase(value.name) > 0 &&
            std::ranges::find(load.damagedVariables, value) != load.damagedVariables.end())
            unusedValues.push_back(value);
    }
    if (!unusedValues.empty())
        warning += (warning.empty() ? "" : "\n\n") + getText(eText::UnusedValuesNotImported) + '\n' +
                   describeUnusedValues(unusedValues);
    if (!load.warning.empty())
        warning += (warning.empty() ? "" : "\n\n") + load.warning;
    // All that it held is left out: there is nothing to choose from.
    if (m_contents.empty())
        return eStatus::failure(getText(eText::ImportLoadFailed) + "\n\n" + warning);
    if (!warning.empty())
        userPrompts().showMessage({.text = warning, .caption = getText(eText::Warning), .icon = eMessageIcon::Warning});
    return {};
}

/// The model holds defaults in place of what could not be read, which must never replace the user's own values. A
/// table read against such an axis is left out with it.
wxString eImportSource::leaveOut(const std::vector<wxString>& unusedTables)
{
    if (unusedTables.empty())
        return {};
    const std::set<wxString> unused(unusedTables.begin(), unusedTables.end());
    std::vector<wxString> leftOut;
    // Each table is tested together with the axes it needs. If the axis A could not be read and T
    // runs along A, both are struck out and named in the message.
    for (const eMemoryMapTblEntry& table : m_model.tables) {
        const std::set<wxString> needed = withAxes(m_model, m_usedAxes, {table.name});
        if (m_contents.tables.contains(table.name) &&
            std::ranges::any_of(needed, [&](const wxString& name) { return unused.contains(name); })) {
            m_contents.tables.erase(table.name);
            leftOut.push_back(g_configTree.pathOf(table.name, &m_model));
        }
    }
    if (leftOut.empty())
        return {};
    return formatText(eText::ImportTablesLeftOut, joinStrings(leftOut, ", "));
}

void eImportSource::listContents(const wxXmlNode& root)
{
    for (const wxXmlNode* symbol : xmlChildren(findXmlChild(&root, "variables"), "symbol")) {
        const eMemoryMapEntry* variable = m_model.findVariable(getXmlAttribute(symbol, "name"));
        if (variable && !isPasswordVariable(*variable))
            m_contents.variables.insert(variable->name);
    }
    for (const wxXmlNode* symbol : xmlChildren(findXmlChild(&root, "tables"), "symbol")) {
        // The name is brought up to the model's current one first, and the table is offered under
        // that name.
        const wxString name = currentTableName(getXmlAttribute(symbol, "name"));
        const eMemoryMapTblEntry* table = m_model.findTable(name);
        if (!table || table->name != name)
            continue;
        m_contents.tables.insert(name);
        for (const wxString& axis : splitString(getXmlAttribute(symbol, kUsedAxesAttribute), ' ')) {
            // A named axis counts only if the model has a table for it that is marked as an axis.
            if (const eMemoryMapTblEntry* bins = m_model.findTable(axis); bins && bins->bins)
                m_usedAxes.emplace(name, axis);
        }
    }
    if (!eUserFunctions(m_model).hasBlock())
        return;
    for (const wxXmlNode* function : xmlChildren(findXmlChild(&root, "userFunctions"), "function")) {
        // An id that is missing or no number becomes -1 and fails the range check below.
        const int id = parseInt(getXmlAttribute(function, "id")).value_or(-1);
        if (id >= 0 && id < eUserFunctions::kFunctionCount)
            m_contents.functions.insert(id);
    }
}

eStatus eImportSource::importInto(eMemoryMap& target, const eDataSelection& selection)
{
    // An ECU with other firmware may have connected while the user was choosing.
    if (target.definitionId() != m_model.definitionId())
        return eStatus::failure(getText(eText::ImportLoadFailed) + "\n\nThe firmware version has changed.");

    // One edit spans functions, variables and tables, and is committed only once all of them have
    // been copied.
    eModelEdit edit(target, "Import selected data");
    // Functions go first because this step can still refuse, and it does so before it writes to
    // the target.
    if (eStatus status = importFunctions(target, selection.functions); !status)
        return status;
    // What is selected but not on offer is passed over. The lookups rely on the check above that
    // both models have the same definitions.
    for (const wxString& name : selection.variables) {
        if (m_contents.variables.contains(name))
            copyVariable(*m_model.findVariable(name), *target.findVariable(name));
    }
    // As bytes: the limits of an axis follow variables that may be arriving with it.
    for (const wxString& name : withAxes(m_model, m_usedAxes, selection.tables)) {
        // withAxes can add axes that are not on offer; for those the target keeps its own.
        if (m_contents.tables.contains(name))
            std::ranges::copy(m_model.findTable(name)->bytes(), target.findTable(name)->bytes().begin());
    }
    edit.commit();
    return {};
}

eStatus eImportSource::importFunctions(eMemoryMap& target, const std::set<int>& functions)
{
    const eUserFunctions from(m_model);
    eUserFunctions to(target);
    std::vector<int> chosen;
    // set_intersection needs both ranges sorted, which std::set provides.
    std::ranges::set_intersection(functions, m_contents.functions, std::back_inserter(chosen));

    // Works out what would remain after the exchange: the chosen functions give back their present
    // operators and take those of the source. With 3 free, 4 given back and 6 needed, 1 remains;
    // with 8 needed the result is -1 and the import is refused.
    int free = to.countFreeOperators();
    for (const int function : chosen)
        free += to.getNumOps(function) - from.getNumOps(function);
    if (free < 0)
        return eStatus::failure(getText(eText::ImportNeedsMoreOperators));

    // All are emptied first, so that the pool has room at every step.
    for (const int function : chosen)
        to.removeAllOperators(function);
    for (const int function : chosen) {
        to.setFunction(function, from.getFunction(function));
        for (const eUserFunctionOperator& record : from.getOperators(function))
            to.insertOperator(function, record.orGroup, record);
    }
    return {};
}
