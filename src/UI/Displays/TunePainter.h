#pragma once

#include "Application/Displays/TuneView.h"
#include "UI/Displays/InstrumentPainter.h"
#include "UI/Native/PixelSurface.h"

#include <wx/region.h>

#include <optional>
#include <vector>

/// Paints the tune display. It keeps the scale and the tiles' headers as a picture, and draws the values over it.
class eTunePainter {
public:
    /// `contentScale` is the window's `GetContentScaleFactor()`. Only the tiles and the bar that reach into `dirty`
    /// are drawn.
    void draw(wxGraphicsContext& gc, wxSize size, double contentScale, const eTuneView& view, const wxRegion& dirty);

    /// Where a window of `size` that shows `before` must be painted again to show `after`: each that holds all that
    /// changed of a tile or of the bar. None when the picture changes as a whole.
    static std::optional<std::vector<wxRect>> changedAreas(const eTuneView& before, const eTuneView& after,
                                                           wxSize size);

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
