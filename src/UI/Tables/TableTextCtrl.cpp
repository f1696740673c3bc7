/*
 * Runs the text field that opens over a grid cell, from placing it to handing its text to the
 * caller. `open` stores the two callbacks, and a non-null `m_commit` is what marks the field as
 * open; `close` clears both. Enter tests the text with `m_accepts`, then either marks it as
 * refused or closes and commits.
 */
#include "UI/Tables/TableTextCtrl.h"

#include "Common/Texts.h"
#include "UI/Native/NativeControls.h"
#include "UI/Widgets/Theme.h"

#include <wx/utils.h>

#include <utility>

namespace {

/// A small cell has no room for its value and an operator.
constexpr const char* kLongEntry = "888.88%";

} // namespace

eTableTextCtrl::eTableTextCtrl(wxWindow* grid)
{
    // Hidden before it is created, so the field does not flash up in the grid.
    Hide();
    Create(grid, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxTE_CENTRE);
    makeTextCtrlCompact(*this);
    m_usualText = GetForegroundColour();
    Bind(wxEVT_CHAR_HOOK, &eTableTextCtrl::OnCharHook, this);
    // Any edit takes the refusal marking away.
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        clearRefusal();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        close();
    });
}

void eTableTextCtrl::open(const wxRect& cell, const wxFont& font, const wxString& text, eStart start, eCommit commit,
                          eAccepts accepts)
{
    SetFont(font);
    // Unlike `SetValue`, this sends no text event, so the marking has to be cleared by hand.
    ChangeValue(text);
    clearRefusal();

    wxSize size = GetTextExtent(kLongEntry) + wxSize(2, 2);
    size.IncTo(cell.GetSize());
    const wxSize room = GetParent()->GetClientSize();
    wxRect place = wxRect(size).CentreIn(cell);
    // Keeps the field in view. In a room 300 wide, a field 60 wide wanted at 270 moves to 240, and
    // one wanted at -10 moves to 0. A field wider than the room starts at 0.
    place.x = std::max(std::min(place.x, room.x - size.x), 0);
    place.y = std::max(std::min(place.y, room.y - size.y), 0);
    SetSize(place);
    Show();
    SetFocus();
    m_commit = std::move(commit);
    m_accepts = std::move(accepts);

    if (start == eStart::FromValue) {
        SelectAll();
        // Makes `IsModified` false, so Enter on an untouched value writes nothing; `MarkDirty`
        // below lets a single typed digit count.
        DiscardEdits();
    } else {
        SetInsertionPointEnd();
        MarkDirty();
    }
}

void eTableTextCtrl::close()
{
    if (!isOpen())
        return;
    // Cleared before the focus moves: the loss of focus calls `close` again, which then returns at
    // once.
    m_commit = nullptr;
    m_accepts = nullptr;
    clearRefusal();
    // If the focus has already gone elsewhere, it is not pulled back.
    if (HasFocus())
        GetParent()->SetFocus();
    Hide();
    GetParent()->UnsetToolTip();
}

void eTableTextCtrl::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        const wxString text = GetValue();
        if (IsModified() && m_accepts && !m_accepts(text)) {
            refuse();
            return;
        }
        // Copied because `close` empties `m_commit`. The commit runs after closing, so it may open
        // a window or another entry without disturbing this one.
        const eCommit commit = IsModified() ? m_commit : nullptr;
        close();
        if (commit)
            commit(text);
    } else if (key == WXK_ESCAPE) {
        close();
    } else if (key != WXK_UP && key != WXK_DOWN) {
        // Those two would make GTK move the focus away.
        event.Skip();
    }
}

void eTableTextCtrl::refuse()
{
    m_isRefused = true;
    SetForegroundColour(themeColour(eTone::Danger));
    SetToolTip(getText(eText::TableEntryHint));
    // Not selected, so that the marking shows; the user corrects the text where it stands.
    SetInsertionPointEnd();
    wxBell();
    Refresh();
}

void eTableTextCtrl::clearRefusal()
{
    // Called at every text change, so it does nothing unless a refusal is showing.
    if (!std::exchange(m_isRefused, false))
        return;
    SetForegroundColour(m_usualText);
    UnsetToolTip();
    Refresh();
}
