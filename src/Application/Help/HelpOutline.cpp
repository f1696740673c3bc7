/*
 * Builds the author's tree of help items, tracks how far each is written, and holds and saves
 * edits. The tree is a flat list in which an entry names its parent by index; the add functions
 * only append, so an index stays good and a parent stands before its children. Edits wait in their
 * entries until save() writes them and then works out the marks of the whole branch anew. Reading
 * goes on past files that fail, and their reasons are gathered into one status.
 */
#include "Application/Help/HelpOutline.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Help/HelpEditing.h"
#include "Application/Help/HelpManager.h"
#include "Application/ProjectTree/TreeIndex.h"
#include "Common/Texts.h"
#include "Common/Xml.h"

#include <wx/filefn.h>

#include <algorithm>
#include <map>

namespace {

/// A file that cannot be read is a scope without items; the author hears why, unless it is just not written yet.
wxXmlDocument readScope(const wxString& scopeFile, wxString& failures)
{
    wxXmlDocument scope;
    const wxString path = g_helpManager.scopePath(scopeFile);
    if (const eStatus loaded = loadXmlFile(scope, path); !loaded && wxFileExists(path))
        failures << (failures.empty() ? "" : "\n") << loaded.reason();
    return scope;
}

eStatus failureOf(const wxString& failures)
{
    return failures.empty() ? eStatus() : eStatus::failure(failures);
}

eHelpMark helpState(const wxXmlDocument& scope, const wxString& itemId)
{
    // "1" means done, an item without the attribute is partly done, and another value counts as
    // missing, just like an item that is not there.
    const wxXmlNode* item = findHelpItem(scope, itemId);
    const wxString edited = getXmlAttribute(item, "edited");
    if (edited == "1")
        return eHelpMark::Done;
    return item && edited.empty() ? eHelpMark::PartlyDone : eHelpMark::Missing;
}

bool isWritten(eHelpMark mark)
{
    // Rests on the order of the enumerators: Done and PartlyDone stand above Missing, None below
    // it.
    return mark > eHelpMark::Missing;
}

} // namespace

int eHelpOutline::add(const eHelpTopic& topic, const wxString& label, int parent, eHelpMark mark)
{
    m_entries.push_back({topic, label, parent, mark});
    return static_cast<int>(m_entries.size()) - 1;
}

eStatus eHelpOutline::addConfigTree()
{
    wxString failures;
    // The scope file of a top-level item is read once here and serves all the nodes below it.
    for (const auto& item : g_configTree.items)
        addConfigNode(*item, kRoot, readScope(item->helpScope, failures));
    return failureOf(failures);
}

/// Returns whether the node and all below it are done.
bool eHelpOutline::addConfigNode(const eTreeNode& node, int parent, const wxXmlDocument& scope)
{
    const eHelpTopic topic{node.helpScope, node.helpPath};
    // An item that is already listed keeps its first label and parent; only its mark is set again.
    const std::optional<int> known = find(topic);
    const int self = known ? *known : add(topic, node.name, parent);
    const eHelpMark state = helpState(scope, node.helpPath);

    bool isComplete = state == eHelpMark::Done;
    for (const auto& child : node.children())
        isComplete = addConfigNode(*child, self, scope) && isComplete;

    // Goes by index, since the recursion may have moved the entries in memory. A block is marked
    // done once its own item is written, yet still returns false while something below is not
    // done. Another node that is done itself but has an unfinished child becomes partly done.
    if (isComplete || (node.asBlock() && isWritten(state)))
        m_entries[self].mark = eHelpMark::Done;
    else
        m_entries[self].mark = state == eHelpMark::Done ? eHelpMark::PartlyDone : eHelpMark::Missing;
    return isComplete;
}

eStatus eHelpOutline::addMiscItems()
{
    const eHelpTopic group = eHelpTopic::inScope(kMiscScopeName, {});
    const int misc = add(group, "MISC", kRoot);
    const int log = add(group, "Log", misc);
    const int gauge = add(group, "Gauge", misc);

    // The map lists an id once, with the first label given for it, and sorts the entries by id.
    std::map<wxString, wxString> labels;
    for (const eTreeHelpRef& help : listTreeHelpItems(g_logMap))
        labels.emplace(help.name, help.label);
    wxString failures;
    const wxXmlDocument scope = readScope(group.scopeFile, failures);
    for (const auto& [id, label] : labels)
        add({group.scopeFile, id}, label, id.StartsWith("gauge_") ? gauge : log, helpState(scope, id));
    return failureOf(failures);
}

eStatus eHelpOutline::addGeneralHelp()
{
    eHelpContents contents;
    eStatus status = readGeneralHelpContents(contents);
    // The heading is added even when reading failed, with whatever contents there are.
    addContents(contents, add(eHelpTopic::inScope(kGeneralScopeName, {}), "GENERAL HELP", kRoot));
    return status;
}

void eHelpOutline::addContents(const eHelpContents& contents, int parent)
{
    for (const eHelpContentsEntry& page : contents) {
        // The number comes from the file, so it is forced into the enumeration: 7 becomes
        // PartlyDone, -5 becomes None.
        const auto mark = std::clamp(static_cast<eHelpMark>(page.edited), eHelpMark::None, eHelpMark::PartlyDone);
        addContents(page.children, add(page.topic, page.label, parent, mark));
    }
}

std::optional<int> eHelpOutline::find(const eHelpTopic& topic) const
{
    const auto found = std::ranges::find(m_entries, topic, &eEntry::topic);
    return found == m_entries.end() ? std::nullopt : std::optional<int>(found - m_entries.begin());
}

eHelpDraft eHelpOutline::draft(int entry) const
{
    const eEntry& item = m_entries.at(entry);
    return item.edit ? *item.edit : readHelpDraft(item.topic);
}

void eHelpOutline::edit(int entry, const eHelpDraft& draft)
{
    eEntry& item = m_entries.at(entry);
    // Typing the file's text back in drops the edit, so the entry loses its star and saveAll()
    // passes it over.
    item.edit = draft == readHelpDraft(item.topic) ? std::nullopt : std::optional(draft);
}

void eHelpOutline::revertAll()
{
    for (eEntry& entry : m_entries)
        entry.edit.reset();
}

eStatus eHelpOutline::save(int entry)
{
    eEntry& item = m_entries.at(entry);
    // A grouping entry has no item to write, which counts as success.
    if (item.topic.item.empty())
        return {};
    if (const eStatus saved = saveHelpDraft(item.topic, draft(entry)); !saved)
        return eStatus::failure(formatText(eText::HelpItemNotSaved, item.label, saved.reason()));
    item.edit.reset();
    // Must be set before the branch is updated, which derives the marks of the parents from it.
    item.mark = eHelpMark::Done;
    updateBranchMarks(branchOf(entry));
    return {};
}

eStatus eHelpOutline::saveAll()
{
    wxString failures;
    for (int entry = 0; entry < std::ssize(m_entries); ++entry) {
        if (const eStatus saved = m_entries[entry].edit ? save(entry) : eStatus(); !saved)
            failures << (failures.empty() ? "" : "\n") << saved.reason();
    }
    return failures.empty() ? eStatus() : eStatus::failure(failures);
}

int eHelpOutline::branchOf(int entry) const
{
    while (m_entries[entry].parent != kRoot)
        entry = m_entries[entry].parent;
    return entry;
}

bool eHelpOutline::updateBranchMarks(int entry)
{
    eHelpMark& mark = m_entries[entry].mark;
    bool isDone = isWritten(mark);
    // Children always stand after their parent, so the search can start behind it. As above, the
    // recursion comes before && to reach every child.
    for (int child = entry + 1; child < std::ssize(m_entries); ++child) {
        if (m_entries[child].parent == entry)
            isDone = updateBranchMarks(child) && isDone;
    }
    // Done needs the entry itself and all its children: a written parent with one missing child
    // becomes PartlyDone.
    if (isDone)
        mark = eHelpMark::Done;
    else
        mark = isWritten(mark) ? eHelpMark::PartlyDone : eHelpMark::Missing;
    return isDone;
}

wxString eHelpOutline::listChanges() const
{
    wxString list;
    for (const eEntry& entry : m_entries) {
        if (entry.edit)
            list << entry.shownLabel() << '\n';
    }
    return list;
}

wxString eHelpOutline::report() const
{
    std::vector<eHelpProgress> branches;
    for (const eEntry& entry : m_entries) {
        if (entry.parent == kRoot)
            branches.push_back({entry.shownLabel()});
        // Counts an entry for the last top-level one before it, itself included: a missing parent
        // with one written and one missing child gives 1 of 3. The first entry must be top-level,
        // or there is no branch to count for.
        ++branches.back().total;
        branches.back().done += isWritten(entry.mark) ? 1 : 0;
    }
    return formatHelpReport(std::move(branches));
}
