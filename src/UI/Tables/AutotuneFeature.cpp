/*
 * Registers autotune as a window, a wizard and a command, and runs a tuning pass over the logged
 * frames. The wizard and the command take the same path: settings dialog, pass, then the results
 * window. A pass prepares a job from the memory map and the log map, works while events keep
 * running, and puts its results into g_autotune, from where open results windows take them. A
 * refusal or a cancel on the way returns false, and no window is opened.
 */
#include "UI/Tables/AutotuneFeature.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/AutotunePass.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Tables/ChildTable3DAutoTune.h"
#include "UI/Widgets/EventWaits.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/Commands.h"
#include "UI/Workspace/QyxFrame.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/scopeguard.h>

namespace {

constexpr int kDialogWidth = 340;
constexpr const char* kAutotuneItem = "Fueling";
constexpr const char* kAutotuneBlock = "VE table 1";

/// The window borrows the VE table's block, but is a window of its own.
bool findAutotuneBlock(eWindowRequest& request)
{
    // Results go with the program, and a stored desktop would bring back an empty window at every start.
    if (g_childrenManager.isLoadingDesktops() && !g_autotune.hasRun())
        return false;
    // The current definitions may lack this node. The block then stays null, and the user is told
    // why the window does not open.
    const eTreeNode* node = g_configTree.findNode(kAutotuneItem, kAutotuneBlock, false);
    request.block = node ? node->asBlock() : nullptr;
    if (!request.block)
        explainWindowRefusal(formatText(eText::AutotuneNeedsBlock, kAutotuneBlock));
    return request.block && checkTableExists(*request.block);
}

bool editSettings(eAutotuneSettings& settings)
{
    // Each item gets a pointer into the settings, so the dialog works on the caller's object.
    // Every minimum's upper bound lies below that of its maximum, as with 99 and 100 for TPS, so a
    // higher maximum can always be entered.
    ePropertyWindow dialog(dialogParent(), "Autotune");
    dialog.addItem({"Minimum RPM", &settings.minRpm, 500, 14900, 10});
    dialog.addItem({"Maximum RPM", &settings.maxRpm, 1000, 15000, 10});
    dialog.addItem({"Minimum TPS(%)", &settings.minTps, 0, 99});
    dialog.addItem({"Maximum TPS(%)", &settings.maxTps, 1, 100});
    dialog.addItem({"Minimum MAP(kPa)", &settings.minMap, 20, 399});
    dialog.addItem({"Maximum MAP(kPa)", &settings.maxMap, 21, 400});
    dialog.addItem({"Transients delay(ms)", &settings.transientsDelay, 100, 1000});
    dialog.addItem({"VE table", &settings.veTableNumber, 1, 2});
    return dialog.fitToContent(kDialogWidth);
}

void runAndShowResults()
{
    if (runAutotuneDialog())
        g_windowRegistry.open(eWindowId::autotune(), false);
}

} // namespace

void installAutotuneFeature()
{
    g_windowRegistry.registerWindow(eWindowKind::Autotune,
                                    {.opener = [](const eWindowRequest& request) -> eChildFrame* {
                                         // Relies on findAutotuneBlock to have refused a request
                                         // without a block.
                                         return new eChildTable3DAutoTune(*request.block);
                                     },
                                     .prepare = findAutotuneBlock});
    g_windowRegistry.registerWizard("eAutotune", [](const eParamBlock&) { runAndShowResults(); });
    g_commands.install(eCommandId::Autotune, {runAndShowResults});
}

bool runAutotuneDialog()
{
    // A cancelled dialog starts no pass.
    return editSettings(g_autotune.settings) && runAutotunePass();
}

bool runAutotunePass()
{
    eAutotuneJob job;
    // A refusal comes before anything has started, so there is nothing to undo.
    if (const eStatus status = g_autotune.prepare(g_memoryMap, g_logMap, job); !status) {
        userPrompts().showMessage(
            {.text = status.reason(), .caption = getText(eText::Autotune), .icon = eMessageIcon::Warning});
        return false;
    }
    g_logRecorder.holdAutosaves();
    // Releases the autosaves on every way out, the early returns included; otherwise a cancelled
    // pass would leave them held.
    wxON_BLOCK_EXIT_OBJ0(g_logRecorder, eLogRecorder::releaseAutosaves);
    // The job is moved into the pass and must not be used afterwards.
    eAutotunePass pass(std::move(job), g_frameStore);
    {
        // Lives only in this block, so the progress window is gone before results windows are
        // touched.
        const auto progress =
            userPrompts().startProgress(getText(eText::Autotune), getText(eText::TuningFromLog), true);
        // The condition is asked again and again while events run. A cancel does not end the wait
        // by itself: the loop goes on until the pass reports that it is done.
        const bool waited = runEventsWhile([&] {
            // The session's end closes the progress window, also from the events that its update runs.
            if (!progress->update(pass.progress()) || (g_mainFrame && g_mainFrame->isEnding()))
                pass.cancel();
            return !pass.isDone();
        });
        // The program is closing: its windows are not to be touched.
        if (!waited) {
            pass.cancel();
            return false;
        }
    }
    // Without new results, open windows keep what they show.
    if (!pass.finish(g_autotune, g_frameStore))
        return false;
    // At once, or a selection that the user makes meanwhile would be lost.
    for (eChildFrame* child : g_childrenManager.children()) {
        if (auto* results = dynamic_cast<eChildTable3DAutoTune*>(child))
            results->takeNewResults();
    }
    // The loop above has handed the results over, so they are no longer announced as waiting.
    g_autotune.resultsReady = false;
    return true;
}
