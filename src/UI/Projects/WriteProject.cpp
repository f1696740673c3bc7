#include "UI/Projects/WriteProject.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "UI/Widgets/WindowPrompts.h"

#include <wx/progdlg.h>

#include <optional>

namespace {

constexpr int kProgressSteps = 6;

bool upload(bool showProgress)
{
    std::optional<wxProgressDialog> progress;
    if (showProgress) {
        progress.emplace(getText(eText::WritingToEcu), getText(eText::PleaseWait), kProgressSteps, dialogParent(),
                         wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        progress->Update(1);
    }
    // In one go: an update of the window lets timers run, and the engine must not stay on half of each project.
    const bool isWritten = g_communication.uploadProject();
    if (progress && isWritten)
        progress->Update(kProgressSteps);
    return isWritten;
}

} // namespace

bool writeProjectToEcu(bool showProgress, bool clearUndo)
{
    bool isWritten = true;
    if (g_communication.isConnected()) {
        isWritten = upload(showProgress);
        if (isWritten && clearUndo)
            g_memoryMap.undoList.clear();
    }
    workspaceEvents().modelChanged({});
    return isWritten;
}
