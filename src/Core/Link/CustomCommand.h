#pragma once

#include "Core/Link/Protocol.h"

#include <wx/string.h>

#include <optional>
#include <span>

/// A request that makes the ECU do something other than store bytes.
struct eCustomCommand {
    enum class Id : std::uint8_t { InitMask = 1, OutputTest = 4, DiffOilBleed = 8, CalibrateWbo = 9 };

    Id id = Id::InitMask;
    std::array<std::uint8_t, 16> parameters{};

    static eCustomCommand initMask(std::uint32_t mask);
    /// Output 0 ends a running test.
    static eCustomCommand outputTest(int firmwareVersion, int output, int cycles, int onTimeMs, int offTimeMs);
    /// The times are tenths of a second.
    static eCustomCommand diffOilBleed(int onTime, int offTime, int cycles, bool start);

    /// Ends what `outputTest` or `diffOilBleed` started.
    static eCustomCommand outputTestStop(int firmwareVersion) { return outputTest(firmwareVersion, 0, 1, 100, 100); }
    static eCustomCommand diffOilBleedStop() { return diffOilBleed(10, 10, 1, false); }

    eBytes encode() const;
    static std::optional<eCustomCommand> decode(std::span<const std::uint8_t> block);

    bool operator==(const eCustomCommand&) const = default;
};

/// What the user calls the procedure that a command starts or stops.
wxString procedureName(eCustomCommand::Id id);
