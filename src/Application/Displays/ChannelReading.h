#pragma once

#include "Application/Definitions/LogMapEntry.h"
#include "Application/Displays/AlarmBlink.h"

#include <optional>

/// What every display shows for a value that it cannot read.
inline constexpr const char* kNoValueText = "---";

/// One channel in one frame, and the ways in which the displays word it.
class eChannelReading {
public:
    /// Either may be null.
    eChannelReading(const eLogMapEntry* channel, const eLogFrame* frame) : m_channel(channel), m_frame(frame) {}

    /// A channel of `g_logMap` in the displayed frame. An index outside the map reads as no channel.
    static eChannelReading displayed(int index);

    const eLogMapEntry* channel() const { return m_channel; }
    /// "None" without a channel.
    wxString name() const;
    wxString unit() const;
    /// In the user's units.
    std::optional<float> value() const;

    /// For the bar gauge: the number and the unit, also for a channel with named values.
    wxString numberText() const;
    /// For value gauges and tiles: the value's name if the channel names its values, else `numberText`.
    wxString boxText() const;
    /// For value lists, where the unit has a column of its own.
    wxString listText() const;

    bool isAlarmLit(eBlinkPhase phase) const;
    bool isBeyondRedline() const;

private:
    bool hasValue() const { return m_channel && m_frame; }
    bool isBeyond(float threshold) const;

    const eLogMapEntry* m_channel;
    const eLogFrame* m_frame;
};

/// A name over a value: what a value gauge or a tile of the tune display shows.
struct eReadout {
    static eReadout of(const eChannelReading& reading) { return of(reading, reading.boxText()); }
    /// With another wording of the value.
    static eReadout of(const eChannelReading& reading, wxString text);

    wxString name;
    wxString text;
    bool alarmLit = false;
    /// The value is that of the frame under the log graph's mouse.
    bool fromLog = false;

    bool operator==(const eReadout&) const = default;
};

/// The whole part, cut toward zero.
wxString formatTruncated(double value);
