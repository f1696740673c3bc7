#pragma once

#include "Application/Tables/AutotuneBlend.h"
#include "Application/Tables/AutotuneSamples.h"
#include "Application/Tables/Cell.h"

#include <optional>

class eMemoryMap;

/// A cell's lambda within this share of its target is left as it is.
inline constexpr double kAutotuneTolerance = 0.015;
class eTable3DCfg;

/// What a run found for one cell. VE is in tenths of a percent, lambda in thousandths.
struct eAutotuneCell {
    int proposedVe = 0;
    int veDifference = 0;
    int actualLambda = 0;
    /// Target minus measured.
    int lambdaDifference = 0;
    /// Samples' worth: a sample counts by the share that the ECU took of this cell for it.
    int sampleCount = 0;
    bool hasResult = false;
    /// Its lambda was within `kAutotuneTolerance` of the target, and the proposal leaves it as it is.
    bool onTarget = false;
    bool applied = false;

    bool operator==(const eAutotuneCell&) const = default;
};

/// All that a run reads besides the frames, copied from the model and the log map as they were when it began, so that
/// it may run on another thread while they change.
struct eAutotuneJob {
    eAutotuneSettings settings;
    eAutotuneChannels channels;
    std::string_view tableName;
    int width = 0;
    int height = 0;
    /// The table's display values, x + width * y.
    std::vector<double> current;
    double minValue = 0;
    double maxValue = 0;
    bool loadIsTps = false;
    std::optional<eBlendAxes> axes;
};

/// What a run found.
struct eAutotuneOutcome {
    std::vector<eAutotuneCell> cells;
    /// Every frame's, for the log.
    eVerdicts verdicts;
    eVerdictCounts counts{};
};

/// Proposes a corrected VE table from a log. Only `applyProposedVe` changes the model.
class eAutotune {
public:
    /// A refused run keeps the results of the one before.
    eStatus run(const eMemoryMap& model, eFrameStore& log, const eLogMap& logMap);

    /// The first of the three steps of a run, which `run` takes at once: refuses a firmware that lacks what a run
    /// needs.
    eStatus prepare(const eMemoryMap& model, const eLogMap& logMap, eAutotuneJob& job) const;
    /// Touches nothing but its arguments, so it may run on any thread. `goOn` is as for `judgeAutotuneFrames`; once it
    /// answers false, nothing is returned.
    static std::optional<eAutotuneOutcome> compute(const eAutotuneJob& job, const eFrameStore& log,
                                                   const std::function<bool(double)>& goOn = {});
    /// Keeps the results. The verdicts are the caller's to write.
    void take(const eAutotuneJob& job, eAutotuneOutcome&& outcome);

    /// By the table's own x and y. A cell that no run has covered has no result.
    eAutotuneCell cell(int x, int y) const;
    /// Until a run has ended there is nothing to show, not even cells without a result.
    bool hasRun() const { return !m_cells.empty(); }
    /// The frames of the last run, by verdict.
    const eVerdictCounts& verdicts() const { return m_verdicts; }

    /// Moves the cells that are selected in `view` by `percent` of the way to their proposals, as one undo step, in the
    /// table that these were computed for. Cells without a result, or on target, stay.
    eStatus applyProposedVe(const eTable3DCfg& view, const eCellRange& selection, int percent);

    eAutotuneSettings settings;
    /// Set by a run, cleared by the window that shows it.
    bool resultsReady = false;
    /// The selection of the autotune window while that is the active one, for the VE table's window to mirror.
    std::optional<eCellRange> autotuneSelection;

private:
    std::string_view m_tableName;
    int m_width = 0;
    int m_height = 0;
    std::vector<eAutotuneCell> m_cells;
    eVerdictCounts m_verdicts{};
};

/// Which frames the last run took, and why it left the others out, in a line; before the first run, what to do.
wxString autotuneSummary(const eAutotune& autotune);

/// The bins table of the load that the fuelling strategy goes by.
std::string_view autotuneLoadBins(const eMemoryMap& model);

extern eAutotune g_autotune;
