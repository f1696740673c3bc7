#include "Application/Tables/AutotuneBlend.h"

#include "Application/Logging/LogFrame.h"
#include "Application/Parameters/MemoryMapTblEntry.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<float> binsOf(const eMemoryMapTblEntry& bins, int count)
{
    std::vector<float> values;
    for (int index = 0; index < std::min(count, bins.width); ++index)
        values.push_back(bins.getCellDisplayValue(index, 0, false));
    return values;
}

/// The gas leaves one cycle after its fuel went in; it then needs a while to reach the sensor, which follows it with a
/// lag of its own.
constexpr float kCycleRevolutions = 2.5F;
constexpr float kTravelAndLagSeconds = 0.15F;
constexpr float kMinRpm = 300;

constexpr double kPriorWeight = 0.5;
/// Cells from the one judged, either way, whose values `distinctness` leaves open; those beyond are taken as known.
constexpr int kDistinctnessReach = 2;
/// What a cell holds to in `distinctness`, as a share of what its readings tell of it alone: variations of the blend
/// smaller than this, such as those of an idle that hunts a little, tell the cells apart no better than one blend.
constexpr double kShapePrior = 0.05;
constexpr int kMaxSweeps = 400;
constexpr double kSettled = 1e-5;

} // namespace

eBlendAxes::eBlendAxes(const eMemoryMapTblEntry& xBins, int width, const eMemoryMapTblEntry& yBins, int height)
    : m_x(binsOf(xBins, width)), m_y(binsOf(yBins, height))
{
    m_x.resize(static_cast<std::size_t>(std::max(width, 1)), m_x.empty() ? 0 : m_x.back());
    m_y.resize(static_cast<std::size_t>(std::max(height, 1)), m_y.empty() ? 0 : m_y.back());
}

eBlendAxes::ePosition eBlendAxes::locate(const std::vector<float>& bins, float value)
{
    const int last = static_cast<int>(bins.size()) - 1;
    if (last < 1)
        return {0, 0, 0};
    int above = 1;
    while (above < last && bins[above] < value)
        ++above;
    const float span = bins[above] - bins[above - 1];
    return {above - 1, above, span > 0 ? std::clamp((value - bins[above - 1]) / span, 0.0F, 1.0F) : 0};
}

eCellBlend eBlendAxes::at(float x, float y) const
{
    const ePosition column = locate(m_x, x);
    const ePosition row = locate(m_y, y);
    const int width = this->width();
    return {.cells = {column.below + width * row.below, column.above + width * row.below,
                      column.below + width * row.above, column.above + width * row.above},
            .weights = {(1 - column.fraction) * (1 - row.fraction), column.fraction * (1 - row.fraction),
                        (1 - column.fraction) * row.fraction, column.fraction * row.fraction}};
}

int exhaustDelayFrames(float rpm)
{
    const float seconds = kCycleRevolutions * 60 / std::max(rpm, kMinRpm) + kTravelAndLagSeconds;
    return static_cast<int>(std::lround(seconds * eLogFrame::kPerSecond));
}

eBlendFit::eBlendFit(int width, int height)
    : m_width(width),
      m_height(height),
      m_coupling(static_cast<std::size_t>(width * height) * 9),
      m_right(static_cast<std::size_t>(width * height))
{
}

void eBlendFit::add(const eCellBlend& blend, double value)
{
    for (std::size_t a = 0; a < blend.cells.size(); ++a) {
        if (blend.weights[a] == 0)
            continue;
        m_right[blend.cells[a]] += blend.weights[a] * value;
        for (std::size_t b = 0; b < blend.cells.size(); ++b)
            m_coupling[slot(blend.cells[a], blend.cells[b])] += blend.weights[a] * blend.weights[b];
    }
}

std::vector<double> eBlendFit::solve(const std::vector<double>& priors, std::vector<double> values,
                                     const std::vector<double>& priorWeights) const
{
    for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
        double largestChange = 0;
        for (int cell = 0; cell < m_width * m_height; ++cell) {
            const int x = cell % m_width;
            const int y = cell / m_width;
            const double priorWeight = priorWeights.empty() ? kPriorWeight : priorWeights[cell];
            double sum = m_right[cell] + priorWeight * priors[cell];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int other = cell + dx + dy * m_width;
                    if ((dx != 0 || dy != 0) && x + dx >= 0 && x + dx < m_width && y + dy >= 0 && y + dy < m_height)
                        sum -= m_coupling[slot(cell, other)] * values[other];
                }
            }
            const double value = sum / (m_coupling[slot(cell, cell)] + priorWeight);
            largestChange = std::max(largestChange, std::abs(value - values[cell]) / std::max(std::abs(value), 1.0));
            values[cell] = value;
        }
        if (largestChange < kSettled)
            break;
    }
    return values;
}

double eBlendFit::distinctness(int cell) const
{
    const double own = determination(cell);
    if (own <= 0)
        return 0;
    // What is left of the prior's uncertainty, with the surroundings unknown as well, is the prior's weight times the
    // cell's entry of the inverse of their coupling.
    const int x = cell % m_width;
    const int y = cell / m_width;
    std::vector<int> cells;
    for (int dy = -kDistinctnessReach; dy <= kDistinctnessReach; ++dy) {
        for (int dx = -kDistinctnessReach; dx <= kDistinctnessReach; ++dx) {
            if (x + dx >= 0 && x + dx < m_width && y + dy >= 0 && y + dy < m_height)
                cells.push_back(cell + dx + dy * m_width);
        }
    }
    const std::size_t size = cells.size();
    std::vector<double> matrix(size * size);
    for (std::size_t row = 0; row < size; ++row) {
        for (std::size_t column = 0; column < size; ++column) {
            const int dx = cells[column] % m_width - cells[row] % m_width;
            const int dy = cells[column] / m_width - cells[row] / m_width;
            if (std::abs(dx) <= 1 && std::abs(dy) <= 1)
                matrix[row * size + column] = m_coupling[slot(cells[row], cells[column])] / own;
        }
        matrix[row * size + row] += kShapePrior;
    }
    // Cholesky, then the solution for the cell's unit vector, of which the cell's own entry is wanted.
    for (std::size_t column = 0; column < size; ++column) {
        double diagonal = matrix[column * size + column];
        for (std::size_t k = 0; k < column; ++k)
            diagonal -= matrix[column * size + k] * matrix[column * size + k];
        matrix[column * size + column] = std::sqrt(std::max(diagonal, kShapePrior * kShapePrior));
        for (std::size_t row = column + 1; row < size; ++row) {
            double sum = matrix[row * size + column];
            for (std::size_t k = 0; k < column; ++k)
                sum -= matrix[row * size + k] * matrix[column * size + k];
            matrix[row * size + column] = sum / matrix[column * size + column];
        }
    }
    const auto ownIndex = static_cast<std::size_t>(std::ranges::find(cells, cell) - cells.begin());
    // The entry of the inverse is the squared length of the cell's column of the inverse factor.
    std::vector<double> column(size);
    double inverse = 0;
    for (std::size_t row = ownIndex; row < size; ++row) {
        double sum = row == ownIndex ? 1 : 0;
        for (std::size_t k = ownIndex; k < row; ++k)
            sum -= matrix[row * size + k] * column[k];
        column[row] = sum / matrix[row * size + row];
        inverse += column[row] * column[row];
    }
    return std::clamp(1 - kShapePrior * inverse, 0.0, 1.0);
}

std::size_t eBlendFit::slot(int cell, int other) const
{
    const int dx = other % m_width - cell % m_width;
    const int dy = other / m_width - cell / m_width;
    return static_cast<std::size_t>(cell) * 9 + static_cast<std::size_t>((dy + 1) * 3 + dx + 1);
}
