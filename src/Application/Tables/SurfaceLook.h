#pragma once

#include "Application/Settings/AppConfig.h"
#include "Application/Tables/Graph3DSurface.h"
#include "Application/Tables/SurfaceCamera.h"
#include "Common/Geometry.h"

#include <wx/string.h>

#include <optional>

/// All that a frame of a table's surface shows. A frame equal to the one on the screen need not be drawn.
struct eSurfaceLook {
    bool operator==(const eSurfaceLook&) const = default;

    eGraph3DSurface surface;
    eSurfaceCamera camera;
    eCellRange selection;
    eCell cursor;
    eSize size;
    float scale = 1;
    bool hasFocus = false;
    /// The pixel of the canvas that shows the operating point, if the point is shown, and whether it comes from a log.
    std::optional<ePoint> livePoint;
    bool fromLog = false;
    /// What the readout above the cursor's cell says.
    wxString cursorValue;
    wxString xTitle;
    wxString yTitle;
    bool dark = false;
    eColourScheme colours{};
    bool isCubic = false;
};

/// The readout above a cell: its value, or that it has none, as the grid shows it.
wxString cellReadout(const eTable3DCfg& view, eCell cell);

/// `surface` as built from `view`.
eSurfaceLook surfaceLook(const eTable3DCfg& view, const eGraph3DSurface& surface, eSurfaceLook frame);
