#pragma once

#include "Core/Link/Protocol.h"

#include <wx/string.h>

#include <optional>
#include <span>

/// What an ECU says about itself.
struct eEcuVersionInfo {
    static constexpr std::size_t kRecordSize = 36;

    /// Major × 1000 + minor.
    int firmwareVersion = 0;
    int bootLoaderVersion = 0;
    std::uint8_t features = 0;
    std::uint8_t region = 0;
    char boardRevision = 'C';
    bool isFernlow = false;
    std::array<std::uint8_t, 12> deviceId{};

    bool isFlashCorrupted = false;
    bool isPasswordProtected = false;
    bool isLoggingOnly = false;
    /// A logging-only unit that nevertheless runs the output test and the scope.
    bool allowsDiagnostics = false;

    /// 24 lower-case hexadecimal digits; empty for a unit whose ID is all zero.
    wxString deviceIdText() const;

    eBytes encode() const;
    static std::optional<eEcuVersionInfo> decode(std::span<const std::uint8_t> record);

    bool operator==(const eEcuVersionInfo&) const = default;
};
