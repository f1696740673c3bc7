#include "Application/Tables/CellLocks.h"
#include "Application/Tables/ClipboardGrid.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "UI/Tables/AxisDialogs.h"
#include "UI/Tables/Table3D.h"
#include "UI/Widgets/IconRegistry.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

namespace {

wxString readClipboardText()
{
    const wxClipboardLocker clipboard;
    wxTextDataObject data;
    return !!clipboard && wxTheClipboard->GetData(data) ? data.GetText() : wxString();
}

void writeClipboardText(const wxString& text)
{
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
    if (!canChange())
        return;
    m_editor.pasteCells(parseClipboardGrid(readClipboardText()));
    changed();
}

wxString eTable3D::labelWithKey(eText label, eKeyFunction function)
{
    const wxString key = g_keyMap.getBinding(function).key.toText();
    return key.empty() ? trimmed(getText(label)) : getText(label) + key;
}

wxMenuItem* eTable3D::appendMenuItem(wxMenu& menu, const wxString& label, const wxString& icon,
                                     std::function<void()> action)
{
    auto* item = new wxMenuItem(&menu, wxID_ANY, label);
    item->SetBitmap(g_iconRegistry.getBundle(icon));
    menu.Append(item);
    menu.Bind(
        wxEVT_MENU, [action = std::move(action)](wxCommandEvent&) { action(); }, item->GetId());
    return item;
}

void eTable3D::fillCellMenu(wxMenu& menu)
{
    if (m_host.appendCellMenuItems(menu))
        return;

    const auto appendInterpolation = [&](eText label, eKeyFunction key, const char* icon, eInterpolation direction) {
        appendMenuItem(menu, labelWithKey(label, key), icon, [this, direction] {
            interpolate(direction);
        })->Enable(m_editor.canInterpolate(direction));
    };
    appendInterpolation(eText::MenuInterpolateHorizontally, eKeyFunction::InterpolateHorizontally, "horizontal",
                        eInterpolation::Horizontal);
    appendInterpolation(eText::MenuInterpolateVertically, eKeyFunction::InterpolateVertically, "vertical",
                        eInterpolation::Vertical);
    appendInterpolation(eText::MenuInterpolateDiagonally, eKeyFunction::InterpolateDiagonally, "diagonal",
                        eInterpolation::Diagonal);
    appendMenuItem(menu, labelWithKey(eText::MenuEqualizeSelection, eKeyFunction::EqualizeSelection), "equalize",
                   [this] { equalizeSelection(); });

    menu.AppendSeparator();
    appendMenuItem(menu, getText(eText::MenuCopyCells), "copyIcon", [this] { copyCells(); });
    wxMenuItem* paste = appendMenuItem(menu, getText(eText::MenuPasteCells), "pasteIcon", [this] { pasteCells(); });
    paste->Enable(parseClipboardGrid(readClipboardText()).hasNumbers());

    if (!m_lockCellsEnabled)
        return;
    const auto setLocked = [this](bool locked) {
        eCellLocks(m_view).setSelectionLocked(selection(), locked);
        changed();
    };
    menu.AppendSeparator();
    appendMenuItem(menu, getText(eText::MenuLockCells), "rtaLock", [setLocked] { setLocked(true); });
    appendMenuItem(menu, getText(eText::MenuUnlockCells), "rtaUnlock", [setLocked] { setLocked(false); });
}

void eTable3D::fillAxisMenu(wxMenu& menu)
{
    const auto appendWizard = [&](eText label, eAxis axis) {
        wxMenuItem* item = appendMenuItem(menu, getText(label), "wizard", [this, axis] {
            runBinsWizard(m_view, axis);
            changed();
        });
        item->Enable(canChange() && m_view.bins(axis));
    };
    appendWizard(eText::MenuXAxisBinsWizard, eAxis::X);
    if (m_view.yBins)
        appendWizard(eText::MenuYAxisBinsWizard, eAxis::Y);
    wxMenuItem* usage = appendMenuItem(menu, getText(eText::MenuAxesUsage), "help", [this] { showAxisUsage(m_view); });
    usage->Enable(m_view.xBins != nullptr);
}
