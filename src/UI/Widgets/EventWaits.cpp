#include "UI/Widgets/EventWaits.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kStepMilliseconds = 20;

/// One flag for each wait under way, innermost last.
std::vector<bool*> g_waits;

} // namespace

bool runEventsWhile(const std::function<bool()>& step)
{
    if (!step())
        return true;
    wxGUIEventLoop loop;
    bool isEnded = false;
    bool isCut = false;
    bool isOver = false;
    g_waits.push_back(&isEnded);
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!isOver) {
            isCut = isEnded;
            isOver = isCut || !step();
        }
        // A dialog's loop that runs inside this one must end by itself first.
        if (isOver && wxEventLoopBase::GetActive() == &loop)
            loop.Exit();
    });
    timer.Start(kStepMilliseconds);
    loop.Run();
    std::erase(g_waits, &isEnded);
    return !isCut;
}

bool endEventWaits()
{
    for (bool* isEnded : g_waits)
        *isEnded = true;
    return !g_waits.empty();
}
