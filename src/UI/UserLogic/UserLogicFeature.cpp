/*
 * Connects the two user logic editors to the rest of the program. Tree nodes reach them through
 * `g_windowRegistry`, the command through `g_commands`, and each entry point checks that the
 * project has the needed data before it opens a window.
 */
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
    // The number is checked here because the window fetches the function by this index while it is
    // being constructed.
    const int index = parseFunctionNumber(block.name);
    if (g_userFunctions.hasBlock() && index >= 0 && index < eUserFunctions::kFunctionCount)
        eUserFunctionsWindow(dialogParent(), index).ShowModal();
    else
        showError(getText(eText::NoSuchUserFunction));
}

bool confirmEmptyStream()
{
    return userPrompts().showMessage({.text = getText(eText::AskEmptyCanStream),
                                      .caption = getText(eText::Warning),
                                      .buttons = eButtons::YesNo,
                                      .icon = eMessageIcon::Warning}) == eAnswer::Yes;
}

// A missing block ends with a message, a damaged one needs the user's consent, as the window would
// show it as empty, and a sound one opens without a question.
void editCanStream()
{
    const std::span<std::uint8_t> block = userCanBlock(g_memoryMap);
    if (block.empty())
        userPrompts().showMessage({.text = getText(eText::CanStreamNeedsNewerFirmware)});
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
