#include "UI/Parameters/VariablesFeature.h"

#include "UI/Parameters/DevicePassword.h"
#include "UI/Parameters/SetPasswordDialog.h"
#include "UI/Parameters/VariablesWindow.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

eLockedChoice chooseForLockedDevice(const eLockedDevice& device)
{
    eDevicePassword dialog(dialogParent(), device);
    dialog.ShowModal();
    return dialog.choice();
}

std::optional<wxString> askPassword()
{
    eSetPasswordDialog dialog(dialogParent(), ePasswordMode::Enter);
    return dialog.ShowModal() == wxID_OK ? std::optional(dialog.getResult()) : std::nullopt;
}

} // namespace

void installVariablesFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::Variables,
                                    [](const eWindowRequest& request) { return new eVariablesWindow(*request.block); });
    g_mainFrame->connectionSteps.chooseForLockedDevice = chooseForLockedDevice;
    g_mainFrame->connectionSteps.askPassword = askPassword;
}
