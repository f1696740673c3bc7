#pragma once

class wxListCtrl;

/// -1 when nothing is selected.
long getFirstSelectedListItem(const wxListCtrl& list);

/// Also takes the focus mark away.
void deselectAllListItems(wxListCtrl& list);

/// Makes the item the only selected one, and the focused one. An index outside the list selects nothing.
void selectListItem(wxListCtrl& list, long index, bool scrollIntoView);

/// For the icon view, whose cells are square here: the larger distance holds.
void setListIconSpacing(wxListCtrl& list, int horizontal, int vertical);
