/*
 * Lets the user pick a channel from a list that narrows as a filter is typed. `m_channels` keeps
 * all choices, `m_listed` those that pass the filter, and the virtual list draws its rows directly
 * from `m_listed`. The focus starts in the filter field, whose arrow and page keys move the
 * selection in the list. The selected row is turned into a channel when the dialog ends with OK.
 */
#include "UI/Widgets/ChooseChannelDialog.h"

#include "Application/Definitions/ChannelChoices.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/ChoiceFilter.h"
#include "Common/Texts.h"
#include "UI/Widgets/Theme.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

/// Virtual, so that a keystroke in the filter creates no rows.
class eChooseChannelDialog::eChannelList : public wxListView {
public:
    eChannelList(wxWindow* parent, const ePropertyChoices& rows)
        : wxListView(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
          m_rows(rows)
    {
        AppendColumn("Channel Name", wxLIST_FORMAT_LEFT, scaled(350));
        if (g_darkMode) {
            SetBackgroundColour(toWx(g_appConfig.getBackgroundColour()));
            SetForegroundColour(toWx(paletteTint(1, true)));
        }
        SetAlternateRowColour(themeColour(eTone::SurfaceAlt));
        // The column follows the width of the list. The width is set after the size event is done,
        // when the client area has its new size.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            CallAfter([this] { SetColumnWidth(0, GetClientSize().x); });
        });
    }

private:
    wxString OnGetItemText(long row, long) const override
    {
        // Answers with an empty text for a row past the end, should the list ask while its count
        // and the rows differ.
        return row < std::ssize(m_rows) ? m_rows[row].label : wxString();
    }

    // Refers to the dialog's `m_listed`, which is refilled in place. It must outlive the list's
    // last drawing.
    const ePropertyChoices& m_rows;
};

std::optional<int> eChooseChannelDialog::chooseChannel(wxWindow* parent, int currentChannel, const wxString& filter)
{
    eChooseChannelDialog dialog(parent, currentChannel, filter);
    return dialog.ShowModal() == wxID_OK ? dialog.selectedChannel() : std::nullopt;
}

eChooseChannelDialog::eChooseChannelDialog(wxWindow* parent, int currentChannel, const wxString& filter)
    : wxDialog(parent, wxID_ANY, "Select Channel:", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_channels(channelPickerChoices(g_logMap, true)),
      m_list(new eChannelList(new wxPanel(this), m_listed)),
      m_filter(new wxTextCtrl(this, wxID_ANY, filter))
{
    // The list draws no frame of its own.
    wxWindow* outline = m_list->GetParent();
    // The panel's colour shows through the border of 1 around the list and forms the frame.
    outline->SetOwnBackgroundColour(themeColour(eTone::Border));
    outline->SetSizer(new wxBoxSizer(wxVERTICAL));
    outline->GetSizer()->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, 1));

    auto* cancel = new wxButton(this, wxID_CANCEL, getText(eText::Cancel));
    auto* ok = new wxButton(this, wxID_OK, getText(eText::Ok));
    ok->SetDefault();

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_filter, wxSizerFlags(1).Expand());
    bottom->Add(cancel, wxSizerFlags().Border(wxLEFT, scaled(8)));
    bottom->Add(ok, wxSizerFlags().Border(wxLEFT, scaled(8)));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(outline, wxSizerFlags(1).Expand().Border(wxALL, scaled(10)));
    column->Add(bottom, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, scaled(10)));
    SetSizer(column);
    SetMinClientSize(scaled({320, 240}));
    // Leaves room on low screens: without scaling, a desktop 700 high gives min(600, 572) = 572.
    SetClientSize(scaled(400), std::min(scaled(600), getDesktopHeight() - scaled(128)));
    Layout();
    CentreOnParent();

    fillList();
    // The current channel is preselected only without a filter; with one, the best match chosen by
    // `fillList` stays.
    if (const auto current = std::ranges::find(m_listed, currentChannel, &ePropertyChoice::value);
        filter.empty() && current != m_listed.end())
        selectRow(current - m_listed.begin());

    m_filter->SetFocus();
    // Once it is shown, the list knows its height and the field has selected its text.
    CallAfter([this] {
        selectRow(m_list->GetFirstSelected());
        m_filter->SetInsertionPointEnd();
    });

    m_filter->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { fillList(); });
    m_filter->Bind(wxEVT_KEY_DOWN, &eChooseChannelDialog::OnTextKey, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { EndDialog(wxID_OK); });
}

void eChooseChannelDialog::fillList()
{
    eFilteredChoices filtered = filterChoices(m_channels, m_filter->GetValue());
    // The list is emptied before its rows are replaced, so it never counts more rows than
    // `m_listed` holds. `Refresh` is needed because a new filter can give the same count with
    // other texts.
    m_list->DeleteAllItems();
    m_listed = std::move(filtered.listed);
    m_list->SetItemCount(std::ssize(m_listed));
    m_list->Refresh();
    selectRow(filtered.bestMatch);
    SetTitle(formatText(eText::SelectChannelCounted, m_listed.size(), m_channels.size()));
}

void eChooseChannelDialog::selectRow(long row)
{
    // An empty list has no row to select, and the clamp below would get an upper bound of -1 under
    // its lower bound of 0.
    if (m_listed.empty())
        return;
    // Callers may pass any row. With 10 rows, 25 becomes 9, and the -1 of an empty selection
    // becomes 0.
    row = std::clamp<long>(row, 0, std::ssize(m_listed) - 1);
    m_list->Select(row);
    m_list->Focus(row);
}

std::optional<int> eChooseChannelDialog::selectedChannel() const
{
    const long row = m_list->GetFirstSelected();
    // No row is selected when the filter matches nothing; OK then gives the same result as
    // cancelling.
    return row < 0 ? std::nullopt : std::optional(m_listed[row].value);
}

void eChooseChannelDialog::OnTextKey(wxKeyEvent& event)
{
    const long row = m_list->GetFirstSelected();
    // One row less than fits, so that a row of the old page stays in view: 20 visible rows move by
    // 19. It is at least 1, or the keys would do nothing in a very low list.
    const long page = std::max(m_list->GetCountPerPage() - 1, 1);
    switch (event.GetKeyCode()) {
    case WXK_UP:
        return selectRow(row - 1);
    case WXK_DOWN:
        return selectRow(row + 1);
    case WXK_PAGEUP:
        return selectRow(row - page);
    case WXK_PAGEDOWN:
        return selectRow(row + page);
    default:
        // Passes the other keys on to the field; without this nothing could be typed.
        event.Skip();
    }
}
