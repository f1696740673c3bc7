/*
 * Turns the index, the search result and the user's expand marks into the list of rows that can be
 * seen. Whatever changes what is kept, expanded or selected ends in updateRows, so that rows and
 * selection agree afterwards. The states run parallel to the index, so setIndex must come before
 * any call that names an entry. The expand marks are held apart by path and outlive both setIndex
 * and search, which start the states afresh.
 */
#include "Application/ProjectTree/TreeOutline.h"

#include "Application/ProjectTree/TreeSearch.h"

#include <algorithm>

void eTreeOutline::setIndex(eTreeIndex index)
{
    m_index = std::move(index);
    m_states.assign(m_index.size(), {});
    m_searchWords.clear();
    m_selection = kNoEntry;
    updateRows();
}

void eTreeOutline::search(const wxString& text)
{
    m_searchWords = searchWordsOf(text);
    const eTreeSearchResult result = searchTree(m_index, m_searchWords);
    // This also puts hasChildren back to false; updateRows sets it again from the kept entries
    // alone.
    for (std::size_t i = 0; i < m_index.size(); ++i)
        m_states[i] = {.kept = result.kept[i], .expanded = m_expandedMarks.contains(m_index[i].pathWords)};
    // These go into the state but not into the marks, so a branch that only a search has opened
    // does not stay open for the next one.
    for (const int entry : result.opened)
        m_states[entry].expanded = true;
    m_selection = result.target;
    updateRows();
}

int eTreeOutline::rowOf(int entry) const
{
    const auto row = std::ranges::find(m_rows, entry);
    return row == m_rows.end() ? -1 : static_cast<int>(row - m_rows.begin());
}

std::vector<int> eTreeOutline::childrenOf(int entry) const
{
    std::vector<int> children;
    for (int i = entry + 1; i < std::ssize(m_index); ++i)
        if (m_index[i].parent == entry && m_states[i].kept)
            children.push_back(i);
    return children;
}

void eTreeOutline::setExpanded(int entry, bool expanded)
{
    mark(entry, expanded);
    updateRows();
}

void eTreeOutline::collapseAll()
{
    for (int entry = 0; entry < std::ssize(m_index); ++entry)
        if (m_states[entry].kept)
            mark(entry, false);
    updateRows();
}

void eTreeOutline::select(int entry)
{
    if (!m_states[entry].kept)
        return;
    for (int above = m_index[entry].parent; above != kNoEntry; above = m_index[above].parent)
        if (!isExpanded(above))
            mark(above, true);
    m_selection = entry;
    updateRows();
}

int eTreeOutline::findByPrefix(const wxString& prefix, int startRow) const
{
    const wxString wanted = prefix.Lower();
    for (std::size_t step = 0; step < m_rows.size(); ++step) {
        // With 5 rows and a start row of 3 the order is 3, 4, 0, 1, 2. Without rows the loop does
        // not run, so nothing is divided by zero.
        const int entry = m_rows[(startRow + step) % m_rows.size()];
        if (m_index[entry].pathWords.back().StartsWith(wanted))
            return entry;
    }
    return kNoEntry;
}

void eTreeOutline::mark(int entry, bool expanded)
{
    if (!hasChildren(entry))
        return;
    m_states[entry].expanded = expanded;
    if (expanded)
        m_expandedMarks.insert(m_index[entry].pathWords);
    else
        m_expandedMarks.erase(m_index[entry].pathWords);
}

void eTreeOutline::updateRows()
{
    m_rows.clear();
    std::vector<bool> visible(m_index.size());
    for (int entry = 0; entry < std::ssize(m_index); ++entry) {
        if (!m_states[entry].kept)
            continue;
        const int parent = m_index[entry].parent;
        if (parent != kNoEntry)
            m_states[parent].hasChildren = true;
        // The index is depth first, so a parent's flag is settled before its children read it.
        visible[entry] = parent == kNoEntry || (visible[parent] && isExpanded(parent));
        if (visible[entry])
            m_rows.push_back(entry);
    }
    while (m_selection != kNoEntry && !visible[m_selection])
        m_selection = m_index[m_selection].parent;
}
