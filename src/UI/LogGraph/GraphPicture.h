#pragma once

#include "Application/Logging/ChannelTrace.h"
#include "Application/Logging/TimeAxis.h"
#include "UI/LogGraph/GraphCanvas.h"
#include "UI/LogGraph/GraphScene.h"
#include "UI/LogGraph/SlotPainter.h"
#include "UI/LogGraph/TextSprites.h"

#include <map>

/// The picture of a log graph, which is drawn again only when its scene changes.
class eGraphPicture {
public:
    int timeBandHeight();
    /// False while the picture is drawn from estimates, so that each tick draws it again until it is exact.
    bool shows(const eGraphScene& scene) const { return !m_isEstimated && m_scene == scene; }
    bool isEstimated() const { return m_isEstimated; }

    /// `scale` is the window's content scale factor. Over the picture go the values under the cursor of `view`, which
    /// has the mouse, and with `withLine` the cursor's line.
    void paint(wxDC& dc, const eGraphScene& scene, double scale, const eLogView& view, bool withLine);

private:
    /// `summaryFrames` as for `traceChannel`.
    void draw(std::size_t summaryFrames);
    /// What a pane of the last drawing wrote over its plain background.
    struct eDrawnPane {
        wxRect area;
        ePixel colour = 0;
        eDrawnPixels pixels;
    };

    /// `gridColumns` as for `eGraphCanvas::drawDottedColumns`. With `erases`, only what `drawn` notes is taken away.
    void drawBackground(const ePane& pane, ePixel colour, std::span<const std::pair<int, ePixel>> gridColumns,
                        eDrawnPane& drawn, bool erases);
    void drawPane(const ePane& pane, std::size_t summaryFrames, eDrawnPixels& drawn);
    void drawTimeBand(std::size_t summaryFrames);
    /// Into the picture, so that it goes to the screen in one piece with it.
    void drawReadout(const eLogView& view, const ePane& pane, int slot);
    /// Takes the last readouts off a picture that was not drawn again since.
    void clearReadouts();
    wxRect areaOf(const ePane& pane) const;

    eGraphScene m_scene;
    ePixelSurface m_surface;
    eTextSprites m_sprites;
    /// By channel, so that a page shown again need not read the log again. Those out of sight go once there are many.
    std::map<int, eTraceCache> m_traceCaches;
    eMarkerRuns m_markerRuns;
    /// By slot.
    std::array<eAxisDrawing, kLogPageSlots> m_axisDrawings;
    /// By pane, the labels as laid out at the last drawing: they stay while the panes' channels, ranges and sizes do,
    /// and laying out the top labels measures their texts.
    struct ePaneLabels {
        struct eSlotKey {
            eAxisDrawing::eKey axis;
            wxString caption;
            ePixel colour = 0;

            bool operator==(const eSlotKey&) const = default;
        };
        struct eKey {
            std::array<std::optional<eSlotKey>, kSlotsPerPane> slots;
            int width = 0;
            ePixel labelBackground = 0;
            std::uint64_t spritesGeneration = 0;

            bool operator==(const eKey&) const = default;
        };

        std::optional<eKey> key;
        std::array<eLaidLabels, kSlotsPerPane> laid;
    };
    std::array<ePaneLabels, kLogPagePanes> m_paneLabels;
    /// The sprites of the times in the time band at the last drawing, as a live log shows the same ones for many ticks
    /// and formatting them costs more than drawing them; valid while the sprites keep their generation.
    struct eTimeText {
        double seconds = 0;
        const ePixelSurface* sprite = nullptr;
    };
    std::vector<eTimeText> m_timeTexts;
    std::vector<eTimeText> m_spareTimeTexts;
    std::optional<std::pair<eTextStyle, std::uint64_t>> m_timeTextsKey;
    /// The boxes of a pane's texts, kept for their room.
    std::vector<wxRect> m_taken;
    /// What the readouts cover, in device pixels, in the order in which they went on.
    struct eCovered {
        wxRect box;
        std::vector<ePixel> pixels;
    };
    std::vector<eCovered> m_underReadouts;
    /// By pane, while the last drawing had plain backgrounds: no selection, and channels to show.
    std::vector<eDrawnPane> m_drawnPanes;
    bool m_isEstimated = false;
};
