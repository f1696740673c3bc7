#include "Core/Link/CustomCommand.h"

#include "Common/Bytes.h"
#include "Common/Texts.h"

#include <algorithm>

namespace {
constexpr std::uint8_t kMarker = 0xAE;
constexpr std::size_t kParametersOffset = 2;

/// From this firmware on, the output test counts cycles in 16 bits and time in quarter milliseconds.
constexpr int kFirstFirmwareWithFineOutputTest = 3062;

std::uint8_t lowByte(int value)
{
    return static_cast<std::uint8_t>(value);
}

std::uint8_t highByte(int value)
{
    return static_cast<std::uint8_t>(value >> 8);
}
} // namespace

eCustomCommand eCustomCommand::initMask(std::uint32_t mask)
{
    eCustomCommand command{Id::InitMask};
    writeLittleEndian<std::uint32_t>(command.parameters, 0, mask);
    return command;
}

eCustomCommand eCustomCommand::outputTest(int firmwareVersion, int output, int cycles, int onTimeMs, int offTimeMs)
{
    const bool isFine = firmwareVersion >= kFirstFirmwareWithFineOutputTest;
    const int ticksPerMs = isFine ? 4 : 1;
    const int count = isFine ? cycles : std::min(cycles, 255);
    const int onTime = onTimeMs * ticksPerMs;
    const int offTime = offTimeMs * ticksPerMs;
    return {Id::OutputTest,
            {lowByte(output), lowByte(count), lowByte(onTime), highByte(onTime), lowByte(offTime), highByte(offTime),
             highByte(count)}};
}

eCustomCommand eCustomCommand::diffOilBleed(int onTime, int offTime, int cycles, bool start)
{
    return {Id::DiffOilBleed, {lowByte(onTime), lowByte(offTime), lowByte(cycles), lowByte(start ? 1 : 0)}};
}

eBytes eCustomCommand::encode() const
{
    eBytes block(kParametersOffset + parameters.size());
    block[0] = static_cast<std::uint8_t>(id);
    block[1] = kMarker;
    std::ranges::copy(parameters, &block[kParametersOffset]);
    return block;
}

std::optional<eCustomCommand> eCustomCommand::decode(std::span<const std::uint8_t> block)
{
    eCustomCommand command;
    if (block.size() != kParametersOffset + command.parameters.size() || block[1] != kMarker)
        return std::nullopt;
    command.id = Id{block[0]};
    std::ranges::copy(block.subspan(kParametersOffset), command.parameters.begin());
    return command;
}

wxString procedureName(eCustomCommand::Id id)
{
    switch (id) {
    case eCustomCommand::Id::OutputTest:
        return getText(eText::ProcedureOutputTest);
    case eCustomCommand::Id::DiffOilBleed:
        return getText(eText::ProcedureDiffOilBleed);
    default:
        return formatText(eText::ProcedureNumbered, static_cast<int>(id));
    }
}
