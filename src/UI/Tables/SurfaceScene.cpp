/*
 * Draws a table as a coloured surface in a box, with OpenGL's immediate mode. `drawStill` sets the
 * camera and the drawing state, then draws walls, surface, grid lines, selection, axes and the
 * cursor's readout; `drawMoving` adds the cursor's point, the live point and the focus frame.
 * `drawOver` and `drawOverWithin` copy a saved still picture back instead, and must restore the
 * camera and state that `drawMoving` expects. The helpers set only part of the OpenGL state
 * themselves and take the rest, such as culling and lighting, from the call before, so their order
 * matters.
 */
#include "UI/Tables/SurfaceScene.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/SurfaceLook.h"
#include "Application/Tables/Table3DCfg.h"
#include "UI/Tables/GLContext.h"
#include "UI/Widgets/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kHalf = 0.5F;
/// Floor and ceiling keep clear of a surface that lies flat on them.
constexpr float kFloor = 0.501F;
// Lines lie a little above the surface and points a little above the lines, so that at the same
// cell each wins the depth test over the one below.
constexpr float kLineLift = 0.001F;
constexpr float kPointLift = 0.002F;
constexpr float kArrowDistance = 0.54F;
/// Below the floor, clear of the arrows.
constexpr float kLabelHeight = -0.57F;

constexpr eColour kWhite{255, 255, 255};
constexpr eColour kRed{255, 0, 0};
constexpr eColour kGreen{0, 255, 0};
constexpr eColour kBlue{0, 0, 255};
constexpr eColour kYellow{255, 255, 0};
constexpr eColour kDarkLine{26, 26, 26};
constexpr eColour kPaleLine{230, 230, 230};

// The corners run clockwise as seen from inside the box. `drawBox` relies on this: the mirroring
// in `placeCamera` reverses the order on the screen, and culling then drops the walls seen from
// outside.
struct eWall {
    eVector3 inwardNormal;
    std::array<eVector3, 4> corners;
};

constexpr float kLow = -kHalf;
constexpr float kHigh = kHalf;

constexpr auto kWalls = std::to_array<eWall>({
    {{0, 0, 1}, {{{kLow, kLow, kLow}, {kLow, kHigh, kLow}, {kHigh, kHigh, kLow}, {kHigh, kLow, kLow}}}},
    {{0, 0, -1}, {{{kHigh, kLow, kHigh}, {kHigh, kHigh, kHigh}, {kLow, kHigh, kHigh}, {kLow, kLow, kHigh}}}},
    {{0, -1, 0}, {{{kLow, kFloor, kLow}, {kLow, kFloor, kHigh}, {kHigh, kFloor, kHigh}, {kHigh, kFloor, kLow}}}},
    {{0, 1, 0}, {{{kHigh, -kFloor, kLow}, {kHigh, -kFloor, kHigh}, {kLow, -kFloor, kHigh}, {kLow, -kFloor, kLow}}}},
    {{1, 0, 0}, {{{kLow, kLow, kHigh}, {kLow, kHigh, kHigh}, {kLow, kHigh, kLow}, {kLow, kLow, kLow}}}},
    {{-1, 0, 0}, {{{kHigh, kLow, kLow}, {kHigh, kHigh, kLow}, {kHigh, kHigh, kHigh}, {kHigh, kLow, kHigh}}}},
});

bool isEngineeringGreen()
{
    return g_appConfig.getColourScheme() == eColourScheme::EngineeringGreen;
}

void setColour(eColour colour)
{
    glColor3ub(colour.red, colour.green, colour.blue);
}

void addVertex(eVector3 point, float lift = 0)
{
    glVertex3f(point.x, point.y + lift, point.z);
}

void setNormal(eVector3 normal)
{
    glNormal3f(normal.x, normal.y, normal.z);
}

void drawPoint(eVector3 point, eColour colour, float size)
{
    setColour(colour);
    glPointSize(size);
    glBegin(GL_POINTS);
    addVertex(point);
    glEnd();
}

void drawFocusFrame(float scale)
{
    const ePixelSpace canvas;
    // The line is centred on the inset, so at a scale of 1 it covers 0.5 to 3.5 pixels from the
    // edge and is not cut off there.
    const int inset = wxRound(2 * scale);
    setColour(kRed);
    glLineWidth(3 * scale);
    glBegin(GL_LINE_LOOP);
    glVertex2i(inset, inset);
    glVertex2i(inset, canvas.size.y - inset);
    glVertex2i(canvas.size.x - inset, canvas.size.y - inset);
    glVertex2i(canvas.size.x - inset, inset);
    glEnd();
}

/// Culling leaves only the far walls.
void drawBox(float scale)
{
    // The walls leave no depth behind, so nothing drawn later can be hidden by them.
    glDepthMask(GL_FALSE);
    setColour(isEngineeringGreen() ? eColour{10, 10, 10}
              : g_darkMode         ? eColour{120, 120, 120}
                                   : eColour{160, 120, 120});
    glBegin(GL_QUADS);
    for (const eWall& wall : kWalls) {
        setNormal(wall.inwardNormal);
        for (const eVector3 corner : wall.corners)
            addVertex(corner);
    }
    glEnd();
    glDepthMask(GL_TRUE);

    // The edges want their plain colour, and the first pass of `drawSurface` also counts on the
    // lighting being off.
    setupLighting3D(eLighting::Off);
    setColour(isEngineeringGreen() ? kPaleLine : kDarkLine);
    glLineWidth(scale);
    glBegin(GL_LINES);
    // Each pair of a and b gives one edge along x, one along y and one along z: 4 pairs make the
    // 12 edges. Culling does not touch lines.
    for (const float a : {kLow, kHigh}) {
        for (const float b : {kLow, kHigh}) {
            for (const eVector3 end :
                 {eVector3{kLow, a, b}, {kHigh, a, b}, {a, kLow, b}, {a, kHigh, b}, {a, b, kLow}, {a, b, kHigh}})
                addVertex(end);
        }
    }
    glEnd();
}

/// `brightness` is asked for each quad, by its first cell.
template <class Brightness>
void drawQuads(const eGraph3DSurface& surface, Brightness brightness)
{
    glBegin(GL_QUADS);
    // A quad reaches one cell further in both directions, so the last column and row start none:
    // 16 columns and 12 rows give 15 x 11 quads.
    eCellRange{0, 0, surface.columns() - 2, surface.rows() - 2}.forEach([&](int c, int r) {
        const float factor = brightness(c, r);
        for (const eCell corner : {eCell{c, r}, {c + 1, r}, {c + 1, r + 1}, {c, r + 1}}) {
            const eSurfaceVertex& vertex = surface.at(corner);
            setColour(scaleColour(vertex.colour, factor));
            setNormal(vertex.normal);
            addVertex(vertex.position);
        }
    });
    glEnd();
}

void drawSurface(const eSurfaceScene& scene)
{
    // Pushed back a little, or steep faces would swallow the lines on them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5F * scene.scale, 1);
    // Front faces are culled throughout, so changing which winding counts as front chooses the
    // side to draw. This pass draws one side dark and unlit.
    glFrontFace(GL_CCW);
    drawQuads(scene.surface, [](int, int) { return 0.35F; });

    // The other side, lit and in its own colours. A quad is dimmed when two opposite corners are
    // selected, which in a rectangular selection means all four.
    glFrontFace(GL_CW);
    setupLighting3D(eLighting::Surface);
    drawQuads(scene.surface, [&](int c, int r) {
        return scene.selection.contains({c, r}) && scene.selection.contains({c + 1, r + 1}) ? 0.5F : 1.0F;
    });
    setupLighting3D(eLighting::Off);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

enum class eLineKind { Plain, InsideSelection, SelectionOutline };

// With columns 2 to 4 and rows 1 to 3 selected, the line from (2, 1) to (3, 1) is outline, (2, 2)
// to (3, 2) is inside, and (4, 3) to (5, 3) is plain because it leaves the selection.
eLineKind kindOfLine(const eCellRange& selection, eCell from, eCell to)
{
    if (!selection.contains(from) || !selection.contains(to))
        return eLineKind::Plain;
    const bool onEdge = from.row == to.row ? from.row == selection.minRow || from.row == selection.maxRow
                                           : from.column == selection.minColumn || from.column == selection.maxColumn;
    return onEdge ? eLineKind::SelectionOutline : eLineKind::InsideSelection;
}

// One call for each kind, because the line width cannot change between `glBegin` and `glEnd`.
void drawGridLines(const eSurfaceScene& scene, eLineKind kind, eColour colour, float width)
{
    const eCellRange all = scene.view.allCells();
    setColour(colour);
    glLineWidth(width * scene.scale);
    glBegin(GL_LINES);
    all.forEach([&](int c, int r) {
        // Going only to the next column and the next row visits each line once; `contains` drops
        // those that would leave the table. A table of 3 columns and 2 rows has 4 + 3 lines.
        for (const eCell to : {eCell{c + 1, r}, {c, r + 1}}) {
            if (all.contains(to) && kindOfLine(scene.selection, {c, r}, to) == kind) {
                addVertex(scene.surface.at({c, r}).position, kLineLift);
                addVertex(scene.surface.at(to).position, kLineLift);
            }
        }
    });
    glEnd();
}

void drawSelectedPoints(const eSurfaceScene& scene)
{
    setColour(kWhite);
    glPointSize(5 * scene.scale);
    glBegin(GL_POINTS);
    scene.selection.forEach([&](int c, int r) { addVertex(scene.surface.at({c, r}).position, kPointLift); });
    glEnd();
}

/// Along x or along z, on the floor.
void drawAxisArrow(eVector3 start, eVector3 tip, eColour colour)
{
    constexpr int kRays = 16;
    constexpr float kHeadLength = 0.03F;
    constexpr float kHeadRadius = 0.01F;
    // The direction is not normalised: the head's size is right because the arrows are as long as
    // the box, which is 1. One of the two differences must be 0, or the head's circle would not
    // stand square to the shaft.
    const float dx = tip.x - start.x;
    const float dz = tip.z - start.z;

    setColour(colour);
    glBegin(GL_LINES);
    addVertex(start);
    addVertex(tip);
    for (int ray = 0; ray < kRays; ++ray) {
        const float angle = static_cast<float>(ray) * 2 * std::numbers::pi_v<float> / kRays;
        const float sideways = kHeadRadius * std::cos(angle);
        addVertex(tip);
        // For an arrow along x the rays end 0.03 behind the tip, on a circle of radius 0.01 in y
        // and z.
        addVertex({tip.x - kHeadLength * dx + sideways * dz, tip.y + kHeadRadius * std::sin(angle),
                   tip.z - kHeadLength * dz + sideways * dx});
    }
    glEnd();
}

/// Along the two bottom edges that face the viewer.
void drawAxes(const eSurfaceScene& scene, eGLContext& context)
{
    std::array<GLfloat, 16> modelView{};
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    // The matrix is stored by columns, so elements 2 and 10 tell how depth towards the viewer
    // changes along x and z. A positive value means that the high side is the nearer one. The
    // camera must be in place before this is read.
    const float xSide = modelView[2] > 0 ? 1 : -1;
    const float zSide = modelView[10] > 0 ? 1 : -1;

    glLineWidth(2 * scene.scale);
    drawAxisArrow({kLow, kLow, kArrowDistance * zSide}, {kHigh, kLow, kArrowDistance * zSide}, kRed);
    drawAxisArrow({kArrowDistance * xSide, kLow, kLow}, {kArrowDistance * xSide, kLow, kHigh}, kGreen);

    const double textSize = std::clamp(getDisplayScale(), 1.0, 3.0);
    // Larger text stands further out: 0.56 from the centre at size 1, 0.68 at size 3.
    const float distance = kHalf + 0.06F * static_cast<float>(textSize);
    const auto label = [&](const eMemoryMapTblEntry* bins, eVector3 position, bool toTheLeft) {
        if (bins)
            context.drawBitmapText(position, bins->desc, toTheLeft ? eTextAlign::Right : eTextAlign::Left, textSize);
    };
    // The two alignment tests are opposites, so one label always ends at its position while the
    // other starts there.
    label(scene.view.xBins, {kHigh, kLabelHeight, distance * zSide}, xSide != zSide);
    label(scene.view.yBins, {distance * xSide, kLabelHeight, kHigh}, xSide == zSide);
}

void drawValueReadout(const eSurfaceScene& scene, eGLContext& context)
{
    const eVector3 foot = scene.surface.at(scene.cursor).position;
    // At most 0.6, just above the box: a foot at 0.1 gets its head at 0.5, one at 0.3 gets it at
    // 0.6 and not 0.7.
    const eVector3 head{foot.x, std::min(foot.y + 0.4F, 0.6F), foot.z};
    setColour(kYellow);
    glLineWidth(scene.scale);
    glBegin(GL_LINES);
    addVertex(foot);
    addVertex(head);
    glEnd();
    drawPoint(head, kYellow, 5 * scene.scale);

    context.drawBitmapText(head, cellReadout(scene.view, scene.cursor), eTextAlign::Left, 1);
}

/// Both show through the surface where it hides them.
void drawCursorAndLivePoint(const eSurfaceScene& scene)
{
    // Passing regardless of depth also means that these points need no depth values from the
    // surface, which a copied picture does not bring back.
    glDepthFunc(GL_ALWAYS);
    drawPoint(scene.surface.at(scene.cursor).position, kWhite, 10 * scene.scale);
    const float x = scene.view.xCursorPosition();
    const float y = scene.view.yCursorPosition();
    // A negative position on either axis means no live point. The larger white point under the
    // coloured one leaves a white rim.
    if (x >= 0 && y >= 0) {
        const eVector3 point = scene.surface.pointAt(x, y);
        drawPoint(point, kWhite, 11 * scene.scale);
        drawPoint(point, g_logMap.currentFrameIndex >= 0 ? kBlue : kRed, 8 * scene.scale);
    }
    // Put back for whatever is drawn next, which expects the depth test of `drawStill`.
    glDepthFunc(GL_LEQUAL);
}

} // namespace

void eSurfaceScene::draw(eGLContext& context) const
{
    drawStill(context);
    drawMoving();
}

void eSurfaceScene::placeCamera() const
{
    setupProjection3D(size);
    setupModelView3D();
    glRotatef(static_cast<float>(camera.pitch), 1, 0, 0);
    glRotatef(static_cast<float>(camera.yaw), 0, 1, 0);
    // The last call acts on the points first: they are mirrored in x, then turned by yaw, then by
    // pitch. The mirroring also reverses every winding, which the culling depends on.
    glScalef(-1, 1, 1);
}

void eSurfaceScene::drawStill(eGLContext& context) const
{
    clearGLBackground(g_darkMode ? eColour{37, 37, 37} : eColour{128, 128, 128});
    placeCamera();

    glEnable(GL_BLEND);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    setupLighting3D(eLighting::Walls);
    drawBox(scale);
    drawSurface(*this);

    drawGridLines(*this, eLineKind::Plain, isEngineeringGreen() ? kGreen : kDarkLine, 1);
    drawGridLines(*this, eLineKind::InsideSelection, kWhite, 1);
    // Last and wider, so that the outline is not covered by thinner lines where they meet.
    drawGridLines(*this, eLineKind::SelectionOutline, kWhite, 2);
    drawSelectedPoints(*this);
    drawAxes(*this, context);
    drawValueReadout(*this, context);
}

void eSurfaceScene::drawMoving() const
{
    // Needs the camera in place, blending on, lighting off and the depth test at `GL_LEQUAL`, as
    // `drawStill` ends.
    drawCursorAndLivePoint(*this);
    if (hasFocus)
        drawFocusFrame(scale);
}

void eSurfaceScene::drawOverWithin(std::span<const std::uint8_t> pixels, std::span<const eRect> boxes) const
{
    for (const eRect& box : boxes) {
        {
            const ePixelSpace canvas;
            // Cut to the canvas, because a raster position outside it is invalid and
            // `glDrawPixels` would then draw nothing. A box from -3 to 20 becomes 0 to 20.
            const int left = std::max(box.x, 0);
            const int bottom = std::max(box.y, 0);
            const int width = std::min(box.right(), canvas.size.x) - left;
            const int height = std::min(box.bottom(), canvas.size.y) - bottom;
            if (width <= 0 || height <= 0)
                continue;
            // Holds for the copy and for `drawMoving` below, so that points reaching beyond the
            // box are not blended a second time outside it.
            glEnable(GL_SCISSOR_TEST);
            glScissor(left, bottom, width, height);
            glDisable(GL_BLEND);
            // `pixels` holds the whole canvas: rows are stepped at its full width, and the skips
            // lead to the box's first pixel.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, canvas.size.x);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, left);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, bottom);
            glRasterPos2i(left, bottom);
            glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            // Back to the defaults, which `drawOver` and other pixel transfers count on.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        }
        // As `drawOver` goes on, the cursor's point and the focus frame included where the box takes them away.
        placeCamera();
        glEnable(GL_BLEND);
        setupLighting3D(eLighting::Off);
        glDepthFunc(GL_LEQUAL);
        drawMoving();
        // Switched off in each turn, or later drawing would stay confined to this box.
        glDisable(GL_SCISSOR_TEST);
    }
}

void eSurfaceScene::drawOver(std::span<const std::uint8_t> pixels) const
{
    {
        const ePixelSpace canvas;
        // Opaque: the picture replaces what the buffer held.
        glDisable(GL_BLEND);
        glRasterPos2i(0, 0);
        glDrawPixels(canvas.size.x, canvas.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // As `drawStill` leaves them.
    placeCamera();
    glEnable(GL_BLEND);
    setupLighting3D(eLighting::Off);
    glDepthFunc(GL_LEQUAL);
    drawMoving();
}
