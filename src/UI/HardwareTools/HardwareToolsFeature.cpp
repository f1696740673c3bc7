/*
 * Ties the hardware tools to their command ids. The two ECU procedures share a template that turns
 * the user away without a link or while the engine turns; the calibration opens without these
 * checks and tests the link when it is started.
 */
#include "UI/HardwareTools/HardwareToolsFeature.h"

#include "Common/UserPrompts.h"
#include "Core/Link/Communication.h"
#include "UI/HardwareTools/ETCTunerDialog.h"
#include "UI/HardwareTools/OutputTests.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

template <class Dialog>
void showWithEngineStopped()
{
    // Comes first, since isEngineRunning judges by live frames, which need a link.
    if (!g_communication.isConnected())
        return (void)userPrompts().showMessage(
            {.text = getText(eText::NotConnected), .caption = getText(eText::Message)});
    if (isEngineRunning())
        return (void)userPrompts().showMessage(
            {.text = getText(eText::TurnOffEngineFirst), .caption = getText(eText::Message)});
    Dialog dialog(g_mainFrame);
    dialog.fitToContent(dialog.fittingWidth(), kTestLabelWidth);
}

} // namespace

void installHardwareToolsFeature()
{
    const auto calibrateThrottle = [] { eETCTunerDialog(g_mainFrame).ShowModal(); };

    g_commands.install(eCommandId::DbwCalibration, {calibrateThrottle});
    // The wizard's parameter block is ignored. The lambda is captured by value, as it outlives
    // this function.
    g_windowRegistry.registerWizard("eDBWWizard", [calibrateThrottle](const eParamBlock&) { calibrateThrottle(); });
    g_commands.install(eCommandId::TestOutputs, {showWithEngineStopped<eOutputTest>});
    g_commands.install(eCommandId::DiffOilBleed, {showWithEngineStopped<eDiffOilBleed>});
}
