/*
 * Drives two timed ECU procedures from property dialogs: OK sends the start command, Cancel sends
 * the same command with values that stop it. The shared base polls the link while the dialog is
 * open and shows a note when it is lost. Starting and stopping both report a command that could
 * not be sent, and pause briefly after one that was.
 */
#include "UI/HardwareTools/OutputTests.h"

#include "Application/Checks/OutputDrivers.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/LogCursor.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "Platform/Clock.h"
#include "UI/Widgets/Theme.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr int kLinkWatchMs = 100;
constexpr int kMargin = 10;

/// Around a value: the cell's padding, the drop-down's button and the dialog's margins.
constexpr int kValueRoom = 60;

// The value of a choice is its place in the list: None is 0, the first driver finds one entry and
// gets 1, the next gets 2. The command receives this number, so the order of outputDrivers()
// matters.
ePropertyChoices outputChoices()
{
    ePropertyChoices choices{{"None", 0}};
    for (const eOutputDriver& driver : outputDrivers())
        choices.push_back({outputTestLabel(driver), static_cast<int>(choices.size())});
    return choices;
}

/// The engine may have been started since the dialog opened.
bool mayStart()
{
    if (!isEngineRunning())
        return true;
    userPrompts().showMessage({.text = getText(eText::TurnOffEngineFirst), .caption = getText(eText::Message)});
    return false;
}

// The pause blocks the dialog, so a second click is not handled until it is over.
void afterStart(bool wasSent)
{
    if (wasSent)
        sleepFor(500ms);
    else
        showError(getText(eText::CommandNotSent));
}

// Rounds rather than truncates: 1.2 seconds gives 12 even if the product falls a hair short of it.
int toTenths(double seconds)
{
    return static_cast<int>(std::lround(seconds * 10));
}

} // namespace

bool isEngineRunning()
{
    // A log map without an RPM entry counts as an engine at rest.
    const eLogMapEntry* rpm = g_logMap.findEntry(channels::RPM);
    return rpm && rpm->getValue(liveFrame()) > 0;
}

eEcuProcedureWindow::eEcuProcedureWindow(wxWindow* parent, const wxString& title, eCustomCommand::Id procedure)
    : ePropertyWindow(parent, title), m_procedure(procedure), m_linkNote(new wxStaticText(this, wxID_ANY, {}))
{
    m_linkNote->SetForegroundColour(themeColour(eTone::Danger));
    // Between the rows and the buttons; two lines, so that the dialog keeps its size when the note appears.
    m_linkNote->SetMinSize({-1, 2 * m_linkNote->GetCharHeight()});
    GetSizer()->Insert(1, m_linkNote, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, scaled(kMargin)));
    m_linkWatch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { showLink(); });
    m_linkWatch.Start(kLinkWatchMs);
    // Shows the state at once instead of after the first tick.
    showLink();
}

void eEcuProcedureWindow::showLink()
{
    wxString note;
    if (!g_communication.isConnected()) {
        // A stop still owed to the ECU gets its own text, as the procedure may be going on there.
        note = g_communication.isStopOwed(m_procedure) ? getText(eText::LinkLostStopOwed) : getText(eText::LinkLost);
    }
    // The timer ticks ten times a second; an unchanged label is not set again.
    if (note != m_linkNote->GetLabel())
        m_linkNote->SetLabel(note);
}

void eEcuProcedureWindow::afterStop(bool wasSent)
{
    // The watch ends first, so that the note does not change during the pause or the error
    // message.
    m_linkWatch.Stop();
    if (wasSent)
        sleepFor(100ms);
    else if (g_communication.isStopOwed(m_procedure))
        showError(getText(eText::StopOwed));
    else
        showError(getText(eText::StopNotSent));
}

eOutputTest::eOutputTest(wxWindow* parent) : eEcuProcedureWindow(parent, "Output test", eCustomCommand::Id::OutputTest)
{
    addItem({"Output", outputChoices(), &selectedOutput}, {254, 236, 226});
    addItem({"Num cycles", &numCycles, 10, 2000, 10}, {226, 247, 254});
    addItem({"Cycle on time  (ms) ", &onTimeMs, 1, 500, 1}, {233, 255, 164});
    addItem({"Cycle off time (ms) ", &offTimeMs, 1, 1000, 50}, {233, 255, 164});
    setButtonLabel(wxID_OK, "Test");
}

int eOutputTest::fittingWidth()
{
    int widest = 0;
    for (const eOutputDriver& driver : outputDrivers())
        widest = std::max(widest, grid().GetTextExtent(outputTestLabel(driver)).x);
    // Text is measured in screen pixels and the constants are not, hence unscaled. A widest name
    // of 150 gives 200 + 150 + 60 = 410; one of 50 gives 310, and the minimum of 350 wins.
    return std::max(kTestDialogWidth, kTestLabelWidth + unscaled(widest) + kValueRoom);
}

void eOutputTest::OnOK()
{
    // The base's OnOK is not called.
    if (mayStart())
        afterStart(g_communication.sendOutputTestCommand(selectedOutput, numCycles, onTimeMs, offTimeMs));
}

void eOutputTest::OnCancel()
{
    // Output 0 is the None of the choices; the other arguments only fill the command.
    afterStop(g_communication.sendOutputTestCommand(0, 1, 100, 100));
    ePropertyWindow::OnCancel();
}

eDiffOilBleed::eDiffOilBleed(wxWindow* parent)
    : eEcuProcedureWindow(parent, "Differential oil bleed", eCustomCommand::Id::DiffOilBleed)
{
    addItem({"Num cycles", &m_numCycles, 2, 10, 1}, {254, 236, 226});
    addItem({"Cycle on time  (s) ", &m_onTime, 0.5, 5, 0.1}, {234, 254, 226});
    addItem({"Cycle off time (s) ", &m_offTime, 1, 10, 0.1}, {234, 254, 226});
    setButtonLabel(wxID_OK, "Bleed");
}

void eDiffOilBleed::OnOK()
{
    // The fields hold seconds and the command takes tenths: the defaults of 1 and 2 are sent as 10
    // and 20.
    if (mayStart())
        afterStart(g_communication.sendDiffOilBleedCommand(toTenths(m_onTime), toTenths(m_offTime), m_numCycles, true));
}

void eDiffOilBleed::OnCancel()
{
    // The final false, where OnOK passes true, makes this the stop.
    afterStop(g_communication.sendDiffOilBleedCommand(10, 10, 1, false));
    ePropertyWindow::OnCancel();
}
