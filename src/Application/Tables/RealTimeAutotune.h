#pragma once

#include "Application/Tables/Cell.h"
#include "Application/Tables/CellLook.h"

#include <map>
#include <optional>
#include <utility>

class eCellLocks;
class eTable3DCfg;
struct eLogFrame;
enum class eText : unsigned;

/// One session of tuning a VE table cell by cell while the engine runs. Its steps cannot be undone.
class eRealTimeAutotune {
public:
    /// The cell that a step worked on, and the block around it.
    struct eStep {
        eCell cell;
        eCellRange block;
    };

    /// The view shows a VE table, and outlives the session.
    explicit eRealTimeAutotune(eTable3DCfg& view) : m_view(view) {}

    /// What to tell the user when the session cannot go on.
    std::optional<eText> obstacle(const eLogFrame& frame) const;
    /// Corrects the cell at the frame's operating point. Nothing while the last step is still taking effect, or when
    /// the frame gives no operating point or no mixture.
    std::optional<eStep> step(const eLogFrame& frame);
    eCellGrade grade(eCell cell) const;

private:
    bool takeTurn(const eLogFrame& frame);
    void correct(const eStep& step, float lambdaRatio, eCellLocks& locks);

    eTable3DCfg& m_view;
    std::optional<int> m_lastStepTick;
    /// By the table's own x and y, which do not change with "Load on Y axis".
    std::map<std::pair<int, int>, eCellGrade> m_grades;
};
