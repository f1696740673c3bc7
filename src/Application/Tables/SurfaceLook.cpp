#include "Application/Tables/SurfaceLook.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Tables/Table3DCfg.h"

#include <algorithm>
#include <cmath>

namespace {

/// The box is never wider on the screen than the canvas, so a point that stays within the same pixel's share of it has
/// not moved to the eye. An idling engine's operating point trembles by about that much.
float onScreen(float position, const eSurfaceLook& frame)
{
    if (position < 0)
        return position;
    const float steps = frame.scale * static_cast<float>(std::max({frame.size.width, frame.size.height, 1}));
    return std::round(position * steps) / steps;
}

} // namespace

eSurfaceLook surfaceLook(const eTable3DCfg& view, const eGraph3DSurface& surface, eSurfaceLook frame)
{
    frame.surface = surface;
    frame.liveX = onScreen(view.xCursorPosition(), frame);
    frame.liveY = onScreen(view.yCursorPosition(), frame);
    frame.fromLog = g_logMap.currentFrameIndex >= 0;
    frame.cursorValue = view.formatCellValue(view.cellValue(frame.cursor.column, frame.cursor.row, true));
    frame.xTitle = view.xBins ? view.xBins->desc : wxString();
    frame.yTitle = view.yBins ? view.yBins->desc : wxString();
    frame.dark = g_darkMode;
    frame.colours = g_appConfig.getColourScheme();
    return frame;
}
