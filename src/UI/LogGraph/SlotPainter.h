#pragma once

#include "Application/Logging/ChannelTrace.h"
#include "UI/LogGraph/GraphCanvas.h"
#include "UI/LogGraph/GraphScene.h"
#include "UI/LogGraph/TopLabels.h"

class eTextSprites;

/// Draws what one slot adds to its pane. The steps are apart because those of a pane's two slots alternate.
class eSlotPainter {
public:
    /// The slot must have a channel. Its autoscaled range grows to hold the trace. `summaryFrames` as for
    /// `traceChannel`.
    eSlotPainter(const eGraphScene& scene, const ePane& pane, int slot, eGraphCanvas& canvas, eTextSprites& sprites,
                 eTraceCache& cache, std::size_t summaryFrames);

    /// The trace is drawn from an estimate, which a later drawing refines.
    bool isEstimated() const { return m_trace.isEstimated; }

    void drawGrid() const;
    void drawTrace() const;
    /// With the whole caption.
    eTopLabel topLabel() const;
    /// Both add the boxes of their texts to `taken`; marks keep clear of those in it where they can. `top` is the
    /// top label as laid out beside that of the pane's other slot.
    void drawLabels(const eShownLabel& top, std::vector<wxRect>& taken) const;
    void drawMarks(std::vector<wxRect>& taken) const;

private:
    eChannelTrace traceSlot(eTraceCache& cache, std::size_t summaryFrames) const;
    wxPoint positionOf(const eTracePoint& point) const;
    void drawPolyline(const eGraphPen& pen) const;
    void drawColumns(const eGraphPen& pen, int originY) const;
    void drawDots(int radius) const;
    void drawCallout(eTracePoint point, bool toTheRight, std::vector<wxRect>& taken) const;

    const eGraphScene& m_scene;
    const ePane& m_pane;
    int m_slot;
    eGraphCanvas& m_canvas;
    eTextSprites& m_sprites;
    const eLogMapEntry& m_channel;
    ePixel m_colour;
    eChannelTrace m_trace;
    eChannelAxis m_axis;
    /// Both the top label and the side labels need them, and working them out formats every number.
    std::vector<eAxisLabel> m_labels;
};
