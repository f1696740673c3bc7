/*
 * Moves a project's data between the memory map and a connected ECU: reading its images, comparing
 * them, merging channel names, writing, making permanent and restoring defaults. The map holds the
 * project's images beside the device images that readDeviceImages fills, and inheritDevicePassword
 * and matchesDevice rely on the latter being up to date. restoreDefaults builds on writeImages and
 * makePermanent.
 */
#include "Core/Link/ProjectTransfer.h"

#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Bytes.h"
#include "Common/Texts.h"
#include "Core/Link/EcuRecord.h"
#include "Core/Link/EcuSession.h"
#include "Core/Link/EepromContents.h"
#include "Core/Link/Logbook.h"
#include "Platform/Clock.h"

#include <wx/datetime.h>

#include <algorithm>

namespace {
// Returns a view into the names, not a copy, so it shows later changes and must not outlive them.
std::span<const std::uint8_t> namesPage(const eUserNames& names, std::size_t page)
{
    return std::span(names.block).subspan(page * kEepromPageSize, kEepromPageSize);
}

bool keepsPage(const eUserNames& names, std::size_t page, eNamesToKeep keep)
{
    const auto bytes = namesPage(names, page);
    // Just the first byte of the page and the one kSlotSize further on are examined; leftovers
    // behind a leading zero do not make a page count as filled.
    const bool isBlank = bytes[0] == 0 && bytes[eUserNames::kSlotSize] == 0;
    switch (keep) {
    case eNamesToKeep::None:
        return false;
    case eNamesToKeep::Pending:
        return names.dirtyPages[page];
    case eNamesToKeep::PendingAndNotBlank:
        return names.dirtyPages[page] && !isBlank;
    case eNamesToKeep::All:
        break;
    }
    return true;
}

eBytes packedNow()
{
    const wxDateTime now(std::chrono::system_clock::to_time_t(wallClockNow()));
    eBytes block;
    appendLittleEndian<std::uint32_t>(block, ePackedTime::from(now).bits);
    return block;
}
} // namespace

eReadOutcome readDeviceImages(eEcuSession& session, eMemoryMap& map)
{
    const std::optional<eBytes> variables = session.read(eEcuCommand::ReadVariables);
    // The tables are requested only once the variables have arrived.
    const std::optional<eBytes> tables = variables ? session.read(eEcuCommand::ReadTables) : std::nullopt;
    if (!variables || !tables)
        return eReadOutcome::Failed;
    // Both sizes are checked before either copy, so the device images are replaced together or not
    // at all.
    if (variables->size() != map.variableBytes().size() || tables->size() != map.tableBytes().size())
        return eReadOutcome::WrongSize;

    std::ranges::copy(*variables, map.deviceVariables.begin());
    std::ranges::copy(*tables, map.deviceTables.begin());
    return eReadOutcome::Read;
}

void inheritDevicePassword(eMemoryMap& map)
{
    eMemoryMapEntry* password = map.findVariable(vars::password);
    eMemoryMapEntry* isEnabled = map.findVariable(vars::passwdEnabled);
    // A project that has a password, or has protection switched on, keeps its own settings.
    // Otherwise it takes over the ECU's, which writing the project's variables would replace.
    if (password == nullptr || isEnabled == nullptr || !password->getStringValue().empty() ||
        isEnabled->getValue() != 0)
        return;

    std::ranges::copy(password->byteRange().of<std::uint8_t>(map.deviceVariables), password->bytes().begin());
    isEnabled->setValue(isEnabled->getValueFrom(map.deviceVariables));
}

bool matchesDevice(const eMemoryMap& map)
{
    // Works on a copy in which the project's checksums overwrite the device's, so that a
    // difference in the checksums alone does not count as a mismatch.
    eVariablesImage deviceVariables = map.deviceVariables;
    for (const std::string_view name : {vars::variablesChecksum, vars::tablesChecksum}) {
        if (const eMemoryMapEntry* checksum = map.findVariable(name))
            checksum->setValueIn(deviceVariables, checksum->getValue());
    }
    return map.imagesEqual(deviceVariables, map.deviceTables, map.variablesImage, map.tablesImage);
}

void mergeUserNames(eUserNames& project, const eUserNames& ecu, eNamesToKeep keep)
{
    for (std::size_t page = 0; page < kUserNamePageCount; ++page) {
        // keepsPage reads the old dirty bit, so it has to run before that bit is set anew below.
        if (!keepsPage(project, page, keep))
            std::ranges::copy(namesPage(ecu, page), &project.block[page * kEepromPageSize]);
        // A page taken from the ECU comes out clean. A kept page is dirty only if it differs, so a
        // pending change that the ECU already holds is not written again.
        project.dirtyPages[page] = !std::ranges::equal(namesPage(project, page), namesPage(ecu, page));
    }
}

bool writeImages(eEcuSession& session, const eMemoryMap& map)
{
    // The order matters: initialisation is asked for last, after both images were written, and a
    // failed step stops the rest.
    return session.writeRange(eEcuCommand::WriteTables, 0, map.tableBytes()) &&
           session.writeRange(eEcuCommand::WriteVariables, 0, map.variableBytes()) &&
           session.writeCustomCommand(eCustomCommand::initMask(kInitEverything));
}

eStatus makePermanent(eEcuSession& session, eMemoryMap& map)
{
    if (!session.execute(eEcuCommand::MakePermanent, packedNow()))
        return eStatus::failure(getText(eText::PermanentNotConfirmed));

    // Done only after the ECU has confirmed. If the names fail afterwards, the flash copy stays
    // valid and the unwritten name pages remain dirty.
    map.storeFlashCopy();
    // Cells are marked by how they differ from the flash copy.
    workspaceEvents().modelChanged({.variables = false});
    if (!writeUserNames(session, map.userNames, map.firmwareVersion))
        return eStatus::failure(getText(eText::ChannelNamesNotWritten));
    return {};
}

eStatus restoreDefaults(eEcuSession& session, eMemoryMap& map, eEcuRecord& ecu)
{
    if (!session.execute(eEcuCommand::RestoreDefaults)) {
        // It may have been done all the same; connecting again finds out.
        session.abandon();
        return eStatus::failure(getText(eText::DefaultsNotConfirmed));
    }
    // The ECU has dropped its password along with its settings, so the record of the connection
    // must forget it too.
    ecu.version.isPasswordProtected = false;
    ecu.acceptedPassword.reset();
    ecu.passwordComment = {};

    // The project is reset as well, then written and made permanent, so that both sides end up
    // with the same data. Undo steps recorded against the old values are discarded.
    map.setDefaults(true);
    map.undoList.clear();
    announceNewProjectData();
    if (!writeImages(session, map)) {
        // The ECU may now hold just part of the project, so the session is not continued.
        session.abandon();
        return eStatus::failure(getText(eText::DefaultProjectNotWritten));
    }
    return makePermanent(session, map);
}

void announceNewProjectData()
{
    workspaceEvents().modelChanged({});
    workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
}
