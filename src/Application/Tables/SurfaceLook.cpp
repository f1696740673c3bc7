#include "Application/Tables/SurfaceLook.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Texts.h"

#include <algorithm>
#include <cmath>

namespace {

/// Where the canvas shows a point of the scene, in its pixels from the bottom left, with the camera and the projection
/// that the scene is drawn with (`setupProjection3D`, `eSurfaceScene::draw`).
ePoint projected(eVector3 point, const eSurfaceLook& frame)
{
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
    const double yaw = frame.camera.yaw * kRadiansPerDegree;
    const double pitch = frame.camera.pitch * kRadiansPerDegree;
    const double x = -point.x;
    const double turnedX = x * std::cos(yaw) + point.z * std::sin(yaw);
    const double turnedZ = -x * std::sin(yaw) + point.z * std::cos(yaw);
    const double raisedY = point.y * std::cos(pitch) - turnedZ * std::sin(pitch);
    const double width = std::max(frame.size.width, 1);
    const double height = std::max(frame.size.height, 1);
    double perPixelX = 1.6 / width;
    double perPixelY = 1.6 / height;
    if (g_appConfig.isEnabled(eOption::Cubic3dGraph))
        perPixelX = perPixelY = 2 * 0.85 / std::min(width, height);
    const double scale = frame.scale;
    return {static_cast<int>(std::lround((turnedX / perPixelX + width / 2) * scale)),
            static_cast<int>(std::lround((raisedY / perPixelY + height / 2) * scale))};
}

} // namespace

wxString cellReadout(const eTable3DCfg& view, eCell cell)
{
    // As in the grid: a cell without a result has no value to tell.
    return view.isDimmed(cell.column, cell.row)
               ? getText(eText::NoResult)
               : "Value: " + view.formatCellValue(view.cellValue(cell.column, cell.row, true));
}

eSurfaceLook surfaceLook(const eTable3DCfg& view, const eGraph3DSurface& surface, eSurfaceLook frame)
{
    frame.surface = surface;
    // To the pixel: an idling engine moves the point by less than that at most ticks.
    const float x = view.xCursorPosition();
    const float y = view.yCursorPosition();
    frame.livePoint = x >= 0 && y >= 0 && surface.columns() > 0 && surface.rows() > 0
                          ? std::optional(projected(surface.pointAt(x, y), frame))
                          : std::nullopt;
    frame.fromLog = g_logMap.currentFrameIndex >= 0;
    frame.cursorValue = cellReadout(view, frame.cursor);
    frame.xTitle = view.xBins ? view.xBins->desc : wxString();
    frame.yTitle = view.yBins ? view.yBins->desc : wxString();
    frame.dark = g_darkMode;
    frame.colours = g_appConfig.getColourScheme();
    frame.isCubic = g_appConfig.isEnabled(eOption::Cubic3dGraph);
    return frame;
}
