#include "UI/Tables/Graph3D.h"

#include "UI/Native/OpenGLSupport.h"
#include "UI/Native/Toolkit.h"
#include "UI/Tables/GLContext.h"
#include "UI/Tables/SurfaceScene.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

#include <array>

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
    return eGLContext::shared(*graph) ? graph.release() : nullptr;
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

    m_painted = lookNow();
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
    const auto pixelCount = static_cast<std::size_t>(viewport[2]) * static_cast<std::size_t>(viewport[3]) * 4;
    if (still == m_still && m_stillPixels.size() == pixelCount) {
        scene.drawOver(m_stillPixels);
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
    }
    SwapBuffers();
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
