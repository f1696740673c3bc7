/*
 * Feeds a throttle calibration with the link's live frames. A start builds a fresh run, registers
 * the dialog as the link's log processor and arms a one-shot timer; from then on a frame advances
 * the run, and a silence aborts it. Both paths go through showRun, which mirrors the run's state
 * in the controls and stops listening once the run is over. What a failed or broken-off run still
 * owes the ECU is handed to the link.
 */
#include "UI/HardwareTools/ETCTunerDialog.h"

#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "Core/Link/Communication.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Counts from the newest frame, not from the start of the run, as processLogFrame arms the timer
// anew.
constexpr int kLongestSilenceMs = 3000;
constexpr const char* kRunningLabel = "Tuning in progress...";

} // namespace

eETCTunerDialog::eETCTunerDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "DBW calibration tool"),
      m_start(new wxButton(this, wxID_ANY, "START")),
      m_type(new wxChoice(this, wxID_ANY)),
      m_progress(new wxGauge(this, wxID_ANY, eThrottleAutotune::kProgressRange)),
      m_log(new wxTextCtrl(this, wxID_ANY, "Tuning log", wxDefaultPosition, scaled({700, 480}),
                           wxTE_MULTILINE | wxTE_READONLY))
{
    // The selected index is cast to eThrottleType in OnStart, so the order of these entries must
    // match that enum.
    m_type->Append("Standard throttle");
    m_type->Append("BMW S54 ITB");
    m_type->SetSelection(eThrottleAutotune::isItbMode(g_memoryMap) ? 1 : 0);
    // The row keeps its place when the label changes.
    const int padding = m_start->GetBestSize().x - m_start->GetTextExtent("START").x;
    // Say START is 40 pixels wide, its button 80 and the running label 130: the padding is 40 and
    // the minimum becomes 170. The -1 leaves the height alone.
    m_start->SetMinSize({m_start->GetTextExtent(kRunningLabel).x + padding, -1});
    setTextMargins(*m_log, scaled(6));

    const wxSizerFlags inRow = wxSizerFlags().CentreVertical().Border(wxALL, scaled(10));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_start, inRow);
    // Enter leaves, wherever the focus is: it must never start the motor.
    auto* exit = new wxButton(this, wxID_CANCEL, "Exit");
    exit->SetDefault();
    letEnterPressDefault(*this);
    row->Add(exit, inRow);
    row->Add(new wxStaticText(this, wxID_ANY, "Throttle:"), inRow);
    row->Add(m_type, inRow);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, wxSizerFlags().Expand());
    column->Add(m_progress, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, scaled(10)));
    column->Add(m_log, wxSizerFlags(1).Expand().Border(wxALL, scaled(10)));
    SetSizer(column);
    fitToWorkArea(*this);

    m_start->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStart(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnExit(); }, wxID_CANCEL);
    // Closing the window asks the same question as Exit. The event is not skipped, so after a No
    // the dialog stays.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnExit(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnFramesStopped(); });
}

eETCTunerDialog::~eETCTunerDialog()
{
    // The link holds a plain pointer to this dialog, which must not outlive it.
    stopListening();
}

void eETCTunerDialog::processLogFrame(const eLogFrame& frame)
{
    // Armed before the step: if this frame ends the run, showRun stops the timer, and arming it
    // afterwards would let it fire on a finished run.
    m_watchdog.StartOnce(kLongestSilenceMs);
    m_run->step(frame);
    showRun();
}

void eETCTunerDialog::OnStart()
{
    if (!g_communication.isWritable())
        return abortTuning(getText(eText::PleaseConnect));
    if (g_communication.getFirmwareVersionNumber() < 3)
        return abortTuning(getText(eText::PleaseUpgradeFirmware));
    wxXmlDocument definition;
    // Unlike the two refusals above, which close the dialog, this one leaves it open.
    if (!eThrottleAutotune::loadDefinition(definition)) {
        userPrompts().showMessage(
            {.text = getText(eText::DbwDefinitionLoadFailed), .caption = getText(eText::Warning)});
        return;
    }

    // The run must exist before the dialog is registered, as processLogFrame and OnFramesStopped
    // use it unchecked. A second start replaces the earlier run.
    m_run.emplace(g_memoryMap, definition, static_cast<eThrottleType>(m_type->GetSelection()));
    g_communication.setLogProcessor(this);
    m_watchdog.StartOnce(kLongestSilenceMs);
    showRun();
}

void eETCTunerDialog::OnExit()
{
    if (isRunning() && userPrompts().showMessage({.text = getText(eText::AskStopDbwCalibration),
                                                  .caption = getText(eText::Question),
                                                  .buttons = eButtons::YesNo,
                                                  .icon = eMessageIcon::Question}) != eAnswer::Yes)
        return;
    // Asked again, because the run may have ended while the question was open.
    if (isRunning()) {
        m_run->abort({});
        if (handOverWhatIsOwed())
            userPrompts().showMessage({.text = getText(eText::ThrottleMayStillBeDriven),
                                       .caption = getText(eText::Warning),
                                       .icon = eMessageIcon::Warning});
    }
    leave();
}

void eETCTunerDialog::OnFramesStopped()
{
    m_run->abort(getText(eText::LiveDataStoppedCalibration));
    showRun();
}

void eETCTunerDialog::showRun()
{
    m_progress->SetValue(m_run->progress());
    if (const wxString text = m_run->logText(); text != m_log->GetValue())
        m_log->ChangeValue(text);
    // True only when the controls lag behind the run. At the start the button is enabled and the
    // run is on, so they switch; on the next frame the button is disabled and nothing is laid out
    // again.
    if (m_start->IsEnabled() == isRunning()) {
        m_start->Enable(!isRunning());
        m_type->Enable(!isRunning());
        m_start->SetLabel(isRunning() ? kRunningLabel : "START");
        Layout();
    }
    if (!isRunning())
        stopListening();
    if (m_run->state() != eThrottleAutotune::State::Failed)
        return;

    // What is owed is handed over at once; only the message and the closing are put off.
    wxString message = m_run->failure();
    if (handOverWhatIsOwed())
        message << "\n\n" << getText(eText::ThrottleMayStillBeDriven);
    // Not from within the link's pass over the live data.
    CallAfter([this, message] { abortTuning(message); });
}

void eETCTunerDialog::stopListening()
{
    m_watchdog.Stop();
    // If another processor has taken this place meanwhile, it keeps it.
    if (g_communication.logProcessor() == this)
        g_communication.setLogProcessor(nullptr);
}

bool eETCTunerDialog::handOverWhatIsOwed()
{
    if (m_run->owedToTheEcu().empty())
        return false;
    g_communication.giveBackOnReconnect(m_run->owedToTheEcu());
    return true;
}

void eETCTunerDialog::abortTuning(const wxString& message)
{
    userPrompts().showMessage({.text = message, .caption = getText(eText::Error), .icon = eMessageIcon::Error});
    leave();
}

void eETCTunerDialog::leave()
{
    stopListening();
    // A postponed abort may arrive when the modal loop has already been ended.
    if (IsModal())
        EndModal(wxID_CANCEL);
}
