/*
 * Lets the user pick a device model in a modal dialog and hands the choice back. The constructor
 * lays out a heading, one large button per model and a footer with a check box and Cancel. A model
 * button's handler stores its model and ends the modal loop, after which choose() reads the stored
 * model and the check box. A dialog that ends without a press of a model button leaves the model
 * empty, and the caller takes that as a cancel.
 */
#include "UI/Shell/StartupDialog.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Preferences.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

constexpr int kMargin = 20;
constexpr int kGap = 12;
constexpr int kLogoSize = 44;
constexpr int kModelIconSize = 64;

} // namespace

StartupDialog::StartupDialog() : wxDialog(nullptr, wxID_ANY, "QYX V3")
{
    setWindowIcons(*this, g_iconRegistry.getBundle("app"));
    wxSizer* heading = createHeading();

    // Two columns and as many rows as needed: a third button would begin a second row.
    auto* models = new wxGridSizer(2, scaled(wxSize(kGap, kGap)));
    wxButton* first = createModelButton(eDeviceModel::Glorn, "glorn");
    first->SetDefault();
    models->Add(first, wxSizerFlags().Expand());
    models->Add(createModelButton(eDeviceModel::Fernlow, "fernlow"), wxSizerFlags().Expand());

    m_remember = new wxCheckBox(this, wxID_ANY, getText(eText::AlwaysStartWithModel));
    auto* footer = new wxBoxSizer(wxHORIZONTAL);
    // The check box takes all the spare width, which pushes Cancel to the right edge.
    footer->Add(m_remember, wxSizerFlags(1).CentreVertical().Border(wxRIGHT, scaled(kGap)));
    // With wxID_CANCEL the dialog ends its own modal loop on a click or Escape, so no handler is
    // bound and m_model stays empty.
    footer->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)));

    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(heading, wxSizerFlags().Border(wxALL, scaled(kMargin)));
    rows->Add(models, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, scaled(kMargin)));
    rows->Add(footer, wxSizerFlags().Expand().Border(wxALL, scaled(kMargin)));
    SetSizerAndFit(rows);
    Centre();
    first->SetFocus();
}

wxSizer* StartupDialog::createHeading()
{
    auto* title = new wxStaticText(this, wxID_ANY, "QYX V3");
    title->SetFont(themeFont(eFontRole::Heading));
    auto* question = new wxStaticText(this, wxID_ANY, getText(eText::AskWhichEcu));
    question->SetForegroundColour(themeColour(eTone::TextMuted));

    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(title);
    lines->Add(question);
    auto* heading = new wxBoxSizer(wxHORIZONTAL);
    heading->Add(new wxStaticBitmap(this, wxID_ANY, g_iconRegistry.getBundle("app", kLogoSize)),
                 wxSizerFlags().Border(wxRIGHT, scaled(kGap)));
    heading->Add(lines, wxSizerFlags().CentreVertical());
    return heading;
}

wxButton* StartupDialog::createModelButton(eDeviceModel model, const char* icon)
{
    auto* button = new wxButton(this, wxID_ANY, modelName(model));
    button->SetBitmap(g_iconRegistry.getBundle(icon, kModelIconSize), wxTOP);
    button->SetFont(themeFont(eFontRole::Bold));
    button->SetMinSize(scaled(wxSize(190, 132)));
    // The model is captured by value, because the parameter is long gone when the click comes.
    button->Bind(wxEVT_BUTTON, [this, model](wxCommandEvent&) {
        m_model = model;
        EndModal(wxID_OK);
    });
    return button;
}

std::optional<eDeviceModel> StartupDialog::choose()
{
    ShowModal();
    // A ticked box counts only together with a chosen model: tick it and cancel, and nothing is
    // stored.
    if (m_model && m_remember->IsChecked()) {
        // A failed write is shown to the user, but the choice still holds for this run.
        if (const eStatus status = writePreference(preferences::kStartupDeviceType, static_cast<int>(*m_model));
            !status)
            showError(status.reason());
    }
    return m_model;
}
