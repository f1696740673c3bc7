/*
 * Moves variables, curves and maps from the V2 model to the V3 one and resamples them where their
 * sizes differ. Each operation looks its names up through noted(), which records a missing name
 * and passes the null on, so that the write is skipped. Engineering values travel through
 * valueAt() and setCellFloat(), raw ones through setCell(). To interpolate, findBinFraction()
 * turns a value into a pair of bins and a fraction, which between() applies to the cells. Some
 * operations read V3 tables that others have written, so the order of calls matters.
 */
#include "Application/Projects/V2Import/ProjectImporterBase.h"

#include "Application/Parameters/CurvePoints.h"
#include "Application/Parameters/MemoryMap.h"

#include <algorithm>
#include <cmath>

namespace {

// A place between the bins `index` and `index + 1`; a fraction below 0 or above 1 lies outside
// that pair.
struct eBinPlace {
    int index;
    float fraction;
};

float valueAt(const eMemoryMapTblEntry& table, int x, int y = 0)
{
    return table.getCellDisplayValue(x, y, false);
}

/// Exact when both ends are equal, which keeps a level surface level through truncation.
float between(float from, float to, float fraction)
{
    return from + (to - from) * fraction;
}

/// The curve's value at cell `index` of another one, `count` cells wide, that spans it.
float sampleV2Table(const eMemoryMapTblEntry& curve, int index, int count)
{
    // At least 1, as a count of 1 would divide by zero. Going from 8 cells to 16, index 5 gives 35
    // / 15: cell 2 and fraction 5/15. Whole-number arithmetic puts the last index exactly on the
    // last cell: 105 / 15 is 7 with no remainder.
    const int steps = std::max(count - 1, 1);
    const int cell = index * (curve.width - 1) / steps;
    const float fraction = static_cast<float>(index * (curve.width - 1) % steps) / static_cast<float>(steps);
    return between(valueAt(curve, cell), valueAt(curve, std::min(cell + 1, curve.width - 1)), fraction);
}

/// A value outside the bins extrapolates from the pair at that end.
eBinPlace findBinFraction(float value, const eMemoryMapTblEntry& bins)
{
    // The search stops at the last pair, so `index + 1` stays valid with two or more bins. With
    // bins 0, 10, 20 and 30, a value of 25 gives index 2 and fraction 0.5; 40 gives index 2 and
    // fraction 2.
    int index = 0;
    while (index < bins.width - 2 && valueAt(bins, index + 1) <= value)
        ++index;
    // Equal neighbours or a lone bin have a span of 0 and get fraction 0 instead of a division by
    // zero.
    const float span = bins.width > 1 ? valueAt(bins, index + 1) - valueAt(bins, index) : 0;
    return {index, span != 0 ? (value - valueAt(bins, index)) / span : 0};
}

bool isFlat(const eMemoryMapTblEntry& curve)
{
    for (int x = 1; x < curve.width; ++x) {
        if (curve.getRawCell(x) != curve.getRawCell(0))
            return false;
    }
    return true;
}

/// Level beyond the bins.
float curveAt(const eMemoryMapTblEntry& bins, const eMemoryMapTblEntry& values, float x)
{
    // findBinFraction extrapolates, so the clamp is what holds the end value: a fraction of 2
    // becomes 1 and yields the last cell.
    const auto [index, fraction] = findBinFraction(x, bins);
    return between(valueAt(values, index), valueAt(values, index + 1), std::clamp(fraction, 0.F, 1.F));
}

// Samples in steps of 1/255 of the span, starting at the first bin: bins from 0 to 5.1 are read
// every 0.02.
std::vector<eCurvePoint> traceCurve(const eMemoryMapTblEntry& bins, const eMemoryMapTblEntry& values)
{
    constexpr int kPoints = 255;
    std::vector<eCurvePoint> points;
    for (int k = 0; k < kPoints; ++k) {
        const float x = between(valueAt(bins, 0), valueAt(bins, bins.width - 1), static_cast<float>(k) / kPoints);
        points.push_back({x, curveAt(bins, values, x)});
    }
    return points;
}

void spreadAxis(const eMemoryMapTblEntry& from, eMemoryMapTblEntry& to)
{
    // Both ends keep their values and the cells between follow the source's spacing: 0, 10, 40
    // spread over five cells becomes 0, 5, 10, 25, 40.
    for (int x = 0; x < to.width; ++x)
        to.setCellFloat(x, 0, sampleV2Table(from, x, to.width));
}

} // namespace

// Returns the entry as it came, null included. The names go into a set, so one that is missed
// repeatedly is listed once per kind.
template <class Entry>
Entry* eProjectImporterBase::noted(Entry* entry, const char* kind, eName name)
{
    if (!entry)
        unknownNames.insert(kind + std::string(name));
    return entry;
}

const eMemoryMapEntry* eProjectImporterBase::v2Variable(eName name)
{
    return noted(m_source.findVariable(name), "V2 variable ", name);
}

const eMemoryMapTblEntry* eProjectImporterBase::v2Table(eName name)
{
    return noted(m_source.findTable(name), "V2 table ", name);
}

eMemoryMapTblEntry* eProjectImporterBase::v3Table(eName name)
{
    return noted(m_target.findTable(name), "V3 table ", name);
}

// A missing variable reads as 0, which a caller can't tell from a stored 0; only unknownNames
// shows the difference.
int eProjectImporterBase::v2(eName name)
{
    const eMemoryMapEntry* variable = v2Variable(name);
    return variable ? variable->getValue() : 0;
}

void eProjectImporterBase::logImported(const wxString& label)
{
    if (!label.empty())
        logText("Table " + label + " imported\n");
}

void eProjectImporterBase::copySameVariables(eNames names)
{
    for (const eName name : names)
        copyVariable(name, name);
}

void eProjectImporterBase::copyScaledVariable(eName v3Name, eName v2Name, int offset, float factor)
{
    // The offset goes in before truncation: 37 with factor 0.5 and offset 10 gives 28.5, stored as
    // 28. copyVariable comes through here as well, and a float holds every whole number exactly
    // only up to 16,777,216.
    if (const eMemoryMapEntry* variable = v2Variable(v2Name))
        setTargetVariable(v3Name, truncateToInt(static_cast<float>(variable->getValue()) * factor + float(offset)));
}

void eProjectImporterBase::setTargetVariable(eName name, int value)
{
    if (eMemoryMapEntry* variable = noted(m_target.findVariable(name), "V3 variable ", name))
        variable->setValue(value);
}

void eProjectImporterBase::fillTableRow(eName table, eName widthTable, int value)
{
    eMemoryMapTblEntry* row = v3Table(table);
    const eMemoryMapTblEntry* bins = v3Table(widthTable);
    // The count comes from the bins, so cells of the row beyond it keep their values.
    for (int x = 0; row && bins && x < bins->width; ++x)
        row->setCell(x, 0, value);
}

void eProjectImporterBase::transformTable(eName table, float offset, float factor, float minimum, float maximum)
{
    eMemoryMapTblEntry* curve = v3Table(table);
    // Works in place: the curve must have been imported before, and a second call would rescale it
    // again. std::clamp requires that `minimum` does not exceed `maximum`.
    for (int x = 0; curve && x < curve->width; ++x)
        curve->setCell(x, 0, truncateToInt(std::clamp(curve->getCell(x) * factor + offset, minimum, maximum)));
}

void eProjectImporterBase::importTwoPointTable(const eCurve& curve, float factor, int v2LastPoint)
{
    // The factor applies to the values, not the bins. The two tables are handled separately, so a
    // missing name stops only its own table. With a v2LastPoint of 3, V2 cells 0 and 3 become V3
    // cells 0 and 1.
    for (const auto& [name, scale] : {std::pair{curve.bins, 1.F}, std::pair{curve.values, factor}}) {
        const eMemoryMapTblEntry* from = v2Table(name);
        eMemoryMapTblEntry* to = v3Table(name);
        if (from && to) {
            to->setCell(0, 0, truncateToInt(from->getCell(0) * scale));
            to->setCell(1, 0, truncateToInt(from->getCell(v2LastPoint) * scale));
        }
    }
}

void eProjectImporterBase::spreadRow(const wxString& label, const eCurve& from, eName v3Name, eName v3RowBins)
{
    const eMemoryMapTblEntry* row = v2Table(from.values);
    const eMemoryMapTblEntry* columns = v2Table(from.bins);
    eMemoryMapTblEntry* table = v3Table(v3Name);
    const eMemoryMapTblEntry* rows = v3Table(v3RowBins);
    if (!row || !columns || !table || !rows)
        return;
    // The V2 bins serve only for their width, and V3's column bins are not written. Cells go over
    // raw, so both tables must store the quantity at the same scale.
    for (int y = 0; y < rows->width; ++y) {
        for (int x = 0; x < columns->width; ++x)
            table->setCell(x, y, row->getRawCell(x));
    }
    logImported(label);
}

void eProjectImporterBase::importSameSizeTable(eName v3Name, eName v2Name, int offset, bool cellMode)
{
    const eMemoryMapTblEntry* from = v2Table(v2Name);
    eMemoryMapTblEntry* to = v3Table(v3Name);
    if (!from || !to)
        return;
    if (from->width != to->width || from->height != to->height) {
        logWarning("Table " + from->name + " could not be imported due to size mismatch\n");
        spreadAxis(*from, *to);
        return;
    }
    logText("Table " + from->name + " imported.\n");
    for (int y = 0; y < to->height; ++y) {
        for (int x = 0; x < to->width; ++x) {
            // Raw mode adds the offset to the stored number. The other mode adds it to the
            // engineering value, so the two tables may be scaled differently; there an offset of
            // -100 turns 110 into 10.
            if (cellMode)
                to->setCell(x, y, from->getRawCell(x, y) + offset);
            else
                to->setCellFloat(x, y, valueAt(*from, x, y) + static_cast<float>(offset));
        }
    }
}

void eProjectImporterBase::importSameTables(eNames names, int offset)
{
    for (const eName name : names)
        importSameSizeTable(name, name, offset);
}

void eProjectImporterBase::importCurve(const eCurve& from, const eCurve& to, const wxString& label, int offset,
                                       bool resample)
{
    const eMemoryMapTblEntry* oldBins = v2Table(from.bins);
    const eMemoryMapTblEntry* oldValues = v2Table(from.values);
    eMemoryMapTblEntry* bins = v3Table(to.bins);
    eMemoryMapTblEntry* values = v3Table(to.values);
    if (!oldBins || !oldValues || !bins || !values)
        return;
    logImported(label);

    const auto shift = static_cast<float>(offset);
    std::vector<eCurvePoint> points;
    if (!resample && oldBins->width == bins->width) {
        for (int x = 0; x < bins->width; ++x)
            points.push_back({valueAt(*oldBins, x), valueAt(*oldValues, x) + shift});
    } else if (isFlat(*oldValues)) {
        // A level curve reads the same at any bins, so V3's stay as they are. `points` stays
        // empty, and the last loop then writes nothing.
        for (int x = 0; x < values->width; ++x)
            values->setCellFloat(x, 0, valueAt(*oldValues, 0) + shift);
    } else {
        points = traceCurve(*oldBins, *oldValues);
        // Limiting before the reduction lets the points be chosen on the shape that V3 can hold:
        // with a maximum of 100, a peak of 120 is already a plateau.
        for (eCurvePoint& point : points)
            point.y = std::max(std::min(point.y + shift, values->getMaxValue()), values->getMinValue());
        reducePoints(points, bins->width);
    }
    for (int x = 0; x < std::ssize(points); ++x) {
        bins->setCellFloat(x, 0, points[x].x);
        values->setCellFloat(x, 0, points[x].y);
    }
}

void eProjectImporterBase::fitCurveToBins(const eCurve& from, const eCurve& to, int offset)
{
    const eMemoryMapTblEntry* oldBins = v2Table(from.bins);
    const eMemoryMapTblEntry* oldValues = v2Table(from.values);
    const eMemoryMapTblEntry* bins = v3Table(to.bins);
    eMemoryMapTblEntry* values = v3Table(to.values);
    // The V3 bins are read and never written here, so the fit has to follow their last change.
    for (int x = 0; oldBins && oldValues && bins && values && x < bins->width; ++x)
        values->setCellFloat(x, 0, curveAt(*oldBins, *oldValues, valueAt(*bins, x)) + static_cast<float>(offset));
}

void eProjectImporterBase::importMap(const wxString& label, const eSurface& from, const eSurface& to, int offset,
                                     float factor)
{
    const eMemoryMapTblEntry* old = v2Table(from.table);
    const eMemoryMapTblEntry* oldX = v2Table(from.xBins);
    const eMemoryMapTblEntry* oldY = v2Table(from.yBins);
    eMemoryMapTblEntry* table = v3Table(to.table);
    eMemoryMapTblEntry* xBins = v3Table(to.xBins);
    eMemoryMapTblEntry* yBins = v3Table(to.yBins);
    if (!old || !oldX || !oldY || !table || !xBins || !yBins)
        return;

    // The axes come first because the loop reads the bins back as V3 stored them, so that each
    // cell is interpolated for the bin it really has.
    spreadAxis(*oldX, *xBins);
    spreadAxis(*oldY, *yBins);
    for (int y = 0; y < yBins->width; ++y) {
        const eBinPlace row = findBinFraction(valueAt(*yBins, y), *oldY);
        for (int x = 0; x < xBins->width; ++x) {
            const eBinPlace column = findBinFraction(valueAt(*xBins, x), *oldX);
            const auto along = [&](int oldRow) {
                return between(old->getCell(column.index, oldRow), old->getCell(column.index + 1, oldRow),
                               column.fraction);
            };
            // Interpolates along x in two neighbouring rows, then between them: 15 and 35 with
            // fraction 0.25 give 20. Truncation happens before and after the factor, and the
            // offset comes last: 20.9 with factor 1.5 becomes 20, then 30, where a single
            // truncation would give 31.
            const float raw = std::trunc(between(along(row.index), along(row.index + 1), row.fraction));
            table->setCell(x, y, truncateToInt(raw * factor) + offset);
        }
    }
    logImported(label);
}
