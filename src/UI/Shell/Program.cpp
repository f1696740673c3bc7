#include "UI/Shell/Program.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/CommandLine.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Settings/KeyMap.h"
#include "Application/Tables/Autotune.h"
#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Files.h"
#include "UI/Shell/Features.h"
#include "UI/Shell/LinkDriver.h"
#include "UI/Shell/StartupDialog.h"
#include "UI/Shell/WorkspaceUpdater.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/FileTypes.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <future>

namespace {

constexpr int kExitWithoutDefinitions = -1;

std::optional<eDeviceModel> chooseModel(const eCommandLine& commandLine)
{
    if (commandLine.model)
        return commandLine.model;
    if (const std::optional<eDeviceModel> preferred = preferredStartupModel())
        return preferred;
    // The user's theme is kept with the model's settings, so it is not known yet.
    applyTheme(g_darkMode);
    setUiLanguage(startupLanguage());
    return StartupDialog().choose();
}

void loadSettings(eDeviceModel model)
{
    g_fernlowModel = model == eDeviceModel::Fernlow;
    g_appTitle = modelName(model) + " V3";
    g_appConfig.load();
    setUiLanguage(g_appConfig.getOption(eOption::UiLanguage));
    rememberUiLanguage(getUiLanguage());
}

/// The files are read, on another thread, while the windows are built; the model's messages need the language. A
/// newest version without its log map is a broken installation, which older definitions must not hide.
std::future<eDefinitionFiles> readNewestDefinitions()
{
    return std::async(std::launch::async, readDefinitionFiles, newestDefinedVersion(), true);
}

bool loadNewestDefinitions(std::future<eDefinitionFiles>& files)
{
    const eStatus status = loadProjectDefinition(files.get());
    if (!status) {
        showError(formatText(eText::DefaultDefinitionMissing, g_appTitle) + "\n\n" + status.reason());
        userPrompts().exitProgram(kExitWithoutDefinitions);
    }
    return static_cast<bool>(status);
}

} // namespace

eProgram::eProgram() = default;

eProgram::~eProgram()
{
    m_link.reset();
    // Among them the autosave that the link started as it stopped.
    g_logRecorder.finishSaves();
    delete g_mainFrame;
    m_workspace.reset();
    g_commands.clear();
    g_fileTypes.clear();
    g_windowRegistry.clear();
    g_frameStore.clear();
    g_autotune = {};
    g_memoryMap.reset();
    g_compareMemoryMap.reset();
    g_deviceManager = {};
    g_appConfig = {};
    g_keyMap.setDefaults();
    g_fernlowModel = false;
    setUiLanguage(kLanguageEnglish);
}

bool eProgram::start(const std::vector<wxString>& arguments)
{
    g_deviceManager.loadDocumentsPath();
    const eCommandLine commandLine = eCommandLine::parse(arguments, wxGetCwd());
    const std::optional<eDeviceModel> model = chooseModel(commandLine);
    if (!model)
        return false;
    loadSettings(*model);
    std::future<eDefinitionFiles> definitions = readNewestDefinitions();
    applyTheme(g_appConfig.darkModeActive);

    wxTheApp->SetTopWindow(new QyxFrame(commandLine));
    m_workspace = std::make_unique<eWorkspaceUpdater>();
    installFeatures();
    g_mainFrame->buildCommandBars();
    if (!loadNewestDefinitions(definitions))
        return false;
    g_memoryMap.storeFlashCopy();
    g_deviceManager.initialize();
    // What saves that were killed left behind, which no later save into another folder would find.
    // The ECU, and so its own folder, is known only once it answers: every device's folder is looked at.
    const wxString modelFolder = g_deviceManager.getEffectiveDocumentsPath() + eDeviceManager::getModelFolder();
    removeStaleTemporaryFiles(modelFolder);
    removeStaleTemporaryFiles(g_deviceManager.getDeviceFolder());
    const wxString devicesFolder = g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder();
    if (wxDir devices; wxDir::Exists(devicesFolder) && devices.Open(devicesFolder)) {
        wxString device;
        for (bool more = devices.GetFirst(&device, {}, wxDIR_DIRS | wxDIR_HIDDEN); more;
             more = devices.GetNext(&device))
            removeStaleTemporaryFiles(devicesFolder + device);
    }
    g_mainFrame->updateTitle();
    g_mainFrame->Show();
    m_workspace->openDesktops();

    if (g_appConfig.darkModeNoticePending && g_appConfig.darkModeActive)
        userPrompts().showMessage(
            {.text = getText(eText::DarkModeNotice), .caption = getText(eText::ImportantInformation)});
    for (const wxString& file : commandLine.files)
        g_fileTypes.open(file);
    m_link = std::make_unique<eLinkDriver>();
    return true;
}
