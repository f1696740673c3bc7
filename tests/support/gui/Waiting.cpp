#include "support/gui/Waiting.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

constexpr unsigned kPollMilliseconds = 2;

void handleReadyEvents()
{
    // Bounded, because a window that animates always has another event ready.
    const auto end = Clock::now() + 100ms;
    gdk_display_sync(gdk_display_get_default());
    wxWakeUpIdle();
    while (g_main_context_iteration(nullptr, FALSE) && Clock::now() < end) {
    }
}

void waitForEvent()
{
    const guint alarm = g_timeout_add(
        kPollMilliseconds, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    g_main_context_iteration(nullptr, TRUE);
    g_source_remove(alarm);
}

/// GTK lays out and paints on the ticks of a clock for each top-level window.
void waitForNextFrames()
{
    std::vector<std::pair<GdkFrameClock*, gint64>> clocks;
    for (const wxWindow* window : wxTopLevelWindows) {
        GtkWidget* widget = window->GetHandle();
        if (GdkFrameClock* clock = widget && window->IsShown() ? gtk_widget_get_frame_clock(widget) : nullptr) {
            clocks.emplace_back(GDK_FRAME_CLOCK(g_object_ref(clock)), gdk_frame_clock_get_frame_counter(clock));
            gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
        }
    }
    // The clock of a window that closes meanwhile never ticks again.
    const auto end = Clock::now() + 150ms;
    for (const auto& [clock, frame] : clocks) {
        while (gdk_frame_clock_get_frame_counter(clock) == frame && Clock::now() < end)
            waitForEvent();
        g_object_unref(clock);
    }
}

} // namespace

void settle()
{
    handleReadyEvents();
    waitForNextFrames();
    handleReadyEvents();
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() >= end)
            return false;
        waitForEvent();
        handleReadyEvents();
    }
    return true;
}

void runFor(std::chrono::milliseconds duration)
{
    bool isOver = false;
    g_timeout_add(
        static_cast<guint>(duration.count()),
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &isOver);
    while (!isOver)
        g_main_context_iteration(nullptr, TRUE);
}

void pollFromEventLoop(std::function<bool()> step)
{
    using Step = std::function<bool()>;
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, kPollMilliseconds, [](gpointer data) -> gboolean { return !(*static_cast<Step*>(data))(); },
        new Step(std::move(step)), [](gpointer data) { delete static_cast<Step*>(data); });
}
