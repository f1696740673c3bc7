#include "UI/Parameters/SetPasswordDialog.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "Core/Link/Protocol.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kLabelWidth = 150;
constexpr int kFieldWidth = 220;
constexpr int kFieldHeight = 28;
constexpr int kCommentHeight = 60;
constexpr int kCommentPadding = 4;
constexpr long kCommentLength = std::tuple_size_v<eEepromPage>;
constexpr const char* kConfirmationLabel = "Confirm new password:";

/// All labels are equally wide, so that the fields line up whichever of them are shown.
wxStaticText* addLabel(wxWindow* dialog, wxSizer& rows, const wxString& text, int alignment = wxALIGN_CENTER_VERTICAL)
{
    const int width = std::max(scaled(kLabelWidth), dialog->GetTextExtent(kConfirmationLabel).x);
    auto* label = new wxStaticText(dialog, wxID_ANY, text, wxDefaultPosition, {width, -1}, wxALIGN_RIGHT);
    rows.Add(label, wxSizerFlags().Align(alignment));
    return label;
}

wxTextCtrl* makePasswordField(wxWindow* dialog, const wxString& name, long style)
{
    auto* field =
        new wxTextCtrl(dialog, wxID_ANY, {}, wxDefaultPosition, scaled(wxSize(kFieldWidth, kFieldHeight)), style);
    field->SetName(name);
    field->SetMaxLength(kPasswordSize);
    return field;
}

} // namespace

eSetPasswordDialog::eSetPasswordDialog(wxWindow* parent, ePasswordMode mode, const wxString& password,
                                       std::optional<wxUniChar> firstCharacter)
    : wxDialog(parent, wxID_ANY, mode == ePasswordMode::Set ? "Set password" : "Enter password"), m_mode(mode)
{
    SetIcon(g_iconRegistry.getIcon("password"));
    const wxSizerFlags section = wxSizerFlags().Expand().Border(wxALL, scaled(kMargin));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createPasswordRows(), section);
    column->Add(new wxStaticLine(this), wxSizerFlags().Expand());
    column->Add(createCommentRow(), section);
    column->Add(new wxStaticLine(this), wxSizerFlags().Expand());
    column->Add(createOkCancelButtons(*this), wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, scaled(kMargin)));
    SetSizer(column);

    m_masked->ChangeValue(firstCharacter ? wxString(*firstCharacter) : password);
    m_confirmation->ChangeValue(password);
    showFields();
    fitToWorkArea(*this);

    // GTK selects all of a field that gets the focus, and the next key would then replace the first character.
    m_masked->SetFocus();
    if (firstCharacter)
        m_masked->SetInsertionPointEnd();
    Bind(wxEVT_BUTTON, &eSetPasswordDialog::OnOK, this, wxID_OK);
}

wxSizer* eSetPasswordDialog::createPasswordRows()
{
    auto* rows = new wxFlexGridSizer(2, scaled(kGap), scaled(kGap));
    addLabel(this, *rows, m_mode == ePasswordMode::Set ? "New &password:" : "Enter password");
    m_masked = makePasswordField(this, "password", wxTE_PASSWORD);
    m_plain = makePasswordField(this, "plainPassword", 0);
    auto* eitherField = new wxBoxSizer(wxHORIZONTAL);
    eitherField->Add(m_masked);
    eitherField->Add(m_plain);
    rows->Add(eitherField);

    m_confirmationLabel = addLabel(this, *rows, kConfirmationLabel);
    m_confirmation = makePasswordField(this, "confirmation", wxTE_PASSWORD);
    // The buttons must not move from under the mouse when the row goes.
    rows->Add(m_confirmation,
              m_mode == ePasswordMode::Set ? wxSizerFlags().ReserveSpaceEvenIfHidden() : wxSizerFlags());

    rows->AddSpacer(0);
    m_showPassword = new wxCheckBox(this, wxID_ANY, "&Show password");
    m_showPassword->Bind(wxEVT_CHECKBOX, &eSetPasswordDialog::OnShowPassword, this);
    rows->Add(m_showPassword);
    return rows;
}

wxSizer* eSetPasswordDialog::createCommentRow()
{
    auto* row = new wxFlexGridSizer(2, scaled(kGap), scaled(kGap));
    addLabel(this, *row, "User &comment:", wxALIGN_TOP);
    m_comment = new wxTextCtrl(this, wxID_ANY, g_communication.getPasswordComment(), wxDefaultPosition,
                               scaled(wxSize(kFieldWidth, kCommentHeight)), wxTE_MULTILINE | wxTE_NO_VSCROLL);
    m_comment->SetName("comment");
    setTextMargins(*m_comment, scaled(kCommentPadding));
    m_comment->Enable(m_mode == ePasswordMode::Set);
    m_comment->Bind(wxEVT_TEXT, &eSetPasswordDialog::OnCommentText, this);
    row->Add(m_comment);
    return row;
}

wxString eSetPasswordDialog::getResult() const
{
    return (m_showPassword->IsChecked() ? m_plain : m_masked)->GetValue();
}

void eSetPasswordDialog::showFields()
{
    const bool isPlain = m_showPassword->IsChecked();
    const bool needsConfirmation = m_mode == ePasswordMode::Set && !isPlain;
    m_plain->Show(isPlain);
    m_masked->Show(!isPlain);
    m_confirmationLabel->Show(needsConfirmation);
    m_confirmation->Show(needsConfirmation);
    Layout();
}

void eSetPasswordDialog::OnShowPassword(wxCommandEvent& event)
{
    wxTextCtrl* shown = event.IsChecked() ? m_plain : m_masked;
    shown->ChangeValue((event.IsChecked() ? m_masked : m_plain)->GetValue());
    showFields();
    shown->SetFocus();
    shown->SelectAll();
}

/// GTK has no length limit for a field of several lines. It may not be changed while it reports a change.
void eSetPasswordDialog::OnCommentText(wxCommandEvent&)
{
    CallAfter([this] {
        const long excess = m_comment->GetLastPosition() - kCommentLength;
        const long end = std::max(m_comment->GetInsertionPoint(), excess);
        if (excess > 0)
            m_comment->Remove(end - excess, end);
    });
}

void eSetPasswordDialog::OnOK(wxCommandEvent&)
{
    if (m_confirmation->IsShown() && m_confirmation->GetValue() != m_masked->GetValue()) {
        userPrompts().showMessage({.text = getText(eText::PasswordsDoNotMatch), .icon = eMessageIcon::Warning});
        m_masked->SetFocus();
        return;
    }
    if (m_mode == ePasswordMode::Set)
        writeComment();
    EndDialog(wxID_OK);
}

void eSetPasswordDialog::writeComment() const
{
    const wxString comment = m_comment->GetValue();
    // Without an ECU, a comment that was left alone is no loss.
    const bool matters = g_communication.isWritable() || comment != g_communication.getPasswordComment();
    if (!g_communication.writePswdCommentToECU(comment) && matters)
        showError(getText(eText::PasswordCommentNotWritten));
}
