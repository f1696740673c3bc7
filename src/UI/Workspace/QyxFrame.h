#pragma once

#include "Application/Settings/CommandLine.h"
#include "Common/Notifier.h"
#include "Core/Link/ConnectionHost.h"
#include "Platform/Status.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <vector>

class eCommandBars;
class eDesktopArea;
class eStatusBar;
class eTerminationWatch;
class eTreePanel;
class wxToolBar;

/// What features outside a document window may want to hear of.
enum class eAppEvent {
    DefinitionsWillChange, ///< drop every pointer into the definitions
    DefinitionsChanged,    ///< also after the first load, and always before the desktops are restored
    ModelChanged,
    TreeLabelsChanged,
    LinkStatusChanged, ///< see `g_communication.status()`
    OptionsChanged,    ///< raised by whoever changes options or strategies
    Restarting,        ///< let go of what the new instance needs; if it fails to start, this one runs on
    Closing,           ///< the last moment to save something
    ClosingCalledOff,  ///< after `Closing`, a closing check kept the program: start again what it stopped
};

/// The steps of connecting that belong to a feature; see `eConnectionHost`.
struct eConnectionSteps {
    std::function<bool(int firmwareVersion)> convertProject;
    std::function<eLockedChoice(const eLockedDevice&)> chooseForLockedDevice;
    std::function<std::optional<wxString>()> askPassword;
};

/// The main window. It exists, without menus or definitions yet, when the features are installed.
class QyxFrame : public wxFrame {
public:
    explicit QyxFrame(eCommandLine commandLine);
    ~QyxFrame() override;

    const eCommandLine& commandLine() const { return m_commandLine; }
    bool developerMode() const { return m_commandLine.developerMode; }
    eStatusBar& statusBar() const { return *m_statusBar; }

    /// The handler is called until the subscription goes.
    [[nodiscard]] eSubscription subscribe(eAppEvent event, std::function<void()> handler);
    /// For a feature, which lasts as long as the main window does.
    void subscribeForLife(eAppEvent event, std::function<void()> handler);
    void publish(eAppEvent event) const;
    /// Asked before the program ends; answering false keeps it running.
    void addExitCheck(std::function<bool()> mayExit);
    /// Asked after `Closing` when the user closes, while the windows are still shown, to wait for what closing set
    /// off; answering false keeps the program running.
    void addClosingCheck(std::function<bool()> mayClose);
    /// Saves, starts the program anew and closes this window, unless an exit check objects. After a failure the
    /// program runs on.
    eStatus restart(eDeviceModel model);
    /// While `restart` asks the exit checks.
    bool isRestarting() const { return m_isRestarting; }
    /// Once the system has asked the program to end.
    bool isEnding() const { return m_isEnding; }
    eConnectionSteps connectionSteps;

    /// Makes menu bar and toolbar from the commands installed so far.
    void buildCommandBars();
    void updateTitle();
    /// Also shows or hides the toolbar as its option says.
    void relayout();

    /// The parent to give the project tree.
    wxWindow* treeParent() const;
    /// Puts the tree into its panel. `search` gets the search box's text 150 ms after the last keystroke.
    void setProjectTree(wxWindow* tree, std::function<void(const wxString&)> search);
    /// Has an effect only when the tree panel is set to hide automatically.
    void setTreeViewVisible(bool visible);
    void focusSearchBox();
    wxString searchText() const;
    int treePanelWidth() const;

    /// Puts a child of this window right of the desktop, as wide as its minimum size says. `applyVisibility` is
    /// called when `g_appConfig.helpPanelShow` or the room has changed.
    void setHelpPanel(wxWindow* panel, std::function<void()> applyVisibility);
    void setHelpPanelVisible(bool visible);

private:
    void OnClose(wxCloseEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSize(wxSizeEvent& event);
    void DoGiveHelp(const wxString& text, bool show) override;

    bool confirmExit();
    bool passesExitChecks() const;
    /// Ends as File > Exit does, but without a question: the system is ending the program.
    void endOnRequest();
    void closeWhenFree();

    eCommandLine m_commandLine;
    wxToolBar* m_toolbar;
    eTreePanel* m_treePanel;
    eDesktopArea* m_desktopArea;
    eStatusBar* m_statusBar;
    wxSizer* m_panels = nullptr;
    std::unique_ptr<eCommandBars> m_commandBars;
    eNotifier<eAppEvent> m_events;
    std::vector<eSubscription> m_featureSubscriptions;
    /// To the tree panel and the desktop tabs, which go before this window does.
    std::vector<eSubscription> m_partSubscriptions;
    std::vector<std::function<bool()>> m_exitChecks;
    std::vector<std::function<bool()>> m_closingChecks;
    std::function<void()> m_applyHelpVisibility;
    std::unique_ptr<eTerminationWatch> m_terminationWatch;
    wxTimer m_closeRetry;
    bool m_isRestarting = false;
    bool m_isEnding = false;
};

/// Null before start-up has made the window, and after it has gone.
extern QyxFrame* g_mainFrame;
