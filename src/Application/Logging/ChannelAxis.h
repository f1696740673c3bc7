#pragma once

#include "Application/Definitions/ChannelRanges.h"
#include "Application/Definitions/LogMapEntry.h"

#include <algorithm>
#include <cmath>

/// The sizes in a log graph that follow its height.
struct ePaneMetrics {
    /// In points: that of the read-outs and marks, and that of the labels of lists.
    int readoutFont = 9;
    int labelFont = 6;
    /// The display's pixels to one at 96 DPI, where the text grows with the desktop's text resolution.
    double scale = 1;

    static ePaneMetrics forHeight(int graphHeight, int desktopHeight, double scale = 1);
    /// A length stated at 96 DPI, in the display's pixels.
    int pixels(int length) const { return static_cast<int>(std::lround(length * scale)); }
    /// Between a pane's edges and the ends of its value range.
    int margin() const { return pixels(readoutFont * 3 / 2); }

    bool operator==(const ePaneMetrics&) const = default;
};

struct eAxisLabel {
    wxString text;
    /// Of its middle, below the pane's top.
    int y = 0;
};

struct eAxisFont {
    int points = 0;
    bool isBold = true;
};

/// The range that a channel of `g_logMap` is drawn to, in the user's units: its gauge's, or the autoscaled one.
eChannelRange shownRange(int channel);
/// Makes room in the autoscaled range for a raw value that is about to be drawn.
void growAutoscaleRange(int channel, int highestRaw);

/// "Name (unit)[25Hz]", with two arrows for autoscale.
wxString formatCaption(const eLogMapEntry& channel, bool withRate);

/// How one channel's values lie in a pane, and how they read. Every y counts down from the pane's top.
class eChannelAxis {
public:
    eChannelAxis(const eLogMapEntry& channel, eChannelRange range, int paneHeight, const ePaneMetrics& metrics);

    /// Inline, for a wide view asks for thousands.
    int yOf(double raw) const
    {
        if (!m_keys.empty())
            return limitedY(yOfState(raw));
        const double span = static_cast<double>(m_range.upper) - m_range.lower;
        const double fraction = span == 0 ? 0.5 : (raw * m_scale.scale + m_scale.additive - m_range.lower) / span;
        return limitedY(yOfFraction(std::clamp(fraction, -1.0, 2.0)));
    }
    int yOfBit(int bit) const;
    eChannelRange range() const { return m_range; }
    eChannelScale scale() const { return m_scale; }
    int rowCount() const { return static_cast<int>(m_channel.paramList.items.size()); }

    /// The lines of the pane's grid.
    std::vector<int> strongLines() const;
    std::vector<int> weakLines() const;
    /// From the top down.
    std::vector<eAxisLabel> labels() const;
    eAxisFont labelFont() const;

    /// For the marks and the read-out.
    wxString formatReading(double raw) const;

private:
    bool isUnitRange() const { return m_range.lower == 0 && m_range.upper == 1; }
    bool showsQuarters() const;
    int yOfFraction(double fraction) const
    {
        return m_height - static_cast<int>(m_margin + fraction * (m_height - 2 * m_margin));
    }
    int yOfState(double raw) const;
    /// No trace comes nearer to a pane's edges.
    int limitedY(int y) const
    {
        constexpr int kTraceInset = 5;
        return std::max(std::min(y, m_height - kTraceInset), std::min(kTraceInset, m_height / 2));
    }
    wxString formatValue(double value) const;
    std::vector<eAxisLabel> listLabels() const;

    const eLogMapEntry& m_channel;
    eChannelRange m_range;
    eChannelScale m_scale;
    int m_height;
    ePaneMetrics m_metrics;
    int m_margin;
    /// Of a list of states, rising: one row each.
    std::vector<int> m_keys;
};
