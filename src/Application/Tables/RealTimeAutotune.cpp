#include "Application/Tables/RealTimeAutotune.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Texts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinRpm = 600;
constexpr float kMinCoolantTemperature = 70;
constexpr int kMillisecondsPerFrame = 1000 / eLogFrame::kPerSecond;

constexpr float kOnTargetError = 0.015F;
constexpr float kNearError = 0.05F;
constexpr float kMinVe = 5;
constexpr float kMaxVe = 200;
/// Cells that have not been measured yet are left a little rich.
constexpr float kNeighbourFactor = 1.01F;

/// 0 for a channel that the firmware lacks.
float reading(std::string_view name, const eLogFrame& frame)
{
    const eLogMapEntry* channel = g_logMap.findEntry(name);
    return channel ? channel->getFloatValue(frame) : 0;
}

eCellGrade gradeOf(float lambdaRatio)
{
    const float error = std::abs(lambdaRatio - 1);
    if (error < kOnTargetError)
        return eCellGrade::OnTarget;
    return error < kNearError ? eCellGrade::Near : eCellGrade::Far;
}

} // namespace

std::optional<eText> eRealTimeAutotune::obstacle(const eLogFrame& frame) const
{
    if (!ecuLink().isConnected())
        return eText::AutotuneNeedsConnection;
    if (!eCellLocks(m_view).exist())
        return eText::AutotuneNeedsNewerFirmware;
    if (reading(channels::RPM, frame) < kMinRpm)
        return eText::AutotuneRpmTooLow;
    if (reading(channels::CLT, frame) < kMinCoolantTemperature)
        return eText::AutotuneCltTooLow;
    return {};
}

std::optional<eRealTimeAutotune::eStep> eRealTimeAutotune::step(const eLogFrame& frame)
{
    eCellLocks locks(m_view);
    if (!locks.exist() || !takeTurn(frame))
        return {};
    const float lambda = reading(channels::wboLambda, frame);
    const float target = reading(channels::lambdaTarget, frame);
    const std::optional<eCell> cell = m_view.liveCell(&frame);
    if (lambda <= 0 || target <= 0 || !cell || !g_logMap.findEntry(channels::VE))
        return {};

    const eCellRange all = m_view.allCells();
    const eStep step{*cell,
                     {std::max(cell->column - 1, 0), std::max(cell->row - 1, 0),
                      std::min(cell->column + 1, all.maxColumn), std::min(cell->row + 1, all.maxRow)}};

    eModelEdit edit(m_view.model(), kWithoutUndo);
    if (!locks.isCellLocked(*cell)) {
        correct(step, lambda / target, locks);

        // The ECU interpolates between the live cell and this one, so it too must lie within the limits.
        const float position = m_view.xCursorPosition(&frame) * static_cast<float>(all.maxColumn);
        const eCell partner{cell->column + (position < static_cast<float>(cell->column) ? -1 : 1), cell->row};
        if (all.contains(partner) && !locks.isCellLocked(partner)) {
            m_view.setCellValue(partner.column, partner.row,
                                std::clamp(m_view.cellValue(partner.column, partner.row), kMinVe, kMaxVe));
        }
    }
    edit.sendWhole(*m_view.model().findTable(tables::autotuneDirtyFlags));
    edit.commit();
    return step;
}

eCellGrade eRealTimeAutotune::grade(eCell cell) const
{
    const auto [x, y] = m_view.toTable(cell.column, cell.row);
    const auto found = m_grades.find({x, y});
    return found == m_grades.end() ? eCellGrade::None : found->second;
}

bool eRealTimeAutotune::takeTurn(const eLogFrame& frame)
{
    const int delay = g_appConfig.getOption(eOption::RealTimeAutotuneDelay) / kMillisecondsPerFrame;
    // The stamp wraps, and a longer delay than it can count would never pass.
    if (m_lastStepTick && static_cast<std::uint8_t>(frame.stamp() - *m_lastStepTick) < std::min(delay, INT8_MAX))
        return false;
    m_lastStepTick = frame.stamp();
    return true;
}

void eRealTimeAutotune::correct(const eStep& step, float lambdaRatio, eCellLocks& locks)
{
    const eCell cell = step.cell;
    const auto [x, y] = m_view.toTable(cell.column, cell.row);
    const eCellGrade grade = gradeOf(lambdaRatio);
    m_grades[{x, y}] = grade;
    if (grade == eCellGrade::OnTarget)
        locks.setCellLocked(cell, true);

    const float power = static_cast<float>(g_appConfig.getOption(eOption::RealTimeKpower)) / 100;
    const float ve = m_view.cellValue(cell.column, cell.row);
    const float corrected = std::clamp(ve + power * power * (ve * lambdaRatio - ve), kMinVe, kMaxVe);
    m_view.setCellValue(cell.column, cell.row, corrected);

    if (g_appConfig.getOption(eOption::RealTimeAutotuneAlgorithm) <= 1)
        return;
    step.block.forEach([&](int column, int row) {
        if (eCell{column, row} != cell && !locks.isCellLocked({column, row}))
            m_view.setCellValue(column, row, kNeighbourFactor * corrected);
    });
}
