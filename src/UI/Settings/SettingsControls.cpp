#include "UI/Settings/SettingsControls.h"

#include "Common/Numbers.h"
#include "UI/Widgets/Stepper.h"
#include "UI/Widgets/Theme.h"

#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

eSettingsNavigation::eSettingsNavigation(wxWindow* parent)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, scaled(wxSize(178, -1)), wxBORDER_NONE, "settings.categories")
{
}

void eSettingsNavigation::addTitle(const wxString& title)
{
    m_titles.push_back(title);
    SetItemCount(m_titles.size());

    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    SetMinSize({std::max(GetMinSize().x, dc.GetTextExtent(title).x + scaled(28)), -1});
}

void eSettingsNavigation::OnDrawBackground(wxDC& dc, const wxRect& rect, std::size_t index) const
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(GetBackgroundColour());
    dc.DrawRectangle(rect);
    if (!IsSelected(index))
        return;
    dc.SetBrush(g_darkMode ? wxColour(40, 66, 94) : wxColour(219, 235, 251));
    dc.DrawRoundedRectangle(rect.Deflate(0, 2), 5);
    dc.SetBrush(wxColour(61, 155, 243));
    dc.DrawRoundedRectangle(rect.x + 2, rect.y + 10, 3, rect.height - 20, 1);
}

void eSettingsNavigation::OnDrawItem(wxDC& dc, const wxRect& rect, std::size_t index) const
{
    const wxRect text = rect.Deflate(12, 0);
    dc.SetFont(IsSelected(index) ? GetFont().Bold() : GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawLabel(wxControl::Ellipsize(m_titles[index], dc, wxELLIPSIZE_END, text.width), text, wxALIGN_CENTRE_VERTICAL);
}

wxCoord eSettingsNavigation::OnMeasureItem(std::size_t) const
{
    return scaled(36);
}

SettingsSpinCtrl::SettingsSpinCtrl(wxWindow* parent, int value, int minimum, int maximum, int increment)
    : wxPanel(parent),
      m_field(
          new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition, wxDefaultSize, wxTE_CENTRE)),
      m_minimum(minimum),
      m_maximum(maximum),
      m_increment(increment)
{
    m_field->SetToolTip(wxString::Format("%d - %d", minimum, maximum));
    m_field->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_UP || event.GetKeyCode() == WXK_DOWN)
            step(event.GetKeyCode() == WXK_UP ? 1 : -1);
        else
            event.Skip();
    });
    auto* stepper = new eStepper(this, wxRect(scaled(wxSize(18, 24))));
    stepper->Bind(kStepEvent, [this](wxCommandEvent& event) { step(event.GetInt()); });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_field, wxSizerFlags(1).Expand());
    row->Add(stepper, wxSizerFlags().Expand().Border(wxLEFT, scaled(2)));
    SetSizer(row);
}

std::optional<int> SettingsSpinCtrl::value() const
{
    const std::optional<int> number = parseInt(m_field->GetValue());
    return number && *number >= m_minimum && *number <= m_maximum ? number : std::nullopt;
}

bool SettingsSpinCtrl::validate()
{
    const bool isValid = value().has_value();
    m_field->SetBackgroundColour(isValid ? wxNullColour : wxColour(255, 210, 210));
    m_field->SetForegroundColour(isValid ? wxNullColour : *wxBLACK);
    return isValid;
}

void SettingsSpinCtrl::SetFocus()
{
    m_field->SetFocus();
}

void SettingsSpinCtrl::step(int steps)
{
    const int from = std::clamp(parseInt(m_field->GetValue()).value_or(m_minimum), m_minimum, m_maximum);
    m_field->SetValue(wxString::Format("%d", std::clamp(from + steps * m_increment, m_minimum, m_maximum)));
    validate();
}

SettingsColourButton::SettingsColourButton(wxWindow* parent, eColour colour) : wxButton(parent, wxID_ANY)
{
    setColour(colour);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (const wxColour picked = wxGetColourFromUser(this, toWx(m_colour)); picked.IsOk())
            setColour(fromWx(picked));
    });
}

void SettingsColourButton::setColour(eColour colour)
{
    const bool isLight = 299 * colour.red + 587 * colour.green + 114 * colour.blue > 145000;
    m_colour = colour;
    SetLabel(toWx(colour).GetAsString(wxC2S_HTML_SYNTAX));
    SetBackgroundColour(toWx(colour));
    SetForegroundColour(isLight ? *wxBLACK : *wxWHITE);
}

SettingsDirectoryPicker::SettingsDirectoryPicker(wxWindow* parent, const wxString& path, const wxString& message)
    : wxPanel(parent), m_field(new wxTextCtrl(this, wxID_ANY, path))
{
    auto* browse = new wxButton(this, wxID_ANY, _("Browse"));
    browse->Bind(wxEVT_BUTTON, [this, message](wxCommandEvent&) {
        wxDirDialog dialog(this, message, m_field->GetValue(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        if (dialog.ShowModal() == wxID_OK)
            m_field->SetValue(dialog.GetPath());
    });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_field, wxSizerFlags(1).Expand());
    row->Add(browse, wxSizerFlags().Expand().Border(wxLEFT, scaled(8)));
    SetSizer(row);
}

wxString SettingsDirectoryPicker::path() const
{
    return m_field->GetValue();
}
