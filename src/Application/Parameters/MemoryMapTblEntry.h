#pragma once

#include "Application/Parameters/MemoryMapEntry.h"

#include <optional>

/// One calibration table: `width` x `height` cells, row after row, in the tables image.
///
/// The inherited limits, offset and divider apply to every cell. A position outside the table reads 0 and is not
/// written.
class eMemoryMapTblEntry : public eMemoryMapEntry {
public:
    eMemoryMapTblEntry() = default;
    explicit eMemoryMapTblEntry(eMemoryMapEntry variable);

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// The raw value: the stored number plus `valueOffset`.
    int getRawCell(int x, int y = 0) const { return getRawCellFrom(image, x, y); }
    int getRawCellFrom(std::span<const std::uint8_t> source, int x, int y) const;
    float getCell(int x, int y = 0) const { return static_cast<float>(getRawCell(x, y)); }
    /// Takes a raw value and limits it to the table's range.
    void setCell(int x, int y, int value);

    /// The engineering value, in the user's units when `convert` is set.
    float getCellDisplayValue(int x, int y, bool convert) const;
    void setCellFloat(int x, int y, float value) { setCell(x, y, toRaw(value)); }
    void setCellDisplayValue(int x, int y, float value) { setCellFloat(x, y, fromDisplayUnits(value)); }

    /// 1 when the cell is greater than the one in the ECU's flash, -1 when it is smaller, else 0.
    int compareCellWithFlash(int x, int y) const;

    int getSizeBytes() const;
    eByteRange byteRange() const override { return {byteOffset, getSizeBytes()}; }

    /// Every cell becomes `defaultValue`.
    void setDefaultValue() override;
    /// Fills the cells from `defaultHex`, as far as it reaches.
    void setDefaultFromHex();
    /// The default as the definition gives it: the two above, in turn.
    void restoreDefaults();

    /// Sets the three `maxCell` members and returns the value. Cells that do not exceed 0 are passed over.
    int findMaxCell();

    int width = 1;
    int height = 1;
    /// The table is an axis of other tables.
    bool bins = false;
    wxString xBins;
    wxString yBins;
    /// The log channel whose live value an axis follows.
    wxString logdep;
    wxString desc;
    /// Decimals shown.
    int prec = 1;
    /// Editing steps in raw units.
    std::uint8_t step = 5;
    std::uint8_t stepFine = 1;
    std::uint8_t stepCoarse = 10;
    /// 1: an axis that gains bins continues in steps of 1 instead of being stretched.
    int reinterpolationType = 0;
    bool defHex = false;
    wxString defaultHex;
    bool isReadOnly = false;
    int maxCellValue = 0;
    int maxCellX = 0;
    int maxCellY = 0;
    std::span<const std::uint8_t> flashImage;
};

/// The blank-separated hexadecimal numbers of a text. What is no number counts as 0, and so does a leading blank.
std::vector<int> parseHexCells(const wxString& text);
/// The first `count` of them; nothing when one of those is missing or no number.
std::optional<std::vector<int>> parseExactHexCells(const wxString& text, std::size_t count);
