/*
 * Gives access to a capture that is kept in the byte layout of the ECU. Entry codes and the firing
 * order are packed two to a byte and go through the nibble helpers, and the edge flags are read in
 * one of two layouts, chosen by `kExtendedFlags`.
 */
#include "Application/Scope/ScopeData.h"

#include <bit>
#include <span>

static_assert(std::endian::native == std::endian::little, "the stamps are copied as they are");

namespace {

// In the extended layout these same two bits mean `kCam1Both` and `kCam2Rising`, so
// `kExtendedFlags` must be tested before either is read.
constexpr std::uint8_t kOldCam2Rising = 0x04;
constexpr std::uint8_t kOldCdi = 0x08;
constexpr std::uint8_t kNoCamLabels = 3;

int nibbleAt(std::span<const std::uint8_t> bytes, int index)
{
    // Even indexes use the low nibble and odd ones the high: index 5 is the high nibble of byte 2.
    return bytes[static_cast<std::size_t>(index / 2)] >> (index % 2 * 4) & 0x0F;
}

void setNibble(std::span<std::uint8_t> bytes, int index, int value)
{
    const int shift = index % 2 * 4;
    std::uint8_t& byte = bytes[static_cast<std::size_t>(index / 2)];
    byte = static_cast<std::uint8_t>((byte & ~(0x0F << shift)) | (value & 0x0F) << shift);
}

eTriggerEdge risingIf(int bit)
{
    return bit != 0 ? eTriggerEdge::Rising : eTriggerEdge::Falling;
}

} // namespace

eScopeData eScopeData::fromBytes(const Bytes& bytes)
{
    // The cast compiles only while the structure is exactly 654 bytes, so a change to its fields
    // must keep that size.
    return std::bit_cast<eScopeData>(bytes);
}

eScopeData::Bytes eScopeData::toBytes() const
{
    return std::bit_cast<Bytes>(*this);
}

eScopeCode eScopeData::codeAt(int entry) const
{
    return static_cast<eScopeCode>(nibbleAt(codeNibbles, entry));
}

void eScopeData::append(eScopeCode code, std::uint16_t stamp)
{
    // `entryCount` is a single byte, and one more than 255 would wrap it to 0.
    if (entryCount == kMaxEntries)
        return;
    stamps[entryCount] = stamp;
    setNibble(codeNibbles, entryCount++, static_cast<int>(code));
}

void eScopeData::appendInfo(eScopeInfo kind, std::uint8_t value)
{
    // Kind 3 with value 7 is stored as 0x0307.
    append(eScopeCode::Info, static_cast<std::uint16_t>(static_cast<int>(kind) << 8 | value));
}

int eScopeData::firingCylinder(int position) const
{
    return nibbleAt(firingOrderNibbles, position);
}

void eScopeData::setFiringCylinder(int position, int cylinder)
{
    setNibble(firingOrderNibbles, position, cylinder);
}

eTriggerEdge eScopeData::primaryEdge() const
{
    return risingIf(edgeFlags & kPrimaryRising);
}

eTriggerEdge eScopeData::camEdge(int cam) const
{
    if ((edgeFlags & kExtendedFlags) == 0)
        return risingIf(edgeFlags & (cam == 0 ? kCam1Rising : kOldCam2Rising));
    if ((edgeFlags & (cam == 0 ? kCam1Both : kCam2Both)) != 0)
        return eTriggerEdge::Both;
    return risingIf(edgeFlags & (cam == 0 ? kCam1Rising : kCam2Rising));
}

bool eScopeData::isCdi() const
{
    return (edgeFlags & ((edgeFlags & kExtendedFlags) != 0 ? kCdi : kOldCdi)) != 0;
}

bool eScopeData::showsCamLabels() const
{
    return camLabelMode != kNoCamLabels;
}
