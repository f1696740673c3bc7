#pragma once

#include "Common/Colour.h"
#include "Common/Geometry.h"

#include <wx/font.h>
#include <wx/geometry.h>

class wxDC;
class wxGraphicsContext;

inline constexpr eColour kInstrumentWhite{255, 255, 255};
/// Marks values that come from the frame under the log graph's mouse.
inline constexpr eColour kLogValueColour{0, 128, 255};

/// The colours that value gauges, bar gauges and tiles share.
struct eBoxColours {
    static eBoxColours current();
    static eColour valueText(bool fromLog, bool alarmLit = false);

    eColour background;
    eColour header;
    eColour headerText;
    eColour border;

    bool operator==(const eBoxColours&) const = default;
};

struct eLettering {
    /// The font's height in pixels, without the space between lines.
    double size = 12;
    eColour colour = kInstrumentWhite;
    wxFontWeight weight = wxFONTWEIGHT_NORMAL;
    bool italic = false;
    /// Null for the desktop's font.
    const char* face = nullptr;
};

/// The height in pixels of a font of the whole points in `points`.
double fontHeightOfPoints(double points);

/// Fills and texts for the live displays. A text is centred on the height of its digits, whatever the font's spacing.
class eInstrumentPainter {
public:
    explicit eInstrumentPainter(wxDC& dc);
    /// Without a DC, as a paint needs none.
    explicit eInstrumentPainter(wxGraphicsContext& context);

    wxGraphicsContext& context() const { return m_context; }

    void fill(const eRect& rect, eColour colour);
    void outline(const eRect& rect, eColour colour);
    /// Red, brightest at both sides.
    void fillAlarm(const eRect& rect);

    double textWidth(const wxString& text, const eLettering& style);
    /// `start` is the middle of the text's left edge.
    void drawText(const wxString& text, wxPoint2DDouble start, const eLettering& style);
    /// Centred on a point, and made narrower where it exceeds `maxWidth`.
    void drawSqueezed(const wxString& text, wxPoint2DDouble centre, double maxWidth, const eLettering& style);
    /// From the left of `area`; what does not fit ends in an ellipsis.
    void drawLabel(const wxString& text, const eRect& area, const eLettering& style);
    /// Centred in `area`. What does not fit shrinks down to `leastSize`, and then ends in an ellipsis.
    void drawFitted(const wxString& text, const eRect& area, eLettering style, double leastSize);

private:
    struct eExtent {
        double width;
        /// From the top of the line to the middle of its digits.
        double middle;
    };

    eExtent measure(const wxString& text, const eLettering& style);
    void put(const wxString& text, double x, double y, const eLettering& style);
    /// Kept for all painters: the displays draw the same few letterings on every tick.
    static const wxFont& fontOf(const eLettering& style);
    wxString shortened(const wxString& text, int width, const eLettering& style);

    wxDC* m_dc;
    wxGraphicsContext& m_context;
};

/// `rect` without a margin at its left and right, and another at its top and bottom.
eRect inset(const eRect& rect, int across, int down);
