#pragma once

#include <array>
#include <cstdint>
#include <span>

class eMemoryMap;

enum class eCanDataType { Constant, U8, S8, S16BigEndian, S16LittleEndian, U16BigEndian, U16LittleEndian, BitField };

/// A frame that the ECU sends or receives. The defaults are those of a new one.
struct eUserCANMessage {
    int identifier = 0x500;
    int dlc = 8;
    bool extended = false;
    bool isRx = false;
    int rateCode = 3;
    int timeoutCode = 0;
    std::array<int, 8> defaultData{};
    /// Its run of the item pool, which only the stream changes.
    int first = 0;
    int count = 0;

    int end() const { return first + count; }
    int maxIdentifier() const { return extended ? 0x1FFFFFFF : 0x7FF; }

    bool operator==(const eUserCANMessage&) const = default;
};

/// A log channel's place in a frame.
struct eUserCANChannel {
    int guid = 1;
    int bytePosition = 0;
    eCanDataType type = eCanDataType::U8;
    int multiplier = 1;
    int divider = 1;
    /// A bit field has no offset, and keeps its bit range in the low byte.
    int offset = 0;

    static eUserCANChannel makeNew(bool forRx);

    bool isBitField() const { return type == eCanDataType::BitField; }
    int byteCount() const { return type >= eCanDataType::S16BigEndian && !isBitField() ? 2 : 1; }
    int bitPosition() const { return offset & 0xF; }
    int bitCount() const { return offset >> 4 & 0xF; }
    /// Limits the range to its byte.
    void setBitRange(int position, int count);

    bool operator==(const eUserCANChannel&) const = default;
};

/// The user's CAN messages, read and rewritten in place: eight message records and a pool of items that they share.
///
/// Any block can be read with indices below the limits. Only a well-formed one may be changed.
class eUserCanStream {
public:
    static constexpr int kMaxMessages = 8;
    static constexpr int kPoolSize = 32;
    static constexpr int kMaxItemsPerMessage = 15;
    static constexpr int kBlockSize = 314;

    /// The block has at least `kBlockSize` bytes.
    explicit eUserCanStream(std::span<std::uint8_t> block) : m_block(block) {}

    /// The messages keep to the limits, and no two share an item.
    bool isWellFormed() const;
    /// Leaves no message, which makes any block well-formed.
    void clear();

    int messageCount() const;
    eUserCANMessage message(int index) const;
    /// The message keeps its items, unless its direction changes.
    void setMessage(int index, eUserCANMessage settings);
    /// False when there is no room.
    bool addMessage(eUserCANMessage settings);
    void removeMessage(int index);

    eUserCANChannel item(int poolIndex) const;
    void setItem(int poolIndex, const eUserCANChannel& item);
    int nextFreeItem() const;
    /// Appends to the message's items. False when it or the pool is full.
    bool insertChannel(int messageIndex, const eUserCANChannel& item);
    /// Does nothing when the item is not the message's.
    void removeChannel(int messageIndex, int poolIndex);

private:
    std::span<std::uint8_t> messageBytes(int index) const;
    std::span<std::uint8_t> itemBytes(int poolIndex) const;
    void writeMessage(int index, const eUserCANMessage& message);
    int insertionPoint(const eUserCANMessage& owner) const;
    void shiftFirstItems(int from, int delta);
    void closeGap(int first, int count);

    std::span<std::uint8_t> m_block;
};

/// The bytes of the table "userCANStream"; none when the model lacks it or it is too short.
std::span<std::uint8_t> userCanBlock(eMemoryMap& map);
