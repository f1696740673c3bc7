/*
 * Shows the channels of a log group as rows under a fixed header. User groups live in the children
 * manager and are edited by copying the channel list, changing the copy and storing it; the
 * window's rows are rebuilt from there on a data change. The window is fitted to its rows only
 * when their number changes, and live ticks update just the values. Menu and keyboard commands
 * work on the selected row.
 */
#include "UI/Displays/LogGroupWindow.h"

#include "Common/Texts.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

/// In the desktop state, behind the three widths.
constexpr int kWidthsAreStored = 2;

struct eStoredState {
    static constexpr std::int32_t kLayout = 0;
    std::int32_t nameWidth;
    std::int32_t valueWidth;
    std::int32_t unitWidth;
    /// `kWidthsAreStored` once the widths count.
    std::int32_t widthsMark;
};
static_assert(isDesktopStateLaidOut<eStoredState, 0, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(),
              "The value list's stored state changed: bump its kLayout, then list its fields here");
constexpr int kBottomMargin = 3;
/// A list is never cut shorter than this, however small the main window is at the moment.
constexpr int kLeastCutHeight = 300;

// `number` counts from 1 as in the menu, while the children manager counts its groups from 0.
void addToUserGroup(int number, int channel)
{
    std::vector<int> channels = g_childrenManager.customLogGroup(number - 1);
    // A group starts with RPM and MAP; a second row of one channel would only show the same value twice.
    if (std::ranges::find(channels, channel) != channels.end())
        return;
    channels.push_back(channel);
    g_childrenManager.setCustomLogGroup(number - 1, std::move(channels));
}

} // namespace

eLogGroupWindow::eLogGroupWindow(const wxString& groupName, int customNumber)
    : m_groupName(groupName), m_customNumber(customNumber), m_list(new eValueListView(body()))
{
    setIcon("log");
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The header stands outside the list and takes no spare height, so it stays in place while the
    // rows scroll.
    column->Add(&m_list->header(), wxSizerFlags().Expand());
    column->Add(m_list, wxSizerFlags(1).Expand());
    body()->SetSizer(column);

    m_list->Bind(wxEVT_RIGHT_DOWN, &eLogGroupWindow::OnRightDown, this);
    m_list->Bind(wxEVT_KEY_DOWN, &eLogGroupWindow::OnListKeyDown, this);
    // The rows must be in place before `fitToRows`, which counts them.
    m_list->setRows(groupRows());
    fitToRows();
    subscribeForLife(eWindowChange::Data, [this] { refreshData(); });
    subscribeForLife(eWindowChange::Live, [this] { m_list->updateLive(); });
}

eDesktopState eLogGroupWindow::getDesktopState() const
{
    const eValueColumns& columns = m_list->columns();
    return eDesktopState::from(eStoredState{columns.name, columns.value, columns.unit, kWidthsAreStored});
}

void eLogGroupWindow::setDesktopState(const eDesktopState& state)
{
    eChildFrame::setDesktopState(state);
    const auto view = state.as<eStoredState>();
    const eValueColumns stored{view.nameWidth, view.valueWidth, view.unitWidth};
    // Widths count only if the mark is there and the columns are usable; otherwise the list is
    // given no choice of widths.
    const bool isStored = view.widthsMark == kWidthsAreStored && stored.isUsable();
    m_list->chooseColumns(isStored ? std::optional(stored) : std::nullopt);
}

void eLogGroupWindow::refreshData()
{
    // Every edit of the tune comes here, and must leave the window as the user has sized it.
    std::vector<eValueRow> rows = groupRows();
    if (rows == m_list->rows())
        return;
    // Moving a row changes the order but not the count, so the rows are replaced and the window
    // keeps its size.
    const bool hasSameLength = rows.size() == m_list->rows().size();
    m_list->setRows(std::move(rows));
    if (!hasSameLength)
        fitToRows();
}

int eLogGroupWindow::wholeWidth() const
{
    // Room for a scroll bar is always included here, whereas `fitToRows` adds it only when the
    // rows do not fit.
    return m_list->defaultColumns().total() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + decorationSize().x;
}

void eLogGroupWindow::OnRightDown(wxMouseEvent& event)
{
    // The menu acts on the selection, so the clicked row has to be selected first. A click below
    // the last row finds none, which clears the selection, and no menu appears.
    m_list->SetFocus();
    m_list->SetSelection(m_list->VirtualHitTest(event.GetY()));
    showContextMenu(wxDefaultPosition);
}

void eLogGroupWindow::OnListKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int row = m_list->GetSelection();
    // The keyboard opens the menu at the selected row, since the mouse may be anywhere.
    if ((key == WXK_MENU || key == WXK_WINDOWS_MENU) && row != wxNOT_FOUND)
        showContextMenu(m_list->GetItemRect(row).GetBottomLeft());
    else if (isUserGroup() && event.AltDown() && (key == WXK_UP || key == WXK_DOWN))
        moveRow(row, key == WXK_UP ? -1 : 1);
    else
        event.Skip();
}

std::vector<eValueRow> eLogGroupWindow::groupRows() const
{
    // The number takes precedence over the name, and an unknown name yields no rows.
    if (isUserGroup())
        return makeValueRows(userGroupMembers(g_childrenManager.customLogGroup(m_customNumber - 1)));
    const eLogGroup* group = g_logMap.findLogGroup(m_groupName);
    return group ? makeValueRows(group->members) : std::vector<eValueRow>();
}

void eLogGroupWindow::fitToRows()
{
    const int rows = static_cast<int>(m_list->rows().size());
    // With a header of 20, 30 rows of 18 and a scale of 1, the whole is 20 + 540 + 3 = 563. If the
    // parent has room for 400, the body becomes 400 high and wider by a scroll bar, and its least
    // height is 300.
    const int whole = m_list->header().GetMinHeight() + rows * m_list->rowHeight() + scaled(kBottomMargin);
    // What the desktop cannot hold scrolls.
    const int room = std::max(GetParent()->GetClientSize().y - decorationSize().y, scaled(kLeastCutHeight));
    const int scrollBar = whole > room ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
    setMinBodySize({m_list->defaultColumns().name, std::min(whole, scaled(kLeastCutHeight))});
    setBodySize({m_list->defaultColumns().total() + scrollBar, std::min(whole, room)});
}

void eLogGroupWindow::showContextMenu(wxPoint position)
{
    const int row = m_list->GetSelection();
    if (row == wxNOT_FOUND)
        return;
    // The channel is taken now, so that the add actions do not depend on the row's place later.
    const int channel = m_list->rows()[row].channel;

    wxMenu menu;
    wxMenu& groups = appendSubmenu(menu, getText(eText::MenuAddToCustom));
    for (int number = 1; number <= kUserLogGroupCount; ++number)
        appendAction(groups, formatText(eText::CustomGroup, number), [number, channel] {
            // A group cannot be added to itself. A firmware group has number 0, so there all the
            // entries stay enabled.
            addToUserGroup(number, channel);
        }).Enable(number != m_customNumber);
    if (isUserGroup()) {
        menu.AppendSeparator();
        appendAction(menu, getText(eText::MenuRemoveFromCustom), [this, row] { removeRow(row); });
        appendAction(menu, getText(eText::MenuMoveUp), [this, row] { moveRow(row, -1); }).Enable(canMoveRow(row, -1));
        appendAction(menu, getText(eText::MenuMoveDown), [this, row] { moveRow(row, 1); }).Enable(canMoveRow(row, 1));
    }
    m_list->PopupMenu(&menu, position);
}

void eLogGroupWindow::removeRow(int row)
{
    std::vector<int> channels = g_childrenManager.customLogGroup(m_customNumber - 1);
    // The row comes from the list on show, so it is checked against the stored group before the
    // erase.
    if (row >= std::ssize(channels))
        return;
    channels.erase(channels.begin() + row);
    // The rows below move up by one, so a selection left in place would fall on the next channel.
    m_list->SetSelection(wxNOT_FOUND);
    g_childrenManager.setCustomLogGroup(m_customNumber - 1, std::move(channels));
}

bool eLogGroupWindow::canMoveRow(int row, int step) const
{
    const std::vector<int>& channels = g_childrenManager.customLogGroup(m_customNumber - 1);
    // Both the row and its target must exist. In a group of three, row 0 cannot go up, as the
    // lower index is -1, nor row 2 down, as the higher one is 3.
    return std::min(row, row + step) >= 0 && std::max(row, row + step) < std::ssize(channels);
}

void eLogGroupWindow::moveRow(int row, int step)
{
    if (!canMoveRow(row, step))
        return;
    std::vector<int> channels = g_childrenManager.customLogGroup(m_customNumber - 1);
    std::swap(channels[row], channels[row + step]);
    g_childrenManager.setCustomLogGroup(m_customNumber - 1, std::move(channels));
    // The selection follows the moved channel, so pressing Alt and an arrow again moves the same
    // one further.
    m_list->SetSelection(row + step);
}
