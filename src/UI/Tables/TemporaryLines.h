#pragma once

#include "Common/Colour.h"
#include "UI/Native/PixelSurface.h"

#include <wx/geometry.h>

#include <vector>

/// Smooth lines that stay on a cached picture only while this lives. They cost much less than the
/// toolkit's, and the picture needs no copy.
class eTemporaryLines {
public:
    explicit eTemporaryLines(ePixelSurface& picture) : m_picture(picture) { m_covered.reserve(kUsualPixelCount); }
    eTemporaryLines(const eTemporaryLines&) = delete;
    eTemporaryLines& operator=(const eTemporaryLines&) = delete;
    ~eTemporaryLines();

    /// In the window's logical pixels. Lines that continue each other do not overlap.
    void draw(wxPoint2DDouble from, wxPoint2DDouble to, double width, eColour colour, double opacity);

private:
    static constexpr std::size_t kUsualPixelCount = 8192;

    struct eCovered {
        wxPoint position;
        ePixel pixel;
    };

    void blend(wxPoint position, eColour colour, double opacity);

    ePixelSurface& m_picture;
    std::vector<eCovered> m_covered;
};
