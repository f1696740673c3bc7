/*
 * Finds the progress dialog among the top-level windows and lists the ways to cancel one as named
 * functions, so that a test can run through them and say which it was using.
 */
#include "support/gui/ProgressWindows.h"

#include "support/gui/Controls.h"
#include "support/gui/Input.h"
#include "support/gui/WindowManager.h"

wxGenericProgressDialog* shownProgress()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* progress = dynamic_cast<wxGenericProgressDialog*>(window); progress && progress->IsShown())
            return progress;
    }
    return nullptr;
}

std::vector<eProgressCancel> waysToCancelProgress()
{
    return {
        {"Cancel", [](wxGenericProgressDialog& progress) { clickButton(progress, "Cancel"); }},
        {"Escape",
         [](wxGenericProgressDialog& progress) {
             // Keys go to the window that has the keyboard, so the dialog must get it first.
             activate(progress);
             press("Escape");
         }},
        {"close box", [](wxGenericProgressDialog& progress) { eWindowManager::clickCloseBox(progress); }},
    };
}
