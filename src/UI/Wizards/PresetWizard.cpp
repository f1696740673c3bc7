/*
 * Shared base of the preset wizards, which copies the block and turns the outcome of an apply step
 * into closing or an error window.
 */
#include "UI/Wizards/PresetWizard.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/WindowPrompts.h"

ePresetWizard::ePresetWizard(const eParamBlock& block)
    : ePropertyWindow(dialogParent(), block.windowName), m_block(block)
{
}

void ePresetWizard::finish(const eStatus& status)
{
    // Named with its class, because derived OnOK overrides call finish: a virtual call would
    // recurse.
    if (status)
        ePropertyWindow::OnOK();
    else
        userPrompts().showErrorWindow(status.reason(), getText(eText::Error));
}
