#include "UI/Tables/TableTextCtrl.h"

#include "UI/Native/NativeControls.h"

namespace {

/// A small cell has no room for its value and an operator.
constexpr const char* kLongEntry = "888.88%";

} // namespace

eTableTextCtrl::eTableTextCtrl(wxWindow* grid)
{
    Hide();
    Create(grid, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxTE_CENTRE);
    makeTextCtrlCompact(*this);
    Bind(wxEVT_CHAR_HOOK, &eTableTextCtrl::OnCharHook, this);
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        close();
    });
}

void eTableTextCtrl::open(const wxRect& cell, const wxFont& font, const wxString& text, eStart start, eCommit commit)
{
    SetFont(font);
    ChangeValue(text);

    wxSize size = GetTextExtent(kLongEntry) + wxSize(2, 2);
    size.IncTo(cell.GetSize());
    const wxSize room = GetParent()->GetClientSize();
    wxRect place = wxRect(size).CentreIn(cell);
    place.x = std::max(std::min(place.x, room.x - size.x), 0);
    place.y = std::max(std::min(place.y, room.y - size.y), 0);
    SetSize(place);
    Show();
    SetFocus();
    m_commit = std::move(commit);

    if (start == eStart::FromValue) {
        SelectAll();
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
    m_commit = nullptr;
    if (HasFocus())
        GetParent()->SetFocus();
    Hide();
    GetParent()->UnsetToolTip();
}

void eTableTextCtrl::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        const eCommit commit = IsModified() ? m_commit : nullptr;
        close();
        if (commit)
            commit(GetValue());
    } else if (key == WXK_ESCAPE) {
        close();
    } else if (key != WXK_UP && key != WXK_DOWN) {
        // Those two would make GTK move the focus away.
        event.Skip();
    }
}
