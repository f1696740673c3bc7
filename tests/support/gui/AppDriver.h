#pragma once

#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "ecusim/SimulatorPort.h"
#include "support/gui/Controls.h"

#include <memory>

class eProgram;

/// Runs the real program in this process, in the current home folder, with a cable that leads to a simulator only.
/// What `g_appConfig` and `g_keyMap` hold at the first start becomes the user's stored settings.
class eAppDriver {
public:
    eAppDriver();
    ~eAppDriver();

    /// Returns once the main window is painted; false when start-up gave up.
    bool start(const std::vector<wxString>& arguments = {"-glorn"});
    /// `plugIn`, `start` for that model and `waitForConnection`.
    void startConnected(const eSimulatorOptions& options = {}, std::vector<wxString> arguments = {});
    /// Closes the main window without a question; it saves what it always saves.
    void quit();
    /// Quits, starts as before but without files, and connects again if it was connected.
    void restart();

    /// A new simulator, which the program knows as "Simulator". Its time stands still until `runFrames`.
    void plugIn(const eSimulatorOptions& options = {});
    void waitForConnection();
    /// `ecu()->hold(channels::RPM, 3000)`, `ecu()->memory`, `ecu().unplug()`
    eSimulatorPort& ecu() { return *m_ecu; }
    /// Has the ECU send that many frames, and lets the windows show them.
    void runFrames(int count);
    /// The ECU's working memory and the open project hold the same bytes.
    bool ecuHoldsProject();

    static QyxFrame& frame() { return *g_mainFrame; }
    /// The first shown window of a type: `window<eUndoListView>()`.
    template <class Window>
    static Window& window()
    {
        return find<Window>(frame());
    }
    static wxString statusText();

    /// Picks the command's entry from the menu bar. One that is absent or disabled ends the test.
    static void choose(eCommandId id);
    /// The command's entry is in the menu bar, and enabled.
    static bool canChoose(eCommandId id);

private:
    void storeSettings(bool forFernlow);

    wxString m_workingFolder;
    wxString m_portPath;
    std::unique_ptr<eSimulatorPort> m_ecu;
    std::unique_ptr<eProgram> m_program;
    bool m_hasSettings = false;
};
