#include "Application/Tables/Autotune.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/Table3DCfg.h"

#include <algorithm>

eAutotune g_autotune;

namespace {

/// One sample in so many is dropped at either end of a cell's corrected values.
constexpr std::size_t kTrimmedOneIn = 10;
constexpr std::size_t kMaxSamplesPerCell = 65531;
/// The current VE enters a cell's mean with a weight of 1, which this includes.
constexpr double kMinWeight = 4;
constexpr float kMeasuredShare = 0.9F;
constexpr float kCurrentShare = 0.1F;
constexpr float kVeScale = 10;
constexpr double kLambdaScale = 1000;

/// A bin and its neighbours, between which samples count for it.
struct eBinReach {
    float lower;
    float centre;
    float upper;

    bool contains(float value) const { return value >= lower && value <= upper; }
    float weight(float value) const
    {
        return value == centre ? 1 : 1 - (value - centre) / ((value > centre ? upper : lower) - centre);
    }
};

using eAxisReach = std::vector<eBinReach>;
using eSampleList = std::vector<const eAutotuneSample*>;

eAxisReach reachOf(const eMemoryMapTblEntry& bins, int count)
{
    const auto bin = [&](int index) { return bins.getCellDisplayValue(std::clamp(index, 0, count - 1), 0, false); };
    eAxisReach axis;
    for (int index = 0; index < count; ++index)
        axis.push_back({bin(index - 1), bin(index), bin(index + 1)});
    return axis;
}

/// The samples within reach of each bin, in the order given.
std::vector<eSampleList> distribute(const eSampleList& samples, const eAxisReach& axis, float eAutotuneSample::*value)
{
    std::vector<eSampleList> lists(axis.size());
    for (const eAutotuneSample* sample : samples) {
        const float position = sample->*value;
        for (std::size_t bin = 0; bin < axis.size(); ++bin) {
            if (axis[bin].contains(position))
                lists[bin].push_back(sample);
        }
    }
    return lists;
}

/// `samples` ascend by corrected VE.
eAutotuneCell tuneCell(const eSampleList& samples, const eBinReach& load, const eBinReach& rpm, float currentVe)
{
    const std::size_t trimmed = samples.size() / kTrimmedOneIn;
    const std::size_t count = std::min(samples.size() - 2 * trimmed, kMaxSamplesPerCell);
    double weightedVe = currentVe;
    double weights = 1;
    double targets = 0;
    double lambdas = 0;
    for (const eAutotuneSample* sample : std::span(samples).subspan(trimmed, count)) {
        const double weight = load.weight(sample->load) * rpm.weight(sample->rpm);
        weightedVe += weight * sample->correctedVe;
        weights += weight;
        targets += sample->lambdaTarget;
        lambdas += sample->lambda;
    }
    if (weights <= kMinWeight)
        return {.proposedVe = truncateToInt(currentVe * kVeScale)};

    // Back to single precision before truncating, or a value that is exactly right would lose a digit.
    const auto mean = [count](double sum) {
        return static_cast<float>(kLambdaScale * sum / static_cast<double>(count));
    };
    const auto blend = static_cast<float>(kMeasuredShare * weightedVe / weights + kCurrentShare * currentVe);
    const int proposed = truncateToInt(blend * kVeScale);
    return {.proposedVe = proposed,
            .veDifference = truncateToInt(static_cast<float>(proposed) - currentVe * kVeScale),
            .actualLambda = truncateToInt(mean(lambdas)),
            .lambdaDifference = truncateToInt(mean(targets) - mean(lambdas)),
            .sampleCount = static_cast<int>(count),
            .hasResult = true};
}

std::vector<eAutotuneCell> tuneCells(std::vector<eAutotuneSample> samples, const eMemoryMapTblEntry& table,
                                     const eAxisReach& loads, const eAxisReach& speeds)
{
    std::ranges::sort(samples, {}, &eAutotuneSample::correctedVe);
    eSampleList all;
    all.reserve(samples.size());
    for (const eAutotuneSample& sample : samples)
        all.push_back(&sample);

    std::vector<eAutotuneCell> cells;
    const std::vector<eSampleList> rows = distribute(all, speeds, &eAutotuneSample::rpm);
    for (int y = 0; y < table.height; ++y) {
        const std::vector<eSampleList> row = distribute(rows[y], loads, &eAutotuneSample::load);
        for (int x = 0; x < table.width; ++x)
            cells.push_back(tuneCell(row[x], loads[x], speeds[y], table.getCellDisplayValue(x, y, false)));
    }
    return cells;
}

} // namespace

eStatus eAutotune::run(const eMemoryMap& model, eFrameStore& log, const eLogMap& logMap)
{
    if (!model.findVariable(vars::fuelingType))
        return autotuneLacks("variable", vars::fuelingType);
    const std::string_view tableName = settings.veTableNumber == 2 ? tables::veTable2 : tables::veTable;
    const std::string_view loadBins = autotuneLoadBins(model);
    for (const std::string_view name : {tableName, loadBins, tables::rpmBins}) {
        if (!model.findTable(name))
            return autotuneLacks("table", name);
    }

    std::vector<eAutotuneSample> samples;
    if (eStatus status = collectAutotuneSamples(log, logMap, settings, loadBins == tables::tpsBins, samples); !status)
        return status;

    const eMemoryMapTblEntry& table = *model.findTable(tableName);
    m_cells = tuneCells(std::move(samples), table, reachOf(*model.findTable(loadBins), table.width),
                        reachOf(*model.findTable(tables::rpmBins), table.height));
    m_tableName = tableName;
    m_width = table.width;
    m_height = table.height;
    resultsReady = true;
    return {};
}

eAutotuneCell eAutotune::cell(int x, int y) const
{
    return x >= 0 && x < m_width && y >= 0 && y < m_height ? m_cells[x + y * m_width] : eAutotuneCell{};
}

eStatus eAutotune::applyProposedVe(const eTable3DCfg& view, const eCellRange& selection, int percent)
{
    if (m_cells.empty())
        return {};
    eMemoryMapTblEntry* table = view.model().findTable(m_tableName);
    if (!table || table->width != m_width || table->height != m_height)
        return eStatus::failure("The proposal was made for another firmware's VE table. Run autotune again.");

    eModelEdit edit(view.model(), "Autotune " + table->name);
    const float share = static_cast<float>(percent) / 100;
    selection.forEach([&](int column, int row) {
        const auto [x, y] = view.toTable(column, row);
        const eAutotuneCell result = cell(x, y);
        if (!result.hasResult)
            return;
        const float proposed = static_cast<float>(result.proposedVe) / kVeScale;
        table->setCellFloat(x, y, proposed * share + table->getCellDisplayValue(x, y, false) * (1 - share));
        m_cells[x + y * m_width].applied = true;
    });
    edit.commit();
    return {};
}

std::string_view autotuneLoadBins(const eMemoryMap& model)
{
    return model.getVariableValue(vars::fuelingType) == 0 ? tables::mapBins : tables::tpsBins;
}
