/*
 * Lets the user tick variables and tables in a tree and ends with OK only if something is ticked.
 * The selection tree holds the states and decides what a toggle changes; the tree control merely
 * displays them. m_rows ties the two together: the row at an index belongs to the item at the same
 * index. After each change to the items, showStates() must run to bring the display into line.
 */
#include "UI/Projects/ExportSelectedDataDialog.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/display.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kIconSize = 16;

// Draws the box in the colours of the theme: an outline when unchecked, otherwise a filled box
// with a tick, or with a dash for a partly checked parent.
wxBitmap drawCheckImage(eCheckState state, const wxSize& size)
{
    const auto colour = [](eTone tone) { return themeColour(tone).GetAsString(wxC2S_HTML_SYNTAX); };
    const bool isEmpty = state == eCheckState::Unchecked;
    wxString svg = "<svg viewBox='0 0 16 16' width='16' height='16'>";
    svg << "<rect x='1.5' y='1.5' width='12' height='12' rx='2' fill='"
        << colour(isEmpty ? eTone::Surface : eTone::Accent) << "' stroke='"
        << colour(isEmpty ? eTone::TextMuted : eTone::Accent) << "'/>";
    if (!isEmpty)
        svg << "<path d='" << (state == eCheckState::Checked ? "M4 7.5L6.5 10L11 5" : "M4 7.5H11")
            << "' fill='none' stroke-width='2' stroke='" << colour(eTone::OnAccent) << "'/>";
    svg << "</svg>";
    return wxBitmapBundle::FromSVG(svg.utf8_string().c_str(), size).GetBitmap(size);
}

} // namespace

eExportSelectedDataDialog::eExportSelectedDataDialog(wxWindow* parent, const wxString& title, const wxString& message,
                                                     eSelectionTree items)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_items(std::move(items)),
      m_tree(new wxTreeCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT |
                                wxBORDER_SIMPLE))
{
    m_tree->SetBackgroundColour(themeColour(eTone::Surface));
    m_tree->SetForegroundColour(themeColour(eTone::Text));
    fillTree();
    layOut(message);
    m_tree->SetFocus();

    m_tree->Bind(wxEVT_TREE_STATE_IMAGE_CLICK, [this](wxTreeEvent& event) { toggle(event.GetItem()); });
    m_tree->Bind(wxEVT_TREE_KEY_DOWN, &eExportSelectedDataDialog::OnKey, this);
    Bind(wxEVT_BUTTON, &eExportSelectedDataDialog::OnOK, this, wxID_OK);
    // The tree would keep Enter to itself.
    letEnterPressDefault(*this);
}

void eExportSelectedDataDialog::fillTree()
{
    const wxSize size = scaled(wxSize(kIconSize, kIconSize));
    auto* checks = new wxImageList(size.x, size.y);
    // showStates() uses the number of a state as its image index, so this order has to match the
    // values of eCheckState.
    for (const eCheckState state : {eCheckState::Unchecked, eCheckState::Checked, eCheckState::Partly})
        checks->Add(drawCheckImage(state, size));
    // Assigning hands the image list to the tree, which deletes it; setting it would leave that to
    // the dialog.
    m_tree->AssignStateImageList(checks);

    wxVector<wxBitmapBundle> icons;
    std::map<wxString, int> iconIndex;
    for (const eSelectionItem& item : m_items.items()) {
        // The size before the insertion is the index the new icon will get. A name seen before is
        // not inserted again: the icons a, b, a give the indices 0, 1 and 0.
        if (iconIndex.emplace(item.icon, static_cast<int>(icons.size())).second)
            icons.push_back(g_iconRegistry.getBundle(item.icon, kIconSize));
    }
    m_tree->SetImages(icons);

    for (const eSelectionItem& item : m_items.items()) {
        const int icon = iconIndex[item.icon];
        // The first item becomes the root. Later ones look up the row of their parent, so a parent
        // has to come before its children in items().
        m_rows.push_back(m_rows.empty() ? m_tree->AddRoot(item.label, icon)
                                        : m_tree->AppendItem(m_rows[item.parent], item.label, icon));
    }
    showStates();
    // There must be at least one item, as the front of an empty list of rows does not exist.
    m_tree->Expand(m_rows.front());
    m_tree->SelectItem(m_rows.front());
}

void eExportSelectedDataDialog::layOut(const wxString& message)
{
    const int margin = scaled(12);
    wxSize size = scaled(wxSize(760, 900));
    // Keeps the dialog within nine tenths of the display its parent is on; the minimum below
    // follows, so that it never exceeds the size.
    size.DecTo(wxDisplay(GetParent()).GetClientArea().GetSize() * 0.9);
    wxSize least = scaled(wxSize(480, 400));
    least.DecTo(size);

    auto* text = new wxStaticText(this, wxID_ANY, message);
    // The lower limit of 1 matters because a negative width would turn wrapping off. At scale 1
    // the full size gives 760 - 24 - 32 = 704 pixels.
    text->Wrap(std::max(size.x - 2 * margin - scaled(32), 1));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, margin));
    sizer->Add(m_tree, wxSizerFlags(1).Expand().Border(wxALL, margin));
    sizer->Add(createOkCancelButtons(*this), wxSizerFlags().Expand().Border(wxBOTTOM, margin));
    SetSizer(sizer);
    SetMinSize(least);
    SetSize(size);
    Layout();
    CentreOnParent();
}

void eExportSelectedDataDialog::preselect(const eDataSelection& selection)
{
    const std::optional<int> first = m_items.select(selection);
    showStates();
    // When nothing matched, the root stays selected. Otherwise the first match is scrolled into
    // view, and its parents are opened for that.
    if (first) {
        m_tree->SelectItem(m_rows[*first]);
        m_tree->EnsureVisible(m_rows[*first]);
    }
}

void eExportSelectedDataDialog::toggle(const wxTreeItemId& row)
{
    // The control knows rows, the model indices, so the position in m_rows translates. A row that
    // is not found, such as an invalid one, is ignored.
    if (const auto found = std::find(m_rows.begin(), m_rows.end(), row); found != m_rows.end()) {
        m_items.toggle(static_cast<int>(found - m_rows.begin()));
        showStates();
    }
}

void eExportSelectedDataDialog::showStates()
{
    // A single toggle can change parents and children too, so the whole tree is compared. Rows
    // whose state is already right are not touched, which saves repainting them.
    for (std::size_t item = 0; item < m_rows.size(); ++item) {
        const int state = static_cast<int>(m_items.items()[item].state);
        if (m_tree->GetItemState(m_rows[item]) != state)
            m_tree->SetItemState(m_rows[item], state);
    }
}

void eExportSelectedDataDialog::OnKey(wxTreeEvent& event)
{
    // Space is used up here, while other keys are passed on so that the tree can still be moved
    // through by keyboard.
    if (event.GetKeyCode() == WXK_SPACE)
        toggle(m_tree->GetFocusedItem());
    else
        event.Skip();
}

void eExportSelectedDataDialog::OnOK(wxCommandEvent& event)
{
    // Not skipping the event keeps it from the dialog's own handler, which would close the window.
    // With a selection it is passed on, and the dialog ends with OK.
    if (selection().empty())
        userPrompts().showMessage(
            {.text = getText(eText::SelectAtLeastOneItem), .caption = getText(eText::ExportSelectedData)});
    else
        event.Skip();
}
