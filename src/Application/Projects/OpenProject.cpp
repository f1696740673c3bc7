/*
 * Replaces, resets, converts and copies the project held in g_memoryMap. The routes that replace
 * it load the definitions of the wanted version first, then fill in the values, and end in
 * beginProject, which sets the save path, takes the snapshot that later changes are measured
 * against, empties the undo list and tells the listeners. rehearseProject applies a document to a
 * copy of the model, so that a caller can learn of failures and warnings beforehand.
 */
#include "Application/Projects/OpenProject.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Projects/ProjectWriter.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Platform/Clock.h"
#include "Platform/Files.h"

#include <wx/datetime.h>

namespace {

eStatus definitionFailure(eText text, const eStatus& cause)
{
    return eStatus::failure(getText(text) + "\n\n" + cause.reason());
}

eStatus loadOpenProject(const wxXmlDocument& document, int version)
{
    // Asked before the load, which changes the version that is compared here.
    const bool changesLayout = version != loadedDefinitionVersion();
    if (const eStatus status = loadProjectDefinition(version); !status)
        return definitionFailure(eText::DefinitionUnavailable, status);
    // The status is held back so that the flash copy is renewed even when applying the values
    // fails, as the layout has changed by then.
    eStatus status = applyProjectXML(g_memoryMap, document).status;
    // Cells would otherwise be marked against the bytes of other tables.
    if (changesLayout)
        g_memoryMap.storeFlashCopy();
    return status;
}

/// `path` is the file that saving may replace without a question, if there is one.
void beginProject(const wxString& path)
{
    g_memoryMap.projectPath = path;
    g_memoryMap.snapshotImages();
    // One step back would otherwise send the whole of the previous project to a running engine.
    g_memoryMap.undoList.clear();
    // Listeners may read the model at once, so the path, the snapshot and the undo list are
    // settled before.
    workspaceEvents().modelChanged({});
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    workspaceEvents().publish(eWorkspaceEvent::TitleChanged);
}

} // namespace

bool hasUnsavedChanges()
{
    // A model whose definition id is 0 never counts as changed.
    return g_memoryMap.definitionId() != 0 && !g_memoryMap.equalsSnapshot();
}

eProjectLoad rehearseProject(const wxXmlDocument& document, int version)
{
    const auto scratch = std::make_unique<eMemoryMap>(g_memoryMap);
    // The copy brings its definitions along, so the file is parsed only when another version is
    // wanted.
    if (version != scratch->firmwareVersion) {
        if (const eStatus status = scratch->parseXMLFile(projectDefinitionPath(version), version); !status)
            return {definitionFailure(eText::DefinitionUnavailable, status), {}};
    }
    return applyProjectXML(*scratch, document);
}

eStatus replaceOpenProject(const wxXmlDocument& document, int version, const wxString& path)
{
    if (eStatus status = loadOpenProject(document, version); !status)
        return status;
    // Has to come before beginProject, which announces the title.
    setProjectTitle(g_memoryMap, path);
    // A converted project does not replace its original unless the user says so.
    beginProject(version == g_memoryMap.projectVersion ? path : wxString());
    return {};
}

eStatus startNewProject(int version)
{
    if (const eStatus status = loadProjectDefinition(version); !status)
        return definitionFailure(eText::DefinitionLoadFailed, status);
    g_memoryMap.resetToDefaults();
    g_memoryMap.storeFlashCopy();
    g_memoryMap.projectFileName.clear();
    beginProject({});
    return {};
}

bool convertOpenProject(int version)
{
    // The values are taken out as a document first, because loading other definitions replaces the
    // layout that they are stored in.
    const wxXmlDocument document = buildProjectXML(g_memoryMap);
    const eProjectLoad rehearsal = rehearseProject(document, version);
    if (!rehearsal.status)
        return false;
    if (!rehearsal.warning.empty() && userPrompts().showMessage({.text = rehearsal.warning,
                                                                 .caption = getText(eText::Warning),
                                                                 .buttons = eButtons::OkCancel,
                                                                 .icon = eMessageIcon::Warning}) != eAnswer::Ok)
        return false;

    // Has to be asked before beginProject, whose snapshot would make the answer false.
    const bool wasUnsaved = hasUnsavedChanges();
    if (!loadOpenProject(document, version))
        return false;
    beginProject({});
    // What was unsaved before the conversion still is, so the fresh snapshot is dropped again.
    if (wasUnsaved)
        g_memoryMap.snapshot = {};
    return true;
}

eStatus saveQuickCopy()
{
    const wxString folder = g_deviceManager.getDeviceFolder() + "QuickSave/";
    if (eStatus status = createFolder(folder); !status)
        return status;
    const wxDateTime now(std::chrono::system_clock::to_time_t(wallClockNow()));
    // The name goes down to the second, so two copies made within the same second have the same
    // path.
    return writeProjectFile(g_memoryMap, folder + now.Format("%Y%m%d_%H%M%S") + eDeviceManager::getProjectExtension(),
                            eProjectForm::Archive);
}
