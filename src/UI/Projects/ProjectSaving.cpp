/*
 * Saves the open project and settles unsaved changes before it is dropped. Each save ends in
 * saveTo, with the project's own path or one asked for in a dialog, and the path's ending decides
 * the form. The path in g_memoryMap tells whether a name must be asked for, and it also supplies
 * the suggested name and folder.
 */
#include "UI/Projects/ProjectSaving.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/OpenProject.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Files.h"
#include "UI/Workspace/StatusBar.h"

#include <wx/filename.h>

namespace {

bool saveTo(const wxString& path, eProjectForm form)
{
    return reportOutcome(saveProject(g_memoryMap, path, form), getText(eText::ProjectSavedNotice));
}

/// The name of the project's file with another ending; empty when it has no file.
wxString suggestedName(const wxString& extension)
{
    const wxString& path = g_memoryMap.projectPath;
    if (path.empty())
        return {};
    const wxString name = wxFileName(path).GetName();
    // GetName drops only the last ending, and a plain XML project has two: "tune.a.b" becomes
    // "tune.a" and then "tune".
    return (projectFormOf(path) == eProjectForm::PlainXml ? name.BeforeLast('.') : name) + extension;
}

} // namespace

bool saveOpenProject()
{
    const wxString path = g_memoryMap.projectPath;
    return path.empty() ? saveOpenProjectAs(eProjectForm::Archive) : saveTo(path, projectFormOf(path));
}

bool saveOpenProjectAs(eProjectForm form)
{
    const bool isPlain = form == eProjectForm::PlainXml;
    const wxString extension = isPlain ? wxString(kPlainProjectExtension) : eDeviceManager::getProjectExtension();
    const std::optional<wxString> path =
        userPrompts().askFile({.purpose = eFileRequest::Purpose::Save,
                               .title = isPlain ? "Save Project as XML" : "Save Project",
                               .folder = projectFolder(),
                               .name = suggestedName(extension),
                               .filter = getText(eText::ProjectFiles) + " (*" + extension + ")|*" + extension});
    // The name decides, as it will at every later save.
    return path && saveTo(*path, projectFormOf(*path));
}

bool settleUnsavedChanges()
{
    if (!hasUnsavedChanges())
        return true;
    const eAnswer answer = userPrompts().showMessage({.text = getText(eText::AskSaveProjectChanges),
                                                      .caption = getText(eText::PleaseConfirm),
                                                      .buttons = eButtons::YesNoCancel,
                                                      .icon = eMessageIcon::Warning});
    // Yes counts only if the save succeeds, so a cancelled file dialog or a failed write keeps the
    // project open. No lets the changes go, and Cancel gives false.
    return answer == eAnswer::Yes ? saveOpenProject() : answer == eAnswer::No;
}

wxString projectFolder()
{
    if (!g_memoryMap.projectPath.empty())
        return wxFileName(g_memoryMap.projectPath).GetPath();
    const wxString folder = g_deviceManager.getDeviceFolder();
    // The working folder stands in when the device's folder cannot be created.
    return createFolder(folder) ? folder : wxString(".");
}
