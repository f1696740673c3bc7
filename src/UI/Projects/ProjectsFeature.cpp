/*
 * Connects the project flows to the program: menu commands, file types, the steps of a connection
 * and the check before exit. The functions here only find out which file is meant and pass it to
 * openProjectFile, which does the asking and reporting from there on. g_mainFrame must exist
 * before the installation, which writes to it.
 */
#include "UI/Projects/ProjectsFeature.h"

#include "Application/Projects/OpenProject.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Projects/BaseMapLoader.h"
#include "UI/Projects/ProjectOpening.h"
#include "UI/Projects/ProjectSaving.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/FileTypes.h"
#include "UI/Workspace/QyxFrame.h"

namespace {

void chooseProject()
{
    const std::optional<wxString> path =
        userPrompts().askFile({.title = getText(eText::OpenProject),
                               .folder = projectFolder(),
                               .name = {},
                               .filter = getText(eText::V3ProjectFiles) + " (*.qyx3;*.qyxg3)|*.qyx3;*.qyxg3"});
    if (path)
        openProjectFile(*path);
}

wxString askBaseMap()
{
    eBaseMapLoader dialog(g_mainFrame);
    dialog.scanFolder(shippedBaseMapsFolder());
    dialog.scanFolder(userBaseMapsFolder());
    // The result of the dialog is not needed: the chosen path tells it, and an empty one means
    // that nothing is opened.
    dialog.ShowModal();
    return dialog.getChosenPath();
}

void chooseBaseMap()
{
    if (const wxString path = askBaseMap(); !path.empty())
        openProjectFile(path, eProjectOrigin::BaseMap);
}

} // namespace

void installProjectsFeature()
{
    using enum eCommandId;
    g_commands.install(NewProject, {newProject});
    g_commands.install(OpenProject, {chooseProject});
    g_commands.install(OpenBaseMap, {chooseBaseMap});
    g_commands.install(SaveProject, {saveOpenProject});
    g_commands.install(SaveProjectAs, {[] { saveOpenProjectAs(eProjectForm::Archive); }});
    g_commands.install(SaveProjectAsXml, {[] { saveOpenProjectAs(eProjectForm::PlainXml); }});
    g_fileTypes.install({".qyxg3", ".qyx3"}, [](const wxString& path) { openProjectFile(path); });

    g_mainFrame->connectionSteps.convertProject = convertOpenProject;
    // The same check as before opening another project; it gives false when the user cancels or
    // the save fails.
    g_mainFrame->addExitCheck(settleUnsavedChanges);
}
