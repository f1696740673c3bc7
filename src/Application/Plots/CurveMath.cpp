/*
 * Smooths curves, picks percentiles and closes gaps, with no state between calls. Savitzky-Golay
 * weights come out of a least-squares system solved by Gauss-Jordan elimination, in a form that
 * `weightedAverage` can apply; the moving average goes through it too.
 */
#include "Application/Plots/CurveMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

std::optional<std::vector<double>> solveGaussJordan(std::vector<std::vector<double>> matrix,
                                                    std::vector<double> rightSide)
{
    constexpr double kLeastPivot = 1e-14;
    const std::size_t size = rightSide.size();
    for (std::size_t column = 0; column < size; ++column) {
        // The row with the largest element becomes the pivot row, which avoids dividing by zero or
        // by a needlessly small number.
        std::size_t best = column;
        for (std::size_t row = column + 1; row < size; ++row) {
            if (std::abs(matrix[row][column]) > std::abs(matrix[best][column]))
                best = row;
        }
        const double pivot = matrix[best][column];
        if (std::abs(pivot) < kLeastPivot)
            return std::nullopt;
        std::swap(matrix[best], matrix[column]);
        std::swap(rightSide[best], rightSide[column]);

        for (double& element : matrix[column])
            element /= pivot;
        rightSide[column] /= pivot;
        // Clears the column above the pivot as well as below, so no back substitution is needed
        // and the right side ends as the solution.
        for (std::size_t row = 0; row < size; ++row) {
            const double factor = row == column ? 0 : matrix[row][column];
            for (std::size_t k = 0; k < size; ++k)
                matrix[row][k] -= factor * matrix[column][k];
            rightSide[row] -= factor * rightSide[column];
        }
    }
    return rightSide;
}

std::optional<std::vector<float>> savitzkyGolayCoefficients(int window, int order)
{
    if (window <= 2)
        return std::nullopt;

    const int half = (window - 1) / 2;
    // A polynomial through n points has at most n terms: window 5 with order 7 is held to 5.
    const auto terms = static_cast<std::size_t>(std::min(window - 1, order) + 1);
    std::vector normal(terms, std::vector<double>(terms));
    for (std::size_t row = 0; row < terms; ++row) {
        for (std::size_t column = 0; column < terms; ++column) {
            for (int offset = -half; offset <= half; ++offset)
                normal[row][column] += std::pow(offset, row + column);
        }
    }
    // Solving for the unit vector gives the first column of the inverse, a polynomial whose value
    // at each offset is the weight there. Window 5 with order 2 gives 17/35 at the centre, then
    // 12/35 and -3/35.
    std::vector<double> unit{1};
    unit.resize(terms);
    const auto polynomial = solveGaussJordan(std::move(normal), std::move(unit));
    if (!polynomial)
        return std::nullopt;

    std::vector<float> weights;
    for (int offset = -half; offset <= half; ++offset) {
        const auto horner = [offset](double sum, double coefficient) { return sum * offset + coefficient; };
        weights.push_back(static_cast<float>(std::accumulate(polynomial->rbegin(), polynomial->rend(), 0.0, horner)));
    }
    return weights;
}

std::vector<float> weightedAverage(std::span<const float> values, std::span<const float> weights)
{
    std::vector<float> result;
    result.reserve(values.size());
    for (std::ptrdiff_t centre = 0; centre < std::ssize(values); ++centre) {
        float sum = 0;
        // With five weights the first value starts at index -2, and clamping counts it three
        // times.
        std::ptrdiff_t index = centre - std::ssize(weights) / 2;
        for (const float weight : weights)
            sum += weight * values[static_cast<std::size_t>(std::clamp(index++, {}, std::ssize(values) - 1))];
        result.push_back(sum);
    }
    return result;
}

std::vector<float> movingAverage(std::span<const float> values, int window)
{
    // Setting the lowest bit makes the count odd: 4 becomes 5, and 0 becomes 1.
    const auto count = static_cast<std::size_t>(std::max(window, 1) | 1);
    return weightedAverage(values, std::vector(count, 1 / static_cast<float>(count)));
}

float selectPercentile(std::vector<float> values, float fraction)
{
    if (values.empty())
        return std::numeric_limits<float>::quiet_NaN();
    // Of 10 values, 0.25 gives rank 3, the third smallest; a fraction of 0 is clamped to the
    // smallest. NaNs must be gone by now, as they have no place in the order.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(static_cast<float>(values.size()) * fraction));
    const auto chosen = values.begin() + std::clamp(rank - 1, {}, std::ssize(values) - 1);
    std::ranges::nth_element(values, chosen);
    return *chosen;
}

void fillNanGaps(std::span<float> values)
{
    std::optional<std::size_t> before;
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (std::isnan(values[index]))
            continue;
        // 1, NaN, NaN, 4 becomes 1, 2, 3, 4. A gap at the start has no number before it and takes
        // the first one found.
        for (std::size_t gap = before ? *before + 1 : 0; gap < index; ++gap) {
            values[gap] = before ? std::lerp(values[*before], values[index],
                                             static_cast<float>(gap - *before) / static_cast<float>(index - *before))
                                 : values[index];
        }
        before = index;
    }
    std::ranges::fill(values.subspan(before.value_or(0)), before ? float{values[*before]} : 0.0F);
}
