/*
 * Converts an ECU's self-description between a fixed 36-byte record and eEcuVersionInfo. encode
 * and decode share the offsets and the flag table, so a change of layout made there reaches both
 * directions. Bytes that belong to no field are left at zero by encode and ignored by decode.
 */
#include "Core/Link/EcuVersionInfo.h"

#include "Common/Bytes.h"

#include <algorithm>

namespace {
constexpr std::size_t kFirmwareOffset = 0;
constexpr std::size_t kBootLoaderOffset = 2;
constexpr std::size_t kFeaturesOffset = 4;
constexpr std::size_t kRegionOffset = 5;
constexpr std::size_t kBoardRevisionOffset = 6;
constexpr std::size_t kModelOffset = 7;
constexpr std::size_t kFlagsOffset = 8;
constexpr std::size_t kDeviceIdOffset = 12;

// Pairs a bit of the flags byte with the member it stands for. A bit without a row, such as 0x04,
// is dropped by decode and is therefore zero when the record is encoded again.
constexpr std::pair<std::uint8_t, bool eEcuVersionInfo::*> kFlags[] = {
    {0x01, &eEcuVersionInfo::isFlashCorrupted},
    {0x02, &eEcuVersionInfo::isPasswordProtected},
    {0x08, &eEcuVersionInfo::isLoggingOnly},
    {0x10, &eEcuVersionInfo::allowsDiagnostics},
};
} // namespace

wxString eEcuVersionInfo::deviceIdText() const
{
    wxString text;
    if (deviceId != decltype(deviceId){}) {
        for (const unsigned byte : deviceId)
            text += wxString::Format("%02x", byte);
    }
    return text;
}

eBytes eEcuVersionInfo::encode() const
{
    eBytes record(kRecordSize);
    // Versions travel in 16 bits, low byte first: major 1, minor 120 is 1120, stored as 60 04.
    writeLittleEndian<std::uint16_t>(record, kFirmwareOffset, static_cast<std::uint16_t>(firmwareVersion));
    writeLittleEndian<std::uint16_t>(record, kBootLoaderOffset, static_cast<std::uint16_t>(bootLoaderVersion));
    record[kFeaturesOffset] = features;
    record[kRegionOffset] = region;
    record[kBoardRevisionOffset] = static_cast<std::uint8_t>(boardRevision);
    record[kModelOffset] = isFernlow ? 1 : 0;
    for (const auto& [bit, flag] : kFlags) {
        if (this->*flag)
            record[kFlagsOffset] |= bit;
    }
    std::ranges::copy(deviceId, &record[kDeviceIdOffset]);
    return record;
}

std::optional<eEcuVersionInfo> eEcuVersionInfo::decode(std::span<const std::uint8_t> record)
{
    // The fixed offsets below are read without further checks, so a record of another size has to
    // be turned away first.
    if (record.size() != kRecordSize)
        return std::nullopt;

    eEcuVersionInfo info;
    info.firmwareVersion = readLittleEndian<std::uint16_t>(record, kFirmwareOffset);
    info.bootLoaderVersion = readLittleEndian<std::uint16_t>(record, kBootLoaderOffset);
    info.features = record[kFeaturesOffset];
    info.region = record[kRegionOffset];
    // Boards before revision C leave the byte unprogrammed.
    if (const std::uint8_t revision = record[kBoardRevisionOffset]; revision >= 'C' && revision <= 'Z')
        info.boardRevision = static_cast<char>(revision);
    info.isFernlow = record[kModelOffset] != 0;
    // A flags byte of 0x09 sets isFlashCorrupted and isLoggingOnly and clears the other two.
    for (const auto& [bit, flag] : kFlags)
        info.*flag = (record[kFlagsOffset] & bit) != 0;
    std::ranges::copy(record.subspan(kDeviceIdOffset, info.deviceId.size()), info.deviceId.begin());
    return info;
}
