/*
 * Shows the entries of an outline as a tree. The item at an index of m_items belongs to the
 * outline entry at the same index, which is how entryOf() and select() translate between the two.
 * populate() has to follow each change in the number or order of entries, because updateEntries()
 * relies on that match.
 */
#include "UI/Help/HelpOutlineTree.h"

#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"

#include <algorithm>

eHelpOutlineTree::eHelpOutlineTree(wxWindow* parent, const eHelpOutline& outline, bool showsMarks)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                     wxBORDER_THEME),
      m_outline(outline)
{
    SetBackgroundColour(themeColour(eTone::Surface));
    SetForegroundColour(themeColour(eTone::Text));
    SetMinSize(scaled(wxSize(200, 100)));
    if (showsMarks) {
        wxVector<wxBitmapBundle> images;
        // The order has to follow the numeric values of an entry's mark, which serve as image
        // indexes.
        for (const char* icon : {"cross", "tick", "question"})
            images.push_back(g_iconRegistry.getBundle(icon));
        SetImages(images);
    }
}

void eHelpOutlineTree::populate()
{
    // Cleared first, so that a selection event raised by the deletion finds no entry.
    m_items.clear();
    DeleteAllItems();
    const wxTreeItemId root = AddRoot(wxString());
    // A parent has to precede its children in the outline, because its item is looked up here.
    for (const eHelpOutline::eEntry& entry : m_outline.entries())
        m_items.push_back(AppendItem(entry.parent == eHelpOutline::kRoot ? root : m_items[entry.parent], entry.label));
    updateEntries();
}

void eHelpOutlineTree::updateEntries()
{
    for (std::size_t at = 0; at < m_items.size(); ++at) {
        const eHelpOutline::eEntry& entry = m_outline.entries()[at];
        // This runs at every edit, so only items that differ are touched.
        if (const wxString label = entry.shownLabel(); GetItemText(m_items[at]) != label)
            SetItemText(m_items[at], label);
        if (const int image = static_cast<int>(entry.mark); HasImages() && GetItemImage(m_items[at]) != image)
            SetItemImage(m_items[at], image);
    }
}

std::optional<int> eHelpOutlineTree::entryOf(const wxTreeItemId& item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? std::nullopt : std::optional<int>(found - m_items.begin());
}

void eHelpOutlineTree::select(const eHelpTopic& topic)
{
    if (const std::optional<int> entry = m_outline.find(topic))
        SelectItem(m_items[*entry]);
}
