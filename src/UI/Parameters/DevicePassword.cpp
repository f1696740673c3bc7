#include "UI/Parameters/DevicePassword.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

constexpr int kMargin = 12;
constexpr int kButtonGap = 8;
constexpr int kVersionScale = 1000;

struct eChoiceButton {
    const char* label;
    eLockedChoice choice;
};

constexpr eChoiceButton kButtons[] = {
    {"Quit", eLockedChoice::Quit},
    {"Enter password", eLockedChoice::EnterPassword},
    {"Logging", eLockedChoice::Logging},
    {"Restore to default", eLockedChoice::RestoreDefaults},
};

wxString describe(const eLockedDevice& device)
{
    wxString text =
        wxString::Format("   Device information: FV %d.%03d, Board rev %c\n", device.firmwareVersion / kVersionScale,
                         device.firmwareVersion % kVersionScale, device.boardRevision);
    if (!device.passwordComment.empty())
        text << "   Password comment: " << device.passwordComment << '\n';
    text << '\n';
    if (device.checksums)
        text << wxString::Format("   Tables CRC: 0x%04X\n   Variables CRC: 0x%04X\n\n", device.checksums->tables,
                                 device.checksums->variables);
    else
        text << "   Tables CRC: unavailable\n   Variables CRC: unavailable\n\n";
    return text << "   The device is password protected. The following options are available:";
}

} // namespace

eDevicePassword::eDevicePassword(wxWindow* parent, const eLockedDevice& device)
    : wxDialog(parent, wxID_ANY, "Device password")
{
    SetIcon(g_iconRegistry.getIcon("password"));
    auto* information = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(describe(device)));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (const eChoiceButton& each : kButtons) {
        auto* button = new wxButton(this, wxID_ANY, each.label);
        button->Bind(wxEVT_BUTTON, [this, &each](wxCommandEvent&) { choose(each.choice); });
        buttons->Add(button, wxSizerFlags(1).Border(wxLEFT, buttons->IsEmpty() ? 0 : scaled(kButtonGap)));
        if (each.choice == eLockedChoice::EnterPassword) {
            button->SetDefault();
            button->SetFocus();
        }
    }

    // No button is Cancel, so the dialog would take no Escape; it closes as the close box does, choosing nothing.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Close();
        else
            event.Skip();
    });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(information, wxSizerFlags().Border(wxALL, scaled(kMargin)));
    column->Add(new wxStaticLine(this), wxSizerFlags().Expand());
    column->Add(buttons, wxSizerFlags().Expand().Border(wxALL, scaled(kMargin)));
    SetSizer(column);
    fitToWorkArea(*this);
}

void eDevicePassword::choose(eLockedChoice choice)
{
    if (choice == eLockedChoice::RestoreDefaults &&
        userPrompts().showMessage({.text = getText(eText::AskFactoryReset),
                                   .caption = getText(eText::WarningExclaimed),
                                   .buttons = eButtons::YesNoCancel,
                                   .icon = eMessageIcon::Warning,
                                   .defaultsToNo = true}) != eAnswer::Yes)
        return;
    m_choice = choice;
    EndDialog(wxID_OK);
}
