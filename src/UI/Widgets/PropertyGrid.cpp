#include "UI/Widgets/PropertyGrid.h"

#include "Application/Settings/AppConfig.h"
#include "Common/UserPrompts.h"
#include "UI/Native/NativeControls.h"
#include "UI/Widgets/Theme.h"

#include <wx/app.h>
#include <wx/combo.h>
#include <wx/propgrid/props.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCellPadding = 24;

wxPGChoices toEntries(const ePropertyChoices& choices)
{
    wxPGChoices entries;
    for (const ePropertyChoice& choice : choices)
        entries.Add(choice.label, choice.value);
    return entries;
}

} // namespace

ePropertyGrid::ePropertyGrid(wxWindow* parent, long style)
    : wxPropertyGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxPG_HIDE_MARGIN | wxPG_STATIC_SPLITTER | style)
{
    // The grid finishes an edit when the focus leaves it, which it notices when idle.
    SetExtraStyle(wxPG_EX_HELP_AS_TOOLTIPS | wxWS_EX_PROCESS_IDLE);
    SetFont(themeFont());
    SetVerticalSpacing(2);
    SetValidationFailureBehavior(0);
    applyColours();
    // Every key, click and change of focus ends with an idle event.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        event.Skip();
        if (m_listClosedOn != nullptr && isWindowActive())
            m_listClosedOn = nullptr;
        runIfEditorLeft();
    });
    Bind(wxEVT_CHAR_HOOK, &ePropertyGrid::OnCharHook, this);
    Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        event.Skip();
        m_leftByEnter = nullptr;
    });
    // A click opens a row's list without moving the keyboard from where it was, as the project tree after Tab; the
    // key that is to leave the cell would then go there, and what waits for the cell to be left would wait on.
    Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        event.Skip();
        m_listClosedOn = isWindowActive() ? nullptr : GetSelection();
        if (wxWindow* editor = GetEditorControl(); editor && IsShownOnScreen() && !hasKeyboardWithin(*this))
            takeKeyboard(*editor);
    });
}

ePropertyGrid::~ePropertyGrid()
{
    for (eWaiting& waiting : m_waiting)
        wxTheApp->CallAfter(std::move(waiting.action));
}

/// A refused value gives way to the old one. The row's reason, if it gives one, is shown in the program's own box, once
/// the grid has finished with the edit.
bool ePropertyGrid::DoOnValidationFailure(wxPGProperty*, wxVariant&)
{
    const wxString reason = GetValidationInfo().GetFailureMessage();
    discardPendingEdit();
    // Enter has the grid check the value more than once.
    if (!reason.empty() && !std::exchange(m_isReasonDue, true))
        afterEditorLeft([reason] { showError(reason); });
    return true;
}

void ePropertyGrid::applyColours()
{
    const wxColour background = toWx(g_appConfig.getBackgroundColour());
    SetBackgroundColour(background);
    SetCellBackgroundColour(background);
    SetEmptySpaceColour(background);
    SetCellTextColour(toWx(g_appConfig.getForegroundColour()));
    SetCellDisabledTextColour(themeColour(eTone::TextMuted));
    SetSelectionBackgroundColour({0, 120, 215});
    SetSelectionTextColour(*wxWHITE);

    const wxColour heading = g_darkMode ? wxColour(64, 64, 64) : themeColour(eTone::Grid);
    SetLineColour(heading);
    SetMarginColour(heading);
    SetCaptionBackgroundColour(heading);
    SetCaptionTextColour(g_darkMode ? wxColour(240, 240, 240) : wxColour(0, 0, 128));
}

wxPGProperty* ePropertyGrid::addRow(std::unique_ptr<wxPGProperty> row)
{
    row->SetName(wxString::Format("row%u", ++m_rowsAdded));
    return Append(row.release());
}

wxPGProperty* ePropertyGrid::addCategory(const wxString& heading)
{
    return addRow(std::make_unique<wxPropertyCategory>(heading));
}

void ePropertyGrid::setRowColour(wxPGProperty* row, eColour colour)
{
    const bool green = g_appConfig.getColourScheme() == eColourScheme::EngineeringGreen;
    if (!g_darkMode) {
        // That scheme's tints are black, under which black text would vanish.
        SetPropertyBackgroundColour(row, toWx(green ? kPlainRow : colour));
        return;
    }
    if (green)
        colour = kEngineeringGreen;
    else if (colour == kPlainRow)
        colour = g_appConfig.getTintColour(1);
    SetPropertyTextColour(row, toWx(colour));
}

void ePropertyGrid::showValue(wxPGProperty* row, const wxVariant& value)
{
    row->SetValue(value);
    if (row == GetSelection())
        discardPendingEdit();
    DrawItem(row);
}

void ePropertyGrid::discardPendingEdit()
{
    RefreshEditor();
    EditorsValueWasNotModified();
}

void ePropertyGrid::afterEditorLeft(std::function<void()> action)
{
    m_waiting.push_back({GetSelection(), std::move(action)});
    CallAfter(&ePropertyGrid::runIfEditorLeft);
}

/// The row's list counts as its editor, and so does a child of the editor that has the keyboard. Once the list closes
/// the toolkit may name a window of another top-level window as focused for a while, though ours is still active, or
/// leave ours inactive for a while before it is active again.
bool ePropertyGrid::isEditing(const wxPGProperty* row) const
{
    wxWindow* editor = GetEditorControl();
    if (row == nullptr || row != GetSelection() || editor == nullptr)
        return false;
    if (const auto* list = dynamic_cast<const wxComboCtrl*>(editor); list && list->IsPopupShown())
        return true;
    if (row == m_leftByEnter)
        return false;
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(editor));
    if (top == nullptr || !top->IsActive())
        return top != nullptr && row == m_listClosedOn;
    const wxWindow* focus = FindFocus();
    if (focus == nullptr || wxGetTopLevelParent(const_cast<wxWindow*>(focus)) != top)
        return true;
    for (; focus != nullptr; focus = focus->GetParent())
        if (focus == editor)
            return true;
    return false;
}

bool ePropertyGrid::isWindowActive() const
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(const_cast<ePropertyGrid*>(this)));
    return top != nullptr && top->IsActive();
}

/// The grid keeps the keyboard in the editor after Enter, which to the user has left the cell all the same.
void ePropertyGrid::OnCharHook(wxKeyEvent& event)
{
    event.Skip();
    const int key = event.HasAnyModifiers() ? WXK_NONE : event.GetKeyCode();
    const auto* list = dynamic_cast<const wxComboCtrl*>(GetEditorControl());
    const bool isEnter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (isEnter && !(list && list->IsPopupShown()) && isEditing(GetSelection()))
        m_leftByEnter = GetSelection();
    else if (!isEnter)
        m_leftByEnter = nullptr;
}

void ePropertyGrid::runIfEditorLeft()
{
    if (m_waiting.empty() ||
        std::ranges::any_of(m_waiting, [this](const eWaiting& each) { return isEditing(each.row); }))
        return;
    m_isReasonDue = false;
    // Each from the event loop: one may show a modal message, behind which this grid can go.
    for (eWaiting& waiting : std::exchange(m_waiting, {}))
        wxTheApp->CallAfter(std::move(waiting.action));
}

void ePropertyGrid::runWhatWaitsForTheEditor()
{
    m_isReasonDue = false;
    for (const eWaiting& waiting : std::exchange(m_waiting, {}))
        waiting.action();
}

int ePropertyGrid::widestLabel() const
{
    int widest = 0;
    for (auto row = GetIterator(wxPG_ITERATE_PROPERTIES | wxPG_ITERATE_HIDDEN); !row.AtEnd(); ++row)
        widest = std::max(widest, GetTextExtent((*row)->GetLabel()).x);
    return widest + scaled(kCellPadding);
}

int ePropertyGrid::widestValue() const
{
    int widest = 0;
    for (auto row = GetIterator(wxPG_ITERATE_PROPERTIES | wxPG_ITERATE_HIDDEN); !row.AtEnd(); ++row)
        widest = std::max(widest, GetTextExtent((*row)->GetDisplayedString()).x);
    return widest + scaled(kCellPadding);
}

std::unique_ptr<wxPGProperty> makeChoiceRow(const wxString& label, const ePropertyChoices& choices, int value)
{
    wxPGChoices entries = toEntries(choices);
    return std::make_unique<wxEnumProperty>(label, wxPG_LABEL, entries, value);
}

void setRowChoices(wxPGProperty& row, const ePropertyChoices& choices)
{
    // New choices replace the row's editor, which may be the one that is reporting a change.
    const wxPGChoices& present = row.GetChoices();
    bool same = present.GetCount() == choices.size();
    for (unsigned i = 0; same && i < choices.size(); ++i)
        same = choices[i] == ePropertyChoice{present.GetLabel(i), present.GetValue(i)};
    if (!same)
        row.SetChoices(toEntries(choices));
}

std::unique_ptr<wxPGProperty> makeCheckBoxRow(const wxString& label, bool checked)
{
    auto row = std::make_unique<wxBoolProperty>(label, wxPG_LABEL, checked);
    row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    return row;
}
