/*
 * Loads a project file into a second model with the open project's definition and lists the
 * differences between the two as rows. Listing rows and taking a value over both run
 * followDefinition first, which rereads a changed file and converts the kept document again after
 * a change of definition, so that both models can be compared item by item. The free functions do
 * the actual comparing on two models and know nothing of files; describeDeviceDifferences uses
 * them on the project and its own device images. A takeover records the item's name, and the next
 * listing reads that record to keep the row.
 */
#include "Application/Projects/ProjectComparison.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Parameters/UserComment.h"
#include "Application/Projects/PartialProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Numbers.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <algorithm>
#include <iterator>

namespace {

using enum eDifference::Kind;

// The tree lookups report a missing item in the path text itself, so the text has to be searched
// before a path is shown as a label.
bool isInTree(const wxString& path)
{
    return !path.Contains("not found");
}

// Checksums would differ along with almost any other change, and a password must not appear in a
// row. The checksum names are matched by part, so a longer name that contains one is left out too.
bool isCompared(const eMemoryMapEntry& variable)
{
    return !variable.name.Contains("tablesChecksum") && !variable.name.Contains("variablesChecksum") &&
           !isPasswordVariable(variable);
}

// The type is taken from `a` alone, so both entries must be the same variable of one definition.
bool valuesDiffer(const eMemoryMapEntry& a, const eMemoryMapEntry& b)
{
    return a.isString() ? a.getStringValue() != b.getStringValue() : a.getValue() != b.getValue();
}

/// 0 when either model lacks the table.
int countDifferentCells(const eMemoryMap& project, const eMemoryMap& file, const eNameRef& name)
{
    const eMemoryMapTblEntry* a = project.findTable(name);
    const eMemoryMapTblEntry* b = file.findTable(name);
    // Comparing the bytes first spares the cell loop for equal tables, which are the usual case.
    if (!a || !b || std::ranges::equal(a->bytes(), b->bytes()))
        return 0;
    // The size of `a` serves for both tables, which relies on the models sharing a definition.
    // Three changed cells in a table give 3, however far apart the values are.
    int count = 0;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x)
            count += a->getRawCell(x, y) != b->getRawCell(x, y) ? 1 : 0;
    return count;
}

/// Empty when the table and its axes agree.
wxString describeTableChange(const eMemoryMap& project, const eMemoryMap& file, const eMemoryMapTblEntry& table)
{
    const int cells = countDifferentCells(project, file, table.name);
    // A table with `bins` set is not asked for axes, and a table of one row has no Y axis to
    // compare.
    const bool xDiffers = !table.bins && countDifferentCells(project, file, table.xBins) > 0;
    const bool yDiffers = !table.bins && table.height > 1 && countDifferentCells(project, file, table.yBins) > 0;
    if (cells == 0 && !xDiffers && !yDiffers)
        return {};
    // Two changed cells and a changed X axis give "Cell values 2 , X Axis". A change of the Y axis
    // alone gives "Cell values 0 , Y Axis", so a count of 0 can still be a difference.
    return wxString::Format("Cell values %d%s%s", cells, xDiffers ? " , X Axis" : "", yDiffers ? " , Y Axis" : "");
}

void addFunctionRows(std::vector<eDifference>& rows, const eUserFunctions& project, const eUserFunctions& file)
{
    for (int function = 0; function < eUserFunctions::kFunctionCount; ++function) {
        // Index 0 is listed as "FN 1", with the function name taken from the file. The row's name
        // stays empty, as takeOver does not handle this kind.
        if (project.getFunction(function) != file.getFunction(function) ||
            project.getOperators(function) != file.getOperators(function))
            rows.push_back(
                {Function, {}, {wxString::Format("FN %d (%s)", function + 1, file.getFunctionName(function))}});
    }
}

std::vector<eDifference> sortedByLabel(std::vector<eDifference> rows)
{
    // The sort is stable, so rows with the same label keep the order in which they were found.
    // Each row needs at least one cell, because the label is the first one.
    std::ranges::stable_sort(rows, std::less{}, &eDifference::label);
    return rows;
}

} // namespace

eStatus eProjectComparison::open(const wxString& path)
{
    wxXmlDocument document;
    // Taken before the read: a save meanwhile is read once more.
    const std::optional<eFileStamp> stamp = fileStamp(path);
    if (eStatus status = readProjectDocument(path, document); !status)
        return status;
    // The document is applied to a copy of the project, which brings the right definition along
    // and leaves m_file untouched if the load fails.
    eMemoryMap loaded(m_project);
    const eProjectLoad load = applyProjectXML(loaded, document, eUnusedTables::ValuesAreLeftOut);
    if (!load.status)
        return load.status;
    // Nothing after this point returns a failure, so the model, document, path and stamp change
    // together.
    m_file.copyFrom(loaded);
    m_document = document;
    m_path = path;
    m_stamp = stamp;
    m_unusedValues = load.unusedVariables;
    m_unusedTables = load.unusedTables;
    // The marks belong to the content read before, so they also go when followFile reads the same
    // path again.
    m_takenOver.clear();

    std::vector<wxString> paragraphs;
    if (!load.warning.empty())
        paragraphs.push_back(load.warning);
    // The message names the damaged variables, while the rows later rely on the unused variables
    // stored above.
    if (!load.damagedVariables.empty())
        paragraphs.push_back(getText(eText::UnusedValuesNotCompared) + '\n' +
                             describeUnusedValues(load.damagedVariables));
    if (!paragraphs.empty())
        userPrompts().showMessage({.text = joinStrings(paragraphs, "\n\n"),
                                   .caption = getText(eText::Warning),
                                   .icon = eMessageIcon::Warning});
    return {};
}

void eProjectComparison::followFile()
{
    if (m_path.empty() || fileStamp(m_path) == m_stamp)
        return;
    // A file that cannot be read now leaves the comparison as it was, and is tried again at the next change.
    const wxString path = m_path;
    // On success open has stored the stamp itself. After a failure it must be stored here, or each
    // listing would read the unreadable file again.
    if (!open(path))
        m_stamp = fileStamp(path);
}

/// False while there is nothing to compare with.
bool eProjectComparison::followDefinition()
{
    // The file comes first: if it is reread, open already converts it to the project's present
    // definition and the check of the ids below finds them equal.
    followFile();
    if (m_path.empty())
        return false;
    if (m_file.definitionId() == m_project.definitionId())
        return true;
    eMemoryMap loaded(m_project);
    const eProjectLoad load = applyProjectXML(loaded, m_document, eUnusedTables::ValuesAreLeftOut);
    if (!load.status) {
        // An empty path ends the comparison. Later calls stop at the check above until open
        // succeeds again.
        m_path.clear();
        return false;
    }
    // Unlike open, this keeps the takeover marks, since the file's content is the same and only
    // its conversion is new.
    m_file.copyFrom(loaded);
    m_unusedValues = load.unusedVariables;
    m_unusedTables = load.unusedTables;
    return true;
}

std::vector<eDifference> eProjectComparison::parameterDifferences()
{
    if (!followDefinition())
        return {};
    // A taken-over item stays listed while it agrees with the file; once an undo makes it differ again, it is an
    // ordinary difference.
    std::vector<eDifference> rows = ::parameterDifferences(
        m_project, m_file,
        [this](const wxString& name, bool differs) {
            // The mark is erased for good. After a takeover and an undo the row is an ordinary
            // difference, and if the values then come to agree by another edit, the row
            // disappears.
            if (differs)
                m_takenOver.erase(name);
            return m_takenOver.contains(name);
        },
        m_unusedValues);
    // A stream that could not be read holds the default in its place, which must never replace the user's own.
    for (eDifference& row : rows) {
        // The flag makes canBeTakenOver false for the row; takeOver checks the same list again by
        // itself.
        if (row.kind == CanStream && std::ranges::find(m_unusedTables, row.name) != m_unusedTables.end())
            row.isUnusable = true;
    }
    return rows;
}

std::vector<eDifference> eProjectComparison::tableDifferences()
{
    return followDefinition() ? ::tableDifferences(m_project, m_file) : std::vector<eDifference>{};
}

std::vector<eDifference> parameterDifferences(eMemoryMap& project, eMemoryMap& other,
                                              const std::function<bool(const wxString&, bool)>& isTakenOver,
                                              const std::vector<eUnusedValue>& unusable)
{
    // Without a callback nothing is kept, so plain comparisons may leave it out.
    const auto isKept = [&isTakenOver](const wxString& name, bool differs) {
        return isTakenOver && isTakenOver(name, differs);
    };
    std::vector<eDifference> rows;
    const wxString stream = fromUtf8(tables::userCANStream);
    const bool streamDiffers = countDifferentCells(project, other, tables::userCANStream) > 0;
    // The callback is asked before the difference is looked at, because that call is also what
    // drops an outdated mark.
    if (const bool takenOver = isKept(stream, streamDiffers); takenOver || streamDiffers)
        rows.push_back({CanStream, stream, {"User defined CAN stream"}, takenOver});
    for (const eMemoryMapEntry& current : project.variables) {
        const eMemoryMapEntry* theirs = other.findVariable(current.name);
        if (!theirs || !isCompared(current))
            continue;
        // The file's default stands in for what it holds, which must not be taken for it.
        const auto damaged = std::ranges::find(unusable, current.name, &eUnusedValue::name);
        // A damaged value counts as different even if the default in its place equals the
        // project's value. It never reaches the callback, so it cannot be marked as taken over.
        const bool differs = damaged != unusable.end() || valuesDiffer(current, *theirs);
        const bool takenOver = damaged == unusable.end() && isKept(current.name, differs);
        if (!differs && !takenOver)
            continue;
        const wxString path = g_configTree.getVariablePath(current.name);
        if (!isInTree(path))
            continue;
        // The quotes set the file's raw text apart from a formatted value: a damaged entry reading
        // 1x7 is shown as "1x7".
        if (damaged != unusable.end())
            rows.push_back({.kind = Variable,
                            .name = current.name,
                            .cells = {path, current.getUnit(), current.formatValue(), '"' + damaged->text + '"'},
                            .isUnusable = true});
        else
            rows.push_back({Variable,
                            current.name,
                            {path, current.getUnit(), current.formatValue(), theirs->formatValue()},
                            takenOver});
    }
    addFunctionRows(rows, eUserFunctions(project), eUserFunctions(other));
    return sortedByLabel(std::move(rows));
}

std::vector<eDifference> tableDifferences(eMemoryMap& project, eMemoryMap& other)
{
    std::vector<eDifference> rows;
    for (const eMemoryMapTblEntry& table : project.tables) {
        const wxString change = describeTableChange(project, other, table);
        if (change.empty())
            continue;
        // The comment gets a fixed label and is handled before the tree is asked, so it is listed
        // whether or not it has a path there.
        if (table.name == fromUtf8(tables::commentData)) {
            const wxString comment = readUserComment(project).value_or(wxString());
            rows.push_back({Table, table.name, {"User comment", table.getUnit(), wxString(), comment}});
        } else if (const wxString path = g_configTree.getTablePath(table.name, "/"); isInTree(path)) {
            // A table 16 wide and 1 high reads "2D, 16x1"; with 12 rows it reads "3D, 16x12".
            const wxString type = wxString::Format("%dD, %dx%d", table.height < 2 ? 2 : 3, table.width, table.height);
            rows.push_back({Table, table.name, {path, table.getUnit(), type, change}});
        }
    }
    return sortedByLabel(std::move(rows));
}

wxString describeDeviceDifferences(eMemoryMap& project, std::size_t named)
{
    // The copy shares the project's definition and then receives the device images, so the
    // ordinary comparison can be used on it.
    eMemoryMap device(project);
    device.restoreImages({project.deviceVariables, project.deviceTables});
    std::vector<eDifference> rows = parameterDifferences(project, device);
    std::ranges::move(tableDifferences(project, device), std::back_inserter(rows));
    // Both lists arrive sorted, but one is appended to the other, so the labels need sorting
    // again.
    rows = sortedByLabel(std::move(rows));
    if (rows.empty())
        return {};

    wxString text =
        rows.size() == 1 ? getText(eText::OneValueDiffers) : formatText(eText::ValuesDifferAmongThem, rows.size());
    for (std::size_t row = 0; row < std::min(named, rows.size()); ++row)
        text << "\n    " << rows[row].label();
    // The count in the first line covers all rows. With 6 rows and the default of 4, four labels
    // follow and then the dots.
    if (rows.size() > named)
        text << "\n    ...";
    return text;
}

void eProjectComparison::takeOver(const eDifference& difference)
{
    // followDefinition may reread the file after the row was made, so the item is checked against
    // the present lists and not by the row's own flag. The value copied is likewise the one m_file
    // holds now.
    if (!followDefinition() ||
        std::ranges::find(m_unusedValues, difference.name, &eUnusedValue::name) != m_unusedValues.end() ||
        std::ranges::find(m_unusedTables, difference.name) != m_unusedTables.end())
        return;
    if (difference.kind == Variable && m_project.findVariable(difference.name)) {
        eModelEdit edit(m_project, "Value from file: " + difference.label());
        // Only the project is checked for the variable above; the lookup in m_file relies on
        // followDefinition having matched the definitions.
        copyVariable(*m_file.findVariable(difference.name), *m_project.findVariable(difference.name));
        m_takenOver.insert(difference.name);
        edit.commit();
    } else if (difference.kind == CanStream && m_project.findTable(difference.name)) {
        eModelEdit edit(m_project, "User CAN stream copied from file");
        eMemoryMapTblEntry& stream = *m_project.findTable(difference.name);
        // Copies the whole table as bytes, which needs equal sizes and therefore the same
        // definition. The edit is then told to send the table as a whole.
        std::ranges::copy(m_file.findTable(difference.name)->bytes(), stream.bytes().begin());
        edit.sendWhole(stream);
        m_takenOver.insert(difference.name);
        edit.commit();
    }
}
