#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Checksums.h"

#include <wx/log.h>

#include <algorithm>

namespace {

using eBytes = std::span<const std::uint8_t>;

/// The two checksums lie at the start of the variables image.
constexpr int kChecksumBytes = 4;

bool equalBetween(eBytes a, eBytes b, int start, int end)
{
    const eByteRange range{start, end - start};
    return differingRange(range.of(a), range.of(b)).empty();
}

} // namespace

eBytes eMemoryMap::variableBytes() const
{
    return eBytes(variablesImage).first(variableSize);
}

eBytes eMemoryMap::tableBytes() const
{
    return eBytes(tablesImage).first(tablesSize);
}

std::uint16_t eMemoryMap::calcVariablesChecksum() const
{
    return crc16Xmodem(variableBytes().subspan(std::min(kChecksumBytes, variableSize)));
}

std::uint16_t eMemoryMap::calcTablesChecksum() const
{
    return crc16Xmodem(tableBytes());
}

void eMemoryMap::updateProjectChecksums()
{
    setVariableValue(vars::tablesChecksum, calcTablesChecksum());
    setVariableValue(vars::variablesChecksum, calcVariablesChecksum());
}

void eMemoryMap::restoreImages(const eImageCopy& images)
{
    variablesImage = images.variables;
    tablesImage = images.tables;
}

bool eMemoryMap::imagesEqual(const eVariablesImage& variablesA, const eTablesImage& tablesA,
                             const eVariablesImage& variablesB, const eTablesImage& tablesB) const
{
    const eMemoryMapEntry* initMask = findVariable(vars::initMask);
    const eByteRange skipped = initMask ? initMask->byteRange() : eByteRange{};
    return equalBetween(variablesA, variablesB, 0, skipped.start) &&
           equalBetween(variablesA, variablesB, skipped.end(), variableSize) &&
           equalBetween(tablesA, tablesB, 0, tablesSize);
}

void eMemoryMap::snapshotImages()
{
    snapshot = {firmwareVersion, variableSize, tablesSize, copyImages(), userNames.block};
}

bool eMemoryMap::equalsSnapshot() const
{
    return snapshot.firmwareVersion >= 0 && snapshot.firmwareVersion == firmwareVersion &&
           snapshot.variableSize == variableSize && snapshot.tablesSize == tablesSize &&
           snapshot.userNames == userNames.block &&
           imagesEqual(snapshot.images.variables, snapshot.images.tables, variablesImage, tablesImage);
}

bool eMemoryMap::differsFromDeviceImage() const
{
    return !imagesEqual(deviceVariables, deviceTables, variablesImage, tablesImage);
}

void eMemoryMap::useDeviceImage()
{
    std::copy_n(deviceVariables.begin(), variableSize, variablesImage.begin());
    std::copy_n(deviceTables.begin(), tablesSize, tablesImage.begin());
}

void eMemoryMap::storeFlashCopy()
{
    flashVariables = variablesImage;
    flashTables = tablesImage;
}

void eMemoryMap::useDeviceImageAsFlash()
{
    flashVariables = deviceVariables;
    flashTables = deviceTables;
}

void eMemoryMap::compareTablesFromMemory() const
{
    if (!equalBetween(variablesImage, deviceVariables, kChecksumBytes, kVariablesImageSize))
        wxLogGeneric(wxLOG_Status, "Tables differs!");
}

void eMemoryMap::markBitUsage(const eMemoryMapEntry& variable, std::uint32_t flags)
{
    const int size = variable.getStorageSize();
    const int shift = variable.isBitField() ? variable.bitShift : 0;
    const int count = variable.isBitField() ? variable.bitCount : 8 * size;
    const bool insideImage = !eByteRange{variable.byteOffset, size}.of(eBytes(variablesImage)).empty();
    if (flags == 0 || !insideImage || shift + count > 8 * size)
        return;
    const int first = 8 * variable.byteOffset + shift;
    if (std::ssize(m_bitUsage) < first + count)
        m_bitUsage.resize(first + count);
    for (std::uint32_t& word : std::span(m_bitUsage).subspan(first, count))
        word |= flags;
}

std::uint32_t eMemoryMap::getChangedBitFlags(int bytePosition, std::uint8_t changedBits) const
{
    std::uint32_t flags = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const std::int64_t index = std::int64_t{bytePosition} * 8 + bit;
        if ((changedBits >> bit & 1) != 0 && index >= 0 && index < std::ssize(m_bitUsage))
            flags |= m_bitUsage[index];
    }
    return flags;
}

std::uint32_t eMemoryMap::initMaskSince(const eVariablesImage& before) const
{
    std::uint32_t mask = 0;
    const eByteRange changed = differingRange(before, variablesImage);
    for (int position = changed.start; position < changed.end(); ++position)
        mask |= getChangedBitFlags(position, before[position] ^ variablesImage[position]);
    return mask;
}
