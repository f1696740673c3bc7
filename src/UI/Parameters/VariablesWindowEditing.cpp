#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Parameters/SetPasswordDialog.h"
#include "UI/Parameters/VariableProperties.h"
#include "UI/Parameters/VariablesWindow.h"
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/WindowPrompts.h"
#include "UI/Workspace/MainTreeView.h"

#include <wx/app.h>
#include <wx/textctrl.h>

namespace {

/// Nothing for a shortcut, and for a key that types no character.
std::optional<wxUniChar> typedCharacter(const wxKeyEvent& event)
{
    if (event.HasModifiers() || event.MetaDown())
        return {};
    const int key = event.GetKeyCode();
    if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9)
        return wxUniChar('0' + key - WXK_NUMPAD0);
    if (key == WXK_NUMPAD_SUBTRACT)
        return '-';
    if (key == WXK_NUMPAD_DECIMAL || key == WXK_NUMPAD_SEPARATOR)
        return '.';
    const wxChar character = event.GetUnicodeKey();
    if (character < WXK_SPACE || character == WXK_DELETE || key >= WXK_START)
        return {};
    return character;
}

} // namespace

void eVariablesWindow::OnUpdateValue(wxPropertyGridEvent& event)
{
    const eRow* found = rowOf(event.GetProperty());
    if (!found)
        return;
    const eRow row = *found;
    const eEditOutcome outcome = valueKindOf(*row.variable) == eValueKind::Text
                                     ? m_editor.setText(*row.param, row.property->GetValue().GetString())
                                     : m_editor.setNumber(*row.param, numberInRow(*row.property));
    showVariable(*m_grid, *row.property, g_memoryMap, *row.variable);
    // A change that did not come from the editor, as with Space, leaves it behind.
    m_grid->discardPendingEdit();

    // The grid is still at work on its editor.
    CallAfter(&eVariablesWindow::showRows);
    // Not on the window, which closing commits an edit too; and not while the cell is open, whose Enter would close the
    // message unread.
    m_grid->afterEditorLeft([outcome] { outcome.tellUser(); });
}

/// A click on a row can leave the keyboard with the project tree from which the window has just been opened.
void eVariablesWindow::OnGridSelected(wxPropertyGridEvent& event)
{
    event.Skip();
    if (!event.GetProperty() || !g_projectTree || !g_projectTree->takeSelectionChanged())
        return;
    CallAfter([this, selected = event.GetProperty()] {
        const wxWindow* focus = FindFocus();
        if (IsShown() && isActive() && m_grid->GetSelection() == selected && (focus == g_projectTree || focus == this))
            m_grid->SetFocus();
    });
}

void eVariablesWindow::OnGridCharHook(wxKeyEvent& event)
{
    const eRow* row = selectedRow();
    const eValueKind kind = row ? valueKindOf(*row->variable) : eValueKind::None;
    const int key = event.HasModifiers() || event.MetaDown() ? WXK_NONE : event.GetKeyCode();
    const bool isPassword = kind == eValueKind::Password;

    if (kind == eValueKind::CheckBox && key == WXK_SPACE)
        m_grid->ChangePropertyValue(row->property, !row->property->GetValue().GetBool());
    else if (isPassword && (key == WXK_F4 || key == WXK_RETURN || key == WXK_NUMPAD_ENTER))
        CallAfter([this] { editPassword({}); });
    else if (isPassword && (key == WXK_DELETE || key == WXK_NUMPAD_DELETE || key == WXK_BACK))
        setPassword(*row->param, {});
    else
        event.Skip();
}

/// Only while the grid itself has the focus: an editor gets its own characters.
void eVariablesWindow::OnGridChar(wxKeyEvent& event)
{
    const eRow* row = selectedRow();
    const std::optional<wxUniChar> character = row ? typedCharacter(event) : std::nullopt;
    if (character && valueKindOf(*row->variable) == eValueKind::Password)
        CallAfter([this, character] { editPassword(character); });
    else if (character && canStartNumber(*row->variable, *character))
        startEditWithText(row->property, *character);
    else
        event.Skip();
}

void eVariablesWindow::startEditWithText(wxPGProperty* property, const wxString& text)
{
    m_grid->SelectProperty(property, true);
    if (wxTextCtrl* editor = m_grid->GetEditorTextCtrl()) {
        editor->SetFocus();
        editor->ChangeValue(text);
        editor->SetInsertionPointEnd();
        m_grid->EditorsValueWasModified();
    }
}

void eVariablesWindow::editPassword(std::optional<wxUniChar> firstCharacter)
{
    const eRow* row = selectedRow();
    if (!row || valueKindOf(*row->variable) != eValueKind::Password || frontModalDialog())
        return;
    const eParamBlockParam& param = *row->param;
    eSetPasswordDialog dialog(dialogParent(), ePasswordMode::Set, exactText(*row->variable), firstCharacter);
    if (dialog.ShowModal() == wxID_OK)
        setPassword(param, dialog.getResult());
    m_grid->SetFocus();
}

void eVariablesWindow::setPassword(const eParamBlockParam& param, const wxString& password)
{
    m_editor.setPassword(param, password);
    refreshData();
}

void eVariablesWindow::OnRestoreDefaults()
{
    m_grid->discardPendingEdit();
    if (userPrompts().showMessage({.text = getText(eText::AskRestoreDefaults),
                                   .caption = getText(eText::PleaseConfirm),
                                   .buttons = eButtons::YesNo,
                                   .icon = eMessageIcon::Question}) != eAnswer::Yes)
        return;
    m_editor.restoreDefaults();
    refreshData();
}
