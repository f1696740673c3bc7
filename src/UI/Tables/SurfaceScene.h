#pragma once

#include "Application/Tables/Graph3DSurface.h"
#include "Application/Tables/SurfaceCamera.h"

#include <wx/gdicmn.h>

class eGLContext;

/// One frame of a table's surface.
struct eSurfaceScene {
    /// Into the canvas on which the context is current.
    void draw(eGLContext& context) const;

    const eTable3DCfg& view;
    const eGraph3DSurface& surface;
    eSurfaceCamera camera;
    eCellRange selection;
    eCell cursor;
    wxSize size;
    /// Device pixels for each pixel of `size`.
    float scale = 1;
    bool hasFocus = false;
};
