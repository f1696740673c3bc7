#include "ecusim/Registration.h"

#include "Application/Settings/DeviceManager.h"
#include "Common/AppIdentity.h"

#include <utility>

eStatus registerSimulator(const eEcuVersionInfo& version)
{
    // Each model has a register of its own.
    const bool wasFernlow = std::exchange(g_fernlowModel, version.isFernlow);
    g_deviceManager.loadDocumentsPath();
    g_deviceManager.initialize();
    eStatus status = g_deviceManager.addDevice({version.deviceIdText(), "Simulator"});
    g_fernlowModel = wasFernlow;
    return status;
}
