/*
 * Registers a factory for each wizard under its window class name, after initialising the
 * calibration manager.
 */
#include "UI/Wizards/WizardsFeature.h"

#include "UI/Wizards/SensorWizards.h"
#include "UI/Wizards/TriggerWizard.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

template <class Wizard>
void registerWizard(const wxString& windowClass, int labelWidth)
{
    // The width is captured by value because the factory outlives this call. The wizard is a
    // temporary, destroyed as soon as fitToContent() returns.
    g_windowRegistry.registerWizard(
        windowClass, [labelWidth](const eParamBlock& block) { Wizard(block).fitToContent(450, labelWidth); });
}

} // namespace

void installWizardsFeature()
{
    g_calibrationManager.initialize();
    registerWizard<eCoilsWizard>("eCoilsWizard", 120);
    registerWizard<eInjectorsWizard>("eInjectorsWizard", 120);
    registerWizard<ePressureWizard>("ePressureWizard", 120);
    registerWizard<eTemperatureWizard>("eTemperatureWizard", 180);
    registerWizard<eTriggerWizard>("eTriggerWizard", 220);
}
