#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

// What the client and the ECU agree on; docs/protocol.md describes it.

using eBytes = std::vector<std::uint8_t>;

/// The kind byte of a packet: the command that it belongs to.
enum class eEcuCommand : std::uint8_t {
    Unknown = 0,
    ReadVersion = 1,
    Ping = 2,
    StartLiveData = 3,
    StopLiveData = 4,
    ReadVariables = 5,
    ReadTables = 6,
    WriteVariables = 7,
    WriteTables = 8,
    MakePermanent = 9,
    RestoreDefaults = 10,
    ReadLogbook = 11,
    ResetLogbook = 12,
    ClearErrorCodes = 13,
    ReadChecksums = 14,
    Custom = 15,
    ReadEeprom = 16,
    WriteEepromPage = 17,
    Unlock = 18,
    StartScope = 19,
    ReadScope = 20
};

enum class eEcuResult : std::uint8_t {
    Done = 0,
    /// The ECU waits for the command's block.
    Ready = 1,
    LiveFrame = 2,
    /// Nothing was done, and it is worth trying again.
    Damaged = 3,
    /// Nothing was done, and trying again will not help.
    Refused = 4,
    /// The ECU has restarted since its version was read, so its working memory is not what the client thinks.
    Restarted = 5
};

struct eCommandInfo {
    eEcuCommand command;
    std::string_view text;
    bool takesBlock = false;
    /// The ECU erases flash memory before it answers.
    bool isSlow = false;
};

const eCommandInfo& commandInfo(eEcuCommand command);
/// Null for a text that is no command.
const eCommandInfo* findCommand(std::string_view text);

inline constexpr char kCommandEnd = '\r';
/// After damaged input the ECU ignores the line until it has been quiet for this long.
inline constexpr std::chrono::milliseconds kLineQuietTime{50};

inline constexpr std::size_t kPasswordSize = 16;
inline constexpr std::size_t kScopeCaptureSize = 654;
inline constexpr int kFirstFirmwareWithChecksums = 3072;

using ePasswordBlock = std::array<std::uint8_t, kPasswordSize>;
using eScopeCapture = std::array<std::uint8_t, kScopeCaptureSize>;

/// The channel user names come first; the VIN and the password comment each have a page behind them.
inline constexpr std::size_t kEepromPageSize = 32;
inline constexpr std::size_t kUserNamePageCount = 56;
inline constexpr std::size_t kVinPage = kUserNamePageCount;
inline constexpr std::size_t kPasswordCommentPage = kVinPage + 1;
inline constexpr std::size_t kEepromPageCount = kPasswordCommentPage + 1;

using eEepromPage = std::array<std::uint8_t, kEepromPageSize>;
using eEeprom = std::array<eEepromPage, kEepromPageCount>;

struct eImageChecksums {
    std::uint16_t variables = 0;
    std::uint16_t tables = 0;
};
