/*
 * Handles the keys pressed in the graph. OnKeyDown offers each stroke to the configurable
 * functions, then to the fixed commands, then to navigation, and one stroke may act in more than
 * one of these stages. Only navigation reports whether it used the key, which decides if the event
 * goes on to the toolkit.
 */
#include "Application/Logging/LogRecorder.h"
#include "Application/Settings/KeyMap.h"
#include "Core/Link/Communication.h"
#include "Core/Link/RecordingSwitch.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogWindow.h"
#include "UI/LogGraph/LogDialogs.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "UI/Widgets/TabbedView.h"

namespace {

// Meant to exceed the length of a log, so that Home and End reach its ends, while leaving room in
// a 32-bit int for adding a frame number. It counts on scrollBy to stop at the limits.
constexpr int kWholeLog = 1 << 28;
constexpr int kDigitCount = 10;

// Negative frames scroll towards the start of the log.
struct eScrollKey {
    int keyCode;
    int frames;
    int framesWithShift;
};

constexpr eScrollKey kScrollKeys[] = {
    {WXK_LEFT, -2, -10},
    {WXK_RIGHT, 2, 10},
    {WXK_PAGEUP, 32, 128},
    {WXK_PAGEDOWN, -32, -128},
    {WXK_HOME, -kWholeLog, -kWholeLog},
    {WXK_END, kWholeLog, kWholeLog},
};

} // namespace

void eGraphLogWindow::OnKeyDown(wxKeyEvent& event)
{
    const eKeyStroke key = eKeyStroke::of(event);
    m_graph->takeLead();
    runKeyFunctions(key);
    runCommandKey(key);
    // The toolkit would move the focus with the arrow keys.
    event.Skip(!navigate(key) && key.keyCode != WXK_UP && key.keyCode != WXK_DOWN);
    m_graph->update();
}

void eGraphLogWindow::runKeyFunctions(const eKeyStroke& key)
{
    using enum eKeyFunction;
    if (g_keyMap.matches(ToggleLog, key))
        toggleLogging(g_communication.isConnected());
    if (g_keyMap.matches(LogZoomIn, key) || key.keyCode == WXK_UP)
        zoomBy(1);
    if (g_keyMap.matches(LogZoomExtent, key) && m_graph->view.hasSelection())
        zoomToSelection();
    // Down zooms out by one level and Alt+Down all the way. The `else` belongs to this test alone,
    // so a stroke set for LogZoomOut never zooms out fully as well.
    if (g_keyMap.matches(LogZoomOut, key) || (key.keyCode == WXK_DOWN && !key.alt))
        zoomBy(-1);
    else if (key.keyCode == WXK_DOWN)
        zoomFullOut();
    if (g_keyMap.matches(ToggleLineOrPoints, key))
        m_graph->toggleLineStyle();
}

void eGraphLogWindow::runCommandKey(const eKeyStroke& key)
{
    // Compares the whole stroke, modifiers included, so that Ctrl+C does not clear the log.
    if (key == eKeyStroke{'C'}) {
        if (!settleUnsavedLog(eLogLoss::Clear))
            return;
        // C also starts a stopped recording, whereas Ctrl+X below only clears. If the unsaved log
        // is not settled, neither does anything.
        if (!g_logRunning)
            toggleLogging(g_communication.isConnected());
        g_communication.requestClearLog();
    } else if (key == eKeyStroke{.keyCode = 'X', .ctrl = true}) {
        if (settleUnsavedLog(eLogLoss::Clear))
            g_communication.requestClearLog();
    } else if (key == eKeyStroke{'O'}) {
        openLog(false);
    } else if (key == eKeyStroke{'S'}) {
        saveLogAs();
    } else if (key == eKeyStroke{WXK_F4}) {
        selectLoggedParameters(m_graph->page());
    }
}

bool eGraphLogWindow::navigate(const eKeyStroke& key)
{
    if (key.keyCode >= '0' && key.keyCode <= '9' && key == eKeyStroke{key.keyCode}) {
        // Key 1 opens tab 0 and key 9 tab 8; key 0 gives (-1 + 10) % 10 = 9, the tenth tab.
        m_tabs->model().setActiveTab((key.keyCode - '1' + kDigitCount) % kDigitCount);
        return true;
    }
    if (key.ctrl && (key.keyCode == WXK_LEFT || key.keyCode == WXK_RIGHT)) {
        eTabModel& pages = m_tabs->model();
        // Going left adds count - 1 instead of subtracting 1, which keeps the sum from turning
        // negative: from page 0 of 4, (0 + 3) % 4 = 3.
        pages.setActiveTab((pages.activeTab() + (key.keyCode == WXK_LEFT ? pages.count() - 1 : 1)) % pages.count());
        return true;
    }
    const auto* scroll = std::ranges::find(kScrollKeys, key.keyCode, &eScrollKey::keyCode);
    if (scroll == std::end(kScrollKeys))
        return false;
    eLogView& view = m_graph->view;
    view.scrollBy(key.shift ? scroll->framesWithShift : scroll->frames);
    // With no selection, both markers travel with the cursor; an existing selection stays on its
    // frames.
    if (const std::optional<double> cursor = view.cursor(); cursor && !view.hasSelection())
        view.markerA = view.markerB = *cursor;
    return true;
}
