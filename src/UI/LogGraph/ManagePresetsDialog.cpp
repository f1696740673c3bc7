/*
 * Edits the preset list of the settings in place, through a list box whose row numbers are the
 * indices of that vector. Each command reads the selected row, changes the vector and calls
 * `showPresets`, which refills the box and so keeps the two in step. Emptying the list, by
 * deleting or by restoring the defaults, closes the dialog.
 */
#include "UI/LogGraph/ManagePresetsDialog.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

namespace {

constexpr int kMargin = 10;
constexpr int kGap = 5;
const wxSize kListSize(310, 290);

std::vector<eUserLogPreset>& presets()
{
    return g_appConfig.userLogPresets;
}

} // namespace

eManagePresetsDialog::eManagePresetsDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, getText(eText::ManagePresets)),
      m_list(new wxListBox(this, wxID_ANY, wxDefaultPosition, scaled(kListSize)))
{
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // The lambda's references last only for the constructor, so each button's handler takes its
    // action by move.
    const auto add = [&](const wxString& label, std::function<void()> action) {
        auto* button = new wxButton(this, wxID_ANY, label);
        button->Bind(wxEVT_BUTTON, [action = std::move(action)](wxCommandEvent&) { action(); });
        buttons->Add(button, wxSizerFlags().Expand().Border(wxBOTTOM, scaled(kGap)));
        return button;
    };
    add(getText(eText::PresetRename), [this] { OnRename(); });
    // Both move buttons must exist before `showPresets` runs below, because `updateButtons`
    // dereferences them.
    m_moveUp = add(getText(eText::MoveUp), [this] { moveSelection(-1); });
    m_moveDown = add(getText(eText::MoveDown), [this] { moveSelection(1); });
    buttons->AddStretchSpacer();
    add(getText(eText::PresetDelete), [this] { OnDelete(); });
    add(getText(eText::PresetDefaults), [this] { OnDefaults(); });
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Expand());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, scaled(kMargin)));
    row->Add(buttons, wxSizerFlags().Expand().Border(wxTOP | wxRIGHT | wxBOTTOM, scaled(kMargin)));
    SetSizer(row);
    fitToWorkArea(*this);

    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { updateButtons(); });
    showPresets(0);
}

// Refills the box and selects `selection`, or the last row when that lies beyond the end: after
// row 4 of five is deleted, row 3 is selected.
void eManagePresetsDialog::showPresets(int selection)
{
    wxArrayString names;
    for (const eUserLogPreset& preset : presets())
        names.push_back(preset.name);
    m_list->Set(names);
    if (!names.empty()) {
        m_list->SetSelection(std::min(selection, static_cast<int>(names.size()) - 1));
        m_list->EnsureVisible(m_list->GetSelection());
    }
    // Selecting a row from code sends no wxEVT_LISTBOX, so the buttons are updated here.
    updateButtons();
}

void eManagePresetsDialog::updateButtons()
{
    const int selection = m_list->GetSelection();
    m_moveUp->Enable(selection > 0);
    // wxNOT_FOUND is -1, so without its own test an empty selection would count as row 0 after the
    // addition and enable the button.
    m_moveDown->Enable(selection != wxNOT_FOUND && selection + 1 < std::ssize(presets()));
}

void eManagePresetsDialog::moveSelection(int step)
{
    const int from = m_list->GetSelection();
    const int to = from + step;
    // Checked here as well as by the buttons: with nothing selected, a step of 1 would otherwise
    // give row 0 as a valid target.
    if (from == wxNOT_FOUND || to < 0 || to >= std::ssize(presets()))
        return;
    std::iter_swap(presets().begin() + from, presets().begin() + to);
    showPresets(to);
}

void eManagePresetsDialog::OnRename()
{
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    // A reference into the settings, so the assignment below renames the preset itself.
    wxString& name = presets()[static_cast<std::size_t>(selection)].name;
    const std::optional<wxString> answer = userPrompts().askText({getText(eText::AskPresetName), GetTitle(), name});
    if (!answer || answer->empty())
        return;
    name = *answer;
    showPresets(selection);
}

void eManagePresetsDialog::OnDelete()
{
    const int selection = m_list->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    presets().erase(presets().begin() + selection);
    // The same index now names the preset that followed the deleted one, so repeated deletes walk
    // down the list.
    showPresets(selection);
    if (presets().empty())
        EndDialog(wxID_OK);
}

void eManagePresetsDialog::OnDefaults()
{
    if (userPrompts().showMessage({.text = getText(eText::AskRestoreDefaultPresets),
                                   .caption = getText(eText::ManagePresets),
                                   .buttons = eButtons::OkCancel,
                                   .icon = eMessageIcon::Warning,
                                   .defaultsToNo = true}) != eAnswer::Ok)
        return;
    // The presets menu fills an empty list from the log map.
    presets().clear();
    EndDialog(wxID_OK);
}
