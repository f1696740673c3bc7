#pragma once

#include "Application/Logging/ChannelTrace.h"
#include "UI/LogGraph/GraphCanvas.h"
#include "UI/LogGraph/GraphScene.h"
#include "UI/LogGraph/TopLabels.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class eTextSprites;

/// What a slot draws of its axis: the rows of its grid and its labels. They change only with the slot's channel, its
/// range and its pane, and so are kept from one drawing to the next, as working out the labels formats every number.
struct eAxisDrawing {
    /// All that they follow.
    struct eKey {
        const eLogMapEntry* channel = nullptr;
        eChannelRange range;
        int paneHeight = 0;
        ePaneMetrics metrics;
        float divider = 0;
        bool isPressureInPsi = false;
        std::size_t listSize = 0;
        bool isBitField = false;

        bool operator==(const eKey&) const = default;
    };

    std::optional<eKey> key;
    std::vector<int> strongLines;
    std::vector<int> weakLines;
    std::vector<eAxisLabel> labels;
    eAxisFont font;

    /// The text of a mark, which a live log shows for many ticks; valid while the sprites keep their generation.
    struct eMarkText {
        int raw = 0;
        float scale = 0;
        float additive = 0;
        int precision = 0;
        eTextStyle style;
        std::uint64_t spritesGeneration = 0;
        const ePixelSurface* sprite = nullptr;

        bool shows(const eMarkText& other) const
        {
            return raw == other.raw && scale == other.scale && additive == other.additive &&
                   precision == other.precision && style == other.style && spritesGeneration == other.spritesGeneration;
        }
    };
    /// Those of the lowest and the highest, both from the axis of `key`.
    std::array<std::optional<eMarkText>, 2> markTexts;
};

/// The side labels and the top label of one slot as laid out in its pane, with y from the pane's top: their sprites
/// and where those go.
struct eLaidLabels {
    struct eSprite {
        const ePixelSurface* sprite = nullptr;
        wxPoint position;
    };
    std::vector<eSprite> sprites;
};

/// Draws what one slot adds to its pane. The steps are apart because those of a pane's two slots alternate.
class eSlotPainter {
public:
    /// The slot must have a channel. Its autoscaled range grows to hold the trace. `summaryFrames` as for
    /// `traceChannel`.
    eSlotPainter(const eGraphScene& scene, const ePane& pane, int slot, eGraphCanvas& canvas, eTextSprites& sprites,
                 eTraceCache& cache, eAxisDrawing& axisDrawing, std::size_t summaryFrames);

    int slot() const { return m_slot; }
    ePixel colour() const { return m_colour; }
    /// The trace is drawn from an estimate, which a later drawing refines.
    bool isEstimated() const { return m_trace.isEstimated; }

    void drawGrid() const;
    void drawTrace() const;
    /// With the whole caption.
    eTopLabel topLabel() const;
    /// `top` is the top label as laid out beside that of the pane's other slot. The sprites stay valid while those of
    /// `sprites` keep their generation.
    void layLabels(const eShownLabel& top, eLaidLabels& laid) const;
    /// Both add the boxes of their texts to `taken`; marks keep clear of those in it where they can.
    void drawLabels(const eLaidLabels& laid, std::vector<wxRect>& taken) const;
    void drawMarks(std::vector<wxRect>& taken) const;
    /// Hands the room of the trace back to the cache, for the next drawing to fill without allocating.
    void recycle(eTraceCache& cache);

private:
    eChannelTrace traceSlot(eTraceCache& cache, std::size_t summaryFrames) const;
    wxPoint positionOf(const eTracePoint& point) const;
    void drawPolyline(const eGraphPen& pen) const;
    void drawColumns(const eGraphPen& pen, int originY) const;
    void drawDots(int radius) const;
    void drawCallout(eTracePoint point, bool isHighest, bool toTheRight, std::vector<wxRect>& taken) const;
    const ePixelSurface& markText(int raw, bool isHighest) const;

    const eGraphScene& m_scene;
    const ePane& m_pane;
    int m_slot;
    eGraphCanvas& m_canvas;
    eTextSprites& m_sprites;
    const eLogMapEntry& m_channel;
    ePixel m_colour;
    eChannelTrace m_trace;
    eChannelAxis m_axis;
    /// Both the top label and the side labels need them.
    eAxisDrawing& m_axisDrawing;
};
