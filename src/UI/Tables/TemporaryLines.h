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
    /// What the lines cover so far, in logical pixels: a box for each line, or for several that go on from each other.
    const std::vector<wxRect>& boxes() const { return m_boxes; }

private:
    static constexpr std::size_t kUsualPixelCount = 8192;
    /// Pixels that a box may cover beyond its lines, as the box of a line costs about as much as sending them.
    static constexpr long kSpareBoxArea = 1024;

    struct eCovered {
        wxPoint position;
        ePixel pixel;
    };

    void blend(wxPoint position, eColour colour, double opacity);

    ePixelSurface& m_picture;
    std::vector<eCovered> m_covered;
    std::vector<wxRect> m_boxes;
};
