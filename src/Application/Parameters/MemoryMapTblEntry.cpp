/*
 * Cells are addressed by column and row and come in two layouts: whole-byte cells go through the
 * inherited value access, while 12-bit cells are packed in pairs and unpacked here. Reads from the
 * working image and from the flash image share one path, getRawCellFrom, and the writes here end
 * in setCell, which applies the limits. The default routines fill cells from a single value or
 * from a hexadecimal text, whose parsing is also offered on its own.
 */
#include "Application/Parameters/MemoryMapTblEntry.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

constexpr int kPackedCellBits = 12;

bool hasWholeByteCells(eStorageKind kind)
{
    return kind >= eStorageKind::UByte && kind <= eStorageKind::SWord;
}

/// Two 12-bit cells share three bytes: the low byte of the first, both high nibbles, the low byte of the second.
/// These are the two bytes that hold one of them.
eByteRange packedCellBytes(const eMemoryMapTblEntry& table, int x, int y)
{
    // The division by 8 comes last for x, so the second cell of a pair starts at the shared middle
    // byte: x = 0, 1, 2, 3 gives offsets 0, 1, 3, 4.
    return {table.byteOffset + y * (table.width * kPackedCellBits / 8) + x * kPackedCellBits / 8, 2};
}

// With 0x123 and 0x456 packed as 23 14 56, the first cell is 0x23 plus the high nibble 1 of the
// middle byte, the second is 0x56 plus its low nibble 4.
int readPackedCell(std::span<const std::uint8_t> bytes, bool isFirstOfPair)
{
    return isFirstOfPair ? bytes[0] | (bytes[1] & 0xF0) << 4 : bytes[1] | (bytes[0] & 0x0F) << 8;
}

// The mask on the middle byte keeps the nibble of the neighbouring cell, which would otherwise
// change along with this one.
void writePackedCell(std::span<std::uint8_t> bytes, bool isFirstOfPair, int stored)
{
    const auto lowByte = static_cast<std::uint8_t>(stored);
    const int highNibble = stored >> 8 & 0x0F;
    if (isFirstOfPair) {
        bytes[0] = lowByte;
        bytes[1] = static_cast<std::uint8_t>((bytes[1] & 0x0F) | highNibble << 4);
    } else {
        bytes[0] = static_cast<std::uint8_t>((bytes[0] & 0xF0) | highNibble);
        bytes[1] = lowByte;
    }
}

// Sign and prefix are removed by hand because from_chars accepts neither a plus sign nor "0x".
// Parsing the magnitude as unsigned and negating in 64 bits lets "-80000000" through as the
// smallest int, while "80000000" is rejected as too large.
std::optional<int> parseHexCell(std::string_view text)
{
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    std::uint32_t magnitude = 0;
    const char* const textEnd = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), textEnd, magnitude, 16);
    const std::int64_t value = isNegative ? -std::int64_t{magnitude} : magnitude;
    if (error != std::errc{} || end != textEnd || !std::in_range<int>(value))
        return std::nullopt;
    return static_cast<int>(value);
}

// A run of blanks separates two cells just as one blank does, and trailing blanks add nothing. A
// leading blank yields an empty first cell, so " 1 2" gives three cells, the first without a
// value.
std::vector<std::optional<int>> splitHexCells(const wxString& text)
{
    const std::string narrow = text.utf8_string();
    std::vector<std::optional<int>> cells;
    for (std::size_t start = 0; start < narrow.size();) {
        const std::size_t end = narrow.find(' ', start);
        cells.push_back(parseHexCell(std::string_view(narrow).substr(start, end - start)));
        start = narrow.find_first_not_of(' ', end);
    }
    return cells;
}

} // namespace

std::vector<int> parseHexCells(const wxString& text)
{
    std::vector<int> cells;
    for (const std::optional<int> cell : splitHexCells(text))
        cells.push_back(cell.value_or(0));
    return cells;
}

std::optional<std::vector<int>> parseExactHexCells(const wxString& text, std::size_t count)
{
    std::vector<int> cells;
    for (const std::optional<int> cell : splitHexCells(text)) {
        // Text behind the first `count` cells is ignored, even if it is no number; a bad cell
        // before that ends the loop early and makes the size check fail.
        if (!cell || cells.size() == count)
            break;
        cells.push_back(*cell);
    }
    return cells.size() == count ? std::optional(std::move(cells)) : std::nullopt;
}

// Cells are located by position from `width` and `height`, so the bit field and element count
// taken over from the variable are overwritten.
eMemoryMapTblEntry::eMemoryMapTblEntry(eMemoryMapEntry variable) : eMemoryMapEntry(std::move(variable))
{
    bitShift = 0;
    bitCount = 0;
    elementCount = 1;
}

int eMemoryMapTblEntry::getRawCellFrom(std::span<const std::uint8_t> source, int x, int y) const
{
    if (!contains(x, y))
        return 0;
    if (hasWholeByteCells(storageKind))
        return getValueFrom(source, x + y * width);
    const auto packed = packedCellBytes(*this, x, y).of(source);
    if (storageKind != eStorageKind::U12 || packed.empty())
        return 0;
    return static_cast<int>(std::int64_t{readPackedCell(packed, x % 2 == 0)} + valueOffset);
}

void eMemoryMapTblEntry::setCell(int x, int y, int value)
{
    if (!contains(x, y))
        return;
    // Not std::clamp: a definition may give its limits the wrong way round.
    const std::int64_t wanted = std::int64_t{value} - valueOffset;
    // The limits apply to the stored number, not the raw value. With an offset of 100 and a
    // maximum of 150, a raw 300 becomes 200, is limited to 150, and is passed to setValue as 250;
    // a packed cell gets the 150 itself.
    const std::int64_t stored = wanted < minValue ? minValue : std::min<std::int64_t>(wanted, maxValue);

    if (hasWholeByteCells(storageKind)) {
        setValue(static_cast<int>(stored + valueOffset), x + y * width);
    } else if (storageKind == eStorageKind::U12) {
        if (const auto packed = packedCellBytes(*this, x, y).of(image); !packed.empty())
            writePackedCell(packed, x % 2 == 0, static_cast<int>(stored));
    }
}

float eMemoryMapTblEntry::getCellDisplayValue(int x, int y, bool convert) const
{
    const float value = getCell(x, y) / divider;
    return convert ? toDisplayUnits(value) : value;
}

int eMemoryMapTblEntry::compareCellWithFlash(int x, int y) const
{
    if (image.empty() || flashImage.empty())
        return 0;
    const int working = getRawCell(x, y);
    const int flashed = getRawCellFrom(flashImage, x, y);
    return (working > flashed) - (working < flashed);
}

int eMemoryMapTblEntry::getSizeBytes() const
{
    if (storageKind == eStorageKind::U12)
        return (width * kPackedCellBits + 4) / 8 * height;
    return std::max(getStorageSize(), 0) * width * height;
}

void eMemoryMapTblEntry::setDefaultValue()
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setCell(x, y, defaultValue);
}

void eMemoryMapTblEntry::setDefaultFromHex()
{
    if (defaultHex.StartsWith(" "))
        return;
    // An empty text stands for one row of zeros, so rows after the first keep what they hold.
    // Numbers beyond the table are dropped by setCell.
    const std::vector<int> cells =
        defaultHex.empty() ? std::vector<int>(static_cast<std::size_t>(width)) : parseHexCells(defaultHex);
    for (int i = 0; const int cell : cells) {
        setCell(i % width, i / width, cell);
        ++i;
    }
}

void eMemoryMapTblEntry::restoreDefaults()
{
    // The plain default goes first because the hexadecimal text may cover only some of the cells,
    // or none if it starts with a blank; the rest then keep `defaultValue`.
    setDefaultValue();
    if (bins || defHex)
        setDefaultFromHex();
}

int eMemoryMapTblEntry::findMaxCell()
{
    maxCellValue = maxCellX = maxCellY = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // The strict comparison keeps the first of several equal maxima, searching column by
            // column. If no cell exceeds 0, the result is 0 at position 0, 0.
            if (const int value = getRawCell(x, y); value > maxCellValue) {
                maxCellValue = value;
                maxCellX = x;
                maxCellY = y;
            }
        }
    }
    return maxCellValue;
}
