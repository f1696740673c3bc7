/*
 * Reads and edits the user's CAN messages inside their packed block, decoding fields at each call
 * instead of keeping a copy. The block holds a message count, eight fixed records and a pool of
 * items, and each message owns one run of the pool, given by its first item and its count.
 * Inserting or removing an item moves the items behind it and adjusts the first item of the runs
 * that moved, so the runs stay apart. The editing methods rely on that separation, so a block
 * should pass isWellFormed or be cleared before it is changed.
 */
#include "Application/UserLogic/UserCanStream.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"

#include <algorithm>
#include <bitset>

namespace {

// Byte 0 of the block is neither read nor written by this class.
constexpr int kCountAt = 1;
constexpr int kMessagesAt = 2;
constexpr int kMessageSize = 15;
// The pool starts at 2 + 8 * 15 = 122, and its 32 items of 6 bytes end at 314, which is
// kBlockSize.
constexpr int kPoolAt = kMessagesAt + eUserCanStream::kMaxMessages * kMessageSize;
constexpr int kItemSize = 6;
constexpr int kDefaultDataAt = 7;
constexpr int kDefaultRxGuid = 144;

/// A run of bits in a record, counted from the lowest bit of its first byte.
struct eField {
    int start;
    int width;

    // Works bit by bit, so a field may cross bytes, as the 29-bit identifier does.
    int read(std::span<const std::uint8_t> record) const
    {
        int value = 0;
        for (int bit = 0; bit < width; ++bit)
            value |= (record[(start + bit) / 8] >> (start + bit) % 8 & 1) << bit;
        return value;
    }

    // Leaves the neighbouring bits alone, so fields can be written in any order. Bits of the value
    // beyond the width are dropped.
    void write(std::span<std::uint8_t> record, int value) const
    {
        for (int bit = 0; bit < width; ++bit) {
            std::uint8_t& byte = record[(start + bit) / 8];
            const int shift = (start + bit) % 8;
            byte = static_cast<std::uint8_t>((byte & ~(1 << shift)) | (value >> bit & 1) << shift);
        }
    }
};

constexpr eField kIdentifier{0, 29};
// Stored less one, so that three bits cover lengths 1 to 8.
constexpr eField kDlcLessOne{29, 3};
// Seven bits reach 127, well past the pool, so a stored value needs the check in isWellFormed.
constexpr eField kFirstItem{32, 7};
constexpr eField kExtended{39, 1};
constexpr eField kTimeout{40, 3};
constexpr eField kIsRx{48, 1};
constexpr eField kItemCount{49, 4};
constexpr eField kRate{53, 3};

constexpr eField kGuidLow{0, 9};
constexpr eField kBytePosition{9, 3};
constexpr eField kType{12, 3};
// The tenth bit of the guid lies apart from the other nine: 600 is stored as 88 here below and 1
// in this bit.
constexpr eField kGuidHigh{15, 1};
constexpr eField kMultiplier{16, 8};
constexpr eField kDivider{24, 8};
constexpr eField kOffset{32, 16};

} // namespace

eUserCANChannel eUserCANChannel::makeNew(bool forRx)
{
    return forRx ? eUserCANChannel{.guid = kDefaultRxGuid} : eUserCANChannel{};
}

void eUserCANChannel::setBitRange(int position, int count)
{
    // The position is limited first because the count depends on it: position 6 with 5 bits
    // becomes 2 bits, and the low byte 0x26.
    position = std::clamp(position, 0, 7);
    offset = (offset & ~0xFF) | std::clamp(count, 1, 8 - position) << 4 | position;
}

bool eUserCanStream::isWellFormed() const
{
    std::bitset<kPoolSize> taken;
    for (int index = 0; index < messageCount(); ++index) {
        const eUserCANMessage owner = message(index);
        for (int item = owner.first; item < owner.end(); ++item) {
            // The range test must come first, since a run read from the block can reach beyond the
            // bitset.
            if (item >= kPoolSize || taken[item])
                return false;
            taken.set(item);
        }
    }
    // Tests the raw byte, because messageCount() has already cut it to the limit: a count of 9 is
    // read as 8 but refused here.
    return m_block[kCountAt] <= kMaxMessages;
}

void eUserCanStream::clear()
{
    // Old records and items stay in the block. They no longer count, and addMessage wipes a record
    // before using it.
    m_block[kCountAt] = 0;
}

int eUserCanStream::messageCount() const
{
    return std::min<int>(m_block[kCountAt], kMaxMessages);
}

eUserCANMessage eUserCanStream::message(int index) const
{
    const auto bytes = messageBytes(index);
    eUserCANMessage message{.identifier = kIdentifier.read(bytes),
                            .dlc = kDlcLessOne.read(bytes) + 1,
                            .extended = kExtended.read(bytes) != 0,
                            .isRx = kIsRx.read(bytes) != 0,
                            .rateCode = kRate.read(bytes),
                            .timeoutCode = kTimeout.read(bytes),
                            .first = kFirstItem.read(bytes),
                            .count = kItemCount.read(bytes)};
    std::ranges::copy(bytes.subspan(kDefaultDataAt), message.defaultData.begin());
    return message;
}

void eUserCanStream::setMessage(int index, eUserCANMessage settings)
{
    const eUserCANMessage old = message(index);
    // The run always comes from the block; whatever the caller put in these two fields is ignored.
    settings.first = old.first;
    settings.count = old.count;
    writeMessage(index, settings);
    if (settings.isRx != old.isRx) {
        // Each removal pulls the next item down to the same place, so the index stays at
        // old.first.
        for (int removed = 0; removed < old.count; ++removed)
            removeChannel(index, old.first);
    }
}

bool eUserCanStream::addMessage(eUserCANMessage settings)
{
    const int index = messageCount();
    if (index == kMaxMessages)
        return false;
    // Only a provisional place, as the message has no items yet; insertChannel settles it with the
    // first one.
    settings.first = index == 0 ? 0 : message(index - 1).end();
    settings.count = 0;
    // The slot may hold a former message, and writeMessage does not reach bits 43 to 47 of the
    // record.
    std::ranges::fill(messageBytes(index), 0);
    writeMessage(index, settings);
    ++m_block[kCountAt];
    return true;
}

void eUserCanStream::removeMessage(int index)
{
    // Done while the count still includes the last message, since shiftFirstItems adjusts only the
    // messages counted.
    if (const eUserCANMessage removed = message(index); removed.count > 0)
        closeGap(removed.first, removed.count);
    // The last slot keeps its old bytes, which lie beyond the lowered count.
    for (int slot = index; slot + 1 < kMaxMessages; ++slot)
        std::ranges::copy(messageBytes(slot + 1), messageBytes(slot).begin());
    --m_block[kCountAt];
}

eUserCANChannel eUserCanStream::item(int poolIndex) const
{
    const auto bytes = itemBytes(poolIndex);
    return {.guid = kGuidLow.read(bytes) | kGuidHigh.read(bytes) << kGuidLow.width,
            .bytePosition = kBytePosition.read(bytes),
            .type = static_cast<eCanDataType>(kType.read(bytes)),
            .multiplier = kMultiplier.read(bytes),
            .divider = kDivider.read(bytes),
            .offset = static_cast<std::int16_t>(kOffset.read(bytes))};
}

void eUserCanStream::setItem(int poolIndex, const eUserCANChannel& item)
{
    const auto bytes = itemBytes(poolIndex);
    kGuidLow.write(bytes, item.guid);
    kGuidHigh.write(bytes, item.guid >> kGuidLow.width);
    kBytePosition.write(bytes, item.bytePosition);
    kType.write(bytes, static_cast<int>(item.type));
    kMultiplier.write(bytes, item.multiplier);
    kDivider.write(bytes, item.divider);
    kOffset.write(bytes, item.offset);
}

// Takes the highest end of a run, so holes between runs count as used. Messages without items are
// passed over, as their first item may be out of date.
int eUserCanStream::nextFreeItem() const
{
    int next = 0;
    for (int index = 0; index < messageCount(); ++index) {
        if (const eUserCANMessage owner = message(index); owner.count > 0)
            next = std::max(next, owner.end());
    }
    return next;
}

bool eUserCanStream::insertChannel(int messageIndex, const eUserCANChannel& item)
{
    const eUserCANMessage owner = message(messageIndex);
    const int nextFree = nextFreeItem();
    if (nextFree >= kPoolSize || owner.count == kMaxItemsPerMessage)
        return false;
    // The place must be found before any record changes. If A holds items 0 to 2 and B 3 to 4, an
    // item added to A goes to 3, and B then starts at 4.
    const int place = insertionPoint(owner);
    shiftFirstItems(place, 1);
    // Runs from the top down, so that each item is copied before its slot is overwritten.
    for (int slot = nextFree; slot > place; --slot)
        std::ranges::copy(itemBytes(slot - 1), itemBytes(slot).begin());
    // Changes nothing for a message that has items, whose run already ends at the place, but gives
    // an empty one its real start.
    kFirstItem.write(messageBytes(messageIndex), place - owner.count);
    kItemCount.write(messageBytes(messageIndex), owner.count + 1);
    setItem(place, item);
    return true;
}

void eUserCanStream::removeChannel(int messageIndex, int poolIndex)
{
    const eUserCANMessage owner = message(messageIndex);
    if (poolIndex < owner.first || poolIndex >= owner.end())
        return;
    kItemCount.write(messageBytes(messageIndex), owner.count - 1);
    closeGap(poolIndex, 1);
}

std::span<std::uint8_t> eUserCanStream::messageBytes(int index) const
{
    return m_block.subspan(kMessagesAt + index * kMessageSize, kMessageSize);
}

std::span<std::uint8_t> eUserCanStream::itemBytes(int poolIndex) const
{
    return m_block.subspan(kPoolAt + poolIndex * kItemSize, kItemSize);
}

void eUserCanStream::writeMessage(int index, const eUserCANMessage& message)
{
    const auto bytes = messageBytes(index);
    // An identifier too large is limited, not cut to its low bits: 0x900 in a standard frame
    // becomes 0x7FF.
    kIdentifier.write(bytes, std::min(message.identifier, message.maxIdentifier()));
    // The length must be 1 to 8; a 0 would be read back as 8.
    kDlcLessOne.write(bytes, message.dlc - 1);
    kFirstItem.write(bytes, message.first);
    kExtended.write(bytes, message.extended);
    kTimeout.write(bytes, message.timeoutCode);
    kIsRx.write(bytes, message.isRx);
    kItemCount.write(bytes, message.count);
    kRate.write(bytes, message.rateCode);
    std::ranges::transform(message.defaultData, bytes.begin() + kDefaultDataAt,
                           [](int value) { return static_cast<std::uint8_t>(value); });
}

int eUserCanStream::insertionPoint(const eUserCANMessage& owner) const
{
    // The pool moves on without a message that has no items, so its place may by now lie inside another's run.
    const int place = std::min(owner.end(), nextFreeItem());
    // A run that merely starts at the place is no obstacle, as it is shifted up. One that began
    // earlier would be split, so the item goes behind it: for a run of 0 to 4 and a place of 2,
    // that is 5.
    for (int index = 0; index < messageCount(); ++index) {
        if (const eUserCANMessage other = message(index); other.first < place && place < other.end())
            return other.end();
    }
    return place;
}

void eUserCanStream::shiftFirstItems(int from, int delta)
{
    for (int index = 0; index < messageCount(); ++index) {
        // Messages without items are not adjusted, which is why insertionPoint has to check their
        // place.
        if (const eUserCANMessage other = message(index); other.count > 0 && other.first >= from)
            kFirstItem.write(messageBytes(index), other.first + delta);
    }
}

void eUserCanStream::closeGap(int first, int count)
{
    // Starts one past the gap, so a message that loses its first item keeps its start, where its
    // next item now arrives.
    shiftFirstItems(first + 1, -count);
    // Copies upwards through the pool, so no item is overwritten before it has moved. The last
    // slots keep stale bytes behind the used part.
    for (int slot = first; slot + count < kPoolSize; ++slot)
        std::ranges::copy(itemBytes(slot + count), itemBytes(slot).begin());
}

std::span<std::uint8_t> userCanBlock(eMemoryMap& map)
{
    eMemoryMapTblEntry* table = map.findTable(tables::userCANStream);
    // A longer table is passed on whole; the class uses only its first 314 bytes.
    return table && table->getSizeBytes() >= eUserCanStream::kBlockSize ? table->bytes() : std::span<std::uint8_t>();
}
