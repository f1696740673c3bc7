#include "UI/Scope/ScopeProgressDialog.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Scope/ScopeData.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kBorder = 12;
constexpr int kTextWidth = 460;
/// The first frames may still tell of the capture before, so one reading of a full buffer is not enough.
constexpr int kFullReadingsNeeded = 6;

} // namespace

eScopeProgressDialog::eScopeProgressDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Scope - gathering data", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* hint = new wxStaticText(this, wxID_ANY, getText(eText::ScopeCaptureHint));
    hint->Wrap(scaled(kTextWidth));
    m_gauge = new wxGauge(this, wxID_ANY, eScopeData::kMaxEntries, wxDefaultPosition,
                          {scaled(kTextWidth), wxDefaultCoord}, wxGA_HORIZONTAL | wxGA_SMOOTH);
    auto* finishButton = new wxButton(this, wxID_ANY, "Finish");
    finishButton->SetDefault();
    finishButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { finish(); });

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(hint, wxSizerFlags().Expand().Border(wxALL, scaled(kBorder)));
    column->Add(m_gauge, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, scaled(kBorder)));
    column->Add(finishButton, wxSizerFlags().CentreHorizontal().Border(wxALL, scaled(kBorder)));
    SetSizer(column);
    fitToWorkArea(*this);
}

void eScopeProgressDialog::run()
{
    // Waiting would blame the wiring, and then fetch an old capture.
    if (!g_communication.sendStartScope() && g_communication.isConnected()) {
        showError(getText(eText::ScopeNotStarted));
        return;
    }
    g_communication.setLogProcessor(this);
    ShowModal();
    stopListening();
}

void eScopeProgressDialog::processLogFrame(const eLogFrame& frame)
{
    // A frame may slip in between the close box and the end of the modal loop.
    if (!IsModal())
        return;
    const eLogMapEntry* channel = g_logMap.findEntry(channels::scopeNumReadPulses);
    if (channel == nullptr) {
        failCapture(getText(eText::LogChannel) + std::string(channels::scopeNumReadPulses) +
                    getText(eText::NotFoundSuffix));
        return;
    }
    const int entries = channel->getValue(frame);
    m_gauge->SetValue(std::clamp(entries, 0, eScopeData::kMaxEntries));
    if (entries == eScopeData::kMaxEntries && ++m_fullReadings == kFullReadingsNeeded)
        finish();
}

void eScopeProgressDialog::stopListening()
{
    if (g_communication.logProcessor() == this)
        g_communication.setLogProcessor(nullptr);
}

void eScopeProgressDialog::finish()
{
    stopListening();
    g_communication.requestScopeCapture();
    if (IsModal())
        EndModal(wxID_OK);
}

void eScopeProgressDialog::failCapture(const wxString& message)
{
    stopListening();
    userPrompts().showMessage({.text = message, .caption = getText(eText::Error), .icon = eMessageIcon::Error});
    EndModal(wxID_CANCEL);
}
