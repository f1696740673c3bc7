#pragma once

#include "Application/Displays/TuneView.h"
#include "UI/Displays/InstrumentPainter.h"
#include "UI/Native/PixelSurface.h"

/// Paints the tune display. It keeps the scale and the tiles' headers as a picture, and draws the values over it.
class eTunePainter {
public:
    /// `contentScale` is the window's `GetContentScaleFactor()`.
    void draw(wxDC& dc, wxSize size, double contentScale, const eTuneView& view);

private:
    /// All that the picture depends on.
    struct eBackdropKey {
        eTuneLayout layout;
        bool showAfr = false;
        eBoxColours colours;
        std::vector<wxString> names;

        bool operator==(const eBackdropKey&) const = default;
    };

    void renderBackdrop();

    ePixelSurface m_backdrop;
    eBackdropKey m_key;
};
