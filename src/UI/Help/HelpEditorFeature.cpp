/*
 * Installs the command that opens the help editor and, if the program was started for help
 * authoring, also starts authoring and updates the help whenever the definitions change. The
 * editor runs modally, and the side panel reloads its topic afterwards to show what was edited.
 */
#include "UI/Help/HelpEditorFeature.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Help/HelpAuthoring.h"
#include "Application/Help/HelpManager.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Help/HelpEditor.h"
#include "UI/Help/HelpFeature.h"
#include "UI/Help/HelpViewer.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/MainTreeView.h"
#include "UI/Workspace/QyxFrame.h"

namespace {

void updateAuthoredHelp()
{
    if (!g_helpManager.checkMetaVersion())
        return;
    if (const eStatus updated = updateHelp(); !updated)
        userPrompts().showMessage({.text = updated.reason(), .caption = getText(eText::Message)});
}

void showHelpEditor()
{
    // The command is installed in either mode, so the refusal has to happen here.
    if (!g_helpManager.helpAuthoringMode()) {
        userPrompts().showMessage({.text = getText(eText::HelpEditorRefused), .icon = eMessageIcon::Warning});
        return;
    }
    eHelpEditor editor(g_mainFrame, g_mainFrame->developerMode());
    // The editor opens at the item selected in the project tree; without a selection its panes
    // stay empty.
    if (const eTreeNode* node = g_projectTree->selectedNode())
        editor.select({node->helpScope, node->helpPath});
    editor.ShowModal();
    sidePanelHelpViewer()->reloadTopic();
}

} // namespace

void installHelpEditorFeature()
{
    g_commands.install(eCommandId::HelpEditor, {showHelpEditor});
    if (!g_mainFrame->commandLine().helpAuthoringMode)
        return;
    reportFailure(startHelpAuthoring());
    g_mainFrame->subscribeForLife(eAppEvent::DefinitionsChanged, updateAuthoredHelp);
}
