/*
 * Paints a table as a surface that the mouse turns, and spares itself redrawing the surface when
 * only the live point has moved. Each paint strips the live point from its look and compares the
 * rest with the paint before; on a match, pixels read back earlier can stand in for the surface.
 * Motion turns the camera, while keys are offered to the camera first and then to the grid.
 * refreshIfChanged makes the same kind of look to decide whether a paint is due at all.
 */
#include "UI/Tables/Graph3D.h"

#include "UI/Native/OpenGLSupport.h"
#include "UI/Native/Toolkit.h"
#include "UI/Tables/GLContext.h"
#include "UI/Tables/SurfaceScene.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <GL/glx.h>
#include <GL/glxext.h>

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int kDepthBits = 16;
constexpr int kTurnPaceMs = 20;

/// Where the live point at `point` is drawn in `look`, with a pixel or two to spare for rounding.
eRect aroundPoint(const std::optional<ePoint>& point, const eSurfaceLook& look)
{
    if (!point)
        return {};
    // The widest of the live point's discs, as the scene draws them.
    constexpr float kPointSize = 11;
    // At a scale of 1, half of 11 rounds up to 6 and the spare makes it 9, giving a box 19 pixels
    // wide with the point in its middle.
    const int reach = static_cast<int>(std::ceil(kPointSize * look.scale / 2)) + 3;
    return {point->x - reach, point->y - reach, 2 * reach + 1, 2 * reach + 1};
}

::Display* xDisplay()
{
    return static_cast<::Display*>(wxGetDisplayInfo().dpy);
}

} // namespace

eSize eGraph3D::drawableSize() const
{
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // Asks the X server itself; a failed request yields an empty size.
    if (XGetGeometry(xDisplay(), GetXWindow(), &root, &x, &y, &width, &height, &border, &depth) == 0)
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

eGraph3D* eGraph3D::create(wxWindow* parent, eTable3D& grid)
{
    if (!displayOffersOpenGL())
        return nullptr;
    // A buffer swap that copies leaves the back buffer as it was, so that a move of the live point need only draw
    // around the point's old and new places.
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(kDepthBits);
    attributes.AddAttribute(GLX_SWAP_METHOD_OML);
    attributes.AddAttribute(GLX_SWAP_COPY_OML);
    attributes.EndList();
    // Copying swaps are only a preference: without them any double-buffered format will do, and
    // OnPaint takes its slower routes.
    if (!IsDisplaySupported(attributes)) {
        attributes.Reset();
        attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(kDepthBits).EndList();
        if (!IsDisplaySupported(attributes))
            return nullptr;
    }
    // Held by a unique_ptr so that the window is destroyed again if no context can be had; on
    // success it is released, as its parent deletes it.
    std::unique_ptr<eGraph3D> graph(new eGraph3D(parent, attributes, grid));
    return eGLContext::shared(*graph) ? graph.release() : nullptr;
}

eGraph3D::eGraph3D(wxWindow* parent, const wxGLAttributes& attributes, eTable3D& grid)
    : wxGLCanvas(parent, attributes, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
      m_grid(grid)
{
    int swapMethod = 0;
    // Reads the swap method back from the chosen configuration, because the fallback format does
    // not ask for one.
    m_keepsBackBuffer =
        GetGLXFBConfig() &&
        glXGetFBConfigAttrib(xDisplay(), *GetGLXFBConfig(), GLX_SWAP_METHOD_OML, &swapMethod) == Success &&
        swapMethod == GLX_SWAP_COPY_OML;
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
        // OnMotion may have skipped the repaint for the last bit of a turn, so the final position
        // is drawn here.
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

bool eGraph3D::paintedWithin(int milliseconds) const
{
    return monotonicNow() - m_lastPaint < std::chrono::milliseconds(milliseconds);
}

void eGraph3D::refreshIfChanged()
{
    if (!m_painted || lookNow() != *m_painted)
        Refresh(false);
}

eSurfaceLook eGraph3D::lookNow()
{
    // The surface must be built before surfaceLook reads it. OnPaint also relies on this, as its
    // scene refers to the same m_surface.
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
    // Made even when nothing gets drawn, since wxWidgets requires a paint handler to create one.
    const wxPaintDC dc(this);
    // Not null, because create hands out a graph only after it has got the shared context.
    eGLContext& context = *eGLContext::shared(*this);
    if (!IsShownOnScreen() || !context.makeCurrent(*this))
        return;

    // From here m_painted is the look being drawn and shown is the one before, empty at the first
    // paint. The early return above leaves m_painted as it was.
    const std::optional<eSurfaceLook> shown = std::exchange(m_painted, lookNow());
    eSurfaceLook still = *m_painted;
    still.livePoint.reset();
    still.fromLog = false;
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
    // Four bytes to a pixel. Kept pixels of another count belong to another viewport size and are
    // not used.
    const auto pixelCount = static_cast<std::size_t>(viewport[2]) * static_cast<std::size_t>(viewport[3]) * 4;
    // The buffer is made anew, its pixels unknown, when the window's size changes: as the server has it, which the
    // toolkit's size may run ahead of.
    const eSize drawable = drawableSize();
    const bool holdsLastPicture = m_keepsBackBuffer && shown && std::exchange(m_drawableSize, drawable) == drawable;
    if (still == m_still && m_stillPixels.size() == pixelCount && holdsLastPicture) {
        // The old place has to be covered again and the new one drawn; without a live point the
        // box is empty.
        const std::array boxes{aroundPoint(shown->livePoint, *m_painted),
                               aroundPoint(m_painted->livePoint, *m_painted)};
        scene.drawOverWithin(m_stillPixels, boxes);
    } else if (still == m_still && m_stillPixels.size() == pixelCount) {
        scene.drawOver(m_stillPixels);
    } else {
        scene.drawStill(context);
        // The first paint of a new look only draws, the second also reads the pixels back, and the
        // third can use them. Reading comes before drawMoving, so that the live point does not get
        // into the kept pixels, and before the swap, after which the back buffer may be undefined.
        if (still == m_still) {
            m_stillPixels.resize(pixelCount);
            glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, m_stillPixels.data());
        } else {
            m_stillPixels.clear();
        }
        m_still = std::move(still);
        scene.drawMoving();
    }
    SwapBuffers();
    // True only until the first paint is complete, so errors are looked for once and not at each
    // frame.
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
    // The camera has already taken up the movement, so a skipped repaint delays the picture but
    // loses none of the turn.
    if (!paintedWithin(kTurnPaceMs))
        Refresh(false);
}

void eGraph3D::OnKeyDown(wxKeyEvent& event)
{
    eKeyStroke key = eKeyStroke::of(event);
    if (!m_camera.handleKey(key)) {
        // Arrows are translated by the camera's turn before the grid sees them. A key that the
        // grid does not handle either is skipped on to wxWidgets.
        key.keyCode = m_camera.turnedArrow(key.keyCode);
        event.Skip(!m_grid.handleKey(key, characterOfKey(event)));
    }
    Refresh(false);
}
