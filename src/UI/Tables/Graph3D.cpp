#include "UI/Tables/Graph3D.h"

#include "UI/Native/OpenGLSupport.h"
#include "UI/Native/Toolkit.h"
#include "UI/Tables/GLContext.h"
#include "UI/Tables/SurfaceScene.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

#include <gdk/gdkx.h>

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int kDepthBits = 16;
constexpr int kTurnPaceMs = 20;

} // namespace

eGraph3D* eGraph3D::create(wxWindow* parent, eTable3D& grid)
{
    if (!displayOffersOpenGL())
        return nullptr;
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(kDepthBits).EndList();
    if (!IsDisplaySupported(attributes))
        return nullptr;
    std::unique_ptr<eGraph3D> graph(new eGraph3D(parent, attributes, grid));
    if (!eGLContext::shared(*graph))
        return nullptr;
    graph->m_showsParts = canShowPartsOfCanvases();
    return graph.release();
}

eGraph3D::eGraph3D(wxWindow* parent, const wxGLAttributes& attributes, eTable3D& grid)
    : wxGLCanvas(parent, attributes, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_grid(grid)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &eGraph3D::OnPaint, this);
    Bind(wxEVT_MOTION, &eGraph3D::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &eGraph3D::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        SetFocus();
        m_pointer = event.GetPosition();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
        m_pointer.reset();
        Refresh(false);
    });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) {
        m_camera = {};
        Refresh(false);
    });
    for (const auto& focusChange : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
        Bind(focusChange, [this](wxFocusEvent& event) {
            Refresh(false);
            event.Skip();
        });
    }
}

eGraph3D::~eGraph3D()
{
    if (m_watchedWindow)
        gdk_window_remove_filter(m_watchedWindow, noteExposure, this);
}

bool eGraph3D::paintedWithin(int milliseconds) const
{
    return monotonicNow() - m_lastPaint < std::chrono::milliseconds(milliseconds);
}

namespace {

/// All that the look shows but the live point.
eSurfaceLook stillOf(eSurfaceLook look)
{
    look.livePoint.reset();
    look.fromLog = false;
    return look;
}

} // namespace

void eGraph3D::refreshIfChanged()
{
    if (!m_painted) {
        Refresh(false);
        return;
    }
    const eSurfaceLook now = lookNow();
    if (now == *m_painted)
        return;
    // A drive moves the live point at every frame, over a picture that stays. The toolkit repaints the whole canvas
    // whatever part is asked for, so the part is kept here.
    if (m_showsParts && stillOf(now) == stillOf(*m_painted)) {
        const wxRect box = boxOf(now.livePoint).Union(boxOf(m_painted->livePoint));
        m_partDue = m_partDue.IsEmpty() ? box : m_partDue.Union(box);
        wxGLCanvas::Refresh(false);
    } else {
        Refresh(false);
    }
}

void eGraph3D::Refresh(bool eraseBackground, const wxRect* rect)
{
    m_isWholeDue = true;
    wxGLCanvas::Refresh(eraseBackground, rect);
}

GdkFilterReturn eGraph3D::noteExposure(GdkXEvent* event, GdkEvent* /*unused*/, gpointer graph)
{
    // Where the server lost what the window showed.
    const int type = static_cast<XEvent*>(event)->type;
    if (type == Expose || type == GraphicsExpose)
        static_cast<eGraph3D*>(graph)->m_isWholeDue = true;
    return GDK_FILTER_CONTINUE;
}

void eGraph3D::watchExposures()
{
    GdkWindow* window = GTKGetDrawingWindow();
    if (window == m_watchedWindow)
        return;
    if (m_watchedWindow)
        gdk_window_remove_filter(m_watchedWindow, noteExposure, this);
    m_watchedWindow = window;
    if (window)
        gdk_window_add_filter(window, noteExposure, this);
    m_isWholeDue = true;
}

wxRect eGraph3D::boxOf(const std::optional<ePoint>& livePoint) const
{
    // The widest of the points that `drawCursorAndLivePoint` draws is 11 pixels across, and smoothed at its rim.
    constexpr int kReach = 8;
    if (!livePoint)
        return {};
    const double scale = GetContentScaleFactor();
    const wxPoint centre(static_cast<int>(livePoint->x / scale),
                         GetClientSize().y - static_cast<int>(livePoint->y / scale));
    return {centre - wxPoint(kReach, kReach), wxSize(2 * kReach + 1, 2 * kReach + 1)};
}

void eGraph3D::show(const wxRect& box)
{
    if (!m_showsParts) {
        SwapBuffers();
        return;
    }
    // The GL system takes a new size of the window only at a swap: until then its buffers keep the old one, and the
    // server refuses a part that reaches past them.
    if (const wxSize size = GetClientSize() * GetContentScaleFactor(); size != m_shownSize) {
        m_shownSize = size;
        SwapBuffers();
        return;
    }
    // Nor does it take an empty part: a point that left the canvas.
    if (!box.IsEmpty())
        showPartOfCanvas(*this, box.x, box.y, box.width, box.height);
}

eSurfaceLook eGraph3D::lookNow()
{
    m_surface.build(m_grid.getCfg());
    return surfaceLook(m_grid.getCfg(), m_surface,
                       {.camera = m_camera,
                        .selection = m_grid.selection(),
                        .cursor = m_grid.cursor(),
                        .size = fromWx(GetClientSize()),
                        .scale = static_cast<float>(GetContentScaleFactor()),
                        .hasFocus = HasFocus()});
}

void eGraph3D::OnPaint(wxPaintEvent& /*event*/)
{
    const wxPaintDC dc(this);
    eGLContext& context = *eGLContext::shared(*this);
    if (!IsShownOnScreen() || !context.makeCurrent(*this))
        return;

    watchExposures();
    const wxRect due = std::exchange(m_isWholeDue, false) ? wxRect() : std::exchange(m_partDue, {});
    m_partDue = {};
    m_painted = lookNow();
    eSurfaceLook still = stillOf(*m_painted);
    const eSurfaceScene scene{.view = m_grid.getCfg(),
                              .surface = m_surface,
                              .camera = m_camera,
                              .selection = m_grid.selection(),
                              .cursor = m_grid.cursor(),
                              .size = GetClientSize(),
                              .scale = static_cast<float>(GetContentScaleFactor()),
                              .hasFocus = HasFocus()};
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const auto pixelCount = static_cast<std::size_t>(viewport[2]) * static_cast<std::size_t>(viewport[3]) * 4;
    const wxRect whole(0, 0, viewport[2], viewport[3]);
    if (still == m_still && m_stillPixels.size() == pixelCount) {
        // Only where the paint is due: the rest of the back buffer holds the same picture already.
        wxRect part = whole;
        if (m_showsParts && !due.IsEmpty()) {
            const double scale = GetContentScaleFactor();
            const int left = static_cast<int>(std::floor(due.x * scale));
            const int top = static_cast<int>(std::floor(due.y * scale));
            const int right = static_cast<int>(std::ceil((due.x + due.width) * scale));
            const int bottom = static_cast<int>(std::ceil((due.y + due.height) * scale));
            part = wxRect(left, viewport[3] - bottom, right - left, bottom - top).Intersect(whole);
        }
        const bool isPart = part != whole;
        if (isPart) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(part.x, part.y, part.width, part.height);
        }
        scene.drawOver(m_stillPixels);
        if (isPart)
            glDisable(GL_SCISSOR_TEST);
        show(part);
    } else {
        scene.drawStill(context);
        if (still == m_still) {
            m_stillPixels.resize(pixelCount);
            glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, m_stillPixels.data());
        } else {
            m_stillPixels.clear();
        }
        m_still = std::move(still);
        scene.drawMoving();
        show(whole);
    }
    if (m_lastPaint == eTimePoint{})
        checkGLError();
    m_lastPaint = monotonicNow();
}

void eGraph3D::OnMotion(wxMouseEvent& event)
{
    if (!m_pointer || !event.LeftIsDown())
        return;
    const wxPoint moved = event.GetPosition() - *m_pointer;
    m_pointer = event.GetPosition();
    m_camera.turn(moved.x, moved.y);
    if (!paintedWithin(kTurnPaceMs))
        Refresh(false);
}

void eGraph3D::OnKeyDown(wxKeyEvent& event)
{
    eKeyStroke key = eKeyStroke::of(event);
    if (!m_camera.handleKey(key)) {
        key.keyCode = m_camera.turnedArrow(key.keyCode);
        event.Skip(!m_grid.handleKey(key, characterOfKey(event)));
    }
    Refresh(false);
}
