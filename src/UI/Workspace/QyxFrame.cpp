#include "UI/Workspace/QyxFrame.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Settings/KeyMap.h"
#include "Common/AppIdentity.h"
#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "Platform/Process.h"
#include "UI/Native/Toolkit.h"
#include "UI/Widgets/EventWaits.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/WindowHelpers.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/CommandBars.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/DesktopArea.h"
#include "UI/Workspace/DesktopsFeature.h"
#include "UI/Workspace/StatusBar.h"
#include "UI/Workspace/TreePanel.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>

QyxFrame* g_mainFrame = nullptr;

namespace {

constexpr int kCloseRetryMs = 100;

} // namespace

QyxFrame::QyxFrame(eCommandLine commandLine)
    : wxFrame(nullptr, wxID_ANY, g_appTitle),
      m_commandLine(std::move(commandLine)),
      m_toolbar(new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORZ_TEXT)),
      m_treePanel(new eTreePanel(this)),
      m_desktopArea(new eDesktopArea(this)),
      m_statusBar(new eStatusBar(this))
{
    g_mainFrame = this;
    setWindowIcons(*this, g_iconRegistry.getBundle("app"));
    SetMinSize(scaled(wxSize(640, 420)));
    SetSize(wxDisplay().GetClientArea());
    Maximize();

    m_panels = new wxBoxSizer(wxHORIZONTAL);
    m_panels->Add(m_treePanel, wxSizerFlags().Expand());
    m_panels->Add(m_desktopArea, wxSizerFlags(1).Expand());
    auto* rule = new wxWindow(this, wxID_ANY, wxDefaultPosition, {1, 1});
    rule->SetBackgroundColour(themeColour(eTone::Border));
    rule->Disable();

    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(m_toolbar, wxSizerFlags().Expand());
    rows->Add(rule, wxSizerFlags().Expand());
    rows->Add(m_panels, wxSizerFlags(1).Expand());
    rows->Add(m_statusBar, wxSizerFlags().Expand());
    SetSizer(rows);

    m_partSubscriptions.push_back(m_treePanel->subscribe(eTreePanelChange::Width, [this] { relayout(); }));
    subscribeForLife(eAppEvent::OptionsChanged, [this] { m_treePanel->applyWidth(); }); // and with it relayout()
    Bind(wxEVT_CLOSE_WINDOW, &QyxFrame::OnClose, this);
    Bind(wxEVT_MENU, &QyxFrame::OnMenu, this);
    Bind(wxEVT_CHAR_HOOK, &QyxFrame::OnCharHook, this);
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
    Bind(wxEVT_IDLE, &QyxFrame::OnIdle, this);
    Bind(wxEVT_SIZE, &QyxFrame::OnSize, this);
    m_closeRetry.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { closeWhenFree(); });
    m_terminationWatch = std::make_unique<eTerminationWatch>([this] { endOnRequest(); });
}

QyxFrame::~QyxFrame()
{
    m_terminationWatch.reset();
    m_closeRetry.Stop();
    g_childrenManager.setClosing();
    m_partSubscriptions.clear();
    m_applyHelpVisibility = nullptr;
    // While all of this window is still here for the document windows and the side panels to use as they go.
    delete m_desktopArea;
    m_panels->Clear(true);
    g_mainFrame = nullptr;
}

eSubscription QyxFrame::subscribe(eAppEvent event, std::function<void()> handler)
{
    return m_events.subscribe(event, std::move(handler));
}

void QyxFrame::subscribeForLife(eAppEvent event, std::function<void()> handler)
{
    m_featureSubscriptions.push_back(subscribe(event, std::move(handler)));
}

void QyxFrame::publish(eAppEvent event) const
{
    m_events.publish(event);
}

void QyxFrame::addExitCheck(std::function<bool()> mayExit)
{
    m_exitChecks.push_back(std::move(mayExit));
}

void QyxFrame::buildCommandBars()
{
    m_commandBars = std::make_unique<eCommandBars>(*this, *m_toolbar);
    eTabModel& tabs = m_desktopArea->tabs().model();
    const auto listDesktops = [this, &tabs] { m_commandBars->listDesktops(tabs.tabs()); };
    m_partSubscriptions.push_back(tabs.subscribe(eTabsChange::List, listDesktops));
    listDesktops();
    relayout();
}

void QyxFrame::updateTitle()
{
    wxString title = g_appTitle;
    if (g_deviceManager.getDeviceId() != "Default")
        title << " - " << g_deviceManager.getDeviceName();
    if (g_communication.isConnected())
        title << " (FW " << firmwareVersionText(g_communication.versionInfo().firmwareVersion) << ')';
    if (!g_memoryMap.projectFileName.empty())
        title << " [" << g_memoryMap.projectFileName << ']';
    if (!g_logRecorder.logFileName().empty())
        title << " - " << wxFileName(g_logRecorder.logFileName()).GetFullName();
    if (title != GetTitle())
        SetTitle(title);
}

void QyxFrame::relayout()
{
    m_toolbar->Show(g_appConfig.isEnabled(eOption::EnableToolbar));
    Layout();
}

wxWindow* QyxFrame::treeParent() const
{
    return m_treePanel->content();
}

void QyxFrame::setProjectTree(wxWindow* tree, std::function<void(const wxString&)> search)
{
    m_treePanel->setTree(tree, std::move(search));
    g_childrenManager.setProjectTree(tree, [this] { m_treePanel->setOpen(true); });
    g_commands.install(eCommandId::ToggleTreePanel, {[this] {
                           m_treePanel->setOpen(!m_treePanel->isOpen());
                           if (m_treePanel->isOpen())
                               m_treePanel->tree()->SetFocus();
                           else
                               g_childrenManager.focusLastChild();
                       }});
}

void QyxFrame::setTreeViewVisible(bool visible)
{
    if (g_appConfig.panelAutohide)
        m_treePanel->setOpen(visible);
}

void QyxFrame::focusSearchBox()
{
    m_treePanel->focusSearchBox();
}

wxString QyxFrame::searchText() const
{
    return m_treePanel->searchText();
}

int QyxFrame::treePanelWidth() const
{
    return m_treePanel->IsShown() ? m_treePanel->GetSizer()->GetMinSize().x : 0;
}

void QyxFrame::setHelpPanel(wxWindow* panel, std::function<void()> applyVisibility)
{
    m_panels->Add(panel, wxSizerFlags().Expand());
    m_applyHelpVisibility = std::move(applyVisibility);
    g_commands.install(eCommandId::ToggleHelpPanel, {[this] { setHelpPanelVisible(!g_appConfig.helpPanelShow); }});
    relayout();
}

void QyxFrame::setHelpPanelVisible(bool visible)
{
    if (std::exchange(g_appConfig.helpPanelShow, visible) == visible || !m_applyHelpVisibility)
        return;
    m_applyHelpVisibility();
    relayout();
}

void QyxFrame::addClosingCheck(std::function<bool()> mayClose)
{
    m_closingChecks.push_back(std::move(mayClose));
}

bool QyxFrame::confirmExit()
{
    // An unsaved log is asked about by its own exit check, which names it.
    const bool asks = !g_appConfig.isEnabled(eOption::DontAskOnExit) && g_childrenManager.childCount() > 0 &&
                      !g_logRecorder.hasUnsavedLog();
    if (asks && userPrompts().showMessage({.text = getText(eText::AskExit),
                                           .caption = getText(eText::PleaseConfirm),
                                           .buttons = eButtons::YesNo,
                                           .icon = eMessageIcon::Question}) != eAnswer::Yes)
        return false;
    return passesExitChecks();
}

bool QyxFrame::passesExitChecks() const
{
    return std::ranges::all_of(m_exitChecks, [](const auto& mayExit) { return mayExit(); });
}

eStatus QyxFrame::restart(eDeviceModel model)
{
    m_isRestarting = true;
    const bool mayExit = passesExitChecks();
    m_isRestarting = false;
    if (!mayExit)
        return {};
    // The new instance may read these before closing has written them.
    g_appConfig.save();
    if (eStatus stored = storeDesktops(); !stored)
        return stored;
    publish(eAppEvent::Restarting);
    eStatus status = startNewInstance(m_commandLine.restartArguments(model), m_commandLine.workingFolder);
    if (status)
        Close(true);
    return status;
}

void QyxFrame::endOnRequest()
{
    // At once: the system does not wait for long, and an open dialog may hold up the closing.
    m_isEnding = true;
    g_appConfig.save();
    if (const eStatus stored = storeDesktops(); !stored)
        wxLogGeneric(wxLOG_Status, "%s", stored.reason());
    closeWhenFree();
}

void QyxFrame::closeWhenFree()
{
    // Closing under a dialog would take its parent away; each is cancelled, as by its close box, and closing waits.
    // So it does for a command that waits in an event loop of its own, which is ended, and for a menu or a message box
    // that the toolkit runs itself, as the link's about its port. The work that a progress window shows is cancelled by
    // its close box where it can be, as an export, and closing waits until it has ended; the wait of a save has been
    // ended first, so the save itself goes on.
    bool waits = endEventWaits() || isInputGrabbed();
    waits = closeToolkitPopups() || waits;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            waits = true;
        }
        if (dynamic_cast<wxGenericProgressDialog*>(window) && window->IsShown()) {
            window->Close();
            waits = true;
        }
    }
    if (waits)
        m_closeRetry.StartOnce(kCloseRetryMs);
    else
        Close(true);
}

void QyxFrame::OnClose(wxCloseEvent& event)
{
    if (g_childrenManager.isClosing())
        return;
    if (event.CanVeto() && !confirmExit()) {
        event.Veto();
        return;
    }
    publish(eAppEvent::Closing);
    if (event.CanVeto() && !std::ranges::all_of(m_closingChecks, [](const auto& mayClose) { return mayClose(); })) {
        // Ended by the system meanwhile, the program closes without the checks, as it retries.
        if (!m_isEnding)
            publish(eAppEvent::ClosingCalledOff);
        event.Veto();
        return;
    }
    g_appConfig.save();
    reportFailure(storeDesktops());
    g_childrenManager.setClosing();
    Destroy();
    // The window is deleted when the loop next idles, and a close that came from a signal or a timer brings no
    // event that would make it idle.
    wxWakeUpIdle();
}

void QyxFrame::OnMenu(wxCommandEvent& event)
{
    const int desktop = event.GetId() - eCommandBars::kFirstDesktopId;
    const int command = event.GetId() - commandWindowId({});
    if (desktop >= 0 && desktop < m_desktopArea->tabs().model().count())
        m_desktopArea->tabs().model().setActiveTab(desktop);
    else if (command >= 0 && command < std::ssize(commandCatalogue()))
        g_commands.run(static_cast<eCommandId>(command));
    else
        event.Skip();
}

void QyxFrame::OnCharHook(wxKeyEvent& event)
{
    // A control that takes every key, as a grid row's check box does, would swallow the menu's shortcuts for the
    // history, and these must follow every kind of edit in every window.
    if (event.GetModifiers() == wxMOD_CONTROL && (event.GetKeyCode() == 'Z' || event.GetKeyCode() == 'Y')) {
        event.Skip(!g_commands.run(event.GetKeyCode() == 'Z' ? eCommandId::Undo : eCommandId::Redo));
        return;
    }
    // The one command whose key the user chooses, so it cannot be a shortcut of the menu.
    const bool isItsKey = g_keyMap.matches(eKeyFunction::ToggleHistoryLines, eKeyStroke::of(event));
    event.Skip(!isItsKey || !g_commands.run(eCommandId::ToggleHistoryLines));
}

void QyxFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // Not only when a menu opens: the shortcut of an entry that was left disabled would be dead.
    if (m_commandBars && !g_childrenManager.isClosing())
        m_commandBars->update();
}

void QyxFrame::OnSize(wxSizeEvent& event)
{
    event.Skip();
    m_treePanel->fitToFrame();
    if (m_applyHelpVisibility)
        m_applyHelpVisibility();
}

void QyxFrame::DoGiveHelp(const wxString& text, bool show)
{
    m_statusBar->setHint(show ? text : wxString());
}
