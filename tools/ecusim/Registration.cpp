/*
 * Enters the simulator among the user's devices and, if asked, gives it desktops from the template
 * and tiles for the tune display. Each step runs only if the one before succeeded, and the first
 * failure is what the caller gets.
 */
#include "ecusim/Registration.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Desktops/DesktopsFile.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/AppIdentity.h"
#include "Platform/Files.h"
#include "Platform/Paths.h"

#include <wx/filefn.h>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kDeviceName = "Simulator";

/// The template brings the tune display's tiles; a user who has chosen some keeps them.
eStatus furnishTuneDisplay(const wxString& templatePath, int firmwareVersion)
{
    eLogMap logMap;
    if (eStatus status = readLogMap(firmwareVersion, logMap); !status)
        return status;
    eDesktopsLayout layout;
    // A template without a tune display is no failure: the status returned is then a good one.
    if (eStatus status = readDesktopsFile(templatePath, logMap, layout); !status || !layout.tuneDisplay)
        return status;
    eAppConfig config;
    config.load();
    // One channel with a guid of 0 or more counts as the user's choice.
    if (std::ranges::any_of(config.quickTuneChannels, [](int guid) { return guid >= 0; }))
        return {};
    useTuneDisplayTiles(*layout.tuneDisplay, config);
    config.save();
    return {};
}

eStatus furnishDesktops(int firmwareVersion)
{
    const wxString folder = g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder() + kDeviceName;
    const wxString path = folder + "/desktops.xml";
    // Existing desktops end the furnishing here, so the tune display is not looked at either.
    if (wxFileExists(path))
        return {};
    const wxString templatePath = dataPath("Desktops/Tuning" + eDeviceManager::getLayoutExtension());
    std::vector<std::uint8_t> bytes;
    // Read before the folder is made, so an unreadable template leaves no empty folder behind.
    eStatus status = readFile(templatePath, bytes);
    if (status)
        status = createFolder(folder);
    if (status)
        status = safeReplace(path, bytes);
    return status ? furnishTuneDisplay(templatePath, firmwareVersion) : status;
}

} // namespace

eStatus registerSimulator(const eEcuVersionInfo& version, bool furnish, wxString* registeredIn)
{
    // Each model has a register of its own.
    const bool wasFernlow = std::exchange(g_fernlowModel, version.isFernlow);
    g_deviceManager.loadDocumentsPath();
    g_deviceManager.initialize();
    eStatus status = g_deviceManager.addDevice({version.deviceIdText(), kDeviceName});
    if (registeredIn)
        *registeredIn = g_deviceManager.registerPath();
    if (status && furnish)
        status = furnishDesktops(version.firmwareVersion);
    // A failed status also comes through here, so the caller finds the global flag as it was.
    g_fernlowModel = wasFernlow;
    return status;
}
