/*
 * Answers the commands that reach the simulated ECU. `answer` records each one, insists on a
 * ReadVersion first, asks `allows` whether the present lock and version permit it, and leaves the
 * work to `execute`. There an empty optional means refusal, while an empty byte string is success
 * without data. The handlers work directly on the memory images, logbook, EEPROM and scope, so
 * later commands see their effects.
 */
#include "Common/Bytes.h"
#include "ecusim/EcuSimulator.h"

#include <algorithm>

namespace {
// Success with nothing to send, as distinct from `std::nullopt`, which refuses.
const eBytes kDone;

eBytes copyOf(std::span<const std::uint8_t> bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// The block holds start, size and the bytes.
std::optional<eBytes> writeRange(std::span<std::uint8_t> image, int imageSize, const eBytes& block)
{
    // A block with start 4, size 2 and two bytes replaces bytes 4 and 5 of the image. With three
    // bytes it would be refused, because the size must match what remains exactly.
    eByteReader reader(block);
    const std::size_t start = reader.read<std::uint16_t>();
    const std::size_t size = reader.read<std::uint16_t>();
    // Everything is checked before the copy, so a refused block changes nothing. The limit is
    // `imageSize`, not the length of the span.
    if (reader.overrun() || size != reader.remaining() || !rangeFits(start, size, static_cast<std::size_t>(imageSize)))
        return std::nullopt;
    std::ranges::copy(reader.take(size), image.subspan(start).begin());
    return kDone;
}
} // namespace

ePacket eEcuSimulator::answer(eEcuCommand command, const eBytes& block)
{
    // Recorded before any check, so the list holds refused commands too.
    commands.push_back(command);
    // Until a client has read the version, everything else gets Restarted, which tells it to greet
    // again.
    if (!m_hasClient && command != eEcuCommand::ReadVersion)
        return {command, eEcuResult::Restarted, {}};
    eReply reply = allows(command, block) ? execute(command, block) : std::nullopt;
    return reply ? ePacket{command, eEcuResult::Done, std::move(*reply)} : ePacket{command, eEcuResult::Refused, {}};
}

// An unlocked ECU that is not logging-only permits everything. Otherwise the fixed list applies,
// then the exception for restoring defaults, and last the diagnostics, if the version has them.
bool eEcuSimulator::allows(eEcuCommand command, const eBytes& block) const
{
    using enum eEcuCommand;
    constexpr std::array kAlwaysAllowed{ReadVersion, Ping,       StartLiveData, StopLiveData,
                                        ReadLogbook, ReadEeprom, ReadChecksums, Unlock};
    if ((!m_isLocked && !version.isLoggingOnly) || std::ranges::count(kAlwaysAllowed, command) > 0)
        return true;
    // Works on a locked ECU as well, and is the way out when the password is unknown.
    if (command == RestoreDefaults)
        return !version.isLoggingOnly;

    // A custom block that cannot be decoded does not count as a diagnostic, and neither does
    // InitMask, so both are refused at this point.
    const std::optional<eCustomCommand> custom = command == Custom ? eCustomCommand::decode(block) : std::nullopt;
    const bool isDiagnostic =
        command == StartScope || command == ReadScope || (custom && custom->id != eCustomCommand::Id::InitMask);
    return isDiagnostic && version.allowsDiagnostics;
}

eEcuSimulator::eReply eEcuSimulator::execute(eEcuCommand command, const eBytes& block)
{
    using enum eEcuCommand;
    switch (command) {
    case ReadVersion:
        return greet();
    case Ping:
        return kDone;
    case StartLiveData:
    case StopLiveData:
        // One assignment serves both cases: StopLiveData makes the comparison false.
        m_isStreaming = command == StartLiveData;
        return kDone;
    case ReadVariables:
        return copyOf(memory.variableBytes());
    case ReadTables:
        return copyOf(memory.tableBytes());
    case WriteVariables:
        return writeRange(memory.variablesImage, memory.variableSize, block);
    case WriteTables:
        return writeRange(memory.tablesImage, memory.tablesSize, block);
    case MakePermanent:
        return makePermanent(block);
    case RestoreDefaults:
        return restoreDefaults();
    case ReadLogbook:
        return logbook.encode();
    case ResetLogbook:
        // The two named values are carried over from the old logbook; its other fields go back to
        // their defaults.
        logbook = {.wboCalibration = logbook.wboCalibration, .lastMakePermanent = logbook.lastMakePermanent};
        return kDone;
    case ClearErrorCodes:
        logbook.errorBits = 0;
        return kDone;
    case ReadChecksums:
        return readChecksums();
    case Custom:
        return runCustomCommand(block);
    case ReadEeprom:
        return readEeprom();
    case WriteEepromPage:
        return writeEepromPage(block);
    case Unlock:
        return unlock(block);
    case StartScope:
        // Starts from a fresh scope, so nothing captured earlier remains.
        scope = {.isRunning = true};
        return kDone;
    case ReadScope:
        // Reading ends the capture but keeps its data, so it can be read again.
        scope.isRunning = false;
        return copyOf(scope.capture);
    case Unknown:
        break;
    }
    return std::nullopt;
}

/// A new client has to earn its access anew.
eEcuSimulator::eReply eEcuSimulator::greet()
{
    // The lock is set afresh from the variable at every greeting, so an earlier Unlock does not
    // carry over. The flag in `version` has to be updated before encoding, since the reply tells
    // the client about it.
    m_hasClient = true;
    m_isStreaming = false;
    m_isLocked = memory.getVariableValue(vars::passwdEnabled) != 0;
    version.isPasswordProtected = m_isLocked;
    return version.encode();
}

eEcuSimulator::eReply eEcuSimulator::makePermanent(const eBytes& block)
{
    // The block is just the bits to remember in the logbook. A wrong size is refused before the
    // flash copy is touched.
    if (block.size() != sizeof(logbook.lastMakePermanent.bits))
        return std::nullopt;
    memory.storeFlashCopy();
    logbook.lastMakePermanent.bits = readLittleEndian<std::uint32_t>(block);
    return kDone;
}

/// The VIN belongs to the car, and stays.
eEcuSimulator::eReply eEcuSimulator::restoreDefaults()
{
    // The working images come first, because the flash copy is then taken from them.
    memory.restoreImages(m_defaults.copyImages());
    memory.storeFlashCopy();
    const eEepromPage vin = eeprom[kVinPage];
    eeprom = {};
    eeprom[kVinPage] = vin;
    version.isFlashCorrupted = false;
    // Holds for the present client; the next ReadVersion decides again from the restored
    // variables.
    m_isLocked = false;
    return kDone;
}

eEcuSimulator::eReply eEcuSimulator::readChecksums() const
{
    if (version.firmwareVersion < kFirstFirmwareWithChecksums)
        return std::nullopt;
    eBytes checksums;
    // The variables' checksum goes first, then the tables', each as two bytes with the low one in
    // front.
    appendLittleEndian<std::uint16_t>(checksums, memory.calcVariablesChecksum());
    appendLittleEndian<std::uint16_t>(checksums, memory.calcTablesChecksum());
    return checksums;
}

eEcuSimulator::eReply eEcuSimulator::runCustomCommand(const eBytes& block)
{
    const std::optional<eCustomCommand> command = eCustomCommand::decode(block);
    if (!command)
        return std::nullopt;
    // Commands that decode are recorded, and apart from CalibrateWbo that is all they do here.
    customCommands.push_back(*command);
    if (command->id == eCustomCommand::Id::CalibrateWbo)
        logbook.wboCalibration = 307; // 1.5 V on a 10-bit scale: what the circuit gives without a sensor
    return kDone;
}

eEcuSimulator::eReply eEcuSimulator::readEeprom() const
{
    eBytes bytes;
    // Pages follow one another by index, the same index that `writeEepromPage` takes.
    for (const eEepromPage& page : eeprom)
        bytes.insert(bytes.end(), page.begin(), page.end());
    return bytes;
}

eEcuSimulator::eReply eEcuSimulator::writeEepromPage(const eBytes& block)
{
    // The block is a page index followed by one whole page. The size is tested first, so an empty
    // block is refused before its first byte is read.
    if (block.size() != 1 + kEepromPageSize || block[0] >= eeprom.size())
        return std::nullopt;
    std::ranges::copy(std::span(block).subspan(1), eeprom[block[0]].begin());
    return kDone;
}

eEcuSimulator::eReply eEcuSimulator::unlock(const eBytes& block)
{
    const eMemoryMapEntry* password = memory.findVariable(vars::password);
    // The lengths have to agree too, so the beginning of the password alone is refused. So is any
    // attempt when the memory map has no password variable.
    if (password == nullptr || !std::ranges::equal(password->bytes(), block))
        return std::nullopt;
    m_isLocked = false;
    return kDone;
}
