#pragma once

#include "Application/ProjectTree/TreeIndex.h"

#include <set>

/// The state of the project tree: what the search has kept, what is expanded and selected, and the rows that follow.
/// An entry is named by its position in the index.
class eTreeOutline {
public:
    /// Shows all entries, collapsed, with none selected.
    void setIndex(eTreeIndex index);
    const eTreeIndex& index() const { return m_index; }
    const eTreeIndexEntry& operator[](int entry) const { return m_index[entry]; }
    void labelFunctions(const eUserFunctions& functions) { labelUserFunctions(m_index, functions); }

    /// Keeps what matches, expands the best matches and what the user had expanded, and selects the best match.
    void search(const wxString& text);
    const std::vector<wxString>& searchWords() const { return m_searchWords; }

    /// The entries that can be seen, from top to bottom.
    const std::vector<int>& rows() const { return m_rows; }
    /// -1 for an entry that cannot be seen.
    int rowOf(int entry) const;
    /// Those that the search has kept.
    std::vector<int> childrenOf(int entry) const;
    bool hasChildren(int entry) const { return m_states[entry].hasChildren; }

    bool isExpanded(int entry) const { return m_states[entry].expanded; }
    /// The user's choice, which later searches bring back. A selection that gets hidden moves up to the entry.
    void setExpanded(int entry, bool expanded);
    void collapseAll();

    int selection() const { return m_selection; }
    /// Also expands the entry's ancestors. An entry that the search has left out is refused.
    void select(int entry);
    /// The first row from `startRow` on, wrapping round, whose label begins with `prefix` in any case.
    int findByPrefix(const wxString& prefix, int startRow) const;

private:
    struct eState {
        bool kept = true;
        bool hasChildren = false;
        bool expanded = false;
    };

    void mark(int entry, bool expanded);
    void updateRows();

    eTreeIndex m_index;
    std::vector<eState> m_states;
    /// By path, so that they stay with their branches when a rebuild adds or drops others.
    std::set<std::vector<wxString>> m_expandedMarks;
    std::vector<wxString> m_searchWords;
    std::vector<int> m_rows;
    int m_selection = kNoEntry;
};
