/*
 * Translates between raw EEPROM pages and the texts they hold: VIN, password comment and channel
 * names. Channel names are kept in today's layout in memory; userNamesIn upgrades them when
 * firmware older than kCurrentLayoutVersion is read, and writeUserNames moves them back before
 * writing to such firmware. Both use the same version test and must go on doing so, or names would
 * land in the wrong slots.
 */
#include "Core/Link/EepromContents.h"

#include "Common/Bytes.h"
#include "Common/Text.h"
#include "Core/Link/EcuSession.h"

#include <wx/log.h>

#include <algorithm>

// userNamesIn and writeDirtyPages index the block and its dirty bits by EEPROM page, which holds
// only while both page grids agree.
static_assert(eUserNames::kPageSize == kEepromPageSize && eUserNames::kPageCount == kUserNamePageCount);

namespace {
constexpr std::size_t kVinLength = 17;
constexpr std::uint8_t kErasedByte = 0xFF;

// Longer text is cut at the page size and shorter text is followed by zeros. Text that fills the
// page has no terminating zero, which pageText allows for.
eEepromPage pageOf(const wxString& text)
{
    eEepromPage page{};
    std::ranges::copy(toLatin1(text).substr(0, page.size()), page.begin());
    return page;
}

/// The names in the slots in which a firmware with the previous layout looks for them.
eUserNames inPreviousLayout(const eUserNames& names)
{
    // Upgrading a block whose slots hold their own numbers shows where each old slot has gone.
    eUserNames origins;
    for (int slot = 0; slot < eUserNames::kSlotCount; ++slot)
        origins.setUserName(slot, std::to_string(slot));
    origins.upgradeLayout();

    // If slot 9 of the upgraded block reads "5", the name now in slot 9 goes back to slot 5. Slots
    // that hold no number after the upgrade came from no old slot and are passed over.
    eUserNames previous;
    for (int slot = 0; slot < eUserNames::kSlotCount; ++slot) {
        if (int origin = 0; origins.getUserName(slot).ToInt(&origin))
            previous.setUserName(origin, names.getUserName(slot));
    }
    previous.markAllPagesDirty();
    return previous;
}

bool writeDirtyPages(eEcuSession& session, eUserNames& names)
{
    for (std::size_t page = 0; page < kUserNamePageCount; ++page) {
        if (!names.dirtyPages[page])
            continue;
        if (!session.writeEepromPage(page, std::span(names.block).subspan(page * kEepromPageSize, kEepromPageSize)))
            return false;
        // The bit is cleared only after its page was written, so a failure leaves this page and
        // the later ones due for the next attempt.
        names.dirtyPages.reset(page);
        wxLogGeneric(wxLOG_Status, "Page %d written\n", static_cast<int>(page));
    }
    return true;
}
} // namespace

wxString pageText(const eEepromPage& page)
{
    if (std::ranges::all_of(page, [](std::uint8_t byte) { return byte == kErasedByte; }))
        return {};
    const std::string_view text = asChars(page);
    return fromLatin1(text.substr(0, text.find('\0')));
}

// The zeros behind a short VIN are below the space and become '?' as well: "ABC" is stored as ABC
// and 14 question marks. Lower-case letters lie above 'Z' and are replaced too.
eEepromPage vinPage(const wxString& vin)
{
    eEepromPage page = pageOf(vin.Left(kVinLength));
    std::ranges::replace_if(
        std::span(page).first(kVinLength), [](std::uint8_t byte) { return byte < ' ' || byte > 'Z'; }, '?');
    return page;
}

eEepromPage passwordCommentPage(const wxString& comment)
{
    eEepromPage page = pageOf(comment);
    std::ranges::replace_if(
        page, [](std::uint8_t byte) { return byte != 0 && byte < ' '; }, '?');
    return page;
}

eUserNames userNamesIn(const eEeprom& eeprom, int firmwareVersion)
{
    eUserNames names;
    for (std::size_t page = 0; page < kUserNamePageCount; ++page)
        std::ranges::copy(eeprom[page], &names.block[page * kEepromPageSize]);
    names.sanitizeNames();
    if (firmwareVersion < eUserNames::kCurrentLayoutVersion)
        names.upgradeLayout();
    return names;
}

bool writeUserNames(eEcuSession& session, eUserNames& names, int firmwareVersion)
{
    if (firmwareVersion >= eUserNames::kCurrentLayoutVersion || names.dirtyPages.none())
        return writeDirtyPages(session, names);

    // Written as they are, the names would move by four slots at every connection.
    eUserNames previous = inPreviousLayout(names);
    if (!writeDirtyPages(session, previous))
        return false;
    // Progress was tracked in the temporary block. The caller's bits fall only once all its pages
    // are written, so after a failure the whole block is written again.
    names.dirtyPages.reset();
    return true;
}
