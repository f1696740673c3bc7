#pragma once

#include "Application/Logging/LogFrame.h"
#include "Application/Tables/AutotuneBlend.h"
#include "Application/Tables/Cell.h"
#include "Application/Tables/CellLook.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class eCellLocks;
class eTable3DCfg;
enum class eText : unsigned;

/// One session of tuning a VE table cell by cell while the engine runs. A lambda reading is put down to the cells
/// that fuelled its cycle, a delay earlier, by the shares that the ECU blended them in; readings of unsteady running,
/// or of a cycle fuelled before a cell's last change, do not count. What a session changes is one undo step.
class eRealTimeAutotune {
public:
    /// The cell that a step worked on, and the block around it.
    struct eStep {
        eCell cell;
        eCellRange block;
    };

    /// The view shows a VE table, and outlives the session.
    explicit eRealTimeAutotune(eTable3DCfg& view);

    /// What to tell the user when the session cannot go on: also when the table or its axes were changed by anything
    /// but the session, for its readings were fuelled by what was there before.
    std::optional<eText> obstacle(const eLogFrame& frame) const;
    /// Takes in the newest frame, and every so often corrects the cells that the frames so far have measured. Nothing
    /// while the last step is still taking effect, or when the frame gives no operating point or no mixture.
    std::optional<eStep> step(const eLogFrame& frame);
    eCellGrade grade(eCell cell) const;

private:
    /// What the fresh readings of one cell say since it last changed.
    struct eEvidence {
        double weight = 0;
        double ratio = 0;
        int readings = 0;
    };
    /// A frame that the session saw, by the frames since the session began.
    struct eSeen {
        std::int64_t time;
        eLogFrame frame;
    };

    /// False when the frame was seen already.
    bool remember(const eLogFrame& frame);
    bool takeTurn();
    void gather();
    const eSeen* seenAt(std::int64_t time) const;
    bool ranSteadily(std::int64_t from, std::int64_t to) const;
    bool correct(eCell live, eCellLocks& locks);
    void fillBlock(const eStep& step, eCellLocks& locks);
    std::size_t cellCount() const;
    std::vector<std::uint8_t> tableImage() const;

    eTable3DCfg& m_view;
    static constexpr std::int64_t kNever = INT64_MIN / 2;
    /// The window is not told of every frame: it sees those that are newest when it looks.
    std::deque<eSeen> m_seen;
    std::int64_t m_lastStep = kNever;
    std::int64_t m_lastRead = kNever;
    /// By the table's own index x + width * y, which does not change with "Load on Y axis".
    std::vector<std::int64_t> m_changedAt;
    std::vector<std::int64_t> m_firstRead;
    std::vector<eEvidence> m_evidence;
    /// Every fresh reading of the session, as the VE that would have hit the target there. It stays true whatever
    /// the cells are changed to since.
    std::optional<eBlendFit> m_fit;
    /// Each cell's own mean correction, where the readings cannot tell it from its neighbours.
    std::vector<double> m_priorWeights;
    std::vector<double> m_priorSums;
    /// The cells that the session corrected, which the fit keeps near their values.
    std::vector<bool> m_held;
    /// By the table's own x and y.
    std::map<std::pair<int, int>, eCellGrade> m_grades;
    /// The undo position just after the session's own step, while that is the newest.
    std::optional<int> m_undoMark;
    /// The bytes of the table and of its axes as the session last saw or left them.
    std::vector<std::uint8_t> m_ownImage;
};
