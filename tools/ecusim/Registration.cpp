#include "ecusim/Registration.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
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

constexpr std::string_view kTiles[3][3] = {
    {channels::TPS, channels::IgnAngle, channels::injDC},
    {channels::CLT, channels::IAT, channels::Batt},
    {channels::oilPressure, channels::VE, channels::engineState},
};

eStatus furnishTuneDisplay(int firmwareVersion)
{
    eLogMap logMap;
    if (eStatus status = readLogMap(firmwareVersion, logMap); !status)
        return status;
    eAppConfig config;
    config.load();
    if (std::ranges::any_of(config.quickTuneChannels, [](int guid) { return guid >= 0; }))
        return {};
    for (std::size_t row = 0; row < std::size(kTiles); ++row)
        for (std::size_t column = 0; column < std::size(kTiles[row]); ++column)
            if (const eLogMapEntry* channel = logMap.findEntry(kTiles[row][column]))
                config.quickTuneChannels.at(row * eAppConfig::kMaxQuickTuneGrid + column) = channel->guid;
    config.save();
    return {};
}

eStatus furnishDesktops(int firmwareVersion)
{
    const wxString folder = g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder() + kDeviceName;
    const wxString path = folder + "/desktops.xml";
    if (wxFileExists(path))
        return {};
    std::vector<std::uint8_t> bytes;
    eStatus status = readFile(dataPath("Desktops/Tuning" + eDeviceManager::getLayoutExtension()), bytes);
    if (status)
        status = createFolder(folder);
    if (status)
        status = safeReplace(path, bytes);
    return status ? furnishTuneDisplay(firmwareVersion) : status;
}

} // namespace

eStatus registerSimulator(const eEcuVersionInfo& version, bool furnish)
{
    // Each model has a register of its own.
    const bool wasFernlow = std::exchange(g_fernlowModel, version.isFernlow);
    g_deviceManager.loadDocumentsPath();
    g_deviceManager.initialize();
    eStatus status = g_deviceManager.addDevice({version.deviceIdText(), kDeviceName});
    if (status && furnish)
        status = furnishDesktops(version.firmwareVersion);
    g_fernlowModel = wasFernlow;
    return status;
}
