#pragma once

#include "Application/Displays/GaugeView.h"
#include "UI/Native/PixelSurface.h"

class wxGraphicsContext;

/// All that the face of a dial depends on, apart from its size.
struct eRoundGaugeParams {
    eGaugeScale scale;
    int style = 1;
    wxString name;
    wxString unit;

    bool operator==(const eRoundGaugeParams&) const = default;
};

/// Paints a round gauge. It keeps the face as a picture, so that a new value costs only the needle and the digits.
class eRoundGaugeRenderer {
public:
    /// `contentScale` is the window's `GetContentScaleFactor()`. A paint needs no DC: the face is a picture, and the
    /// rest is drawn on the context.
    void draw(wxGraphicsContext& gc, wxSize size, double contentScale, const eGaugeView& view);

    /// How often the face has been drawn.
    int faceCount() const { return m_faceCount; }

private:
    ePixelSurface m_face;
    eRoundGaugeParams m_params;
    int m_faceCount = 0;
};
