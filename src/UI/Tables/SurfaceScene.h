#pragma once

#include "Application/Tables/Graph3DSurface.h"
#include "Application/Tables/SurfaceCamera.h"
#include "Common/Geometry.h"

#include <wx/gdicmn.h>

#include <cstdint>
#include <span>

class eGLContext;

/// One frame of a table's surface.
struct eSurfaceScene {
    /// Into the canvas on which the context is current.
    void draw(eGLContext& context) const;
    /// What the live point does not change, which `drawOver` can then show again.
    void drawStill(eGLContext& context) const;
    /// The points and the focus frame over `drawStill`.
    void drawMoving() const;
    /// The points and the focus frame over a still picture as `drawStill` left it, which `pixels` holds: RGBA from
    /// the bottom row up, at the canvas's size in device pixels.
    void drawOver(std::span<const std::uint8_t> pixels) const;
    /// As `drawOver`, but only within `boxes` (device pixels from the bottom left): where the canvas's back buffer
    /// still holds the last picture, only what changed need be drawn again.
    void drawOverWithin(std::span<const std::uint8_t> pixels, std::span<const eRect> boxes) const;

    const eTable3DCfg& view;
    const eGraph3DSurface& surface;
    eSurfaceCamera camera;
    eCellRange selection;
    eCell cursor;
    wxSize size;
    /// Device pixels for each pixel of `size`.
    float scale = 1;
    bool hasFocus = false;

private:
    void placeCamera() const;
};
