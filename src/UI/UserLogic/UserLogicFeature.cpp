#include "UI/UserLogic/UserLogicFeature.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/UserLogic/UserCanStreamWindow.h"
#include "UI/UserLogic/UserFunctionsWindow.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/WindowRegistry.h"

namespace {

void editUserFunction(const eParamBlock& block)
{
    const int index = parseFunctionNumber(block.name);
    if (g_userFunctions.hasBlock() && index >= 0 && index < eUserFunctions::kFunctionCount)
        eUserFunctionsWindow(dialogParent(), index).ShowModal();
    else
        showError("This firmware has no such user function.");
}

bool confirmEmptyStream()
{
    return localizedMessageBox("The CAN stream of this project is damaged. Start with an empty one?",
                               getText(eText::Warning), wxYES_NO | wxICON_WARNING) == wxYES;
}

void editCanStream()
{
    const std::span<std::uint8_t> block = userCanBlock(g_memoryMap);
    if (block.empty())
        localizedMessageBox(getText(eText::CanStreamNeedsNewerFirmware), wxString());
    else if (eUserCanStream(block).isWellFormed() || confirmEmptyStream())
        eUserCanStreamWindow(dialogParent()).ShowModal();
}

} // namespace

void installUserLogicFeature()
{
    g_windowRegistry.registerUserFunctionEditor(editUserFunction);
    g_windowRegistry.registerWizard("eUserCANStream", [](const eParamBlock&) { editCanStream(); });
    g_commands.install(eCommandId::UserCanStream, {editCanStream});
}
