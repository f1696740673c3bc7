/*
 * Shows the log panes of the current page and turns mouse input into a cursor, a selection,
 * scrolling and pane heights. The handlers that change the view or the heights end in `update`,
 * which fits the view to the log, publishes the cursor if this graph leads, and captures a scene.
 * It asks for a repaint only if that scene or the mouse position differs from what was painted,
 * and OnPaint then uses up the captured scene. One graph at a time leads, through a pointer shared
 * by all graphs, and writes the global cursor and marker values.
 */
#include "UI/LogGraph/GraphLog.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/ChannelTrace.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "Application/Logging/LogRecorder.h"
#include "UI/Widgets/LogChannelWindow.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/dcclient.h>

#include <utility>

namespace {

constexpr int kWheelUnitsPerFrame = 5;
constexpr int kShiftWheelFactor = 4;
// toggleLineStyle wraps at this count, so it has to keep up with eLineStyle: style 3 is followed
// by 0.
constexpr int kLineStyleCount = 4;

/// The graph that the user pointed into last.
const eGraphLog* g_leadingGraph = nullptr;

} // namespace

eGraphLog::eGraphLog(wxWindow* parent)
{
    // The style is set before Create makes the native window. With it the toolkit erases nothing
    // ahead of a paint event, so OnPaint has to cover the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    ownAttributes(*this, eTone::Surface);

    Bind(wxEVT_PAINT, &eGraphLog::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &eGraphLog::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &eGraphLog::OnLeftUp, this);
    Bind(wxEVT_MOTION, &eGraphLog::OnMotion, this);
    Bind(wxEVT_MOUSEWHEEL, &eGraphLog::OnWheel, this);
    Bind(wxEVT_RIGHT_DOWN, &eGraphLog::OnRightDown, this);
    Bind(wxEVT_LEFT_DCLICK, &eGraphLog::OnDoubleClick, this);
    Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
        pointAt(event);
        update();
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        view.mouseX.reset();
        update();
    });
    // The capture is already gone when this arrives, so only the drag is dropped. wxWidgets
    // asserts if a window that captured the mouse leaves this event unhandled.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_borderDrag.reset(); });
}

eGraphLog::~eGraphLog()
{
    endBorderDrag();
    // The globals written by the leading graph would outlive it, and other windows would go on
    // following its cursor. A graph that does not lead leaves them alone.
    if (g_leadingGraph != this)
        return;
    g_leadingGraph = nullptr;
    g_logGraphHasMouse = false;
    clearLogCursor();
    clearLogSelection();
}

eLogPage& eGraphLog::page() const
{
    return g_childrenManager.logSetup().pages()[state.currentPage];
}

ePageChannels eGraphLog::channels() const
{
    return channelsOf(page(), g_logMap);
}

ePaneWeights& eGraphLog::weights()
{
    return state.paneHeight.at(static_cast<std::size_t>(state.currentPage));
}

ePaneLayout eGraphLog::layoutPanes()
{
    // The leading `::` picks the free function; the bare name would find this method. The time
    // band takes its height off before the panes share the rest.
    return ::layoutPanes(channels(), weights(), GetClientSize().y - m_picture.timeBandHeight());
}

void eGraphLog::toggleLineStyle()
{
    lineStyle = static_cast<eLineStyle>((static_cast<int>(lineStyle) + 1) % kLineStyleCount);
}

void eGraphLog::fitView()
{
    view.fit(static_cast<int>(g_frameStore.size()), GetClientSize().x, g_logRunning);
}

eGraphScene eGraphLog::captureScene()
{
    return eGraphScene::capture(view, channels(), layoutPanes(), GetClientSize().y, lineStyle);
}

void eGraphLog::update()
{
    fitView();
    // The lead passes here only when nobody has it or its holder is not on screen. Two visible
    // graphs therefore do not take it from each other at each update; pointing into one does that.
    if (IsShownOnScreen() && (!g_leadingGraph || !g_leadingGraph->IsShownOnScreen()))
        takeLead();
    if (g_leadingGraph == this)
        publishCursor();
    eGraphScene scene = captureScene();
    // The mouse position is compared on its own, next to the scene. If both match the last paint,
    // nothing is drawn, but the subscribers are still told.
    if (view.mouseX != m_paintedMouseX || !m_picture.shows(scene)) {
        m_sceneToPaint = std::move(scene);
        Refresh(false);
    }
    m_changes.publish(eGraphChange::Updated);
}

void eGraphLog::drawAnew()
{
    // Both have to go: a scene left waiting would be painted in place of a newly captured one.
    m_picture = {};
    m_sceneToPaint.reset();
    Refresh(false);
}

void eGraphLog::takeLead()
{
    g_leadingGraph = this;
}

void eGraphLog::releaseMouse()
{
    endBorderDrag();
    m_isSelecting = false;
    view.mouseX.reset();
    if (g_leadingGraph == this)
        publishCursor();
}

void eGraphLog::publishCursor() const
{
    g_logMarkerAFrame = static_cast<int>(view.markerA);
    g_logMarkerBFrame = static_cast<int>(view.markerB);
    g_logGraphHasMouse = view.mouseX.has_value();
    // Cleared before the early return, so that a view without a cursor leaves no old reading
    // behind. The markers and the mouse flag are written in either case.
    clearLogCursor();
    const std::optional<double> cursor = view.cursor();
    if (!cursor)
        return;
    g_logCursorTimeFrame = static_cast<int>(*cursor);
    for (const int channel : channels()) {
        // A channel below 0 is an empty slot. If several channels have a reading, the last one
        // sets the frame index.
        if (const auto reading =
                channel < 0 ? std::nullopt : readAtCursor(g_frameStore, g_logMap.getEntry(channel), view))
            g_logMap.currentFrameIndex = reading->frame;
    }
}

void eGraphLog::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    fitView();
    // Taken out, so that a scene serves one paint only. A paint that no `update` asked for, as
    // after uncovering the window, finds none and captures its own.
    std::optional<eGraphScene> scene = std::exchange(m_sceneToPaint, std::nullopt);
    if (!scene || !scene->isCurrent(view, GetClientSize().y))
        scene = captureScene();
    m_picture.paint(dc, *scene, GetContentScaleFactor(), view, !m_borderDrag);
    m_paintedMouseX = view.mouseX;
}

void eGraphLog::pointAt(const wxMouseEvent& event)
{
    takeLead();
    // While a button is held, the graph also hears of the mouse outside it.
    if (GetClientRect().Contains(event.GetPosition()) || m_isSelecting)
        view.mouseX = event.GetX();
}

void eGraphLog::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    pointAt(event);
    ePaneLayout panes = layoutPanes();
    // A border comes before the selection: a press on it starts a height drag and leaves the
    // markers alone. Elsewhere both markers go to the cursor, which makes an empty selection for
    // later motion to widen.
    if (const std::optional<std::size_t> upper = borderAtY(panes, event.GetY())) {
        m_borderDrag = {std::move(panes), *upper, event.GetY()};
        if (!HasCapture())
            CaptureMouse();
        Refresh(false);
    } else if (const std::optional<double> cursor = view.cursor()) {
        view.markerA = view.markerB = *cursor;
        m_isSelecting = true;
    }
    update();
}

void eGraphLog::OnLeftUp(wxMouseEvent& event)
{
    // The toolkit may drop the last motions of a quick drag. A plain click selects nothing, even on a moving log.
    if (m_borderDrag || (m_isSelecting && view.mouseX != event.GetX()))
        followMouse(event);
    endBorderDrag();
    m_isSelecting = false;
    if (!GetClientRect().Contains(event.GetPosition()))
        view.mouseX.reset();
    update();
}

void eGraphLog::OnMotion(wxMouseEvent& event)
{
    // Selecting takes no mouse capture, so the release may happen where this window does not hear
    // of it. The first motion without the left button then ends the selection.
    m_isSelecting = m_isSelecting && event.LeftIsDown();
    followMouse(event);
    update();
}

void eGraphLog::followMouse(const wxMouseEvent& event)
{
    if (m_borderDrag) {
        // Uses the layout from the moment of the press and the whole distance since then, not the
        // step since the last motion, so the steps of a drag do not build on each other.
        moveBorder(m_borderDrag->panes, m_borderDrag->upper, event.GetY() - m_borderDrag->startY, weights());
    } else {
        const bool isOverBorder = !m_isSelecting && borderAtY(layoutPanes(), event.GetY());
        // The mouse cursor is set only on crossing into or out of a border zone, not at every
        // motion.
        if (std::exchange(m_isOverBorder, isOverBorder) != isOverBorder)
            SetCursor(isOverBorder ? wxCursor(wxCURSOR_SIZENS) : wxNullCursor);
        pointAt(event);
        if (m_isSelecting)
            view.markerB = view.cursor().value_or(view.markerB);
    }
}

void eGraphLog::OnWheel(wxMouseEvent& event)
{
    pointAt(event);
    // A usual wheel notch of 120 units gives 120 / 5 = 24 frames, or 96 with Shift.
    const int frames = event.GetWheelRotation() / kWheelUnitsPerFrame * (event.ShiftDown() ? kShiftWheelFactor : 1);
    view.scrollBy(event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? frames : -frames);
    // The log moves under a resting mouse, so the open end of the selection has to follow.
    if (m_isSelecting)
        view.markerB = view.cursor().value_or(view.markerB);
    update();
}

void eGraphLog::OnRightDown(wxMouseEvent& event)
{
    if (m_borderDrag || !onContextMenu)
        return;
    takeLead();
    // A pane holds two slots, the left half standing for the first. If its first slot is 4, a
    // click in the right half yields 5.
    onContextMenu(paneAtY(layoutPanes(), event.GetY()).firstSlot() + (event.GetX() > view.width() / 2 ? 1 : 0));
}

void eGraphLog::OnDoubleClick(wxMouseEvent& event)
{
    const int slot = paneAtY(layoutPanes(), event.GetY()).firstSlot() + (event.GetX() < view.width() / 2 ? 0 : 1);
    const int channel = channels().at(static_cast<std::size_t>(slot));
    if (channel < 0)
        return;
    // Ends any drag and clears the hover before the settings open. The channel that
    // showChannelSettings returns then goes into the slot.
    releaseMouse();
    setSlotChannel(page(), slot, showChannelSettings(channel), g_logMap);
    update();
}

void eGraphLog::endBorderDrag()
{
    // The repaint is needed only if a drag was under way, but a held capture is given back in any
    // case.
    if (std::exchange(m_borderDrag, std::nullopt))
        Refresh(false);
    if (HasCapture())
        ReleaseMouse();
}
