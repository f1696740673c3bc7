/*
 * Keeps one OpenGL context in a file-wide pointer, made on the first request and released by a
 * module's exit hook, and supplies the state changes and the text drawing that a 3D view is built
 * from. makeCurrent has to run before the rest, because the viewport and scale it sets decide
 * where and how large text comes out. The projection, model view and lighting functions change the
 * current context and leave it changed, whereas ePixelSpace puts the matrices back when it is
 * destroyed. Text is drawn by a wxDC, turned into RGBA pixels and kept by wording and height.
 */
#include "UI/Tables/GLContext.h"

#include "UI/Native/PixelSurface.h"
#include "UI/Widgets/Theme.h"

#include <wx/dc.h>
#include <wx/log.h>
#include <wx/module.h>

#include <array>

namespace {

using eMatrix = std::array<GLfloat, 16>;
using eLightValue = std::array<GLfloat, 4>;

constexpr double kLargeTextFrom = 1.2;
constexpr int kSmallTextPixels = 12;
constexpr int kLargeTextPixels = 18;
/// Of a text from the canvas's edges.
constexpr int kTextMargin = 6;
/// Of the black plate that keeps a text readable on any colour of the surface.
constexpr int kPlateOpacity = 130;
constexpr std::size_t kMaxKeptTexts = 64;

std::unique_ptr<eGLContext> g_context;

eVector3 transformed(eVector3 point, GLenum matrixName)
{
    eMatrix m{};
    glGetFloatv(matrixName, m.data());
    // OpenGL stores a matrix column by column, so row i is made of elements i, 4 + i, 8 + i and 12
    // + i, the last being the translation. The fourth row is left out, which holds for
    // orthographic projections but would not for a perspective one.
    const auto row = [&](int i) { return m[i] * point.x + m[4 + i] * point.y + m[8 + i] * point.z + m[12 + i]; };
    return {row(0), row(1), row(2)};
}

void setLight(const eLightValue& ambient, const eLightValue& diffuse, const eLightValue& direction)
{
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse.data());
    // The fourth component is 0 in the values passed here, which makes OpenGL take the vector as a
    // direction and not as a place.
    glLightfv(GL_LIGHT0, GL_POSITION, direction.data());
}

} // namespace

/// The context must go while the display is still open.
class eGLContextModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { g_context.reset(); }

    wxDECLARE_DYNAMIC_CLASS(eGLContextModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(eGLContextModule, wxModule);

eGLContext* eGLContext::shared(wxGLCanvas& canvas)
{
    // A context that failed is kept as well, so later calls return null without trying again.
    if (!g_context)
        g_context.reset(new eGLContext(canvas));
    return g_context->IsOK() ? g_context.get() : nullptr;
}

bool eGLContext::makeCurrent(wxGLCanvas& canvas)
{
    if (!SetCurrent(canvas))
        return false;
    m_scale = canvas.GetContentScaleFactor();
    // The client size is multiplied by the scale because the viewport is measured in device
    // pixels.
    const wxSize size = canvas.GetClientSize() * m_scale;
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POINT_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

void eGLContext::drawBitmapText(eVector3 position, const wxString& text, eTextAlign align, double size)
{
    if (text.empty())
        return;
    const int pixelHeight = size >= kLargeTextFrom ? kLargeTextPixels : kSmallTextPixels;
    const eTextPicture& picture = pictureOf(text, wxRound(pixelHeight * m_scale));
    // This has to come before the ePixelSpace below, which replaces both matrices. The result runs
    // from -1 to 1 across the viewport.
    const eVector3 projected = transformed(transformed(position, GL_MODELVIEW_MATRIX), GL_PROJECTION_MATRIX);

    const ePixelSpace canvas;
    // Clear of the focus frame along the edges.
    const int margin = wxRound(kTextMargin * m_scale);
    // Maps -1 to 1 onto the room in pixels, then keeps the text inside. With a room of 400, a
    // length of 100 and a margin of 6, a point at 0 starts at 200 and nothing starts beyond 294. A
    // text of length 500 starts at 0 and loses its end. A start outside the viewport would make
    // the raster position invalid, and OpenGL would then draw nothing.
    const auto place = [margin](float from, int offset, int length, int room) {
        const int start = wxRound((from + 1) / 2 * static_cast<float>(room)) + offset;
        return std::max(std::min(start, room - length - margin), std::clamp(room - length, 0, margin));
    };
    const int descent = picture.size.y / 4;
    glRasterPos2i(place(projected.x, align == eTextAlign::Right ? -picture.size.x : 0, picture.size.x, canvas.size.x),
                  place(projected.y, -descent, picture.size.y, canvas.size.y));
    glDrawPixels(picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

const eGLContext::eTextPicture& eGLContext::pictureOf(const wxString& text, int pixelHeight)
{
    // Clearing drops every picture, so a reference from an earlier call must not be used after
    // another call.
    if (m_texts.size() > kMaxKeptTexts)
        m_texts.clear();
    const auto [place, isNew] = m_texts.try_emplace({text, pixelHeight});
    eTextPicture& picture = place->second;
    if (!isNew)
        return picture;

    wxFont font = themeFont();
    // Converts pixels to points: 12 pixels at 96 DPI are 9 points.
    font.SetFractionalPointSize(pixelHeight * 72.0 / getScreenDPI().y);
    const wxString padded = ' ' + text + ' ';
    ePixelSurface glyphs;
    // A surface of one pixel is enough to measure the text; the real size is known only
    // afterwards.
    glyphs.resize({1, 1});
    glyphs.draw([&](wxDC& dc) {
        dc.SetFont(font);
        picture.size = dc.GetTextExtent(padded);
    });
    glyphs.resize(picture.size);
    glyphs.fill(0);
    glyphs.draw([&](wxDC& dc) {
        dc.SetFont(font);
        dc.SetTextForeground(*wxWHITE);
        dc.DrawText(padded, 0, 0);
    });
    // Goes from the last row to the first because glDrawPixels builds the picture upwards.
    for (int y = glyphs.height() - 1; y >= 0; --y) {
        for (const ePixel pixel : glyphs.row(y)) {
            // The text is white on zero, so one colour channel tells how much of the pixel the
            // glyph covers.
            const int ink = static_cast<int>(pixel >> 8 & 0xFF);
            // Lays the glyph over the black plate. Ink 0 gives alpha 130 and ink 255 gives 255;
            // ink 128 gives alpha 192 and level 170, which blend back to a brightness of 128.
            // Alpha is at least 130, so the division below has no zero divisor.
            const auto alpha = static_cast<std::uint8_t>(ink + (255 - ink) * kPlateOpacity / 255);
            const auto level = static_cast<std::uint8_t>(ink * 255 / alpha);
            picture.pixels.insert(picture.pixels.end(), {level, level, level, alpha});
        }
    }
    return picture;
}

void checkGLError()
{
    GLenum previous = GL_NO_ERROR;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        // The same error twice running is taken as one that cannot be cleared; without this exit
        // the loop might not end.
        if (error == previous) {
            wxLogError("OpenGL error state couldn't be reset.");
            return;
        }
        wxLogError("OpenGL error %d", static_cast<int>(error));
        previous = error;
    }
}

void setupProjection3D(wxSize size)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (g_appConfig.isEnabled(eOption::Cubic3dGraph)) {
        // The shorter side spans 1.7 units and the longer one proportionally more: 800 by 400
        // pixels show 3.4 by 1.7. The inner maximum keeps an empty canvas from dividing by zero.
        const double perPixel = 0.85 / std::max(std::min(size.x, size.y), 1);
        glOrtho(-perPixel * size.x, perPixel * size.x, -perPixel * size.y, perPixel * size.y, 1, 100);
    } else {
        // The scene ends at a depth of 3; a far plane beyond this would waste the depth buffer's 16 bits.
        glOrtho(-0.8, 0.8, -0.8, 0.8, 1, 100);
    }
}

void setupModelView3D()
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -2);
}

void clearGLBackground(eColour colour)
{
    const auto level = [](float channel) { return channel / 255; };
    glClearColor(level(colour.red), level(colour.green), level(colour.blue), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void setupLighting3D(eLighting lighting)
{
    for (const GLenum feature : {GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL})
        (lighting == eLighting::Off ? glDisable : glEnable)(feature);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);

    // The lights stand still while the box turns.
    glPushMatrix();
    // OpenGL transforms a light's direction by the model view matrix in force when it is set,
    // hence the identity. The matrix mode must already be GL_MODELVIEW, as setupModelView3D leaves
    // it.
    glLoadIdentity();
    if (lighting == eLighting::Walls)
        setLight({1, 0.9F, 0.9F, 0}, {1, 0.7F, 0.7F, 0}, {0.5F, 0.1F, 0.5F, 0});
    else if (lighting == eLighting::Surface)
        setLight({0, 0, 0, 0}, {1, 1, 1, 0}, {0, 0, -1, 0});
    glPopMatrix();
}

ePixelSpace::ePixelSpace()
{
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    size = {viewport[2], viewport[3]};

    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, size.x, 0, size.y, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

ePixelSpace::~ePixelSpace()
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    // Turns the depth test on whatever it was before, and leaves the model view as the current
    // matrix mode.
    glEnable(GL_DEPTH_TEST);
}
