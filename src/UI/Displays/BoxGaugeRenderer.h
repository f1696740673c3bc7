#pragma once

#include "Application/Displays/GaugeView.h"
#include "UI/Displays/InstrumentPainter.h"
#include "UI/Native/PixelSurface.h"

class wxDC;

/// Paints a value gauge, the channel's name over its value in the largest font that fits, or a bar gauge, the name
/// over a band that carries the value with a scale below. It keeps all but the value as a picture, for a new value
/// costs most of a paint otherwise.
class eBoxGaugeRenderer {
public:
    /// `contentScale` is the window's `GetContentScaleFactor()`.
    void draw(wxDC& dc, wxSize size, double contentScale, const eGaugeView& view);

    /// How often the picture has been drawn.
    int faceCount() const { return m_faceCount; }

private:
    /// All that the picture depends on, apart from its size.
    struct eFace {
        eGaugeType type = eGaugeType::Value;
        wxString name;
        eGaugeScale scale;
        eBoxColours colours{};

        bool operator==(const eFace&) const = default;
    };

    ePixelSurface m_face;
    eFace m_drawn;
    int m_faceCount = 0;
};
