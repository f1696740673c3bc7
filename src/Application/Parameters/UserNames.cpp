/*
 * Keeps the user's channel names as fixed slots of bytes in one block, and notes which pages of it
 * differ from what the ECU has. A slot's number is its place among the default names, and through
 * these a caption finds its user name. A name shorter than its slot ends in a zero; a full slot
 * has none. Blocks from the ECU or of an older layout are put right in place.
 */
#include "Application/Parameters/UserNames.h"

#include "Common/Bytes.h"
#include "Common/Text.h"

#include <wx/log.h>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kCanAnalogInput = "Analog input CAN";
constexpr const char* kCanSwitch = "CAN switch";

/// The current layout put four more CAN analog inputs and four more CAN switches in at these slots.
constexpr std::array kInsertedAtSlots{36, 79};
constexpr int kInsertedSlotCount = 4;

/// Erased flash reads 255; a full slot with a byte above this is taken for that.
constexpr std::uint8_t kHighestPlausibleByte = 200;

// The order here is the order of slots, and the counts must add up to `kSlotCount`, 87. CAN analog
// inputs take slots 28 to 39 and CAN switches 63 to 82, so the insertions at 36 and 79 are the
// last four of each.
std::vector<wxString> makeDefaultNames()
{
    std::vector<wxString> names;
    const auto addNumbered = [&names](const wxString& stem, int count) {
        for (int number = 1; number <= count; ++number)
            names.push_back(wxString::Format("%s %d", stem, number));
    };
    addNumbered("Injector", 6);
    addNumbered("Aux", 6);
    names.insert(names.end(), {"HBRIDGE1 A", "HBRIDGE1 B", "HBRIDGE2 A", "HBRIDGE2 B"});
    addNumbered("Ignition output", 6);
    addNumbered("Analog input", 6);
    addNumbered(kCanAnalogInput, 12);
    addNumbered("Switch", 3);
    addNumbered("MUX switch", 3);
    addNumbered("User switch", 8);
    addNumbered("Latching switch", 4);
    addNumbered("Rotary switch", 5);
    addNumbered(kCanSwitch, 20);
    addNumbered("Rotary switch CAN", 4);
    return names;
}

bool isSlot(int slot)
{
    return slot >= 0 && slot < eUserNames::kSlotCount;
}

std::span<const std::uint8_t> nameBytes(std::span<const std::uint8_t> block, int slot)
{
    // The slot must exist. Without a zero the search ends at the slot's end, and the name has all
    // 16 bytes.
    const auto bytes = block.subspan(slot * eUserNames::kSlotSize, eUserNames::kSlotSize);
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

/// `kSlotCount` when the caption names no channel.
int slotNamedIn(wxString caption)
{
    // These two have numbers of two digits, and "CAN switch 12" holds "CAN switch 1".
    const bool mustBeWhole = caption.StartsWith(kCanAnalogInput) || caption.StartsWith(kCanSwitch);
    if (wxString plain; caption.StartsWith(kCanSwitch) && caption.EndsWith(" inverted", &plain))
        caption = plain;
    const auto names = eUserNames::defaultNames();
    // The first match wins, and case counts: "MUX switch 1" does not contain "Switch 1".
    const auto found = std::ranges::find_if(
        names, [&](const wxString& name) { return mustBeWhole ? caption == name : caption.Contains(name); });
    return static_cast<int>(found - names.begin());
}

} // namespace

eUserNames::eUserNames(bool tracksPages) : m_tracksPages(tracksPages)
{
    markAllPagesDirty();
}

std::span<const wxString> eUserNames::defaultNames()
{
    // Built once and kept, so the span stays valid for every caller.
    static const std::vector<wxString> names = makeDefaultNames();
    return names;
}

wxString eUserNames::getUserName(int slot) const
{
    return isSlot(slot) ? fromLatin1(asChars(nameBytes(block, slot))) : wxString();
}

void eUserNames::setUserName(int slot, const wxString& text)
{
    if (!isSlot(slot))
        return;
    // One more than the text, for the zero that ends a name shorter than its slot.
    const std::size_t count = std::min<std::size_t>(text.length() + 1, kSlotSize);
    for (std::size_t i = 0; i < count; ++i) {
        const wxUint32 code = i < text.length() ? text[i].GetValue() : 0;
        const auto byte = static_cast<std::uint8_t>(std::min<wxUint32>(code, UINT8_MAX));
        const std::size_t position = static_cast<std::size_t>(slot) * kSlotSize + i;
        // Compared before the byte is stored, so that rewriting the same name leaves its page
        // unmarked. Slot 5 starts at byte 80, which is on page 2.
        if (block[position] != byte && m_tracksPages) {
            dirtyPages.set(position / kPageSize);
            wxLogGeneric(wxLOG_Status, "Dirty page: %d", static_cast<int>(position / kPageSize));
        }
        block[position] = byte;
    }
}

void eUserNames::clearAll()
{
    block.fill(0);
    markAllPagesDirty();
}

wxString eUserNames::getLabelWithUserName(const wxString& caption, eLabelStyle style) const
{
    // A caption without a channel gives slot 87, for which `getUserName` returns an empty name.
    const wxString userName = getUserName(slotNamedIn(caption));
    if (userName.empty())
        return caption;
    return style == eLabelStyle::UserNameLast ? caption + " (" + userName + ")" : userName + ", " + caption;
}

void eUserNames::sanitizeNames()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto name = nameBytes(block, slot);
        // A name that ends in a zero is dropped only for a control character, so byte 233 may
        // stand in it; in a full slot the same byte empties the name.
        const auto isImplausible = [isFull = name.size() == kSlotSize](std::uint8_t byte) {
            return isFull ? byte > kHighestPlausibleByte : byte < ' ';
        };
        // No page is marked: this is a guess, and must not erase anything in the ECU.
        if (std::ranges::any_of(name, isImplausible))
            block[static_cast<std::size_t>(slot) * kSlotSize] = 0;
    }
}

void eUserNames::upgradeLayout()
{
    const auto slotStart = [this](int slot) { return block.begin() + slot * kSlotSize; };
    for (const int slot : kInsertedAtSlots) {
        // The slots must go in ascending order, as 79 counts the four already inserted at 36: a
        // name in old slot 75 moves to 79, then to 83. The last four slots fall off the end each
        // time. A second call would shift the names again.
        std::shift_right(slotStart(slot), slotStart(kSlotCount), kInsertedSlotCount * kSlotSize);
        std::fill(slotStart(slot), slotStart(slot + kInsertedSlotCount), 0);
    }
    markAllPagesDirty();
}

void eUserNames::markAllPagesDirty()
{
    if (m_tracksPages)
        dirtyPages.set();
}
