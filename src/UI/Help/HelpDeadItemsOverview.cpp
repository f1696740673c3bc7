/*
 * Lets the user rescue text from help items that have lost their place before they are deleted.
 * Dead items that need a decision are listed on the left, with the current outline on the right;
 * moving text inserts it into the selected current item and ticks the dead one. Edits collect in
 * the outline until OK, which asks for confirmation, saves them and only then deletes the ticked
 * items along with those that needed no decision.
 */
#include "UI/Help/HelpDeadItemsOverview.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Help/HelpMarkupText.h"
#include "UI/Help/HelpOutlineTree.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kGap = 5;

wxString listLabels(const std::vector<eDeadHelpItem>& items)
{
    wxString list;
    for (const eDeadHelpItem& item : items)
        list << item.label() << '\n';
    return list;
}

} // namespace

eHelpDeadItemsOverview::eHelpDeadItemsOverview(wxWindow* parent, const std::vector<eDeadHelpItem>& dead)
    : wxDialog(parent, wxID_ANY, "Dead items overview", wxDefaultPosition, scaled(wxSize(853, 618)),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // Items that need no decision never appear in the list, but are named in the summary and
    // deleted on OK.
    for (const eDeadHelpItem& item : dead)
        (item.needsDecision() ? m_listed : m_unedited).push_back(item);
    // The editor has told of any file that it cannot read.
    static_cast<void>(m_outline.addConfigTree());

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(createDeadColumn(), 1, wxEXPAND);
    auto* move = new wxButton(this, wxID_ANY, ">>", wxDefaultPosition, scaled(wxSize(44, -1)), wxBU_EXACTFIT);
    move->Bind(wxEVT_BUTTON, &eHelpDeadItemsOverview::OnMove, this);
    auto* middle = new wxBoxSizer(wxVERTICAL);
    // Spacers of 3 to 1 put the button about three quarters of the way down, level with the middle
    // of the two lower panes.
    middle->AddStretchSpacer(3);
    middle->Add(move, 0, wxALL, scaled(kGap));
    middle->AddStretchSpacer(1);
    columns->Add(middle, 0, wxEXPAND);
    columns->Add(createCurrentColumn(), 1, wxEXPAND);

    auto* checks = new wxBoxSizer(wxHORIZONTAL);
    for (const bool checked : {true, false}) {
        auto* button = new wxButton(this, wxID_ANY, checked ? "Select all" : "Deselect all");
        // Each button captures its own copy of checked; the loop variable is gone by the time of a
        // click.
        button->Bind(wxEVT_BUTTON, [this, checked](wxCommandEvent&) { setAllChecked(checked); });
        checks->Add(button, 0, wxALL, scaled(kGap));
    }

    auto* layout = new wxBoxSizer(wxVERTICAL);
    layout->Add(checks, 0, wxLEFT | wxTOP, scaled(kGap));
    layout->Add(columns, 1, wxEXPAND | wxALL, scaled(kGap));
    layout->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxBOTTOM, scaled(2 * kGap));
    SetSizer(layout);
    Centre();
    // Replaces the dialog's own handling of OK, which runs only if OnOk skips the event.
    Bind(wxEVT_BUTTON, &eHelpDeadItemsOverview::OnOk, this, wxID_OK);
}

void eHelpDeadItemsOverview::addLabelled(wxSizer& column, const wxString& label, wxWindow* control)
{
    column.Add(new wxStaticText(this, wxID_ANY, label), 0, wxLEFT | wxTOP, scaled(kGap));
    control->SetMinSize(scaled(wxSize(200, 100)));
    column.Add(control, 1, wxEXPAND | wxALL, scaled(kGap));
}

wxSizer* eHelpDeadItemsOverview::createDeadColumn()
{
    m_deadList = new wxCheckListBox(this, wxID_ANY);
    // Row n of the list is m_listed[n]. The handlers below and OnOk index by row, so the list must
    // be neither sorted nor filtered.
    for (const eDeadHelpItem& item : m_listed)
        m_deadList->Append(item.label());
    m_deadContent = new eHelpMarkupText(this, "deadContent");
    m_deadList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        if (const int row = m_deadList->GetSelection(); row != wxNOT_FOUND)
            m_deadContent->load(readHelpDraft(m_listed[row].topic).body);
    });

    auto* column = new wxBoxSizer(wxVERTICAL);
    addLabelled(*column, "Found dead items:", m_deadList);
    addLabelled(*column, "Dead item content:", m_deadContent);
    return column;
}

wxSizer* eHelpDeadItemsOverview::createCurrentColumn()
{
    m_tree = new eHelpOutlineTree(this, m_outline, false);
    m_tree->populate();
    m_content = new eHelpMarkupText(this, "content");
    // Nothing is selected yet, so the pane starts with the same arguments as for a tree item
    // without an entry.
    m_content->load({}, false);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
        // Empty for a tree item that stands for no entry; OnMove then does nothing.
        m_entry = m_tree->entryOf(event.GetItem());
        m_content->load(m_entry ? m_outline.draft(*m_entry).body : wxString(), m_entry.has_value());
    });
    m_content->onEdit = [this] {
        if (m_content->IsEmpty())
            return;
        // Starts from the entry's current draft and replaces only the body, so its other fields
        // are kept. The change stays in m_outline until saveAll. An entry must be selected here,
        // as m_entry is used unchecked.
        eHelpDraft draft = m_outline.draft(*m_entry);
        draft.body = m_content->GetText();
        m_outline.edit(*m_entry, draft);
        m_tree->updateEntries();
    };

    auto* column = new wxBoxSizer(wxVERTICAL);
    addLabelled(*column, "Current items:", m_tree);
    addLabelled(*column, "Current item content:", m_content);
    return column;
}

void eHelpDeadItemsOverview::setAllChecked(bool checked)
{
    for (unsigned row = 0; row < m_deadList->GetCount(); ++row)
        m_deadList->Check(row, checked);
}

void eHelpDeadItemsOverview::OnMove(wxCommandEvent&)
{
    // Text that went nowhere must not be marked for deletion.
    if (!m_entry)
        return;
    // Inserts the whole text of the dead pane, including what the user may have changed in it, not
    // just a selection.
    m_content->insertText(m_deadContent->GetText());
    // The tick only marks the item for deletion on OK; the user can take it back.
    if (const int row = m_deadList->GetSelection(); row != wxNOT_FOUND)
        m_deadList->Check(row);
}

void eHelpDeadItemsOverview::OnOk(wxCommandEvent& event)
{
    // Only ticked rows are collected; a listed item left without a tick survives.
    std::vector<eDeadHelpItem> doomed;
    for (unsigned row = 0; row < m_deadList->GetCount(); ++row) {
        if (m_deadList->IsChecked(row))
            doomed.push_back(m_listed[row]);
    }

    wxString summary;
    // Without changes the heading is left out too, whereas the one for deletions appears even
    // above an empty list.
    if (const wxString changes = m_outline.listChanges(); !changes.empty())
        summary << getText(eText::ItemsWillBeChanged) << changes;
    summary << getText(eText::ItemsWillBeDeleted) << listLabels(doomed);
    if (!m_unedited.empty())
        summary << getText(eText::UneditedItemsWillBeDeleted) << listLabels(m_unedited);
    // Any answer but Ok returns to the dialog with edits and ticks as they were.
    if (userPrompts().showMessage(
            {.text = summary, .caption = getText(eText::ChangesFound), .buttons = eButtons::OkCancel}) != eAnswer::Ok)
        return;

    // Joined only now, because the summary names the two groups under separate headings.
    doomed.insert(doomed.end(), m_unedited.begin(), m_unedited.end());
    // Nothing is deleted until the text that was moved out of it is safe.
    eStatus status = m_outline.saveAll();
    // A failed save leaves its status in place, so the deletion is passed over and the reason
    // below is that of the save. If the deletion fails instead, the texts have already been saved.
    if (status)
        status = removeDeadItems(doomed);
    m_tree->updateEntries();
    // Skipping hands the event on to the dialog's own handler, which closes it. After a failure it
    // stays open, so the user can try again.
    if (status)
        event.Skip();
    else
        showError(status.reason());
}
