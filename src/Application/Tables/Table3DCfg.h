#pragma once

#include "Application/Tables/Cell.h"

#include <wx/string.h>

#include <optional>
#include <span>
#include <vector>

class eLogMapEntry;
class eMemoryMap;
class eMemoryMapTblEntry;
class eNameRef;
struct eLogFrame;

/// A window's view of one table: its cells as displayed columns and rows, its axes and their live channels.
///
/// Values are engineering values unless `displayUnits` asks for the user's units. Writing changes the image only, and
/// belongs inside an eModelEdit.
class eTable3DCfg {
public:
    /// The position of an axis that follows no live value.
    static constexpr float kNoPosition = -1;

    /// A view of the open project.
    eTable3DCfg();
    explicit eTable3DCfg(eMemoryMap& model) : m_model(&model) {}

    /// Binds the view to an entry, which must outlive it, over the bins tables that the entry names. Resets the
    /// channel override and the markers, and updates the value range.
    void setTable(eMemoryMapTblEntry& entry);
    /// The same over other bins tables, named for the table's own axes.
    void setTable(eMemoryMapTblEntry& entry, const wxString& xBinsName, const wxString& yBinsName);
    /// Whether `setTable` would transpose the view, with the settings as they are now.
    bool wantsTransposed() const;

    eMemoryMap& model() const { return *m_model; }

    int columnCount() const;
    int rowCount() const;
    eCellRange allCells() const { return {0, 0, columnCount() - 1, rowCount() - 1}; }
    /// The table's own x and y of a displayed cell, as column and row. It is its own inverse.
    eCell toTable(int column, int row) const { return transposed ? eCell{row, column} : eCell{column, row}; }

    float cellValue(int column, int row, bool displayUnits = false) const;
    /// Rounds to the table's resolution and stops at its limits.
    void setCellValue(int column, int row, float value, bool fromDisplayUnits = false);
    void updateValueRange();
    /// What a raw value is divided by for display.
    float divisor() const;
    int precision() const;
    /// A value for a read-out, with the view's decimals.
    wxString formatCellValue(float value) const;

    eMemoryMapTblEntry* bins(eAxis axis) const { return axis == eAxis::X ? xBins : yBins; }
    int binCount(eAxis axis) const { return axis == eAxis::X ? columnCount() : rowCount(); }
    /// 0 for an axis without bins.
    float binValue(eAxis axis, int index, bool displayUnits = false) const;
    float xBinValue(int index, bool displayUnits = false) const { return binValue(eAxis::X, index, displayUnits); }
    float yBinValue(int index, bool displayUnits = false) const { return binValue(eAxis::Y, index, displayUnits); }
    /// 0 at the first bin and 1 at the last. Bins that are missing or have equal ends are spread evenly.
    float binFraction(eAxis axis, int index) const;
    float xBinFraction(int index) const { return binFraction(eAxis::X, index); }
    float yBinFraction(int index) const { return binFraction(eAxis::Y, index); }
    bool xBinsHaveDecimals() const;
    bool yBinsHaveDecimals() const;
    /// "MAP (kPa)"; empty for an axis without bins.
    wxString axisTitle(eAxis axis) const;

    /// 1 when the cell is greater than the one in the ECU's flash, -1 when it is smaller, else 0.
    int compareWithFlash(int column, int row) const;
    bool isMarked(int column, int row) const { return hasMarker(markedCells, column, row); }
    bool isDimmed(int column, int row) const { return hasMarker(dimmedCells, column, row); }

    /// Lets the X axis follow this channel; an unknown name gives the axis its own channel back.
    void setXChannel(const eNameRef& name);
    /// The operating point along an axis, from 0 at the first bin to 1 at the last, in equal steps a bin; or
    /// `kNoPosition`. Without a frame: the one under the log graph's mouse, else the newest.
    float xCursorPosition(const eLogFrame* frame = nullptr) const;
    float yCursorPosition(const eLogFrame* frame = nullptr) const;
    /// The cell nearest to the operating point; none while an axis has no position.
    std::optional<eCell> liveCell(const eLogFrame* frame = nullptr) const;

    /// The cell's place in the colour gradient, from 0 to 1. For one row: its place between the table's limits.
    float colourValue(int column, int row, float offset = 0) const;
    /// The cell's height on the surface, from 0 to 1.
    float gridColourValue(int column, int row) const;

    /// The window class of the table's block. Set it before `setTable`: it decides on "Load on Y axis".
    wxString tableClass;
    /// The colours span twice the range of the values.
    bool diffColours = false;

    eMemoryMapTblEntry* table = nullptr;
    /// The displayed columns are the table's rows. Bins and channels belong to the displayed axes.
    bool transposed = false;
    eMemoryMapTblEntry* xBins = nullptr;
    eMemoryMapTblEntry* yBins = nullptr;
    const eLogMapEntry* xChannel = nullptr;
    const eLogMapEntry* yChannel = nullptr;
    const eLogMapEntry* xChannelOverride = nullptr;
    /// Of the cells, as of the last `updateValueRange`; never equal.
    float minValue = 0;
    float maxValue = 100;

    /// Markers in the table's own order, x + y * width; non-zero is set.
    std::span<const int> markedCells;
    std::span<const int> dimmedCells;

private:
    bool hasMarker(std::span<const int> markers, int column, int row) const;

    eMemoryMap* m_model;
};

/// The operating point along one axis of a view, with the bins read once: for the many frames of a trail. The view's
/// bins and channels must stay as they are while it lives.
class eAxisScale {
public:
    eAxisScale(const eTable3DCfg& view, eAxis axis);

    /// As `eTable3DCfg::xCursorPosition` or `yCursorPosition`.
    float position(const eLogFrame* frame = nullptr) const;

private:
    eAxis m_axis;
    const eLogMapEntry* m_channel;
    std::vector<float> m_bins;
};
