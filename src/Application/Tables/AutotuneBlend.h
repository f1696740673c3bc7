#pragma once

#include <array>
#include <cstddef>
#include <vector>

class eMemoryMapTblEntry;

/// The four cells that the ECU blends at one operating point. Indices are x + width * y; weights add up to 1.
struct eCellBlend {
    std::array<int, 4> cells{};
    std::array<float, 4> weights{};
};

/// Reads a table's axes as the ECU does: bilinear between the two bins around a value, and the edge bin alone beyond.
class eBlendAxes {
public:
    eBlendAxes(const eMemoryMapTblEntry& xBins, int width, const eMemoryMapTblEntry& yBins, int height);

    eCellBlend at(float x, float y) const;
    int width() const { return static_cast<int>(m_x.size()); }
    int height() const { return static_cast<int>(m_y.size()); }

private:
    struct ePosition {
        int below;
        int above;
        float fraction;
    };
    static ePosition locate(const std::vector<float>& bins, float value);

    std::vector<float> m_x;
    std::vector<float> m_y;
};

/// The least-squares fit of a table's cells to values measured at operating points, each of which the ECU made of a
/// blend of cells. A blend couples a cell with its eight neighbours only.
class eBlendFit {
public:
    eBlendFit(int width, int height);

    void add(const eCellBlend& blend, double value);
    /// Gauss-Seidel from `start`. Where the values leave the blend open, each cell holds to its prior, as strongly as
    /// half a sample would, or as its entry of `priorWeights` says.
    std::vector<double> solve(const std::vector<double>& priors, std::vector<double> start,
                              const std::vector<double>& priorWeights = {}) const;
    /// How much the values tell of the cell alone: its weights squared, summed.
    double determination(int cell) const { return m_coupling[slot(cell, cell)]; }
    /// How well the values tell the cell from the cells around, however many there are, from 0 to 1: 1 where the ECU
    /// took it alone, near its share of the blend where that never changed, as at an idle that hunts between four
    /// cells, and 0 where no value reached it. The values then tell how the blend runs, but not the cell.
    double distinctness(int cell) const;

private:
    std::size_t slot(int cell, int other) const;

    int m_width;
    int m_height;
    std::vector<double> m_coupling;
    std::vector<double> m_right;
};

/// The `eBlendFit::distinctness` below which a cell's readings cannot be told from its neighbours': it is neither
/// proposed nor locked.
inline constexpr double kMinDistinctness = 0.65;

/// Frames from the fuelling of a cycle to the wideband's reading of its exhaust: the cycle itself, the gas's way to the
/// sensor and the sensor's own lag, as they are on a port-injected engine with the sensor near the manifold.
int exhaustDelayFrames(float rpm);
