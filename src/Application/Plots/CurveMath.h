#pragma once

#include <optional>
#include <span>
#include <vector>

/// Solves `matrix` x = `rightSide`; nothing for a singular matrix.
std::optional<std::vector<double>> solveGaussJordan(std::vector<std::vector<double>> matrix,
                                                    std::vector<double> rightSide);

/// The weights that give, at the centre of an odd window, the least-squares polynomial through it.
std::optional<std::vector<float>> savitzkyGolayCoefficients(int window, int order);

/// Applies an odd number of weights around each value; beyond its ends the series repeats them.
std::vector<float> weightedAverage(std::span<const float> values, std::span<const float> weights);

/// The same with equal weights. An even window grows by one.
std::vector<float> movingAverage(std::span<const float> values, int window);

/// The least value that `fraction` of all are not greater than; NaN when there are none.
float selectPercentile(std::vector<float> values, float fraction);

/// Bridges NaNs by straight lines, and level at the ends. Nothing but NaNs gives zeros.
void fillNanGaps(std::span<float> values);
