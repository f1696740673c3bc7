/*
 * Builds the grid's context menus and moves cells to and from the clipboard as text. `OnRightDown`
 * has one of the two fill methods add its items before the menu pops up; whether an item is
 * enabled is settled then, while its action runs later and reads the selection or clipboard
 * afresh. Copy and paste also serve the keyboard.
 */
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/ClipboardGrid.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "UI/Tables/AxisDialogs.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/MenuActions.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

namespace {

wxString readClipboardText()
{
    // Holds the clipboard open until the function returns. If it cannot be opened, or holds no
    // text, the result is empty.
    const wxClipboardLocker clipboard;
    wxTextDataObject data;
    return !!clipboard && wxTheClipboard->GetData(data) ? data.GetText() : wxString();
}

void writeClipboardText(const wxString& text)
{
    // The clipboard takes ownership of the data object, so it is not deleted here. If the
    // clipboard cannot be opened, its old content stays.
    if (const wxClipboardLocker clipboard; !!clipboard)
        wxTheClipboard->SetData(new wxTextDataObject(text));
}

} // namespace

void eTable3D::copyCells()
{
    writeClipboardText(formatClipboardGrid(m_view, selection()));
}

void eTable3D::pasteCells()
{
    // Checked here because Ctrl+V arrives without any check.
    if (!canChange())
        return;
    m_editor.pasteCells(parseClipboardGrid(readClipboardText()));
    changed();
}

void eTable3D::fillCellMenu(wxMenu& menu)
{
    if (m_host.appendCellMenuItems(menu))
        return;

    // The helper may capture by reference, as it is used only inside this method. The action it
    // hands over outlives the call and so holds copies.
    const auto appendInterpolation = [&](eText label, eKeyFunction key, const char* icon, eInterpolation direction) {
        appendAction(
            menu, labelWithKey(label, key), [this, direction] { interpolate(direction); }, icon)
            .Enable(m_editor.canInterpolate(direction));
    };
    appendInterpolation(eText::MenuInterpolateHorizontally, eKeyFunction::InterpolateHorizontally, "horizontal",
                        eInterpolation::Horizontal);
    appendInterpolation(eText::MenuInterpolateVertically, eKeyFunction::InterpolateVertically, "vertical",
                        eInterpolation::Vertical);
    appendInterpolation(eText::MenuInterpolateDiagonally, eKeyFunction::InterpolateDiagonally, "diagonal",
                        eInterpolation::Diagonal);
    appendAction(
        menu, labelWithKey(eText::MenuEqualizeSelection, eKeyFunction::EqualizeSelection),
        [this] { equalizeSelection(); }, "equalize");

    menu.AppendSeparator();
    appendAction(
        menu, getText(eText::MenuCopyCells), [this] { copyCells(); }, "copyIcon");
    wxMenuItem& paste = appendAction(
        menu, getText(eText::MenuPasteCells), [this] { pasteCells(); }, "pasteIcon");
    // Looks at the clipboard as the menu opens; `pasteCells` reads it again when the item is
    // chosen.
    paste.Enable(parseClipboardGrid(readClipboardText()).hasNumbers());

    // The lock items have to stay last, since this return skips all that follows.
    if (!m_lockCellsEnabled)
        return;
    // Passed by copy into both actions, because this variable is gone when they run.
    const auto setLocked = [this](bool locked) {
        eCellLocks(m_view).setSelectionLocked(selection(), locked);
        changed();
    };
    menu.AppendSeparator();
    appendAction(
        menu, getText(eText::MenuLockCells), [setLocked] { setLocked(true); }, "rtaLock");
    appendAction(
        menu, getText(eText::MenuUnlockCells), [setLocked] { setLocked(false); }, "rtaUnlock");
}

void eTable3D::fillAxisMenu(wxMenu& menu)
{
    const auto appendWizard = [&](eText label, eAxis axis) {
        wxMenuItem& item = appendAction(
            menu, getText(label),
            [this, axis] {
                runBinsWizard(m_view, axis);
                changed();
            },
            "wizard");
        // Without X bins the wizard is shown but greyed; without Y bins its item is left out
        // altogether.
        item.Enable(canChange() && m_view.bins(axis));
    };
    appendWizard(eText::MenuXAxisBinsWizard, eAxis::X);
    if (m_view.yBins)
        appendWizard(eText::MenuYAxisBinsWizard, eAxis::Y);
    wxMenuItem& usage = appendAction(
        menu, getText(eText::MenuAxesUsage), [this] { showAxisUsage(m_view); }, "help");
    // Only shows information, so it needs bins but not `canChange`.
    usage.Enable(m_view.xBins != nullptr);
}
