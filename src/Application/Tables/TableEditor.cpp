/*
 * Turns typing, stepping, smoothing and pasting into cell writes on one view. The writes run
 * inside `change`, which opens a model edit, calls the writer, updates what depends on the cells
 * and commits. Positions are displayed columns and rows, which differ from the table's own x and y
 * when the view is transposed. A step made by a sign key is remembered with two watches, so that
 * it can be taken back only while it is still the latest change.
 */
#include "Application/Tables/TableEditor.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Parameters/ResampleGrid.h"
#include "Application/Tables/AxisUsers.h"
#include "Application/Tables/CellText.h"
#include "Application/Tables/ClipboardGrid.h"
#include "Application/Tables/EngineTorque.h"
#include "Application/Tables/Table3DCfg.h"
#include "Application/WorkspaceEvents.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <algorithm>
#include <utility>

namespace {

/// A typed value that the cells would have to bend into their limits.
bool takesValue(const eMemoryMapTblEntry& table, float displayValue)
{
    // Limits in reverse order are taken as no limits at all.
    if (table.minValue > table.maxValue)
        return true;
    // The limits apply to the number without the offset: a raw value of 60 with an offset of -40
    // is compared as 100. The subtraction is done in 64 bits so that it cannot overflow an int.
    const std::int64_t wanted = std::int64_t{table.toRaw(table.fromDisplayUnits(displayValue))} - table.valueOffset;
    return wanted >= table.minValue && wanted <= table.maxValue;
}

/// An interpolation needs a cell between the two edges.
constexpr int kMinInterpolatedSpan = 3;

/// The lambda targets that belong to a VE table, over their own axes. Null when there are none.
std::unique_ptr<eResampleGrid> lambdaTargetsOf(const eTable3DCfg& view)
{
    eMemoryMap& model = view.model();
    const eNameRef name(view.table->name);
    // Only the two VE tables have lambda targets, so for any other table the result is null.
    eMemoryMapTblEntry* lambda = name.view() == tables::veTable    ? model.findTable(tables::lambdaTable)
                                 : name.view() == tables::veTable2 ? model.findTable(tables::lambdaTable2)
                                                                   : nullptr;
    // The grid has room for `kMaxBins` along each axis, and a longer table would be written past
    // its end.
    if (!lambda || std::max(lambda->width, lambda->height) > eResampleGrid::kMaxBins)
        return nullptr;
    // Uses the axes that the variables select now, since the entry of the lambda table may name
    // others.
    const eTable3DCfg targets = viewOverAxesInUse(model, *lambda);
    if (!targets.xBins || !targets.yBins || !view.xBins || !view.yBins)
        return nullptr;

    auto grid = std::make_unique<eResampleGrid>();
    grid->xCount = lambda->width;
    grid->yCount = lambda->height;
    targets.allCells().forEach([&](int x, int y) {
        grid->xBins[x] = targets.xBinValue(x);
        grid->yBins[y] = targets.yBinValue(y);
        grid->cells[x][y] = targets.cellValue(x, y);
    });
    return grid;
}

float targetAt(const eResampleGrid& targets, const eTable3DCfg& view, int column, int row)
{
    const float across = view.xBinValue(column);
    const float up = view.yBinValue(row);
    // In a transposed view the columns run along the table's y, so the two axis values change
    // places before the lookup.
    return view.transposed ? targets.valueAt(up, across) : targets.valueAt(across, up);
}

} // namespace

eTableEditor::eTableEditor(eTable3DCfg& view) : m_view(view) {}

eCellSelection& eTableEditor::selection()
{
    m_selection.setTableSize(m_view.columnCount(), m_view.rowCount());
    return m_selection;
}

const eCellSelection& eTableEditor::selection() const
{
    // The selection is mutable so that a const caller also gets one that fits the current size of
    // the view.
    m_selection.setTableSize(m_view.columnCount(), m_view.rowCount());
    return m_selection;
}

void eTableEditor::enterText(const wxString& text)
{
    std::optional<eTypedEntry> entry = eTypedEntry::parse(text);
    if (!entry)
        return;
    // Only a plain number is checked in advance. The outcome of an entry such as "5+" depends on
    // the cell, so it cannot be judged once for the whole selection.
    if (const eMemoryMapTblEntry& table = *m_view.table;
        entry->mode == eEntryMode::Set && !takesValue(table, entry->number)) {
        // The display conversion may turn the limits round, so they are sorted for the message.
        // This form of `minmax` returns copies, so nothing refers to the temporaries afterwards.
        const auto [low, high] = std::minmax({table.getDisplayMinValue(), table.getDisplayMaxValue()});
        showError(formatText(eText::ValueOutOfRange, low, high));
        return;
    }
    std::unique_ptr<eResampleGrid> lambdaTargets;
    // Settled before `change` is called, so a table without targets is left without opening an
    // edit.
    if (entry->mode == eEntryMode::MultiplyByLambda) {
        lambdaTargets = lambdaTargetsOf(m_view);
        if (!lambdaTargets)
            return;
    }
    change("Set value(s) in table ", [&] {
        selection().range().forEach([&](int column, int row) {
            // Each cell gets the target at its own axis values, so the lambda table may have other
            // bins and another size than this one.
            if (lambdaTargets)
                entry->number = targetAt(*lambdaTargets, m_view, column, row);
            m_view.setCellValue(column, row, entry->applyTo(m_view.cellValue(column, row, true)), true);
        });
        applyAutoModifyUp();
    });
}

void eTableEditor::modifySelection(int step)
{
    change("Modify table ", [&] {
        selection().range().forEach([&](int column, int row) {
            // Raw cells are addressed on the table itself, so the displayed position has to be
            // converted first.
            const auto [x, y] = m_view.toTable(column, row);
            m_view.table->setCell(x, y, m_view.table->getRawCell(x, y) + step);
        });
        applyAutoModifyUp();
    });
}

void eTableEditor::stepBySign(int step, wxUniChar sign)
{
    eUndoList& history = m_view.model().undoList;
    // The position, not the count: after an undo the step's record replaces the steps that could be redone.
    const int before = history.position();
    modifySelection(step);
    // The watches are set up only after the step, since the change made by the step itself could
    // otherwise end it at once.
    m_signStep.reset();
    // An undo, a redo, another window's change or the ECU's own tuning: the step is no longer the newest thing done.
    m_signStep.emplace(sign, history.position() > before,
                       history.subscribe(eUndoChange::History, [this] { m_signStep.reset(); }),
                       workspaceEvents().subscribeToModel([this](const eModelChange&) { m_signStep.reset(); }));
}

std::optional<wxUniChar> eTableEditor::takeBackSign()
{
    // Moved out first because `takeBack` changes the history, and the watch on that history clears
    // `m_signStep`.
    const std::optional<eSignStep> step = std::exchange(m_signStep, std::nullopt);
    if (!step)
        return {};
    // A step that left no record has nothing to take back, and doing so would remove an earlier
    // act of the user.
    if (step->recorded)
        m_view.model().undoList.takeBack();
    return step->sign;
}

void eTableEditor::copyValueToNeighbour(eCell offset, bool extend)
{
    // Read before the cursor moves, as it is the cell whose value is copied.
    const eCell from = selection().cursor();
    const eCell to{from.column + offset.column, from.row + offset.row};
    if (!m_view.allCells().contains(to))
        return;
    selection().moveTo(to, extend);
    change("Copy value in table ",
           [&] { m_view.setCellValue(to.column, to.row, m_view.cellValue(from.column, from.row)); });
}

void eTableEditor::equalizeSelection()
{
    change("Equalize ", [&] { equalizeCells(m_view, selection().range()); });
}

bool eTableEditor::canInterpolate(eInterpolation direction) const
{
    const eCellRange range = selection().range();
    // Vertical needs only enough rows and horizontal only enough columns, while the remaining
    // direction needs both.
    return (direction == eInterpolation::Vertical || range.columnCount() >= kMinInterpolatedSpan) &&
           (direction == eInterpolation::Horizontal || range.rowCount() >= kMinInterpolatedSpan);
}

void eTableEditor::interpolate(eInterpolation direction)
{
    if (canInterpolate(direction))
        change("Interpolate table ", [&] { interpolateCells(m_view, selection().range(), direction); });
}

void eTableEditor::pasteCells(const eClipboardGrid& block)
{
    if (!block.hasNumbers())
        return;
    const eCellRange range = selection().range();
    const eCell cursor = selection().cursor();
    // A selection of more than two columns or rows anchors the block at its edge, a smaller one at
    // the cursor. The two directions are decided separately.
    const int left = range.columnCount() > 2 ? range.minColumn : cursor.column;
    const int top = range.rowCount() > 2 ? range.maxRow : cursor.row;

    selection().select({left, top - block.rows() + 1, left + block.columns() - 1, top});
    change("Paste cells ", [&] {
        selection().range().forEach([&](int column, int row) {
            // Indexed from `top` and `left` and not from the range, so each line stays with its
            // row even if the selection holds fewer cells than the block.
            const auto& line = block.lines[static_cast<std::size_t>(top - row)];
            const auto field = static_cast<std::size_t>(column - left);
            // Lines may differ in length. A missing field or one without a number leaves its cell
            // alone.
            if (field < line.size() && line[field])
                m_view.setCellValue(column, row, *line[field]);
        });
    });
}

bool eTableEditor::inAutoModifyRegion(eCell cell) const
{
    if (!autoModifyUp)
        return false;
    const eCellRange range = selection().range();
    // In a transposed view the direction that is otherwise up runs to the right, so columns and
    // rows change roles.
    return m_view.transposed ? cell.column > range.maxColumn && range.hasRow(cell.row)
                             : cell.row > range.maxRow && range.hasColumn(cell.column);
}

void eTableEditor::change(const char* undoPrefix, const std::function<void()>& write)
{
    // Named by the tree's label, as the user knows the table.
    eModelEdit edit(m_view.model(), undoPrefix + g_configTree.labelOf(m_view.table->name));
    write();
    if (autoModifyUp)
        edit.sendWhole(*m_view.table);
    // Follows the write because it depends on the new cells, and precedes the commit so that it is
    // part of the same edit.
    updateEngineTorqueScale(m_view.model(), *m_view.table);
    m_view.updateValueRange();
    edit.commit();
}

void eTableEditor::applyAutoModifyUp()
{
    if (!autoModifyUp)
        return;
    const eCellRange range = selection().range();
    // Cells beyond the edge are raised to it and never lowered: with an edge of 50, the values 40,
    // 45 and 60 become 50, 50 and 60. The edge belongs to the selection, which this loop does not
    // write, so it stays the same throughout.
    m_view.allCells().forEach([&](int column, int row) {
        if (!inAutoModifyRegion({column, row}))
            return;
        const float edge =
            m_view.transposed ? m_view.cellValue(range.maxColumn, row) : m_view.cellValue(column, range.maxRow);
        if (m_view.cellValue(column, row) < edge)
            m_view.setCellValue(column, row, edge);
    });
}
