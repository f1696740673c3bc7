/*
 * Runs a modal dialog whose rows tie records to grid properties through `m_rows`. An edit passes
 * `OnGridChanging`, where `validateValue` may veto it, and then `OnGridChanged`, which stores it
 * and reports it through `OnPropertyChanged`. Channel picks take a second path: `requestPicker`
 * leaves a request in `m_pickRequest`, and `runRequestedPicker` carries it out from the event loop
 * or when the dialog is accepted. Both paths set `m_refused` on a refusal, which makes
 * `commitAndAccept` keep the dialog open. `fitToContent` measures the rows present, so they are
 * added before it.
 */
#include "UI/Widgets/PropertyWindow.h"

#include "Application/Definitions/LogMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/ChooseChannelDialog.h"
#include "UI/Widgets/NumberProperty.h"
#include "UI/Widgets/PropertyRows.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kMargin = 10;
constexpr int kButtonGap = 8;
constexpr int kMinValueWidth = 90;
constexpr int kMaxValueWidth = 480;
/// The part of the screen's height that the grid leaves to the buttons, the caption and the desktop's own bars.
constexpr int kHeightReserve = 160;

} // namespace

ePropertyWindow::ePropertyWindow(wxWindow* parent, const wxString& title, eButtonLayout layout)
    : wxDialog(parent, wxID_ANY, title), m_grid(new ePropertyGrid(this))
{
    if (layout != eButtonLayout::OkOnly)
        m_grid->addCategory(title);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_grid, wxSizerFlags(1).Expand().Border(wxALL, scaled(kMargin)));
    column->Add(createButtons(layout), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, scaled(kMargin)));
    SetSizer(column);

    m_grid->Bind(wxEVT_PG_CHANGING, &ePropertyWindow::OnGridChanging, this);
    m_grid->Bind(wxEVT_PG_CHANGED, &ePropertyWindow::OnGridChanged, this);
    // The toolkit would press OK for Escape where there is no Cancel.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &ePropertyWindow::OnCharHook, this);
    // The close box takes the same path as Escape, so a half-typed value is dropped and an
    // override of `OnCancel` is called.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { discardAndCancel(); });
}

ePropertyWindow::~ePropertyWindow()
{
    // The grid outlives the records, and may commit its editor as it goes.
    m_grid->Unbind(wxEVT_PG_CHANGING, &ePropertyWindow::OnGridChanging, this);
    m_grid->Unbind(wxEVT_PG_CHANGED, &ePropertyWindow::OnGridChanged, this);
}

wxSizer* ePropertyWindow::createButtons(eButtonLayout layout)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A pointer to a virtual method still reaches the override, so a derived dialog's `OnAssign`
    // or `OnReset` is what runs. The first button in the row gets no gap on its left.
    const auto add = [&](int id, const wxString& label, void (ePropertyWindow::*action)()) {
        auto* button = new wxButton(this, id, label);
        button->Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) { (this->*action)(); });
        row->Add(button, wxSizerFlags().Border(wxLEFT, row->IsEmpty() ? 0 : scaled(kButtonGap)));
        return button;
    };

    if (layout == eButtonLayout::OkCancelAssign)
        add(wxID_ANY, "&Assign", &ePropertyWindow::OnAssign);
    else if (layout == eButtonLayout::OkCancelClearAll)
        add(wxID_ANY, getText(eText::ClearAll), &ePropertyWindow::OnClearChannels);
    else if (layout == eButtonLayout::ResetClose)
        add(wxID_ANY, "Reset", &ePropertyWindow::OnReset);
    row->AddStretchSpacer();

    if (layout == eButtonLayout::ResetClose) {
        add(wxID_ANY, "Reset err.", &ePropertyWindow::OnResetErrors);
        add(wxID_OK, wxGetTranslation("Close"), &ePropertyWindow::commitAndAccept)->SetDefault();
        return row;
    }
    // GTK puts Cancel to the left of OK.
    if (layout != eButtonLayout::OkOnly)
        add(wxID_CANCEL, getText(eText::Cancel), &ePropertyWindow::discardAndCancel);
    add(wxID_OK, getText(eText::Ok), &ePropertyWindow::commitAndAccept)->SetDefault();
    // With a stretching spacer on both sides, the lone OK button stands in the middle.
    if (layout == eButtonLayout::OkOnly)
        row->AddStretchSpacer();
    return row;
}

void ePropertyWindow::setButtonLabel(int id, const wxString& label)
{
    if (wxWindow* button = FindWindow(id))
        button->SetLabel(label);
}

ePropertyItem& ePropertyWindow::addItem(ePropertyItem item, eColour colour)
{
    // The picker callback and `m_rows` keep this record's address. Appending to a deque leaves the
    // addresses of earlier records valid, which a vector would not.
    ePropertyItem& record = m_items.emplace_back(std::move(item));
    wxPGProperty* property = m_grid->addRow(makePropertyRow(record, [this, &record] { requestPicker(record); }));
    if (record.kind != ePropertyKind::Category)
        m_grid->setRowColour(property, colour);
    m_rows.push_back({&record, property});
    return record;
}

void ePropertyWindow::addCategory(const wxString& heading)
{
    addItem(ePropertyItem::category(heading));
}

// Only the rows go; the records stay in `m_items`, so a caller further up the stack may still use
// its reference. Dropping the pick request makes a `runRequestedPicker` that is already queued do
// nothing.
void ePropertyWindow::clearItems()
{
    m_rows.clear();
    m_pickRequest.reset();
    m_grid->Clear();
}

bool ePropertyWindow::fitToContent(int width, int labelWidth)
{
    layOut(width, labelWidth);
    CentreOnParent();
    m_grid->SetFocus();
    // Reset on each showing, so that a dialog shown again and then cancelled does not report the
    // earlier acceptance.
    m_accepted = false;
    ShowModal();
    return m_accepted;
}

void ePropertyWindow::layOut(int width, int labelWidth)
{
    // Hidden rows count too: they may be shown while the dialog is open.
    int rowCount = 0;
    for (auto row = m_grid->GetIterator(wxPG_ITERATE_ALL); !row.AtEnd(); ++row)
        ++rowCount;

    const wxSize border = m_grid->GetWindowBorderSize();
    const int rowsHeight = rowCount * m_grid->GetRowHeight() + border.y;
    const int height = std::min(rowsHeight, getDesktopHeight() - scaled(kHeightReserve));
    const int labels = std::max(scaled(labelWidth), m_grid->widestLabel());
    // A value text wider than the maximum does not widen the dialog any further.
    const int values = std::clamp(m_grid->widestValue(), scaled(kMinValueWidth), scaled(kMaxValueWidth));

    // The larger of the requested and the needed width wins. At 96 DPI a `width` of 360 gives the
    // grid 340, but labels of 150 and values of 300 raise that to 450 plus the border.
    m_grid->SetMinSize({std::max(scaled(width - 2 * kMargin), labels + values + border.x), height});
    GetSizer()->SetSizeHints(this);
    Layout();
    m_grid->SetSplitterPosition(labels);
}

// Searches only the rows now in the grid, so a variable whose row has been cleared throws as well.
// If two rows share a variable, the one added first is returned.
ePropertyItem& ePropertyWindow::itemOf(const void* variable)
{
    const auto row = std::ranges::find(m_rows, variable, [](const eRow& each) { return each.item->variable(); });
    if (row == m_rows.end())
        throw std::logic_error("No row is bound to this variable");
    return *row->item;
}

// Compares addresses, not contents: a copy of a record finds no row.
wxPGProperty* ePropertyWindow::rowOf(const ePropertyItem& item) const
{
    const auto row = std::ranges::find(m_rows, &item, &eRow::item);
    return row == m_rows.end() ? nullptr : row->property;
}

const ePropertyItem* ePropertyWindow::itemOfRow(const wxPGProperty* property) const
{
    const auto row = std::ranges::find(m_rows, property, &eRow::property);
    return row == m_rows.end() ? nullptr : row->item;
}

// Brings the row up to date with its record, and does nothing once the row has been cleared. The
// value goes last because a choice row needs its new entries before its value is set. No change
// event follows, so `updateValue` may call this without starting another round. Notes are left out
// of the label step because their row was made without one.
void ePropertyWindow::refreshItem(const ePropertyItem& item)
{
    wxPGProperty* row = rowOf(item);
    if (!row)
        return;
    if (item.kind != ePropertyKind::Note && row->GetLabel() != item.label)
        m_grid->SetPropertyLabel(row, item.label);
    if (auto* number = dynamic_cast<eNumberProperty*>(row))
        number->range = item.range;
    if (item.kind == ePropertyKind::Choice)
        setRowChoices(*row, item.choices);
    if (item.kind != ePropertyKind::Category)
        m_grid->showValue(row, rowValueOf(item));
}

void ePropertyWindow::refreshItems()
{
    for (const eRow& row : m_rows)
        refreshItem(*row.item);
}

void ePropertyWindow::enableProperty(const ePropertyItem& item, bool enable)
{
    if (wxPGProperty* row = rowOf(item))
        m_grid->EnableProperty(row, enable);
}

void ePropertyWindow::showProperty(const ePropertyItem& item, bool show)
{
    if (wxPGProperty* row = rowOf(item))
        m_grid->HideProperty(row, !show);
}

void ePropertyWindow::setPropertyPrecision(const ePropertyItem& item, int decimals)
{
    // The cast gives null for a cleared row and for one that is not a number, and both are left
    // alone. The refresh then shows the value again with the new number of decimals.
    if (auto* number = dynamic_cast<eNumberProperty*>(rowOf(item))) {
        number->decimals = decimals;
        refreshItem(item);
    }
}

void ePropertyWindow::setPropertyUnits(const ePropertyItem& item, const wxString& units)
{
    if (wxPGProperty* row = rowOf(item))
        m_grid->SetPropertyAttribute(row, wxPG_ATTR_UNITS, units);
}

void ePropertyWindow::OnGridChanging(wxPropertyGridEvent& event)
{
    const ePropertyItem* item = itemOfRow(event.GetProperty());
    // `item` is null for a row without a record, such as the title's, which the constructor adds
    // straight to the grid.
    if (item && validateValue && !validateValue(*item, event.GetValue())) {
        m_refused = true;
        event.Veto();
    }
}

void ePropertyWindow::OnGridChanged(wxPropertyGridEvent& event)
{
    const ePropertyItem* item = itemOfRow(event.GetProperty());
    if (!item)
        return;
    const wxVariant value = event.GetProperty()->GetValue();
    // Storing fails only for a channel name that no channel has. The picker is then asked for,
    // with the mistyped name, and `OnPropertyChanged` waits for its outcome.
    if (storeRowValue(*item, value))
        OnPropertyChanged(*item);
    else
        requestPicker(*item, value.GetString());
}

void ePropertyWindow::OnPropertyChanged(const ePropertyItem& item)
{
    if (updateValue)
        updateValue(item);
}

// Escape and Enter work in two stages. While an edit is pending, Escape drops it and Enter goes on
// to the grid, which stores it; pressed again, Escape cancels the dialog and Enter presses the
// default button.
void ePropertyWindow::OnCharHook(wxKeyEvent& event)
{
    // A key held with a modifier becomes WXK_NONE, matches no branch and is passed on.
    const int key = event.HasAnyModifiers() ? WXK_NONE : event.GetKeyCode();
    const ePropertyItem* selected = itemOfRow(m_grid->GetSelection());
    if (key == WXK_ESCAPE && m_grid->hasPendingEdit())
        m_grid->discardPendingEdit();
    else if (key == WXK_ESCAPE)
        discardAndCancel();
    else if (key == WXK_F4 && selected && selected->kind == ePropertyKind::Channel && rowOf(*selected)->IsEnabled())
        requestPicker(*selected);
    // Enter stores what is being typed; otherwise the grid would keep it to itself.
    else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !m_grid->hasPendingEdit() && pressDefaultButton(*this))
        return;
    else
        event.Skip();
}

// The order matters. Committing the editor may refuse the value, leave an action waiting or
// request the picker, so the flag is cleared before it and what it left behind runs after it. For
// example, an unknown channel name followed by OK opens the picker here, before the dialog can
// close.
void ePropertyWindow::commitAndAccept()
{
    m_refused = false;
    m_grid->CommitChangesFromEditor();
    m_grid->runWhatWaitsForTheEditor();
    runRequestedPicker();
    if (!m_refused)
        OnOK();
}

void ePropertyWindow::discardAndCancel()
{
    m_grid->discardPendingEdit();
    // A picker call may still be queued; without its request it opens nothing.
    m_pickRequest.reset();
    OnCancel();
}

void ePropertyWindow::OnOK()
{
    m_accepted = true;
    EndDialog(wxID_OK);
}

void ePropertyWindow::OnCancel()
{
    EndDialog(wxID_CANCEL);
}

void ePropertyWindow::OnAssign()
{
    SetFocusIgnoringChildren();
}

void ePropertyWindow::OnClearChannels()
{
    if (userPrompts().showMessage({.text = getText(eText::AskClearAllChannels),
                                   .caption = getText(eText::ClearAll),
                                   .buttons = eButtons::YesNo,
                                   .icon = eMessageIcon::Question,
                                   .defaultsToNo = true}) != eAnswer::Yes)
        return;
    // A half-typed channel name must go first, or the grid could commit it over a row that has
    // just been cleared.
    m_grid->discardPendingEdit();
    m_grid->ClearSelection();
    // A copy, because whoever hears of the change may rebuild the rows.
    for (const eRow& row : std::vector(m_rows))
        if (row.item->kind == ePropertyKind::Channel)
            setChannel(*row.item, -1);
}

/// The picker waits until the grid has finished its event, which may be one of a change of focus.
void ePropertyWindow::requestPicker(const ePropertyItem& item, const wxString& mistypedName)
{
    // Without a mistyped name the request came from the button or F4, and the pick replaces
    // whatever is in the editor.
    if (mistypedName.empty())
        m_grid->discardPendingEdit();
    // There is one slot, so a later request replaces an earlier one, and the second queued call
    // finds it empty.
    m_pickRequest = {&item, mistypedName};
    CallAfter(&ePropertyWindow::runRequestedPicker);
}

void ePropertyWindow::runRequestedPicker()
{
    // The slot is emptied before the picker opens, because a modal dialog runs the event loop and
    // a call still queued would otherwise open a second picker.
    const std::optional<ePickRequest> request = std::exchange(m_pickRequest, std::nullopt);
    if (!request)
        return;
    const auto& [item, mistypedName] = *request;
    const std::optional<int> chosen = eChooseChannelDialog::chooseChannel(this, channelIndexOf(*item), mistypedName);
    // Cancelling leaves the channel as it was, unless a mistyped name led here. The row then shows
    // a name that no channel has, so cancelling sets it to no channel, -1.
    if (!chosen && mistypedName.empty())
        return;
    const int index = chosen.value_or(-1);
    if (validateValue && !validateValue(*item, g_logMap.getUserName(index))) {
        m_refused = true;
        // Puts the name of the channel still stored back into the row, in place of a mistyped one.
        refreshItem(*item);
    } else {
        setChannel(*item, index);
    }
}

// The variable comes first, since `refreshItem` reads it and listeners expect it to hold the new
// channel. Refreshing sends no grid event, so `OnPropertyChanged` is called here.
void ePropertyWindow::setChannel(const ePropertyItem& item, int index)
{
    storeChannelIndex(item, index);
    refreshItem(item);
    OnPropertyChanged(item);
}
