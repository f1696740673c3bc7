#include "Application/Tables/RealTimeAutotune.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/Autotune.h"
#include "Application/Tables/AutotuneBlend.h"
#include "Application/Tables/AutotuneSamples.h"
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Texts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinRpm = 600;
constexpr float kMinCoolantTemperature = 70;
constexpr int kMillisecondsPerFrame = 1000 / eLogFrame::kPerSecond;

constexpr float kNearError = 0.05F;
constexpr float kMinVe = 5;
constexpr float kMaxVe = 200;
/// Cells that have not been measured yet are left a little rich.
constexpr float kNeighbourFactor = 1.01F;
/// Fresh readings that a cell needs before it is graded, corrected or locked. All the cells of a reading's blend move
/// together by what it measured, each by its share of its readings, so that none is made to make up for another.
constexpr int kMinReadings = 3;
/// A change reaches the ECU a frame or two after the step that made it.
constexpr std::int64_t kUploadFrames = 2;
/// Of the way to a cell's fitted value, below which it is not worth a change. A step that went part of the way would
/// leave the cell off for good when the engine does not come back to it.
constexpr double kMinProgress = 0.95;
/// Readings' worth of a cell on its own, below which its fitted value is its neighbours' guess. At idle one pedal
/// position feeds four cells, and the readings barely tell them apart.
constexpr double kMinDetermination = 4;
/// How strongly a cell that the session has not changed holds to its prior, as so many readings.
constexpr double kOpenPriorWeight = 0.5;
/// The share of a cell in the mixture of its readings, on average, from which it is locked.
constexpr double kMinLockShare = 0.5;
/// Frames.
constexpr std::int64_t kRememberedFrames = 64;
/// Frames between two looks, beyond which a transient could have passed unseen.
constexpr std::int64_t kLongestGap = 4;

/// 0 for a channel that the firmware lacks.
float reading(std::string_view name, const eLogFrame& frame)
{
    const eLogMapEntry* channel = g_logMap.findEntry(name);
    return channel ? channel->getFloatValue(frame) : 0;
}

eCellGrade gradeOf(double lambdaRatio)
{
    const double error = std::abs(lambdaRatio - 1);
    if (error < kAutotuneTolerance)
        return eCellGrade::OnTarget;
    return error < kNearError ? eCellGrade::Near : eCellGrade::Far;
}

} // namespace

eRealTimeAutotune::eRealTimeAutotune(eTable3DCfg& view) : m_view(view), m_ownImage(tableImage()) {}

std::optional<eText> eRealTimeAutotune::obstacle(const eLogFrame& frame) const
{
    if (!ecuLink().isConnected())
        return eText::AutotuneNeedsConnection;
    if (!eCellLocks(m_view).exist())
        return eText::AutotuneNeedsNewerFirmware;
    // An undo, a redo, an edit, a paste or the ECU's data: the cells that were held, and the readings, are stale.
    if (tableImage() != m_ownImage)
        return eText::RealTimeAutotuneTableChanged;
    if (reading(channels::RPM, frame) < kMinRpm)
        return eText::AutotuneRpmTooLow;
    if (reading(channels::CLT, frame) < kMinCoolantTemperature)
        return eText::AutotuneCltTooLow;
    return {};
}

std::optional<eRealTimeAutotune::eStep> eRealTimeAutotune::step(const eLogFrame& frame)
{
    eCellLocks locks(m_view);
    if (!locks.exist() || !remember(frame) || !takeTurn())
        return {};
    const std::optional<eCell> cell = m_view.liveCell(&frame);
    if (reading(channels::wboLambda, frame) <= 0 || reading(channels::lambdaTarget, frame) <= 0 || !cell ||
        !g_logMap.findEntry(channels::VE))
        return {};

    m_changedAt.resize(cellCount(), kNever);
    m_firstRead.resize(cellCount(), kNever);
    m_evidence.resize(cellCount());
    m_priorWeights.resize(cellCount());
    m_priorSums.resize(cellCount());
    m_held.resize(cellCount());
    if (!m_fit)
        m_fit.emplace(m_view.table->width, m_view.table->height);
    gather();

    const eCellRange all = m_view.allCells();
    const eStep step{*cell,
                     {std::max(cell->column - 1, 0), std::max(cell->row - 1, 0),
                      std::min(cell->column + 1, all.maxColumn), std::min(cell->row + 1, all.maxRow)}};

    // The session's changes stay one undo step for as long as nothing else has been done or undone since.
    eUndoList& undo = m_view.model().undoList;
    const bool isOwnStep = m_undoMark && undo.position() == *m_undoMark && undo.count() == *m_undoMark;
    std::optional<eModelEdit> edit;
    if (isOwnStep)
        edit.emplace(m_view.model(), kWithoutUndo);
    else
        edit.emplace(m_view.model(), getText(eText::RealTimeAutotune) + " " + g_configTree.labelOf(m_view.table->name));
    const bool liveCellChanged = correct(*cell, locks);
    if (liveCellChanged && g_appConfig.getOption(eOption::RealTimeAutotuneAlgorithm) > 1)
        fillBlock(step, locks);
    const bool changed = edit->hasChanges();
    edit->sendWhole(*m_view.model().findTable(tables::autotuneDirtyFlags));
    edit->commit();
    if (changed && !isOwnStep)
        m_undoMark = undo.position();
    m_ownImage = tableImage();
    return step;
}

eCellGrade eRealTimeAutotune::grade(eCell cell) const
{
    const auto [x, y] = m_view.toTable(cell.column, cell.row);
    const auto found = m_grades.find({x, y});
    return found == m_grades.end() ? eCellGrade::None : found->second;
}

bool eRealTimeAutotune::remember(const eLogFrame& frame)
{
    if (m_seen.empty()) {
        m_seen.push_back({0, frame});
        return true;
    }
    // The stamp wraps; frames that came between two looks only move the clock on.
    const auto elapsed = static_cast<std::uint8_t>(frame.stamp() - m_seen.back().frame.stamp());
    if (elapsed == 0)
        return false;
    m_seen.push_back({m_seen.back().time + elapsed, frame});
    while (m_seen.back().time - m_seen.front().time > kRememberedFrames)
        m_seen.pop_front();
    return true;
}

bool eRealTimeAutotune::takeTurn()
{
    const int delay = g_appConfig.getOption(eOption::RealTimeAutotuneDelay) / kMillisecondsPerFrame;
    const std::int64_t now = m_seen.back().time;
    if (m_lastStep != kNever && now - m_lastStep < std::min(delay, INT8_MAX))
        return false;
    m_lastStep = now;
    return true;
}

const eRealTimeAutotune::eSeen* eRealTimeAutotune::seenAt(std::int64_t time) const
{
    const auto found =
        std::ranges::min_element(m_seen, {}, [time](const eSeen& seen) { return std::abs(seen.time - time); });
    return found != m_seen.end() && std::abs(found->time - time) <= kLongestGap / 2 ? &*found : nullptr;
}

/// Every frame seen from `from` to `to` is steady, and none of the frames between went unseen for long.
bool eRealTimeAutotune::ranSteadily(std::int64_t from, std::int64_t to) const
{
    const eSeen* previous = nullptr;
    for (const eSeen& seen : m_seen) {
        if (seen.time < from - kLongestGap || seen.time > to)
            continue;
        if (previous && seen.time >= from) {
            const auto gap = seen.time - previous->time;
            if (gap > kLongestGap || !isSteadyFrame(seen.frame, previous->frame, static_cast<int>(gap)))
                return false;
        }
        previous = &seen;
    }
    return previous && previous->time == to;
}

/// Puts each new reading down to the cells that fuelled it, when they have not changed since and the engine ran
/// steadily from the fuelling to the reading.
void eRealTimeAutotune::gather()
{
    const eMemoryMap& model = m_view.model();
    const eMemoryMapTblEntry& table = *m_view.table;
    const eMemoryMapTblEntry* loadBins = model.findTable(autotuneLoadBins(model));
    const eMemoryMapTblEntry* rpmBins = model.findTable(tables::rpmBins);
    if (!loadBins || !rpmBins)
        return;
    const eBlendAxes axes(*loadBins, table.width, *rpmBins, table.height);
    const bool loadIsTps = autotuneLoadBins(model) == tables::tpsBins;

    for (const eSeen& reader : m_seen) {
        if (reader.time <= m_lastRead)
            continue;
        m_lastRead = reader.time;
        const int delay = exhaustDelayFrames(reading(channels::RPM, reader.frame));
        const eSeen* fuelled = seenAt(reader.time - delay);
        // The sensor's lag still carries some of the cycles before, which must have run alike.
        const std::int64_t settledFrom = reader.time - delay - delay / 2;
        if (!fuelled || settledFrom < m_seen.front().time || !ranSteadily(settledFrom, reader.time))
            continue;

        const float target = reading(channels::lambdaTarget, fuelled->frame);
        const float lambda = reading(channels::wboLambda, reader.frame);
        if (target <= 0 || lambda <= 0)
            continue;
        const double ratio = lambda / target * (100 + reading(channels::shorTermTrim, fuelled->frame)) / 100;
        const eCellBlend blend = axes.at(reading(loadIsTps ? channels::TPS : channels::MAP, fuelled->frame),
                                         reading(channels::RPM, fuelled->frame));
        bool fresh = true;
        for (std::size_t corner = 0; corner < blend.cells.size(); ++corner)
            fresh =
                fresh && (blend.weights[corner] == 0 || settledFrom > m_changedAt[blend.cells[corner]] + kUploadFrames);
        if (!fresh)
            continue;
        m_fit->add(blend, ratio * reading(channels::VE, fuelled->frame));
        for (std::size_t corner = 0; corner < blend.cells.size(); ++corner) {
            if (blend.weights[corner] == 0)
                continue;
            const int cell = blend.cells[corner];
            m_priorWeights[cell] += blend.weights[corner];
            m_priorSums[cell] += blend.weights[corner] * ratio *
                                 table.getCellDisplayValue(cell % table.width, cell / table.width, false);
            if (m_firstRead[cell] == kNever)
                m_firstRead[cell] = reader.time;
            eEvidence& evidence = m_evidence[blend.cells[corner]];
            evidence.weight += blend.weights[corner];
            evidence.ratio += blend.weights[corner] * ratio;
            ++evidence.readings;
        }
    }
}

/// True when the cell at the live operating point was changed.
bool eRealTimeAutotune::correct(eCell live, eCellLocks& locks)
{
    const eMemoryMapTblEntry& table = *m_view.table;
    const double power = g_appConfig.getOption(eOption::RealTimeKpower) / 100.0;
    const double period = std::max(g_appConfig.getOption(eOption::RealTimeAutotuneDelay) / kMillisecondsPerFrame, 1);
    const std::int64_t now = m_seen.back().time;
    bool liveCellChanged = false;
    std::vector<std::size_t> changed;
    std::vector<double> priors;
    std::vector<double> priorWeights;
    for (std::size_t index = 0; index < cellCount(); ++index) {
        const double current = table.getCellDisplayValue(static_cast<int>(index) % table.width,
                                                         static_cast<int>(index) / table.width, false);
        // A cell that the session set holds to that value as strongly as its readings count, so that what the
        // readings leave open goes to the cells not yet set, not back into it: else, of the four cells of an idle
        // point, the one set first overshoots and the others stay lean.
        if (m_held[index]) {
            priors.push_back(current);
            priorWeights.push_back(std::max(m_fit->determination(static_cast<int>(index)), kOpenPriorWeight));
        } else {
            priors.push_back(m_priorWeights[index] > 0 ? m_priorSums[index] / m_priorWeights[index] : current);
            priorWeights.push_back(kOpenPriorWeight);
        }
    }
    const std::vector<double> fitted = m_fit->solve(priors, priors, priorWeights);
    for (std::size_t index = 0; index < cellCount(); ++index) {
        const eEvidence& evidence = m_evidence[index];
        if (evidence.readings < kMinReadings)
            continue;
        const int x = static_cast<int>(index) % table.width;
        const int y = static_cast<int>(index) / table.width;
        const eCell cell = m_view.toTable(x, y);
        if (locks.isCellLocked(cell))
            continue;
        const double ratio = evidence.ratio / evidence.weight;
        const eCellGrade grade = gradeOf(ratio);
        m_grades[{x, y}] = grade;
        const float ve = m_view.cellValue(cell.column, cell.row);
        // Of the cells that an idle hunts between, the readings tell the blend, not each one.
        const bool isDistinct = m_fit->distinctness(static_cast<int>(index)) >= kMinDistinctness;
        if (grade == eCellGrade::OnTarget) {
            // A cell that the ECU took little of may be off by more, hidden by its neighbours; the fit of all the
            // readings must find it right as well.
            if (isDistinct && evidence.weight >= kMinLockShare * evidence.readings &&
                std::abs(fitted[index] / ve - 1) < kAutotuneTolerance)
                locks.setCellLocked(cell, true);
            else
                // Green says locked; the readings it took part in are right, but not yet the cell.
                m_grades[{x, y}] = eCellGrade::Near;
            continue;
        }
        // Each delay since the cell last changed, or since it was first read, moves it by the power squared of the
        // rest of the way, as a step at each delay would have. It waits until that is most of the way, so that a
        // cell that the engine only passes is left alone rather than half corrected.
        const std::int64_t since = m_changedAt[index] == kNever ? m_firstRead[index] : m_changedAt[index];
        const double gain = 1 - std::pow(1 - power * power, static_cast<double>(now - since) / period);
        if (gain < kMinProgress || m_fit->determination(static_cast<int>(index)) < kMinDetermination || !isDistinct)
            continue;
        const auto corrected = static_cast<float>(ve + gain * (fitted[index] - ve));
        m_view.setCellValue(cell.column, cell.row, std::clamp(corrected, kMinVe, kMaxVe));
        m_held[index] = true;
        changed.push_back(index);
        liveCellChanged = liveCellChanged || cell == live;
    }
    // Readings that a changed cell took part in no longer tell its neighbours anything.
    for (const std::size_t index : changed) {
        m_changedAt[index] = now;
        const int x = static_cast<int>(index) % table.width;
        const int y = static_cast<int>(index) / table.width;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (table.contains(x + dx, y + dy))
                    m_evidence[static_cast<std::size_t>(x + dx + (y + dy) * table.width)] = {};
            }
        }
    }
    return liveCellChanged;
}

/// Leaves the unmeasured, unlocked cells around the live one a little richer than it.
void eRealTimeAutotune::fillBlock(const eStep& step, eCellLocks& locks)
{
    const float value = kNeighbourFactor * m_view.cellValue(step.cell.column, step.cell.row);
    step.block.forEach([&](int column, int row) {
        const auto [x, y] = m_view.toTable(column, row);
        if (eCell{column, row} != step.cell && !locks.isCellLocked({column, row}) && !m_grades.contains({x, y})) {
            m_view.setCellValue(column, row, std::clamp(value, kMinVe, kMaxVe));
            m_changedAt[static_cast<std::size_t>(x + y * m_view.table->width)] = m_seen.back().time;
        }
    });
}

std::size_t eRealTimeAutotune::cellCount() const
{
    return static_cast<std::size_t>(m_view.table->width * m_view.table->height);
}

std::vector<std::uint8_t> eRealTimeAutotune::tableImage() const
{
    const eMemoryMap& model = m_view.model();
    std::vector<std::uint8_t> image;
    for (const eMemoryMapTblEntry* table : std::initializer_list<const eMemoryMapTblEntry*>{
             m_view.table, model.findTable(autotuneLoadBins(model)), model.findTable(tables::rpmBins)}) {
        if (table)
            image.insert(image.end(), table->bytes().begin(), table->bytes().end());
    }
    return image;
}
