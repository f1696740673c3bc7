/*
 * Finds items in the project tree by their labels and works them with the mouse. A path is first
 * resolved to an index entry, which is then selected and turned into a point on the tree for the
 * double-click or the context menu.
 */
#include "support/gui/ProjectTree.h"

#include "Common/Text.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/MainTreeView.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

namespace {

bool liesOnPath(const eTreeIndexEntry& entry, const std::vector<wxString>& labels)
{
    // Labels must occur in order, with gaps allowed, and the last must be the entry's own: a|c
    // fits a, b, c but not a, c, d.
    auto wanted = labels.begin();
    for (const wxString& word : entry.pathWords)
        if (wanted != labels.end() && word == *wanted)
            ++wanted;
    return wanted == labels.end() && entry.pathWords.back() == labels.back();
}

wxPoint bringIntoView(const wxString& path)
{
    const int entry = findTreeItem(path);
    g_projectTree->select(entry);
    settle();
    // Without this check, a hidden tree or a refused selection would let the click land on
    // something else.
    if (!g_projectTree->IsShownOnScreen() || g_projectTree->outline().selection() != entry)
        throw std::runtime_error("the tree does not show " + path.utf8_string());
    const wxRect row = g_projectTree->rowRect(entry);
    return row.GetPosition() + row.GetSize() / 2;
}

} // namespace

int findTreeItem(const wxString& path)
{
    const std::vector<wxString> labels = splitString(path.Lower(), '|');
    const eTreeIndex& index = g_projectTree->outline().index();
    int found = kNoEntry;
    // The entry nearest the root wins, and among equally deep ones the first in the index.
    for (int entry = 0; entry < std::ssize(index); ++entry)
        if (liesOnPath(index[entry], labels) && (found == kNoEntry || index[entry].depth() < index[found].depth()))
            found = entry;
    if (found == kNoEntry)
        throw std::runtime_error("no such tree item: " + path.utf8_string());
    return found;
}

eChildFrame* openFromTree(const wxString& path)
{
    activate(*g_projectTree);
    doubleClick(*g_projectTree, bringIntoView(path));
    return g_childrenManager.activeChild();
}

void pickFromTreeMenu(const wxString& path, const wxString& command)
{
    pickFromContextMenu(*g_projectTree, bringIntoView(path), command);
}
