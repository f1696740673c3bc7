#include "UI/Shell/LinkDriver.h"

#include "Application/Logging/LogRecorder.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/OpenProject.h"
#include "Application/Projects/ProjectComparison.h"
#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/DesktopsFeature.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/StatusBar.h"

#include <wx/utils.h>

#include <algorithm>
#include <utility>

namespace {

/// Lets the main window paint before connecting keeps it busy.
constexpr int kFirstPollMilliseconds = 100;
constexpr int kVersionScale = 1000;
constexpr int kBehindMessageMilliseconds = 50;
/// How often the status bar follows the recording's autosave while the link is stopped for closing.
constexpr int kStoppedStatusMilliseconds = 250;

/// A port may be named before the model is chosen, so "{model}" in its name stands for "glorn" or "fernlow".
wxString namedPort()
{
    wxString port;
    wxGetEnv("QYX_PORT", &port);
    port.Replace("{model}", g_fernlowModel ? "fernlow" : "glorn");
    return port;
}

} // namespace

eLinkDriver::eLinkDriver()
{
    g_communication.start(*this, {.portName = namedPort()});
    m_restarting = g_mainFrame->subscribe(eAppEvent::Restarting, [this] { releasePort(); });
    // Stopped while the windows are still shown, so that nothing is left driven on the ECU while the program waits
    // for the recording's autosave, which the stop begins.
    m_closing = g_mainFrame->subscribe(eAppEvent::Closing, [this] {
        stop();
        linkStatusChanged();
        m_timer.StartOnce(kStoppedStatusMilliseconds);
    });
    m_closingCalledOff = g_mainFrame->subscribe(eAppEvent::ClosingCalledOff, [this] { resume(); });
    m_timer.Bind(wxEVT_TIMER, &eLinkDriver::OnTimer, this);
    m_timer.StartOnce(kFirstPollMilliseconds);
}

eLinkDriver::~eLinkDriver()
{
    stop();
}

void eLinkDriver::releasePort()
{
    g_communication.start(*this, {.portName = namedPort()});
    linkStatusChanged();
}

void eLinkDriver::stop()
{
    m_isStopped = true;
    m_timer.Stop();
    g_communication.stop();
}

void eLinkDriver::resume()
{
    if (!std::exchange(m_isStopped, false))
        return;
    g_communication.start(*this, {.portName = namedPort()});
    linkStatusChanged();
    m_timer.StartOnce(kFirstPollMilliseconds);
}

void eLinkDriver::OnTimer(wxTimerEvent&)
{
    if (m_isStopped) {
        // Nothing polls now, and the status bar would show the autosave's first percent until it ends.
        if (g_mainFrame != nullptr)
            g_mainFrame->statusBar().setLinkStatus(g_communication.status());
        if (g_logRecorder.isSaving())
            m_timer.StartOnce(kStoppedStatusMilliseconds);
        return;
    }
    // The timer runs on behind the message that a poll may show last, so that the link goes on meanwhile.
    m_timer.StartOnce(kBehindMessageMilliseconds);
    if (g_communication.isPolling())
        return;
    m_definitionBeforePoll = g_memoryMap.definitionId();
    const auto delay = static_cast<int>(g_communication.poll().count());
    if (!m_isStopped)
        m_timer.StartOnce(std::max(1, delay));
    else
        m_timer.Stop();
}

bool eLinkDriver::isBusy() const
{
    // A progress window takes no grab, but disables the other windows.
    return isInputGrabbed() || !g_mainFrame->IsEnabled();
}

bool eLinkDriver::convertProject(int firmwareVersion)
{
    const auto& step = g_mainFrame->connectionSteps.convertProject;
    return step && step(firmwareVersion);
}

eDataChoice eLinkDriver::chooseData(int projectVersion, int ecuVersion)
{
    const bool converts = projectVersion != ecuVersion;
    wxString question =
        converts ? formatText(eText::AskResolveVersionMismatch, projectVersion / kVersionScale,
                              projectVersion % kVersionScale, ecuVersion / kVersionScale, ecuVersion % kVersionScale)
                 : getText(eText::DeviceDataDiffers);
    if (const wxString differences = converts ? wxString() : describeDeviceDifferences(g_memoryMap);
        !differences.empty())
        question << "\n\n" << differences;
    question << "\n\n" << getText(eText::DataChoiceCancelKeepsBoth);
    const auto confirms = [](eText text) {
        return userPrompts().showMessage({.text = getText(text),
                                          .caption = getText(eText::PleaseConfirm),
                                          .buttons = eButtons::YesNo,
                                          .icon = eMessageIcon::Warning,
                                          .defaultsToNo = true}) == eAnswer::Yes;
    };
    for (;;) {
        // Enter must lose nothing: not the tune of a running engine, nor edits that only the project holds.
        const eAnswer answer = userPrompts().showMessage({
            .text = question,
            .buttons = eButtons::YesNoCancel,
            .icon = eMessageIcon::Question,
            .defaultsToCancel = true,
            .yesLabel = getText(converts ? eText::ConvertAndUpload : eText::UseClientData),
            .noLabel = getText(converts ? eText::LoadMapFromEcu : eText::GetDataFromDevice),
        });
        if (answer == eAnswer::No) {
            // A saved project is still in its file; the edits since are nowhere else.
            if (!hasUnsavedChanges() || confirms(eText::AskDropUnsavedForEcuData))
                return eDataChoice::Ecu;
            continue;
        }
        if (answer != eAnswer::Yes)
            return eDataChoice::Neither;
        // As when a project is opened: the ECU's tune is lost for good once written over.
        if (confirms(eText::AskWriteProjectToEcu))
            return eDataChoice::Project;
    }
}

eLockedChoice eLinkDriver::chooseForLockedDevice(const eLockedDevice& device)
{
    const auto& step = g_mainFrame->connectionSteps.chooseForLockedDevice;
    return step ? step(device) : eLockedChoice::None;
}

std::optional<wxString> eLinkDriver::askPassword()
{
    const auto& step = g_mainFrame->connectionSteps.askPassword;
    return step ? step() : std::nullopt;
}

void eLinkDriver::restartForOtherModel()
{
    // Once the link has returned from the step that asked.
    g_mainFrame->CallAfter([] {
        if (const eStatus status = g_mainFrame->restart(g_fernlowModel ? eDeviceModel::Glorn : eDeviceModel::Fernlow);
            !status)
            showError(status.reason());
    });
}

void eLinkDriver::deviceIdentified()
{
    // If this ECU brought other definitions, the desktops were stored just before. Those shown now lack the windows
    // that its firmware does not have, and must not replace them.
    followDeviceWithDesktops(g_memoryMap.definitionId() == m_definitionBeforePoll);
}

void eLinkDriver::linkStatusChanged()
{
    g_mainFrame->statusBar().setLinkStatus(g_communication.status());
    g_mainFrame->updateTitle();
    if (std::exchange(m_takesEdits, g_communication.takesEdits()) != m_takesEdits)
        g_childrenManager.refreshAllChildren(true);
    g_mainFrame->publish(eAppEvent::LinkStatusChanged);
}
