#pragma once

#include "Application/Tables/Graph3DSurface.h"
#include "Application/Tables/SurfaceCamera.h"
#include "Application/Tables/SurfaceLook.h"
#include "Platform/Clock.h"

#include <wx/glcanvas.h>

#include <gdk/gdk.h>

#include <cstdint>
#include <optional>
#include <vector>

class eTable3D;

/// A two-axis table as a surface in a box that the mouse turns. View, selection and keys are those of a grid.
class eGraph3D : public wxGLCanvas {
public:
    /// Null where the system offers no OpenGL.
    static eGraph3D* create(wxWindow* parent, eTable3D& grid);

    ~eGraph3D() override;

    const eSurfaceCamera& camera() const { return m_camera; }
    bool paintedWithin(int milliseconds) const;
    /// Repaints if the picture would differ from the one on the screen: the table, the live point or the view.
    void refreshIfChanged();
    /// All of the canvas is drawn again, not only a part that a moving live point asked for.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

private:
    eGraph3D(wxWindow* parent, const wxGLAttributes& attributes, eTable3D& grid);

    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    /// Builds the surface of the table as it is now.
    eSurfaceLook lookNow();
    /// What the live point covers on the canvas, in its logical pixels.
    wxRect boxOf(const std::optional<ePoint>& livePoint) const;
    /// Shows the back buffer, or the part of it in `box`, in device pixels from the bottom left.
    void show(const wxRect& box);
    /// Of the window that the canvas draws in, which may change when the canvas moves to another parent.
    void watchExposures();
    static GdkFilterReturn noteExposure(GdkXEvent* event, GdkEvent* unused, gpointer graph);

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
    /// Whether the canvas shows only what a paint drew, rather than swapping its buffers: the back buffer then always
    /// holds the last frame whole, and a paint need only draw what changed.
    bool m_showsParts = false;
    /// Until the next paint, in logical pixels: the part that moves of the live point.
    wxRect m_partDue;
    bool m_isWholeDue = true;
    /// In device pixels, as the GL system last took it: see `show`.
    wxSize m_shownSize;
    GdkWindow* m_watchedWindow = nullptr;
};
