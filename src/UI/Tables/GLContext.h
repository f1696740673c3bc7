#pragma once

#include "Application/Tables/Graph3DSurface.h"

#include <wx/glcanvas.h>

#include <map>

enum class eTextAlign { Left, Right };

/// The one OpenGL context, which all canvases share. It lives until the toolkit shuts down.
class eGLContext : public wxGLContext {
public:
    /// Made for the first canvas that asks. Null where the system grants none.
    static eGLContext* shared(wxGLCanvas& canvas);

    /// Directs all drawing to the whole of a canvas that is shown.
    bool makeCurrent(wxGLCanvas& canvas);

    /// Draws a line of white text over the scene, at a point of it but never off the canvas. From a `size` of 1.2 on,
    /// the font is the larger of two.
    void drawBitmapText(eVector3 position, const wxString& text, eTextAlign align, double size);

private:
    struct eTextPicture {
        wxSize size;
        /// RGBA; the bottom row comes first.
        std::vector<std::uint8_t> pixels;
    };

    explicit eGLContext(wxGLCanvas& canvas) : wxGLContext(&canvas) {}

    const eTextPicture& pictureOf(const wxString& text, int pixelHeight);

    double m_scale = 1;
    std::map<std::pair<wxString, int>, eTextPicture> m_texts;
};

enum class eLighting { Off, Walls, Surface };

/// Logs every pending error.
void checkGLError();
/// Stretches the scene to the canvas, unless the user wants it cubic.
void setupProjection3D(wxSize size);
void setupModelView3D();
void clearGLBackground(eColour colour);
void setupLighting3D(eLighting lighting);

/// While it lives, coordinates are pixels of the canvas from its bottom left, and depth does not count.
class ePixelSpace {
public:
    ePixelSpace();
    ~ePixelSpace();
    ePixelSpace(const ePixelSpace&) = delete;
    ePixelSpace& operator=(const ePixelSpace&) = delete;

    wxSize size;
};
