/*
 * Helpers that read and change the selection of a wxListCtrl through its item states, and set the
 * spacing of its icons.
 */
#include "UI/Widgets/ListHelpers.h"

#include <wx/listctrl.h>

#include <algorithm>

namespace {

constexpr long kMarks = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;

} // namespace

long getFirstSelectedListItem(const wxListCtrl& list)
{
    return list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void deselectAllListItems(wxListCtrl& list)
{
    // State 0 under the mask `kMarks` clears both marks.
    for (long item = 0; item < list.GetItemCount(); ++item)
        list.SetItemState(item, 0, kMarks);
}

void selectListItem(wxListCtrl& list, long index, bool scrollIntoView)
{
    // Done before the index is checked, so an index of -1 leaves nothing selected.
    deselectAllListItems(list);
    if (index < 0 || index >= list.GetItemCount())
        return;
    list.SetItemState(index, kMarks, kMarks);
    if (scrollIntoView)
        list.EnsureVisible(index);
}

void setListIconSpacing(wxListCtrl& list, int horizontal, int vertical)
{
    list.SetItemSpacing(std::max(horizontal, vertical));
}
