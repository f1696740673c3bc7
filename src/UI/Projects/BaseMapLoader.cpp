/*
 * Shows a modal choice of starter projects, with the file names on the left and the description of
 * the selected one on the right. scanFolder() fills the list and may be called for several folders
 * before the dialog is shown. A line number in the list is also the index into m_entries, so the
 * two must be rebuilt together. The caller reads the chosen path after the dialog has ended with
 * OK.
 */
#include "UI/Projects/BaseMapLoader.h"

#include "Common/Texts.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

eBaseMapLoader::eBaseMapLoader(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Load project", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_list(new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL)),
      m_descriptionBox(new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize,
                                      wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP)),
      m_loadButton(new wxButton(this, wxID_OK, "Load"))
{
    setTextMargins(*m_descriptionBox, scaled(10));
    m_loadButton->SetDefault();
    layOut();
    // The list is still empty here, so this starts the dialog with Load disabled.
    showSelection();

    m_list->Bind(wxEVT_LISTBOX, &eBaseMapLoader::OnSelect, this);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, &eBaseMapLoader::OnLoad, this);
    m_loadButton->Bind(wxEVT_BUTTON, &eBaseMapLoader::OnLoad, this);
}

void eBaseMapLoader::scanFolder(const wxString& folder)
{
    const std::vector<eBaseMap> found = findBaseMaps(folder);
    m_entries.insert(m_entries.end(), found.begin(), found.end());
    // New entries can sort in between old ones, so the list is refilled from the start instead of
    // being added to.
    sortBaseMaps(m_entries);

    m_list->Clear();
    for (const eBaseMap& entry : m_entries)
        m_list->Append(entry.fileName);
    if (!m_entries.empty())
        m_list->SetSelection(0);
    // Selecting a line from code sends no event, so the description and the button are updated by
    // hand.
    showSelection();
}

void eBaseMapLoader::OnSelect(wxCommandEvent&)
{
    showSelection();
}

void eBaseMapLoader::OnLoad(wxCommandEvent&)
{
    // Serves both the button and a double click. Without a selection the dialog stays open and the
    // path stays empty.
    if (const int line = m_list->GetSelection(); line != wxNOT_FOUND) {
        m_chosenPath = m_entries[line].path;
        EndModal(wxID_OK);
    }
}

void eBaseMapLoader::layOut()
{
    const int gap = scaled(2);
    const int margin = scaled(8);
    m_list->SetMinSize(scaled({260, 100}));
    m_descriptionBox->SetMinSize(scaled({200, 100}));

    auto* panes = new wxBoxSizer(wxHORIZONTAL);
    panes->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, gap));
    panes->Add(m_descriptionBox, wxSizerFlags(3).Expand().Border(wxALL, gap));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)), wxSizerFlags().Border(wxRIGHT, margin));
    buttons->Add(m_loadButton);

    auto* column = new wxBoxSizer(wxVERTICAL);
    // Together with the gap around each pane this makes the full margin, 6 + 2 = 8 unscaled, in
    // line with the buttons.
    column->Add(panes, wxSizerFlags(1).Expand().Border(wxALL, margin - gap));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, margin));
    SetSizer(column);

    const wxDisplay display = GetParent() ? wxDisplay(GetParent()) : wxDisplay();
    wxSize size = scaled({900, 500});
    // Each dimension is capped on its own: at scale 1, a client area of 800 x 600 allows 720 x
    // 540, which turns 900 x 500 into 720 x 500.
    size.DecTo(display.GetClientArea().GetSize() * 0.9);
    wxSize smallest = scaled({600, 320});
    // The minimum must not exceed the size just capped, or a small display could not hold the
    // dialog.
    smallest.DecTo(size);
    SetMinSize(smallest);
    SetSize(size);
    CentreOnParent();
}

void eBaseMapLoader::showSelection()
{
    const int line = m_list->GetSelection();
    // ChangeValue() replaces the text without sending a text event, as SetValue() would.
    m_descriptionBox->ChangeValue(line == wxNOT_FOUND ? wxString() : m_entries[line].description);
    m_loadButton->Enable(line != wxNOT_FOUND);
}
