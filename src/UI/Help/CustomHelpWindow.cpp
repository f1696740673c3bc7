/*
 * Shows the general help as a tree of contents beside a viewer. The constructor reads the contents
 * and records a pair of tree item and topic for each entry; both ways to a page, a click in the
 * tree and a call of showTopic, look it up in that list.
 */
#include "UI/Help/CustomHelpWindow.h"

#include "Common/UserPrompts.h"
#include "UI/Help/HelpViewer.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>

namespace {

const wxSize kWindowSize(800, 600);
constexpr int kMinTreeWidth = 200;
constexpr int kMargin = 5;
constexpr long kTreeStyle =
    wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_NONE;

} // namespace

eCustomHelpWindow::eCustomHelpWindow(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, "General Help", wxDefaultPosition, scaled(kWindowSize)),
      m_tree(new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, kTreeStyle)),
      m_viewer(new eHelpViewer(this))
{
    setWindowIcons(*this, g_iconRegistry.getBundle("help"));
    letEscapeClose(*this);
    SetBackgroundColour(themeColour(eTone::Panel));
    m_tree->SetBackgroundColour(themeColour(eTone::Surface));
    m_tree->SetMinSize({scaled(kMinTreeWidth), 1});

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The viewer gets three times the tree's share of the width.
    row->Add(m_tree, wxSizerFlags(1).Expand().Border(wxALL, scaled(kMargin)));
    row->Add(m_viewer, wxSizerFlags(3).Expand().Border(wxALL, scaled(kMargin)));
    SetSizer(row);
    CentreOnScreen();

    eHelpContents contents;
    // A failure is reported and the window still opens, with whatever entries were read.
    reportFailure(readGeneralHelpContents(contents));
    addEntries(contents, m_tree->AddRoot({}));
    m_tree->ExpandAll();
    // Bound last, so that filling the tree loads no page.
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &eCustomHelpWindow::OnTreeSelChanged, this);
}

void eCustomHelpWindow::addEntries(const eHelpContents& entries, const wxTreeItemId& parent)
{
    for (const eHelpContentsEntry& entry : entries) {
        const wxTreeItemId item = m_tree->AppendItem(parent, entry.label);
        // Recorded before the children, which makes the list depth first; if two entries share an
        // item name, showTopic finds the earlier one.
        m_pages.emplace_back(item, entry.topic);
        addEntries(entry.children, item);
    }
}

void eCustomHelpWindow::showTopic(const wxString& topic)
{
    const auto page = std::ranges::find(m_pages, topic, [](const auto& each) { return each.second.item; });
    // An entry's item name may itself be empty, so an empty topic must not be allowed to match it.
    if (topic.empty() || page == m_pages.end())
        return;
    // Links may have led away from the selected page.
    if (m_tree->IsSelected(page->first))
        m_viewer->showHelp(page->second);
    else
        m_tree->SelectItem(page->first);
}

void eCustomHelpWindow::OnTreeSelChanged(wxTreeEvent& event)
{
    const auto page = std::ranges::find_if(m_pages, [&](const auto& each) { return each.first == event.GetItem(); });
    // The tree can still report a change of selection while the window is being torn down.
    if (page != m_pages.end() && !IsBeingDeleted())
        m_viewer->showHelp(page->second);
}
