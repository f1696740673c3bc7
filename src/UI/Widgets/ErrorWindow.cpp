/*
 * Shows a read-only, scrollable text in a resizable dialog with a single OK button.
 */
#include "UI/Widgets/ErrorWindow.h"

#include "Common/Texts.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

eErrorWindow::eErrorWindow(wxWindow* parent, const wxString& title, const wxString& text)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_messageText(
          new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, scaled({500, 300}), wxTE_MULTILINE | wxTE_READONLY))
{
    setTextMargins(*m_messageText, scaled(6));
    auto* ok = new wxButton(this, wxID_OK, getText(eText::Ok));
    ok->SetDefault();
    // Otherwise the text field, created first, could take the focus and keep Enter from closing
    // the window.
    ok->SetFocus();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_messageText, wxSizerFlags(1).Expand().Border(wxALL, scaled(10)));
    column->Add(ok, wxSizerFlags().Right().Border(wxRIGHT | wxBOTTOM, scaled(10)));
    SetSizer(column);
    fitToWorkArea(*this);
    // Filled in after the fitting, so the length of the text does not decide the window's size.
    setText(text);
}

void eErrorWindow::setText(const wxString& text)
{
    // Replaces the whole text and does not append to it.
    m_messageText->SetValue(text);
}
