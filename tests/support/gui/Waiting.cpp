#include "support/gui/Waiting.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <list>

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

/// A top-level window's frame clock, while `waitForNextFrames` waits for it to flush the events and then paint.
class eFrameWait {
public:
    explicit eFrameWait(GdkFrameClock* clock) : m_clock(GDK_FRAME_CLOCK(g_object_ref(clock)))
    {
        m_onFlush = g_signal_connect(m_clock, "flush-events", G_CALLBACK(flushed), this);
        m_onPaint = g_signal_connect(m_clock, "after-paint", G_CALLBACK(painted), this);
        gdk_frame_clock_request_phase(m_clock, GDK_FRAME_CLOCK_PHASE_FLUSH_EVENTS);
        gdk_frame_clock_request_phase(m_clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    }
    ~eFrameWait()
    {
        g_signal_handler_disconnect(m_clock, m_onFlush);
        g_signal_handler_disconnect(m_clock, m_onPaint);
        g_object_unref(m_clock);
    }
    eFrameWait(const eFrameWait&) = delete;
    eFrameWait& operator=(const eFrameWait&) = delete;

    bool isDone() const { return m_isDone; }

private:
    static void flushed(GdkFrameClock* clock, eFrameWait* wait)
    {
        wait->m_isFlushed = true;
        // When the frame under way has painted already, this makes another follow.
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    }
    static void painted(GdkFrameClock*, eFrameWait* wait) { wait->m_isDone = wait->m_isFlushed; }

    GdkFrameClock* m_clock;
    gulong m_onFlush = 0;
    gulong m_onPaint = 0;
    bool m_isFlushed = false;
    bool m_isDone = false;
};

/// GTK lays out and paints on the ticks of a clock for each top-level window. It also holds the pointer's last motion
/// back until a tick flushes the queued events, and does not always ask for one; so every wait asks for a flush too.
void waitForNextFrames()
{
    std::list<eFrameWait> waits;
    for (const wxWindow* window : wxTopLevelWindows) {
        GtkWidget* widget = window->GetHandle();
        if (GdkFrameClock* clock = widget && window->IsShown() ? gtk_widget_get_frame_clock(widget) : nullptr)
            waits.emplace_back(clock);
    }
    // The clock of a window that closes meanwhile never ticks again.
    const auto end = Clock::now() + 150ms;
    for (const eFrameWait& wait : waits) {
        while (!wait.isDone() && Clock::now() < end)
            waitForEvent();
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
