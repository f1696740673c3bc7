#pragma once

#include "Application/Help/HelpContents.h"
#include "Application/Help/HelpDraft.h"

#include <optional>

class eTreeNode;

/// How far an item, or all of a branch, is written.
enum class eHelpMark { None = -1, Missing, Done, PartlyDone };

/// The tree of help items that an author works on, with the edits that are not saved yet.
class eHelpOutline {
public:
    static constexpr int kRoot = -1;

    struct eEntry {
        /// The item is empty for an entry that only groups others.
        eHelpTopic topic;
        wxString label;
        int parent = kRoot;
        eHelpMark mark = eHelpMark::None;
        /// Only while it differs from the file.
        std::optional<eHelpDraft> edit = {};

        wxString shownLabel() const { return edit ? label + '*' : label; }
    };

    /// Siblings that share an item are listed once. Each names the files that it could not read, and why.
    eStatus addConfigTree();
    eStatus addMiscItems();
    eStatus addGeneralHelp();

    /// A parent comes before its children.
    const std::vector<eEntry>& entries() const { return m_entries; }
    std::optional<int> find(const eHelpTopic& topic) const;

    /// The edit, else what the file holds.
    eHelpDraft draft(int entry) const;
    void edit(int entry, const eHelpDraft& draft);
    void revert(int entry) { m_entries.at(entry).edit.reset(); }
    void revertAll();
    /// An item that cannot be saved keeps its edit.
    eStatus save(int entry);
    eStatus saveAll();

    /// The shown labels of the changed entries, each with a line feed.
    wxString listChanges() const;
    /// A progress bar for each top-level branch, the most complete first.
    wxString report() const;

private:
    int add(const eHelpTopic& topic, const wxString& label, int parent, eHelpMark mark = eHelpMark::None);
    bool addConfigNode(const eTreeNode& node, int parent, const wxXmlDocument& scope);
    void addContents(const eHelpContents& contents, int parent);
    int branchOf(int entry) const;
    bool updateBranchMarks(int entry);

    std::vector<eEntry> m_entries;
};
