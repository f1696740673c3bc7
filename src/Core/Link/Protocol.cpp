#include "Core/Link/Protocol.h"

#include <algorithm>

namespace {
constexpr auto kCommands = std::to_array<eCommandInfo>({
    {.command = eEcuCommand::ReadVersion, .text = "rrv"},
    {.command = eEcuCommand::Ping, .text = "png"},
    {.command = eEcuCommand::StartLiveData, .text = "glo"},
    {.command = eEcuCommand::StopLiveData, .text = "end"},
    {.command = eEcuCommand::ReadVariables, .text = "gvr"},
    {.command = eEcuCommand::ReadTables, .text = "gtb"},
    {.command = eEcuCommand::WriteVariables, .text = "wvr", .takesBlock = true},
    {.command = eEcuCommand::WriteTables, .text = "wtb", .takesBlock = true},
    {.command = eEcuCommand::MakePermanent, .text = "mkp", .takesBlock = true, .isSlow = true},
    {.command = eEcuCommand::RestoreDefaults, .text = "rde", .takesBlock = true, .isSlow = true},
    {.command = eEcuCommand::ReadLogbook, .text = "glb"},
    {.command = eEcuCommand::ResetLogbook, .text = "rlb"},
    {.command = eEcuCommand::ClearErrorCodes, .text = "rlm"},
    {.command = eEcuCommand::ReadChecksums, .text = "gcr"},
    {.command = eEcuCommand::Custom, .text = "wcc", .takesBlock = true},
    {.command = eEcuCommand::ReadEeprom, .text = "gee"},
    {.command = eEcuCommand::WriteEepromPage, .text = "wep", .takesBlock = true},
    {.command = eEcuCommand::Unlock, .text = "pwd", .takesBlock = true},
    {.command = eEcuCommand::StartScope, .text = "ssc"},
    {.command = eEcuCommand::ReadScope, .text = "gsc"},
});

constexpr eCommandInfo kUnknownCommand{.command = eEcuCommand::Unknown, .text = "?"};
} // namespace

const eCommandInfo& commandInfo(eEcuCommand command)
{
    const auto found = std::ranges::find(kCommands, command, &eCommandInfo::command);
    return found != kCommands.end() ? *found : kUnknownCommand;
}

const eCommandInfo* findCommand(std::string_view text)
{
    const auto found = std::ranges::find(kCommands, text, &eCommandInfo::text);
    return found != kCommands.end() ? &*found : nullptr;
}
