#include "UI/Parameters/UserComment.h"

#include "Application/Parameters/UserComment.h"
#include "Common/Texts.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

eUserComment::eUserComment(wxWindow* parent, const wxString& comment)
    : wxDialog(parent, wxID_ANY, "Project comment"),
      m_counter(new wxStaticText(this, wxID_ANY, {})),
      m_field(new wxTextCtrl(this, wxID_ANY, comment, wxDefaultPosition, scaled(wxSize(375, 120)), wxTE_MULTILINE))
{
    setTextMargins(*m_field, scaled(6));
    m_field->SetInsertionPointEnd();
    m_field->SetFocus();
    // GTK is still inserting while it reports the change, and its text must not be replaced under it.
    m_field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { CallAfter(&eUserComment::limitAndCount); });
    limitAndCount();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)), wxSizerFlags().Border(wxRIGHT, scaled(8)));
    auto* ok = new wxButton(this, wxID_OK, getText(eText::Ok));
    ok->SetDefault();
    buttons->Add(ok);
    // The field takes Enter for a new line.
    letEnterPressDefault(*this);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_counter, wxSizerFlags().Expand().Border(wxALL, scaled(10)));
    column->Add(m_field, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, scaled(10)));
    column->Add(buttons, wxSizerFlags().Right().Border(wxALL, scaled(10)));
    SetSizer(column);
    fitToWorkArea(*this);
}

wxString eUserComment::text() const
{
    return limitUserComment(m_previous, m_field->GetValue()).text;
}

void eUserComment::limitAndCount()
{
    const wxString edited = m_field->GetValue();
    const eLimitedText limited = limitUserComment(m_previous, edited);
    if (limited.text != edited) {
        m_field->ChangeValue(limited.text);
        m_field->SetInsertionPoint(static_cast<long>(limited.caret));
    }
    m_previous = limited.text;
    m_counter->SetLabel(formatText(eText::UserCommentCounter, m_previous.length(), kUserCommentLength));
}
