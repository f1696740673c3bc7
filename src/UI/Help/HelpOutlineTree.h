#pragma once

#include "Application/Help/HelpOutline.h"

#include <wx/treectrl.h>

/// Shows an outline, which must outlive it.
class eHelpOutlineTree : public wxTreeCtrl {
public:
    eHelpOutlineTree(wxWindow* parent, const eHelpOutline& outline, bool showsMarks);

    /// After entries were added or removed. Nothing is selected then.
    void populate();
    /// Follows the labels and marks.
    void updateEntries();

    std::optional<int> entryOf(const wxTreeItemId& item) const;
    void select(const eHelpTopic& topic);

private:
    const eHelpOutline& m_outline;
    /// One for each entry.
    std::vector<wxTreeItemId> m_items;
};
