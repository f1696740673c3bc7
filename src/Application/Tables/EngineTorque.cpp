/*
 * Finds the largest whole scale that keeps the torque table's peak, in tenths, within 65535, and
 * stores both in the model.
 */
#include "Application/Tables/EngineTorque.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"

#include <algorithm>

namespace {

constexpr int kFirstFirmwareWithScale = 2104;
constexpr int kFullScale = 65535;
constexpr int kTenths = 10;

} // namespace

void updateEngineTorqueScale(eMemoryMap& model)
{
    eMemoryMapTblEntry* torque = model.findTable(tables::engineTorqueNm);
    if (!torque || model.firmwareVersion < kFirstFirmwareWithScale)
        return;
    // At least 1, so that an all-zero table does not divide by zero. A peak of 400 gives 4000
    // tenths and a scale of 65535 / 4000 = 16.
    const int peakTenths = kTenths * std::max(torque->findMaxCell(), 1);
    const int scale = kFullScale / peakTenths;
    if (scale == model.getVariableValue(vars::maxEngineTrqNmINV, -1))
        return;
    model.setVariableValue(vars::maxVeRpm, torque->maxCellY);
    model.setVariableValue(vars::maxEngineTrqNmINV, scale);
    model.setVariableValue(vars::dsgMaxEngineTorque, peakTenths);
}

void updateEngineTorqueScale(eMemoryMap& model, const eMemoryMapTblEntry& changedTable)
{
    if (eNameRef(changedTable.name).view() == tables::engineTorqueNm)
        updateEngineTorqueScale(model);
}
