/*
 * Keys and mouse events on the grid become cursor moves, selections, value steps and text entries
 * here. A key runs from `OnKeyDown` through `handleKey` to `handleStroke`, which tries the bound
 * functions, then an entry, then a cursor move; a key refused there returns to `OnChar` as a
 * character. Mouse presses start a drag that `dragTo` widens and `endDrag` closes. Changes to
 * cells and selection go through `m_editor`, followed by `changed()`. Three short-lived states
 * link one event to the next: the sign of the last step, the header clicked last and the dragged
 * cell.
 */
#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/AxisBins.h"
#include "UI/Native/Toolkit.h"
#include "UI/Tables/AxisDialogs.h"
#include "UI/Tables/GridPainter.h"
#include "UI/Tables/Table3D.h"
#include "UI/Tables/TableTextCtrl.h"
#include "UI/Widgets/Theme.h"

#include <wx/log.h>
#include <wx/menu.h>

namespace {

// Rows count upwards, so Up adds one to the row and Down takes one off. A key that is no arrow
// gives no offset.
std::optional<eCell> arrowOffset(int keyCode)
{
    switch (keyCode) {
    case WXK_LEFT:
        return eCell{-1, 0};
    case WXK_RIGHT:
        return eCell{1, 0};
    case WXK_UP:
        return eCell{0, 1};
    case WXK_DOWN:
        return eCell{0, -1};
    default:
        return {};
    }
}

/// The character with which a key starts an entry; empty for one that starts with the cell's value.
std::optional<wxString> entryStart(int keyCode)
{
    if (keyCode >= '0' && keyCode <= '9')
        return wxString(static_cast<char>(keyCode));
    // The numpad codes are consecutive: `WXK_NUMPAD7` gives '0' + 7, which is '7'.
    if (keyCode >= WXK_NUMPAD0 && keyCode <= WXK_NUMPAD9)
        return wxString(static_cast<char>('0' + keyCode - WXK_NUMPAD0));
    if (keyCode == '-' || keyCode == WXK_NUMPAD_SUBTRACT)
        return "-";
    // An empty string still starts an entry; only the missing value at the end means that the key
    // starts none.
    if (keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER)
        return wxString();
    return {};
}

std::optional<char> digitOf(eKeyStroke key)
{
    // Equal only when no modifier is held, since Shift with a digit key types something else on
    // many keyboards.
    if (key != eKeyStroke{key.keyCode})
        return {};
    if (key.keyCode >= '0' && key.keyCode <= '9')
        return static_cast<char>(key.keyCode);
    if (key.keyCode >= WXK_NUMPAD0 && key.keyCode <= WXK_NUMPAD9)
        return static_cast<char>('0' + key.keyCode - WXK_NUMPAD0);
    return {};
}

/// Pressed on the way to another key, such as Shift for '+'.
bool isModifierKey(int keyCode)
{
    return keyCode == WXK_SHIFT || keyCode == WXK_CONTROL || keyCode == WXK_ALT || keyCode == WXK_RAW_CONTROL ||
           keyCode == WXK_WINDOWS_LEFT || keyCode == WXK_WINDOWS_RIGHT;
}

/// '-' and '+' by a key without Ctrl or Alt, such as Shift+'=' on many keyboards.
wxUniChar signOf(eKeyStroke key, wxUniChar typed)
{
    // Shift is let through because '+' often needs it. The zero character stands for no sign,
    // which is what `modifySelection` tests for.
    return !key.ctrl && !key.alt && (typed == '-' || typed == '+') ? typed : wxUniChar();
}

} // namespace

// Asked before cells or bins are changed from the keyboard or mouse. Selecting and copying do not
// ask it, so both still work in an autotune view.
bool eTable3D::canChange() const
{
    return !m_readOnly && !m_host.isAutotuneView();
}

void eTable3D::OnKeyDown(wxKeyEvent& event)
{
    // A key that was handled must not be skipped: wxWidgets would go on to make a character event
    // of it, and `OnChar` would act on the same key again.
    event.Skip(!handleKey(eKeyStroke::of(event), characterOfKey(event)));
}

// Keys that no function takes come back as the characters they type, whatever the keyboard's layout.
void eTable3D::OnChar(wxKeyEvent& event)
{
    // An entry may begin with its operator ("*1.05"): were the operator dropped, the number alone would be written.
    const wxChar typed = event.GetUnicodeKey();
    // '-' is not in this list because `entryStart` takes it when the key goes down. An operator
    // bound to a key function does not arrive here either, as `handleKey` has then consumed it.
    if (typed != WXK_NONE && wxString("*/+%").Contains(wxString(typed)) && !event.ControlDown() && !event.AltDown() &&
        m_view.table && IsShown() && canChange()) {
        startEdit(wxString(typed));
        return;
    }
    event.Skip();
}

bool eTable3D::handleKey(eKeyStroke key, wxUniChar typed)
{
    // A read-only grid takes every key, so that none reaches what lies around it as if the grid had passed it on.
    if (m_readOnly)
        return true;
    if (!m_view.table)
        return false;
    // This comes before the sign and the header are forgotten, so pressing Shift on the way to
    // another key costs neither of them.
    if (isModifierKey(key.keyCode))
        return false;
    // Must run before `forgetSign`, which would discard the very sign that this looks for.
    if (startSignedEntry(key))
        return true;
    m_editor.forgetSign();
    // The exchange clears the header whatever the key is, so Enter edits it only as the next key.
    // After a right click on a header, Enter opens its breakpoint; Left and then Enter opens a
    // cell instead.
    if (const std::optional<eCell> header = std::exchange(m_keyHeader, std::nullopt);
        header && (key == eKeyStroke{WXK_RETURN} || key == eKeyStroke{WXK_NUMPAD_ENTER}) && IsShown() && canChange()) {
        startBreakpointEdit(*header);
        return true;
    }
    // Set only while the stroke is handled, so that `modifySelection`, reached through a key
    // function, can tell a step made by a sign key. Steps from elsewhere find zero here.
    m_strokeSign = signOf(key, typed);
    const bool handled = handleStroke(key);
    m_strokeSign = 0;
    return handled;
}

bool eTable3D::handleStroke(eKeyStroke key)
{
    // Copying works without `canChange`; pasting checks it itself, and Ctrl+V counts as handled
    // even if nothing was pasted.
    if (key == eKeyStroke{.keyCode = 'C', .ctrl = true}) {
        copyCells();
        return true;
    }
    if (key == eKeyStroke{.keyCode = 'V', .ctrl = true}) {
        pasteCells();
        return true;
    }
    // On one row Up and Down step the values in place of the cursor, and the other functions bound to them still run.
    if (m_view.rowCount() == 1 && !key.ctrl && (key.keyCode == WXK_UP || key.keyCode == WXK_DOWN)) {
        const eMemoryMapTblEntry& table = *m_view.table;
        // Alt wins over Shift: Alt+Shift+Up steps by `stepFine`.
        const int step = key.alt ? table.stepFine : key.shift ? table.stepCoarse : table.step;
        modifySelection(key.keyCode == WXK_UP ? step : -step);
        // The result is not needed, as the step has already used the key.
        runKeyFunction(key, true);
        return true;
    }
    // Functions come first, so a digit or '-' that is bound to one runs it and opens no entry.
    // `moveByArrow` stands on the left of the `||` below because it has to run even when a
    // function has acted.
    const bool acted = runKeyFunction(key, false) || startEditByKey(key);
    // A function that the user has bound to an arrow key moves the cursor as well.
    return moveByArrow(key) || acted;
}

bool eTable3D::runKeyFunction(eKeyStroke key, bool hasStepped)
{
    struct eRule {
        eKeyFunction function;
        std::function<void()> run;
        // A rule that does not apply is passed over rather than swallowing the key, which may then
        // match a later rule or start an entry.
        bool applies = true;
    };
    using enum eKeyFunction;
    const eMemoryMapTblEntry& table = *m_view.table;
    const bool editable = canChange();
    const auto selectAll = [this] {
        m_editor.selection().selectAll();
        changed();
    };
    // Order matters, since the first match ends the search. The step rules carry no `editable`
    // because `modifySelection` checks it; their key counts as taken even when nothing may change.
    // The lambdas that capture by reference are run before this method returns.
    const eRule rules[] = {
        {AutotuneApply100, [this] { m_host.applyProposedVe(100); }, !hasStepped},
        {AutotuneApply50, [this] { m_host.applyProposedVe(50); }},
        {AutotuneVeCell, [this] { m_host.toggleRealTimeAutotune(); }, editable},
        {IncreaseValue, [&] { modifySelection(table.step); }},
        {IncreaseValueFine, [&] { modifySelection(table.stepFine); }},
        {IncreaseValueCoarse, [&] { modifySelection(table.stepCoarse); }},
        {DecreaseValue, [&] { modifySelection(-table.step); }},
        {DecreaseValueFine, [&] { modifySelection(-table.stepFine); }},
        {DecreaseValueCoarse, [&] { modifySelection(-table.stepCoarse); }},
        {ToggleFollowCursor, [this] { m_host.toggleFollowCursor(); }},
        {ToggleAutoModify, [this] { m_host.toggleAutoModify(); }, editable},
        {SelectAllCells, selectAll},
        {InterpolateHorizontally, [this] { interpolate(eInterpolation::Horizontal); }, editable},
        {InterpolateVertically, [this] { interpolate(eInterpolation::Vertical); }, editable},
        {InterpolateDiagonally, [this] { interpolate(eInterpolation::Diagonal); }, editable},
        {EqualizeSelection, [this] { equalizeSelection(); }, editable},
    };
    for (const eRule& rule : rules) {
        if (rule.applies && g_keyMap.matches(rule.function, key)) {
            rule.run();
            return true;
        }
    }
    return false;
}

bool eTable3D::startEditByKey(eKeyStroke key)
{
    const std::optional<wxString> typed = entryStart(key.keyCode);
    // The grid also gets keys from a view beside it, so it may be hidden, and then an entry field
    // over its cells could not be seen.
    if (!typed || key != eKeyStroke{key.keyCode} || !IsShown() || !canChange())
        return false;
    startEdit(*typed);
    return true;
}

bool eTable3D::startSignedEntry(eKeyStroke key)
{
    const std::optional<char> digit = digitOf(key);
    // All conditions are tested before `takeBackSign`, because that call already undoes the step.
    if (!digit || !IsShown() || !canChange())
        return false;
    // With '-' bound to a decrease, typing '-' lowers the selection by one step; a '5' right after
    // it restores the values and opens the entry with "-5".
    const std::optional<wxUniChar> sign = m_editor.takeBackSign();
    if (!sign)
        return false;
    // The values are back to what they were before the step, and stay so even if the entry is then
    // dropped with Escape.
    changed();
    startEdit(wxString(*sign) + *digit);
    return true;
}

// Returns true for every arrow key, moved or not. At the edge of the table or with a frozen cursor
// the key is used up, so it does not wander off to the surrounding window.
bool eTable3D::moveByArrow(eKeyStroke key)
{
    const std::optional<eCell> offset = arrowOffset(key.keyCode);
    if (!offset)
        return false;
    const eCell target{cursor().column + offset->column, cursor().row + offset->row};
    if (m_cursorFrozen || !m_view.allCells().contains(target))
        return true;
    // Ctrl+arrow writes the cursor's value to the neighbour. Where changes are barred, it moves
    // the cursor like a plain arrow.
    if (key.ctrl && canChange())
        m_editor.copyValueToNeighbour(*offset, key.shift);
    else
        m_editor.selection().moveTo(target, key.shift);
    scrollToCursor();
    changed();
    return true;
}

void eTable3D::modifySelection(int step)
{
    if (!canChange())
        return;
    // Only `stepBySign` leaves a sign for `takeBackSign`, so a digit after any other step starts
    // an ordinary entry.
    if (m_strokeSign != 0)
        m_editor.stepBySign(step, m_strokeSign);
    else
        m_editor.modifySelection(step);
    changed();
}

void eTable3D::interpolate(eInterpolation direction)
{
    m_editor.interpolate(direction);
    changed();
}

void eTable3D::equalizeSelection()
{
    m_editor.equalizeSelection();
    changed();
}

// Without this, a digit typed after the focus returns could undo a step made long before.
void eTable3D::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    m_editor.forgetSign();
}

void eTable3D::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    m_editor.forgetSign();
    m_keyHeader.reset();
    if (m_readOnly || !m_view.table)
        return;
    // An open entry is dropped, not written, before the selection under it changes.
    cancelEdit();
    SetFocus();
    const eGridLayout grid = layout();
    const eCell cell = grid.cellAtPosition(fromWx(event.GetPosition()));
    switch (grid.areaOf(cell)) {
    case eGridArea::XHeader:
        m_editor.selection().selectColumn(cell.column);
        break;
    case eGridArea::YHeader:
        m_editor.selection().selectRow(cell.row);
        break;
    case eGridArea::Cells:
    case eGridArea::Corner:
        m_editor.selection().moveTo(cell);
        break;
    }
    // Starts the drag, from a header too. `dragTo` does nothing while this is empty.
    m_draggedCell = cell;
    changed();
}

void eTable3D::OnLeftDoubleClick(wxMouseEvent& event)
{
    // Not skipped: the grid would take the focus back from the entry field.
    const eGridLayout grid = layout();
    const ePoint position = fromWx(event.GetPosition());
    const eCell cell = grid.cellAtPosition(position);
    // The cell found for a position need not contain it, so a double click beside the cells opens
    // nothing.
    if (!m_view.table || !canChange() || !grid.cellRect(cell).contains(position))
        return;
    endDrag();
    if (grid.areaOf(cell) == eGridArea::Cells) {
        moveCursor(cell);
        startEdit();
    } else if (grid.areaOf(cell) != eGridArea::Corner) {
        startBreakpointEdit(cell);
    }
}

void eTable3D::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    // The button may have been released outside the window, unseen; the first motion without it
    // then ends the drag.
    if (event.LeftIsDown())
        dragTo(event.GetPosition());
    else
        endDrag();
}

void eTable3D::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // The last motions of a quick drag may never be reported.
    dragTo(event.GetPosition());
    // Comes after `dragTo`, which needs the dragged cell that this clears.
    endDrag();
}

void eTable3D::dragTo(wxPoint position)
{
    const eCell cell = layout().cellAtPosition(fromWx(position));
    // Motions within one cell end here, so the selection is widened only when the mouse enters
    // another cell.
    if (!m_draggedCell || cell == m_draggedCell)
        return;
    m_draggedCell = cell;
    m_editor.selection().moveTo(cell, true);
    changed();
}

void eTable3D::endDrag()
{
    // This runs at every motion without a button, so it repaints only if a drag was really under
    // way.
    if (std::exchange(m_draggedCell, std::nullopt))
        repaintViews();
}

void eTable3D::OnRightDown(wxMouseEvent& event)
{
    m_editor.forgetSign();
    m_keyHeader.reset();
    if (m_readOnly || !m_view.table)
        return;
    cancelEdit();
    endDrag();
    SetFocus();
    const eGridLayout grid = layout();
    const eCell cell = grid.cellAtPosition(fromWx(event.GetPosition()));
    wxMenu menu;
    // The cursor comes to a clicked cell, and the selection stays. A clicked header is what Enter edits next.
    if (const eGridArea area = grid.areaOf(cell); area == eGridArea::XHeader || area == eGridArea::YHeader) {
        m_keyHeader = cell;
        fillAxisMenu(menu);
    } else {
        m_editor.selection().placeCursor(cell);
        changed();
        fillCellMenu(menu);
    }
    // Returns once the menu is closed, so the menu can live on the stack. `m_keyHeader` outlasts
    // it: Escape and then Enter edits the header.
    PopupMenu(&menu, event.GetPosition());
}

bool eTable3D::isEditing() const
{
    return m_entry->isOpen();
}

// Harmless without an open field, as `close` then returns at once.
void eTable3D::cancelEdit()
{
    m_entry->close();
}

void eTable3D::startEdit(const wxString& typed)
{
    wxLogGeneric(wxLOG_Status, "Cursor px = %d, py = %d", cursor().column, cursor().row);
    // Scroll first: the rectangle taken from the layout below would otherwise be the cell's old
    // place.
    scrollToCursor();
    const eGridLayout grid = layout();
    using enum eTableTextCtrl::eStart;
    // With no typed text the field shows the cell's value, and Enter writes it only after a
    // change. Typed text such as "-5" counts at once. The last function keeps the field open over
    // text that does not parse.
    m_entry->open(
        toWx(grid.cellRect(cursor())), m_painter->cellFont(m_view, grid),
        typed.empty() ? cellEntryText(m_view, cursor()) : typed, typed.empty() ? FromValue : FromKey,
        [this](const wxString& text) {
            m_editor.enterText(text);
            changed();
        },
        [](const wxString& text) { return eTypedEntry::parse(text).has_value(); });
}

void eTable3D::startBreakpointEdit(eCell header)
{
    // A header above or below the columns has a negative row: column 3 with row -1 is X bin 3.
    // With a row of 0 or more it is the Y bin of that row.
    const eAxis axis = header.row < 0 ? eAxis::X : eAxis::Y;
    const int index = axis == eAxis::X ? header.column : header.row;
    const std::optional<eShownNumber> bin = shownBin(m_view, axis, index);
    if (!bin)
        return;
    // Keeps the bins as they are when the field opens, to compare them with the view's bins at
    // Enter.
    const auto commit = [this, axis, index, bins = m_view.bins(axis)](const wxString& text) {
        const std::optional<eTypedEntry> entry = eTypedEntry::parse(text);
        // The view may have been given other axes while the field was open.
        if (!entry || entry->mode == eEntryMode::MultiplyByLambda || m_view.bins(axis) != bins)
            return;
        reportRefusedBins(setBin(m_view, axis, index, entry->number));
        changed();
    };
    const eGridLayout grid = layout();
    // The same test as in `commit`, made while the field is still open, so the user can correct
    // the text instead of losing it.
    const auto accepts = [](const wxString& text) {
        const std::optional<eTypedEntry> entry = eTypedEntry::parse(text);
        return entry && entry->mode != eEntryMode::MultiplyByLambda;
    };
    m_entry->open(toWx(grid.cellRect(header)), m_painter->cellFont(m_view, grid), bin->text(),
                  eTableTextCtrl::eStart::FromValue, commit, accepts);
    // Set on the grid, not on the field; closing the field removes it.
    SetToolTip(axisUsageTip(m_view, axis));
}
