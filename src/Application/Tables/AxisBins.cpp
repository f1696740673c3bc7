/*
 * Moves the breakpoints of a table axis and recalculates each table over them, so that the
 * surfaces keep their shape. Both entry points check the axis and hand `moveBins` a function that
 * writes the new bins. It records the shape of each affected table first, then writes, then
 * samples the old shapes at the new positions. The shapes refer to the live bins, so this order
 * must be kept.
 */
#include "Application/Tables/AxisBins.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Parameters/ResampleGrid.h"
#include "Application/Tables/AxisUsers.h"
#include "Application/Tables/EngineTorque.h"
#include "Common/Texts.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the number of `eBinsCurve`, so the two must keep the same order.
constexpr float kCurveExponents[] = {1, 1.4F, 1.6F};

/// A table's shape before some bins move. Its other axis counts in cells, so that nothing moves along it.
class eTableShape {
public:
    // Takes the positions and cells as they are at this moment, in the view's columns and rows,
    // which `toTable` maps to table cells.
    eTableShape(eTable3DCfg view, const eMemoryMapTblEntry& movingBins) : m_view(std::move(view)), m_bins(movingBins)
    {
        m_grid.xCount = count(eAxis::X);
        m_grid.yCount = count(eAxis::Y);
        cells().forEach([this](int column, int row) {
            const auto [x, y] = m_view.toTable(column, row);
            m_grid.xBins[column] = position(eAxis::X, column);
            m_grid.yBins[row] = position(eAxis::Y, row);
            m_grid.cells[column][row] = m_view.table->getCell(x, y);
        });
    }

    /// Gives the table that shape over the bins as they are now.
    void recalculateTable()
    {
        wxLogGeneric(wxLOG_Status, "%s", m_view.table->name);
        cells().forEach([this](int column, int row) {
            const float across = position(eAxis::X, column);
            const float up = position(eAxis::Y, row);
            // A cell whose two positions did not move is left alone, so that resampling cannot
            // change it by rounding.
            if (across == m_grid.xBins[column] && up == m_grid.yBins[row])
                return;
            const auto [x, y] = m_view.toTable(column, row);
            m_view.table->setCell(x, y, truncateToInt(std::round(m_grid.valueAt(across, up))));
        });
        updateEngineTorqueScale(m_view.model(), *m_view.table);
    }

private:
    // Compares addresses: the axis moves only if it uses this very entry, not one with equal
    // values.
    bool moves(eAxis axis) const { return m_view.bins(axis) == &m_bins; }
    int count(eAxis axis) const
    {
        return moves(axis) ? std::min(m_view.binCount(axis), m_bins.width) : m_view.binCount(axis);
    }
    float position(eAxis axis, int index) const
    {
        // An axis that stays gets the same index before and after, so it is always met exactly on
        // a grid line.
        return moves(axis) ? m_bins.getCell(index) : static_cast<float>(index);
    }
    eCellRange cells() const { return {0, 0, m_grid.xCount - 1, m_grid.yCount - 1}; }

    eTable3DCfg m_view;
    const eMemoryMapTblEntry& m_bins;
    eResampleGrid m_grid;
};

eStatus checkEditable(const eTable3DCfg& view, eAxis axis)
{
    const eMemoryMapTblEntry* bins = view.bins(axis);
    // This also rules out a missing axis, so callers may dereference the bins once it succeeds.
    if (!bins || std::min(bins->width, view.binCount(axis)) < 2)
        return eStatus::failure(getText(eText::AxisTooFewBins));
    return {};
}

// Whatever can be refused is refused before the edit is opened, so a failure leaves the model as
// it was.
eStatus moveBins(eTable3DCfg& view, eMemoryMapTblEntry& bins, const char* undoPrefix,
                 const std::function<void()>& writeBins)
{
    std::vector<eTable3DCfg> sharing = collectTablesSharingAxis(view.model(), bins);
    // The collected list may hold the same table under another view. The caller's own view
    // replaces it and goes first.
    std::erase_if(sharing, [&](const eTable3DCfg& other) { return other.table->name == view.table->name; });
    sharing.insert(sharing.begin(), view);

    std::vector<eTableShape> shapes;
    shapes.reserve(sharing.size());
    for (const eTable3DCfg& other : sharing) {
        if (std::max(other.columnCount(), other.rowCount()) > eResampleGrid::kMaxBins)
            return eStatus::failure(formatText(eText::AxisTableTooLarge, other.table->name));
        shapes.emplace_back(other, bins);
    }

    eModelEdit edit(view.model(), undoPrefix + g_configTree.labelOf(view.table->name));
    writeBins();
    // Rewriting a bin with its present value counts as success and resamples nothing.
    if (!edit.hasChanges())
        return {};
    wxLogGeneric(wxLOG_Status, "-------------------------- Reinterpolate tables %d ---------------------------",
                 static_cast<int>(shapes.size()));
    for (eTableShape& shape : shapes)
        shape.recalculateTable();
    view.updateValueRange();
    edit.sendWhole(bins);
    edit.commit();
    return {};
}

// Works on stored numbers to keep the bins strictly rising: between neighbours of 20 and 30, a 35
// becomes 29 and a 12 becomes 21.
int betweenNeighbours(const eMemoryMapTblEntry& bins, int index, int raw)
{
    if (index > 0 && raw <= bins.getRawCell(index - 1))
        return bins.getRawCell(index - 1) + 1;
    if (index < bins.width - 1 && raw >= bins.getRawCell(index + 1))
        return bins.getRawCell(index + 1) - 1;
    return raw;
}

float withinLimits(const eMemoryMapTblEntry& bins, float value)
{
    return std::max(bins.getMinValue(), std::min(value, bins.getMaxValue()));
}

bool risesStrictly(const std::vector<float>& values, const eMemoryMapTblEntry& bins)
{
    // True for a pair that is no longer rising once stored. With divider 1, 10.2 and 10.8 both
    // truncate to 10 and are refused. The second test catches values that the entry's limits push
    // together.
    const auto runTogether = [&](float low, float high) {
        return std::trunc(high * bins.divider) <= std::trunc(low * bins.divider) ||
               bins.toRaw(withinLimits(bins, high)) <= bins.toRaw(withinLimits(bins, low));
    };
    return std::ranges::adjacent_find(values, runTogether) == values.end();
}

} // namespace

eStatus setBin(eTable3DCfg& view, eAxis axis, int index, float value)
{
    if (eStatus editable = checkEditable(view, axis); !editable)
        return editable;
    eMemoryMapTblEntry& bins = *view.bins(axis);
    return moveBins(view, bins, "Modify table's breakpoint ", [&] {
        // The user's units are converted first, since the limits apply to engineering units, and
        // only then is the value turned into its stored form.
        const int raw = bins.toRaw(withinLimits(bins, bins.fromDisplayUnits(value)));
        bins.setCell(index, 0, betweenNeighbours(bins, index, raw));
    });
}

// The axis must have bins, as they are used unchecked here.
eBinsRecipe eBinsRecipe::of(const eTable3DCfg& view, eAxis axis)
{
    const eMemoryMapTblEntry& bins = *view.bins(axis);
    return {withinLimits(bins, view.binValue(axis, 0)),
            withinLimits(bins, view.binValue(axis, view.binCount(axis) - 1))};
}

std::vector<float> eBinsRecipe::generate(int count) const
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to 1. A single bin would divide by 0 without the lower bound, and gets the
        // minimum instead.
        const float along = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        // Five bins from 500 to 6500 give 500, 2000, 3500, 5000 and 6500 on the linear curve.
        // `Exponential1` puts the middle one near 2774, which crowds the bins towards the minimum.
        values.push_back(minimum + std::pow(along, kCurveExponents[static_cast<int>(curve)]) * (maximum - minimum));
    }
    return values;
}

eStatus regenerateBins(eTable3DCfg& view, eAxis axis, const eBinsRecipe& recipe)
{
    if (eStatus editable = checkEditable(view, axis); !editable)
        return editable;
    eMemoryMapTblEntry& bins = *view.bins(axis);
    const std::vector<float> values = recipe.generate(view.binCount(axis));
    // Tested on the whole set before anything is written, so bad parameters leave the old bins in
    // place.
    if (!risesStrictly(values, bins))
        return eStatus::failure(getText(eText::InvalidBinParameters));
    return moveBins(view, bins, "Modify table's breakpoint by wizard", [&] {
        for (int i = 0; const float value : values)
            bins.setCellFloat(i++, 0, value);
    });
}
