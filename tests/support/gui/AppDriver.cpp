/*
 * Runs the program inside the test process against a simulator on a port in the home folder.
 * Settings are written once, before the first start; after that, each start builds a new program
 * object that lives on what its predecessor saved. Steps that fail to take effect in time throw,
 * so a scenario stops where it went wrong.
 */
#include "support/gui/AppDriver.h"

#include "Application/Settings/AppConfig.h"
#include "Common/AppIdentity.h"
#include "Core/Link/Communication.h"
#include "UI/Shell/Program.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/StatusBar.h"
#include "ecusim/Registration.h"
#include "support/ConnectedEcu.h"
#include "support/gui/Display.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

#include <wx/menu.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

/// Windows that are not in a hurry are updated on every third tick.
constexpr int kTicksForAllWindows = 3;

void require(bool condition, const wxString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.utf8_string());
}

// Null when the menu bar has no entry for the command.
wxMenuItem* menuItemOf(eCommandId id)
{
    settle();
    return g_mainFrame->GetMenuBar()->FindItem(commandWindowId(id));
}

} // namespace

// The home folder is read here, so the test's own one must already be in place.
eAppDriver::eAppDriver() : m_workingFolder(wxGetCwd()), m_portPath(wxGetHomeDir() + "/ecu")
{
    wxSetEnv("QYX_PORT", m_portPath);
}

eAppDriver::~eAppDriver()
{
    // The program goes while the simulator is still alive, and before the working folder is
    // changed under it.
    m_program.reset();
    wxSetWorkingDirectory(m_workingFolder);
}

void eAppDriver::storeSettings(bool forFernlow)
{
    g_fernlowModel = forFernlow;
    g_appConfig.isDarkMode = eTestDisplay::isDark();
    if (const std::optional<int> language = eTestDisplay::language())
        g_appConfig.setOption(eOption::UiLanguage, *language);
    g_appConfig.save();
    // Back to the defaults in memory, so the settings reach the program only by way of the stored
    // file.
    g_appConfig = {};
}

bool eAppDriver::start(const std::vector<wxString>& arguments)
{
    // Only the first call finds the flag false and stores settings; a later start must not
    // overwrite what the program saved when it quit.
    if (!std::exchange(m_hasSettings, true))
        storeSettings(eCommandLine::parse(arguments, {}).model == eDeviceModel::Fernlow);
    // Destroyed explicitly, because the assignment below would build the new program before it
    // deleted the old one.
    m_program.reset();
    wxSetWorkingDirectory(m_workingFolder);
    m_program = std::make_unique<eProgram>();
    if (!m_program->start(arguments))
        return false;
    activate(frame());
    return true;
}

void eAppDriver::startConnected(const eSimulatorOptions& options, std::vector<wxString> arguments)
{
    plugIn(options);
    arguments.emplace_back(options.isFernlow ? "-fernlow" : "-glorn");
    require(start(arguments), "the program did not start");
    waitForConnection();
}

void eAppDriver::quit()
{
    // wxWidgets deletes a closed main window later, from the event loop. The program object has to
    // wait for that, hence the wait for `g_mainFrame` to become null.
    if (g_mainFrame)
        frame().Close(true);
    require(waitUntil([] { return !g_mainFrame; }), "the main window did not close");
    m_program.reset();
}

void eAppDriver::restart()
{
    // The connection state and the arguments are read first, as the frame that supplies the latter
    // is gone after `quit`.
    const bool wasConnected = g_communication.isConnected();
    const std::vector<wxString> arguments =
        frame().commandLine().restartArguments(g_fernlowModel ? eDeviceModel::Fernlow : eDeviceModel::Glorn);
    quit();
    require(start(arguments), "the program did not start");
    if (wasConnected)
        waitForConnection();
}

void eAppDriver::plugIn(const eSimulatorOptions& options)
{
    // The old simulator gives up the port path before the new one is made at the same path.
    m_ecu.reset();
    m_ecu = std::make_unique<eSimulatorPort>(m_portPath, options);
    const eStatus registered = registerSimulator(ecu()->version);
    require(static_cast<bool>(registered), registered.reason());
}

void eAppDriver::waitForConnection()
{
    const bool connected = waitUntil([] { return g_communication.isConnected(); });
    require(connected, "the program did not connect: " + statusText());
    settle();
}

void eAppDriver::runFrames(int count)
{
    deliverFrames(ecu(), count);
    // The timer is run by hand. Three ticks in a row contain one on which the slower windows are
    // updated, wherever the tick count stood.
    for (int tick = 0; tick < kTicksForAllWindows; ++tick)
        g_childrenManager.onTimer();
    settle();
}

bool eAppDriver::ecuHoldsProject()
{
    return isInStep(ecu());
}

wxString eAppDriver::statusText()
{
    return frame().statusBar().GetLabel();
}

bool eAppDriver::canChoose(eCommandId id)
{
    const wxMenuItem* item = menuItemOf(id);
    return item && item->IsEnabled();
}

void eAppDriver::choose(eCommandId id)
{
    require(canChoose(id), "the menu does not offer " + menuCommand(id).name());
    // Goes through the GTK entry itself, so the command takes the same way as a user's choice.
    // `canChoose` has already ruled out a null item.
    gtk_menu_item_activate(GTK_MENU_ITEM(menuItemOf(id)->GetMenuItem()));
    settle();
}
