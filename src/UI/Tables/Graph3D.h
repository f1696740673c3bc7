#pragma once

#include "Application/Tables/Graph3DSurface.h"
#include "Application/Tables/SurfaceCamera.h"
#include "Application/Tables/SurfaceLook.h"
#include "Platform/Clock.h"

#include <wx/glcanvas.h>

#include <cstdint>
#include <optional>
#include <vector>

class eTable3D;

/// A two-axis table as a surface in a box that the mouse turns. View, selection and keys are those of a grid.
class eGraph3D : public wxGLCanvas {
public:
    /// Null where the system offers no OpenGL.
    static eGraph3D* create(wxWindow* parent, eTable3D& grid);

    const eSurfaceCamera& camera() const { return m_camera; }
    bool paintedWithin(int milliseconds) const;
    /// Repaints if the picture would differ from the one on the screen: the table, the live point or the view.
    void refreshIfChanged();

private:
    eGraph3D(wxWindow* parent, const wxGLAttributes& attributes, eTable3D& grid);

    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    /// Builds the surface of the table as it is now.
    eSurfaceLook lookNow();
    /// Of the canvas's window on the server, in device pixels.
    eSize drawableSize() const;

    eTable3D& m_grid;
    eGraph3DSurface m_surface;
    eSurfaceCamera m_camera;
    /// While the box is being turned.
    std::optional<wxPoint> m_pointer;
    eTimePoint m_lastPaint;
    std::optional<eSurfaceLook> m_painted;
    /// The last paint's look but for the live point, which moves at every frame of a drive while the rest stays.
    std::optional<eSurfaceLook> m_still;
    /// What the scene's still part drew for `m_still`, kept once two paints running had it: the surface is drawn
    /// once, not at every move of the point. Empty while it changes, as when the box is turned.
    std::vector<std::uint8_t> m_stillPixels;
    /// Whether a buffer swap leaves the back buffer holding the picture it showed.
    bool m_keepsBackBuffer = false;
    /// At the last paint, as `drawableSize` gave it.
    eSize m_drawableSize;
};
