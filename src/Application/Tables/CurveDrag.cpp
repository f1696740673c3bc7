/*
 * Shifts neighbouring points of a curve by one common offset while the mouse moves. The
 * constructor records the starting values and the room they have; each move turns the mouse's
 * distance from its start into an offset, limits it, snaps it and writes start plus offset.
 * Working from the start each time keeps rounding from adding up. The edit stays open from
 * construction until `finish` commits it.
 */
#include "Application/Tables/CurveDrag.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/Table3DCfg.h"

#include <algorithm>
#include <cmath>

namespace {

// A grid line catches the drag from nearer than it lets go, so that a shaking hand stays on it.
constexpr int kCatchPixels = 6;
constexpr int kReleasePixels = 11;
constexpr double kRoundingSlack = 1e-6;

} // namespace

eCurveDrag::eCurveDrag(eTable3DCfg& view, const eCurveLayout& layout, int firstColumn, int lastColumn, int startY)
    : m_view(view),
      m_edit(view.model(), "Modify table " + view.table->name),
      m_firstColumn(firstColumn),
      m_startY(startY),
      m_zoom(layout.zoom)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        m_startValues.push_back(view.cellValue(column, 0));

    // The braces matter: this form returns values, while the form with two arguments returns
    // references, which could point to temporaries that are gone.
    const auto [low, high] = std::minmax<double>({view.table->getMinValue(), view.table->getMaxValue()});
    m_lowLimit = low;
    m_valuePerPixel = (high - low) / layout.plot.height;
    m_gridStep = (high - low) / layout.divisions;
    // With limits 0 and 100 and points at 20 and 50, the offset may run from -20 to 50. At least
    // one column is required, as an empty list has no minimum.
    m_minOffset = low - std::ranges::min(m_startValues);
    m_maxOffset = high - std::ranges::max(m_startValues);
}

void eCurveDrag::dragTo(int y)
{
    // A mere click selects; it must not pull the point onto a grid line near by.
    m_hasMoved = m_hasMoved || y != m_startY;
    // Equal limits give a step of 0, by which `snapped` would divide.
    if (!m_hasMoved || m_gridStep <= 0)
        return;
    // Screen y grows downwards, so moving up gives a positive offset. Starting values outside the
    // limits can put the minimum above the maximum, which std::clamp does not allow; here the
    // maximum then wins.
    const double offset = snapped(std::min(std::max((m_startY - y) * m_valuePerPixel, m_minOffset), m_maxOffset));
    int column = m_firstColumn;
    for (const double start : m_startValues)
        m_view.setCellValue(column++, 0, static_cast<float>(start + offset));
}

void eCurveDrag::finish()
{
    if (m_edit.hasChanges())
        m_edit.sendWhole(*m_view.table);
    m_view.updateValueRange();
    m_edit.commit();
}

double eCurveDrag::snapped(double offset)
{
    const double pixel = m_zoom * m_valuePerPixel;
    // At zoom 1 and 0.1 per pixel, a line catches within 0.6 and holds up to 1.1.
    if (m_held && std::abs(offset - *m_held) <= kReleasePixels * pixel + kRoundingSlack)
        return *m_held;

    m_held.reset();
    for (const double start : m_startValues) {
        // With lines every 10 from 0, a point that started at 23 and is moved by 6 stands at 29;
        // its nearest line is 30, so the candidate offset is 7.
        const double line = m_lowLimit + std::round((start + offset - m_lowLimit) / m_gridStep) * m_gridStep;
        const double candidate = line - start;
        const double away = std::abs(offset - candidate);
        // The offset moves all points, so a line that suits one of them is refused if it would
        // push another past a limit.
        const bool fits = candidate >= m_minOffset - kRoundingSlack && candidate <= m_maxOffset + kRoundingSlack;
        if (fits && away <= kCatchPixels * pixel + kRoundingSlack && (!m_held || away < std::abs(offset - *m_held)))
            m_held = candidate;
    }
    return m_held.value_or(offset);
}
