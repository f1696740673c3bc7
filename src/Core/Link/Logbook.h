#pragma once

#include "Core/Link/Protocol.h"

#include <wx/string.h>

#include <optional>
#include <span>

class wxDateTime;

/// A local date and time in the ECU's 32 bits.
struct ePackedTime {
    std::uint32_t bits = 0;

    static ePackedTime from(const wxDateTime& time);

    bool isRecorded() const { return bits != 0 && bits != 0xFFFFFFFF; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// "05.03.2021, 14:07:09" or "Not available".
    wxString text() const;

    bool operator==(const ePackedTime&) const = default;
};

/// The peaks and counters that an ECU keeps over its life.
struct eLogbook {
    int maxRpm = 0;
    int maxIat = 0;
    int maxClt = 0;
    int fullThrottleSeconds = 0;
    int maxMap = 0;
    /// Bit n - 1 stands for error n.
    int errorBits = 0;
    int maxEgt = 0;
    int maxVss = 0;
    int watchdogResets = 0;
    int wboCalibration = 0;
    ePackedTime lastMakePermanent;

    eBytes encode() const;
    static std::optional<eLogbook> decode(std::span<const std::uint8_t> record);

    bool operator==(const eLogbook&) const = default;
};
