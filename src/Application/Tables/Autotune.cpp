/*
 * Turns logged samples into proposed values for a VE table. A run has three steps: `prepare`
 * copies the table, its limits and its axes into a job, `compute` judges the frames and tunes the
 * cells from the job and the log, and `take` stores the cells and counts that lookups, the summary
 * and applying read later. Samples are placed on the table, trimmed of outliers and fitted so that
 * cells blended together are corrected together. Job, fit and results all index a cell as x + y *
 * width, so their dimensions must agree.
 */
#include "Application/Tables/Autotune.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/AutotuneBlend.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Texts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

eAutotune g_autotune;

namespace {

/// A cell whose samples add up to no more than this many whole ones has no result.
constexpr double kMinWeight = 3;
/// A sample counts for a cell only where the ECU took at least this share of it, the share of each of four cells at
/// the middle between them. Less, and the engine ran near another cell: this one was not reached.
constexpr float kMinReachingShare = 0.25F;
// Caps only the count that is reported; the weights used in the calculation are not limited.
constexpr int kMaxSampleCount = 65531;
/// One sample in so many is dropped at either end of a cell's corrections.
constexpr std::size_t kTrimmedOneIn = 10;
// Results are held as scaled integers: a VE of 85.5 is 855, a lambda of 0.98 is 980.
constexpr double kVeScale = 10;
constexpr double kLambdaScale = 1000;

/// One cell's share of the samples.
struct eCellSums {
    // The other three are sums multiplied by the sample's share, so each gives a mean only after
    // division by this one.
    double weight = 0;
    double ratio = 0;
    double lambda = 0;
    double target = 0;
};

// Expects `job.axes` to be set and `job.current` to hold width * height values, as `prepare`
// leaves them.
std::vector<eAutotuneCell> tuneCells(const std::vector<eAutotuneSample>& samples, const eAutotuneJob& job)
{
    const int cellCount = job.width * job.height;
    const std::vector<double>& current = job.current;
    const eBlendAxes& axes = *job.axes;

    struct ePlaced {
        eCellBlend blend;
        double ratio;
    };
    std::vector<ePlaced> placed;
    placed.reserve(samples.size());
    std::vector<std::vector<std::size_t>> byCell(static_cast<std::size_t>(cellCount));
    for (const eAutotuneSample& sample : samples) {
        const eCellBlend blend = axes.at(sample.load, sample.rpm);
        // The VE that the table itself gives at this point. With shares of 0.5 on cells of 80 and
        // 100 it is 90, and a corrected VE of 99 then makes a ratio of 1.1.
        const double fuelled =
            std::inner_product(blend.weights.begin(), blend.weights.end(), blend.cells.begin(), 0.0, std::plus<>(),
                               [&](float weight, int cell) { return weight * current[cell]; });
        // The first of equal shares wins, so each sample is listed under exactly one cell and is
        // ranked for trimming only once.
        const std::size_t home = std::ranges::max_element(blend.weights) - blend.weights.begin();
        // Must come before the next line: the size is the index that the sample is about to get,
        // which is also its index in `samples`.
        byCell[blend.cells[home]].push_back(placed.size());
        placed.push_back({blend, fuelled > 0 ? sample.correctedVe / fuelled : 1});
    }

    // The lowest and the highest tenth of the corrections that each cell takes the most of are dropped.
    std::vector<bool> dropped(placed.size());
    for (std::vector<std::size_t>& indices : byCell) {
        // Rounds down: 25 samples lose 2 at either end and keep 21, while fewer than 10 lose none.
        // The two ends cannot overlap.
        const std::size_t trimmed = indices.size() / kTrimmedOneIn;
        if (trimmed == 0)
            continue;
        std::ranges::sort(indices, {}, [&](std::size_t index) { return placed[index].ratio; });
        for (std::size_t rank = 0; rank < trimmed; ++rank)
            dropped[indices[rank]] = dropped[indices[indices.size() - 1 - rank]] = true;
    }

    std::vector<eCellSums> sums(static_cast<std::size_t>(cellCount));
    // Unlike `sums`, these take in shares below `kMinReachingShare` too, so a cell that was barely
    // touched still gets a prior that follows its samples, though such shares never help it
    // towards a result.
    std::vector<double> priorWeights(static_cast<std::size_t>(cellCount));
    std::vector<double> priorRatios(static_cast<std::size_t>(cellCount));
    eBlendFit fit(job.width, job.height);
    for (std::size_t index = 0; index < placed.size(); ++index) {
        if (dropped[index])
            continue;
        const auto& [blend, ratio] = placed[index];
        const eAutotuneSample& sample = samples[index];
        for (std::size_t corner = 0; corner < blend.cells.size(); ++corner) {
            const double weight = blend.weights[corner];
            priorWeights[blend.cells[corner]] += weight;
            priorRatios[blend.cells[corner]] += weight * ratio;
            if (weight < kMinReachingShare)
                continue;
            eCellSums& cell = sums[blend.cells[corner]];
            cell.weight += weight;
            cell.ratio += weight * ratio;
            cell.lambda += weight * sample.lambda;
            cell.target += weight * sample.lambdaTarget;
        }
        // The fit is given the VE itself, not the ratio, so what it solves for are cell values in
        // the table's own unit.
        fit.add(blend, sample.correctedVe);
    }

    // Where the samples cannot tell two cells apart, each keeps its own mean correction, also one that no sample
    // reached and that keeps its value.
    std::vector<double> priors = current;
    for (int cell = 0; cell < cellCount; ++cell) {
        // A cell of 80 whose samples ask for 1.1 on average gets a prior of 88.
        if (priorWeights[cell] > 0)
            priors[cell] *= priorRatios[cell] / priorWeights[cell];
    }
    // The priors serve twice: as the values that cells are held to and as the starting point of
    // the iteration.
    const std::vector<double> fitted = fit.solve(priors, priors);

    std::vector<eAutotuneCell> cells;
    for (int cell = 0; cell < cellCount; ++cell) {
        const eCellSums& sum = sums[cell];
        // Rounded for display, so it does not decide whether there is a result: weights of 2.6 and
        // 3.4 both show 3, but only the second exceeds `kMinWeight`.
        const int count = static_cast<int>(std::min(std::lround(sum.weight), long{kMaxSampleCount}));
        const int currentVe = truncateToInt(static_cast<float>(current[cell] * kVeScale));
        // A cell that its samples always blended with the others alike would be proposed by its neighbours' guess.
        if (sum.weight <= kMinWeight || fit.distinctness(cell) < kMinDistinctness) {
            cells.push_back({.proposedVe = currentVe, .sampleCount = count});
            continue;
        }
        // Limited before the comparison below, so a proposal cut back to the table's limit is
        // judged, and reported, as the value that could really be set.
        const double proposed = std::clamp(fitted[cell], job.minValue, job.maxValue);
        // Both the cell's own readings and the fit of all of them must find it right.
        const bool onTarget = std::abs(sum.ratio / sum.weight - 1) < kAutotuneTolerance &&
                              std::abs(proposed / current[cell] - 1) < kAutotuneTolerance;
        const int proposedVe = onTarget ? currentVe : truncateToInt(static_cast<float>(proposed * kVeScale));
        // The weight exceeds `kMinWeight` here, so the divisions by it never meet zero. A mean
        // lambda of 0.90 against a target of 0.88 gives a difference of about -20.
        cells.push_back({.proposedVe = proposedVe,
                         .veDifference = proposedVe - currentVe,
                         .actualLambda = truncateToInt(static_cast<float>(kLambdaScale * sum.lambda / sum.weight)),
                         .lambdaDifference =
                             truncateToInt(static_cast<float>(kLambdaScale * (sum.target - sum.lambda) / sum.weight)),
                         .sampleCount = count,
                         .hasResult = true,
                         .onTarget = onTarget});
    }
    return cells;
}

} // namespace

eStatus eAutotune::run(const eMemoryMap& model, eFrameStore& log, const eLogMap& logMap)
{
    eAutotuneJob job;
    if (eStatus status = prepare(model, logMap, job); !status)
        return status;
    // No `goOn` is passed, so nothing stops the computation midway and the result is dereferenced
    // directly.
    eAutotuneOutcome outcome = *compute(job, log);
    // Written before the outcome is handed over by move.
    if (job.channels.verdict)
        writeAutotuneVerdicts(log, *job.channels.verdict, outcome.verdicts);
    take(job, std::move(outcome));
    return {};
}

eStatus eAutotune::prepare(const eMemoryMap& model, const eLogMap& logMap, eAutotuneJob& job) const
{
    // Checked first because `autotuneLoadBins` reads this variable. The loop below likewise covers
    // every table that is dereferenced further down.
    if (!model.findVariable(vars::fuelingType))
        return autotuneLacks(eText::AutotuneLacksVariable, vars::fuelingType);
    const std::string_view tableName = settings.veTableNumber == 2 ? tables::veTable2 : tables::veTable;
    const std::string_view loadBins = autotuneLoadBins(model);
    for (const std::string_view name : {tableName, loadBins, tables::rpmBins}) {
        if (!model.findTable(name))
            return autotuneLacks(eText::AutotuneLacksTable, name);
    }
    if (eStatus status = eAutotuneChannels::find(logMap, job.channels); !status)
        return status;

    const eMemoryMapTblEntry& table = *model.findTable(tableName);
    job.settings = settings;
    // A view, not a copy: the name's characters must outlive the job and, after `take`, the stored
    // results.
    job.tableName = tableName;
    job.width = table.width;
    job.height = table.height;
    job.current.resize(static_cast<std::size_t>(table.width * table.height));
    // Inverts x + y * width: in a table 16 wide, cell 35 is x 3, y 2.
    for (int cell = 0; cell < table.width * table.height; ++cell)
        job.current[cell] = table.getCellDisplayValue(cell % table.width, cell / table.width, false);
    job.minValue = table.getMinValue();
    job.maxValue = table.getMaxValue();
    job.loadIsTps = loadBins == tables::tpsBins;
    // Load runs along x and RPM along y, the order in which `tuneCells` passes them to `at`.
    job.axes.emplace(*model.findTable(loadBins), table.width, *model.findTable(tables::rpmBins), table.height);
    return {};
}

std::optional<eAutotuneOutcome> eAutotune::compute(const eAutotuneJob& job, const eFrameStore& log,
                                                   const std::function<bool(double)>& goOn)
{
    eAutotuneOutcome outcome;
    std::vector<eAutotuneSample> samples;
    // Only the judging of frames can be stopped; once it has finished, the tuning of cells runs to
    // its end.
    if (!judgeAutotuneFrames(log, job.channels, job.settings, job.loadIsTps, samples, outcome.verdicts, outcome.counts,
                             goOn))
        return std::nullopt;
    outcome.cells = tuneCells(samples, job);
    return outcome;
}

void eAutotune::take(const eAutotuneJob& job, eAutotuneOutcome&& outcome)
{
    // Replaces all cells, so the `applied` marks of the run before go with them.
    m_cells = std::move(outcome.cells);
    m_verdicts = outcome.counts;
    m_tableName = job.tableName;
    m_width = job.width;
    m_height = job.height;
    resultsReady = true;
}

eAutotuneCell eAutotune::cell(int x, int y) const
{
    // Before the first run both dimensions are 0, so every position yields an empty cell and the
    // vector is not indexed.
    return x >= 0 && x < m_width && y >= 0 && y < m_height ? m_cells[x + y * m_width] : eAutotuneCell{};
}

eStatus eAutotune::applyProposedVe(const eTable3DCfg& view, const eCellRange& selection, int percent)
{
    if (!hasRun())
        return {};
    eMemoryMapTblEntry* table = view.model().findTable(m_tableName);
    // The view's model may no longer be the one that the run read. Equal dimensions keep the
    // indices into `m_cells` matched to the table.
    if (!table || table->width != m_width || table->height != m_height)
        return eStatus::failure(getText(eText::AutotuneProposalStale));

    eModelEdit edit(view.model(), "Autotune " + g_configTree.labelOf(table->name));
    const float share = static_cast<float>(percent) / 100;
    selection.forEach([&](int column, int row) {
        // The view's columns and rows may differ from the table's own x and y, by which the
        // results are stored.
        const auto [x, y] = view.toTable(column, row);
        const eAutotuneCell result = cell(x, y);
        if (!result.hasResult || result.onTarget)
            return;
        const float proposed = static_cast<float>(result.proposedVe) / static_cast<float>(kVeScale);
        // Starts from the present value, not the one at the time of the run: from 80 towards 90,
        // 50 percent gives 85, and a second 50 percent about 87.5.
        table->setCellFloat(x, y, proposed * share + table->getCellDisplayValue(x, y, false) * (1 - share));
        // Marked whatever the percentage was.
        m_cells[x + y * m_width].applied = true;
    });
    edit.commit();
    return {};
}

std::string_view autotuneLoadBins(const eMemoryMap& model)
{
    // Zero selects the MAP bins, any other value the TPS bins.
    return model.getVariableValue(vars::fuelingType) == 0 ? tables::mapBins : tables::tpsBins;
}

wxString autotuneSummary(const eAutotune& autotune)
{
    if (!autotune.hasRun())
        return getText(eText::AutotuneNoResults);
    const eVerdictCounts& verdicts = autotune.verdicts();
    // Indexed by verdict kind. Entry 0 is blank because that count is the frames used; the
    // assertion below catches a wrong length, not a wrong order.
    static constexpr auto kReasons =
        std::to_array<const char*>({"", "RPM or target", "MAP", "TPS", "settling", "overrun", "fuel cut", "spark cut",
                                    "transient", "wideband fault", "warm-up"});
    static_assert(kReasons.size() == kRejectionKinds);
    wxString reasons;
    for (std::size_t kind = 1; kind < verdicts.size(); ++kind) {
        // Kinds without frames are skipped, giving for example "900 frames used; left out: 40 TPS,
        // 12 overrun".
        if (verdicts[kind] > 0)
            reasons += wxString::Format("%s%d %s", reasons.empty() ? "" : ", ", verdicts[kind], kReasons[kind]);
    }
    const wxString used = wxString::Format("%d frames used", verdicts[0]);
    return reasons.empty() ? used : used + "; left out: " + reasons;
}
