/*
 * Turns a table view, its selection and the grid's modes into one comparable description per cell.
 * A styler is built for each call; it copies the selection and reads the colour scheme once, then
 * every position of the table plus a header row and column is passed through it. Value cells are
 * styled in layers: grade, selection or gradient first, then the read-only colours over them, then
 * the hatch and the markers.
 */
#include "Application/Tables/CellLook.h"

#include "Application/Logging/LogCursor.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/Table3DCfg.h"
#include "Application/Tables/TableEditor.h"

#include <cmath>

namespace {

constexpr eColour grey(std::uint8_t level)
{
    return {level, level, level};
}

constexpr eColour kBlack = grey(0);
constexpr eColour kWhite = grey(255);
constexpr eColour kReadOnlyFill = grey(224);
constexpr eColour kReadOnlyText = grey(128);
constexpr eColour kReadOnlyHeaderText = grey(192);
constexpr eColour kDimmedHatch = grey(128);
constexpr eColour kStateOutline = grey(170);
constexpr eColour kSelectedOutline = grey(238);
constexpr eColour kSelectedGreenFill{16, 32, 16};
constexpr eColour kSelectedGreenText{128, 255, 128};
constexpr eColour kGreenBandHatch{0, 96, 0};
constexpr eColour kFollowedOnCentre{255, 15, 15};
// Indexed by the value of eCellGrade, so both must keep the same order: None is white, Far red,
// Near yellow, OnTarget green.
constexpr eColour kGradeColours[] = {kWhite, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}};

constexpr float kCellSaturation = 0.8F;
constexpr float kDimmedSaturation = 0.25F;
constexpr float kBandSaturation = 0.1F;
constexpr float kSelectedBrightness = 0.5F;

/// Within 0.15 cells of a cell's centre or edge.
bool isNearCentreOrEdge(float position, int count)
{
    constexpr float kNear = 0.15F;
    // Whole numbers are cell centres and halves are edges, so the remainder by 0.5 measures the
    // way past the last of either. With 5 columns, position 0.28 is column 1.12 and the remainder
    // 0.12 is near; 0.3 is column 1.2 and 0.2 is not; 0.35 is column 1.4 and 0.4 is near the edge
    // at 1.5.
    const float past = std::fmod(static_cast<float>(count - 1) * position, 0.5F);
    return past < kNear || past > 0.5F - kNear;
}

eColour followedCellColour(const eTable3DCfg& view)
{
    if (isShowingLogCursor())
        return highlightBlueColour();
    // Being near on one axis is not enough; a cursor on a column's centre but between these zones
    // vertically gets the other colour.
    const bool isNear = isNearCentreOrEdge(view.xCursorPosition(), view.columnCount()) &&
                        isNearCentreOrEdge(view.yCursorPosition(), view.rowCount());
    return isNear ? kFollowedOnCentre : lavenderColour(true);
}

class eCellStyler {
public:
    // View, editor and modes are held by reference, so a styler must not outlive the call that
    // made it.
    eCellStyler(const eTable3DCfg& view, const eTableEditor& editor, const eGridModes& modes)
        : m_view(view), m_editor(editor), m_modes(modes), m_selection(editor.selection().range()), m_locks(view)
    {
    }

    eCellLook valueCell(eCell cell) const
    {
        const auto [column, row] = cell;
        const float level = m_view.colourValue(column, row);
        const bool isDimmed = m_view.isDimmed(column, row);
        // Following the engine shows the selection even where the grid itself hides it.
        const bool showsSelection = m_modes.showsSelection || m_modes.followsEngine;
        const bool isSelected = showsSelection && m_selection.contains(cell);

        // A cell without a result holds no number that means anything, 0 least of all.
        eCellLook look{.cell = cell, .outline = m_outline, .text = kBlack};
        if (!isDimmed)
            look.number = shownCell(m_view, cell);
        // Grades come first: while they are set, every value cell takes its grade colour, selected
        // or not. Without them, following recolours the selected cells only, and the rest fall
        // through to the gradient.
        if (m_modes.grades || (isSelected && m_modes.followsEngine)) {
            look.fill =
                m_modes.grades ? kGradeColours[static_cast<int>(m_modes.grades(cell))] : followedCellColour(m_view);
            look.outline = kStateOutline;
            look.outlineWidth = 2;
        } else if (isSelected) {
            look.fill = m_isGreen ? kSelectedGreenFill : g_appConfig.getGradientColour(level, 1, kSelectedBrightness);
            look.outline = kSelectedOutline;
            look.text = m_isGreen ? kSelectedGreenText : kWhite;
        } else {
            look.fill = g_appConfig.getGradientColour(level, isDimmed ? kDimmedSaturation : kCellSaturation);
            look.text = m_isGreen ? kEngineeringGreen : kBlack;
        }
        // Only fill and text are replaced. The outline chosen above stays, so a selection can
        // still be made out in a read-only grid.
        if (m_modes.readOnly) {
            look.fill = kReadOnlyFill;
            look.text = kReadOnlyText;
        }

        // There is one hatch per cell, and a dimmed cell keeps its own even inside the auto-modify
        // region.
        if (isDimmed)
            look.hatch = kDimmedHatch;
        else if (showsSelection && m_editor.inAutoModifyRegion(cell))
            look.hatch = m_isGreen ? kGreenBandHatch : g_appConfig.getGradientColour(level, kBandSaturation);
        look.modified = m_marksModified ? m_view.compareWithFlash(column, row) : 0;
        look.marked = m_view.isMarked(column, row);
        look.locked = m_modes.showsLocks && m_locks.isCellLocked(cell);
        return look;
    }

    eCellLook headerCell(eCell cell) const
    {
        // X headers are told by their column and Y headers by their row. The corner, at row -1
        // past the last column, is neither and gets no number; nor does the cell beside a table of
        // a single row.
        const bool isXHeader = cell.column < m_view.columnCount();
        const bool isYHeader = cell.row >= 0 && m_view.rowCount() > 1;
        // For the corner this asks for row -1, which a selection never holds, so the corner stays
        // unlit.
        const bool isSelected = isXHeader ? m_selection.hasColumn(cell.column) : m_selection.hasRow(cell.row);
        const bool isLit = isSelected && m_modes.windowActive && !m_modes.followsEngine && m_view.rowCount() > 1;

        eCellLook look{.cell = cell, .outline = m_outline};
        look.fill = g_darkMode ? grey(isLit ? 119 : 68) : grey(isLit ? 181 : 204);
        look.text = g_darkMode ? grey(240) : kBlack;
        if (m_modes.readOnly) {
            look.fill = kReadOnlyFill;
            look.text = kReadOnlyHeaderText;
        }
        if (isXHeader)
            look.number = shownBin(m_view, eAxis::X, cell.column);
        else if (isYHeader)
            look.number = shownBin(m_view, eAxis::Y, cell.row);
        return look;
    }

private:
    const eTable3DCfg& m_view;
    const eTableEditor& m_editor;
    const eGridModes& m_modes;
    eCellRange m_selection;
    eCellLocks m_locks;
    eColour m_outline = grey(g_darkMode ? 160 : 153);
    bool m_isGreen = g_appConfig.getColourScheme() == eColourScheme::EngineeringGreen;
    // Reads m_modes, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    bool m_marksModified = m_modes.showsModifiedCells && g_appConfig.isEnabled(eOption::MarkModifiedCells);
};

} // namespace

std::vector<eCellLook> cellLooks(const eTable3DCfg& view, const eTableEditor& editor, const eGridModes& modes)
{
    const eCellStyler styler(view, editor, modes);
    const eCellRange cells = view.allCells();
    // Row -1 holds the X header and the column after the last one the Y header, so a table of 16
    // by 16 yields 17 * 17 = 289 looks.
    const eCellRange withHeaders{0, -1, cells.maxColumn + 1, cells.maxRow};
    std::vector<eCellLook> looks;
    looks.reserve(static_cast<std::size_t>(withHeaders.columnCount() * withHeaders.rowCount()));
    withHeaders.forEach([&](int column, int row) {
        const eCell cell{column, row};
        looks.push_back(cells.contains(cell) ? styler.valueCell(cell) : styler.headerCell(cell));
    });
    return looks;
}
