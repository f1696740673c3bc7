/*
 * Switches the document windows between desktops by saving their geometry into the register's
 * entries and laying them out again from there. One set of windows serves all desktops: m_desktop
 * says whose entries are on the screen, and m_lastActive holds for each desktop the window to
 * activate when it is shown. A restore runs from beginRestoring, through the making of the
 * windows, to endRestoring, with m_loading set in between. A layout fitted into the desktop stays
 * in m_fitted and follows later size changes until the user rearranges it.
 */
#include "UI/Workspace/DesktopSwitcher.h"

#include "Application/Desktops/DesktopEntries.h"
#include "Application/Desktops/Reorder.h"
#include "Application/Desktops/WindowGeometry.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "UI/Workspace/ChildrenManager.h"

#include <wx/utils.h>

#include <algorithm>
#include <tuple>

namespace {

/// A window that gives room to a neighbour keeps at least this width.
constexpr int kLeastGivingWidth = 240;

} // namespace

bool eDesktopSwitcher::isActiveLocked() const
{
    // A desktop does not count as locked while a restore runs, so the stored windows can be put on
    // it without a question.
    return m_windows.m_area && !m_windows.m_closing && !m_loading &&
           m_windows.desktopTabs()->model().isLocked(m_desktop);
}

bool eDesktopSwitcher::checkUnlocked(const eChildFrame* child)
{
    if (!m_windows.m_area || m_windows.m_closing)
        return false;
    // A window that already lies on the active desktop adds nothing to it, so it passes even when
    // the desktop is locked.
    if (!isActiveLocked() || m_windows.isOnActiveDesktop(child))
        return true;

    // The link keeps running behind the question, and may bring other desktops and windows.
    const auto situation = [&] {
        return std::tuple(m_desktop, m_windows.m_generation, m_windows.recordOf(child) != nullptr);
    };
    const auto before = situation();
    if (userPrompts().showMessage({.text = getText(eText::AskUnlockDesktop),
                                   .caption = getText(eText::DesktopLocked),
                                   .buttons = eButtons::YesNo,
                                   .icon = eMessageIcon::Question,
                                   .defaultsToNo = true}) != eAnswer::Yes)
        return false;
    // A Yes applies only to the situation it was asked in. If the desktop was switched, the
    // generation changed or the window's record came or went meanwhile, nothing is unlocked.
    if (m_windows.m_closing || situation() != before)
        return false;
    m_windows.desktopTabs()->model().setLocked(m_desktop, false);
    return true;
}

void eDesktopSwitcher::setActiveTab(int index, bool storeCurrent)
{
    // Interactions are finished before the rectangles are read. storeActive writes to the entries
    // of m_desktop, so it has to run before the index changes.
    for (eChildFrame* child : m_windows.shownChildren())
        eChildrenManager::finishInteraction(*child);
    if (storeCurrent)
        storeActive();
    m_desktop = index;

    for (eChildFrame* child : m_windows.stackedChildren()) {
        if (const eDesktopEntry* entry = m_windows.recordOf(child)->entries.find(index))
            showEntry(*child, *entry, !storeCurrent);
        else
            m_windows.hide(*child);
    }
    if (m_lastActive[index])
        m_windows.activate(*m_lastActive[index]);
    else
        m_windows.activateTopChild();
}

void eDesktopSwitcher::tabMoved(int from, int to)
{
    // The entries, m_lastActive and m_desktop all refer to desktops by index, so the three must
    // change together.
    for (eChildrenManager::eChildRecord& record : m_windows.m_children)
        record.entries.desktopMoved(from, to);
    moveItem(m_lastActive, from, to);
    m_desktop = indexAfterMove(m_desktop, from, to);
}

void eDesktopSwitcher::tabDeleted(int index)
{
    for (eChildrenManager::eChildRecord& record : m_windows.m_children)
        record.entries.desktopDeleted(index);
    // The deleted slot goes to the end and the later ones close up: with four slots A, B, C, D,
    // deleting index 1 gives A, C, D, B, and B is then cleared.
    moveItem(m_lastActive, index, kMaxTabs - 1);
    m_lastActive.back() = nullptr;

    const bool wasActive = index == m_desktop;
    m_desktop = selectionAfterRemoval(m_desktop, index, m_windows.desktopTabs()->model().count());
    // Nothing is stored, because the deleted desktop's entries have gone and its index may by now
    // belong to the desktop after it.
    if (wasActive)
        setActiveTab(m_desktop, false);
}

void eDesktopSwitcher::beginRestoring(const std::vector<eTabItem>& desktops, int shownDesktop)
{
    m_windows.closeAllChildren(false);
    eTabModel& tabs = m_windows.desktopTabs()->model();
    tabs.setTabs(desktops, shownDesktop);
    m_desktop = tabs.activeTab();
    m_loading = true;
}

void eDesktopSwitcher::endRestoring(eFittedLayout fitting)
{
    // Fitting rewrites the entries from which setActiveTab places the windows, so it comes first.
    // While m_loading is still set, followDesktopSize ignores size changes.
    fitWindows(fitting);
    findTopWindows();
    setActiveTab(m_desktop, false);
    m_windows.refreshAllChildren(true);
    m_loading = false;
    if (fitting.intoDesktop) {
        // Read back from the windows, since followDesktopSize compares against the rectangle a
        // window really got, not the one asked for.
        for (eFittedLayout::eWindow& window : fitting.windows)
            window.placed = window.window->GetRect();
        m_fitted = std::move(fitting);
    }
}

void eDesktopSwitcher::findTopWindows()
{
    // Activating a window raises it: the one on top of each desktop keeps the stacking as it was stored.
    m_lastActive.fill(nullptr);
    // A later window overwrites an earlier one: if the first and the third both have an entry on
    // desktop 2, the third is remembered there.
    for (const auto& [window, entries] : m_windows.m_children)
        for (const eDesktopEntry& entry : entries)
            m_lastActive[entry.desktop] = window;
}

void eDesktopSwitcher::storeActive()
{
    m_lastActive[m_desktop] = m_windows.m_active;
    // Entries for other desktops keep the geometry they had when those were last left.
    for (eChildrenManager::eChildRecord& record : m_windows.m_children) {
        if (eDesktopEntry* entry = record.entries.find(m_desktop)) {
            const eChildFrame& child = *record.window;
            entry->rect = fromWx(child.GetRect());
            entry->restoreRect = child.m_restoreRect ? std::optional(fromWx(*child.m_restoreRect)) : std::nullopt;
            entry->state = child.getDesktopState();
        }
    }
}

void eDesktopSwitcher::showEntry(eChildFrame& child, const eDesktopEntry& entry, bool refresh)
{
    child.m_restoreRect = entry.restoreRect ? std::optional(toWx(*entry.restoreRect)) : std::nullopt;
    // A maximized window fills the client as it is now; its stored rectangle may come from another
    // size of the main window.
    const wxRect rect = child.isMaximized() ? wxRect(m_windows.client()->GetClientSize()) : toWx(entry.rect);
    // Placed twice: the state may depend on the size, and taking the state may change the size.
    child.place(rect);
    child.setDesktopState(entry.state);
    if (refresh)
        child.publish(eWindowChange::Data);
    child.place(rect);
    m_windows.show(child);
}

void eDesktopSwitcher::leftActive(const eChildFrame& child)
{
    if (m_lastActive[m_desktop] == &child)
        m_lastActive[m_desktop] = nullptr;
}

void eDesktopSwitcher::forget(const eChildFrame& child)
{
    // One window can be remembered on several desktops, and a pointer left behind would be
    // activated at the next switch.
    std::ranges::replace(m_lastActive, &child, nullptr);
}

void eDesktopSwitcher::reset()
{
    m_desktop = 0;
    m_fitted.reset();
}

void eDesktopSwitcher::fitWindows(const eFittedLayout& layout)
{
    // Nothing is checked below: each window of the layout needs a record with an entry for its
    // desktop. applyLayout sees to that for a restore, and followDesktopSize tests it before
    // calling.
    const eSize screen = fromWx(wxGetDisplaySize());
    std::vector<eRect> rects;
    std::vector<int> wholeWidths;
    for (int desktop = 0; desktop < kMaxTabs; ++desktop) {
        rects.clear();
        wholeWidths.clear();
        // The desktops are fitted one by one, since makeRoom should weigh only windows that share
        // a desktop. Both inner loops skip the same windows in the same order, which keeps the
        // rect iterator in step.
        for (const eFittedLayout::eWindow& window : layout.windows) {
            if (window.desktop != desktop)
                continue;
            rects.push_back(fitToDesktop(window.designed, layout.design, layout.desktop));
            wholeWidths.push_back(window.window->wholeWidth());
        }
        if (layout.intoDesktop)
            makeRoom(rects, wholeWidths, scaled(kLeastGivingWidth));
        auto rect = rects.begin();
        for (const eFittedLayout::eWindow& window : layout.windows) {
            if (window.desktop != desktop)
                continue;
            // The screen, not the client, for a stored layout: the main window may not have its size yet.
            eDesktopEntry& entry = *m_windows.recordOf(window.window)->entries.find(desktop);
            entry.rect =
                layout.intoDesktop ? keepInside(*rect++, layout.desktop) : keepCaptionReachable(*rect++, screen);
            if (entry.restoreRect)
                entry.restoreRect = entry.rect;
        }
    }
}

void eDesktopSwitcher::followDesktopSize()
{
    if (!m_fitted || m_loading || !m_windows.client())
        return;
    eFittedLayout& layout = *m_fitted;
    const eSize desktop = fromWx(m_windows.client()->GetClientSize());
    if (desktop == layout.desktop)
        return;
    // On a hidden desktop a window need only have kept its entry; on the shown one it must be
    // visible and either maximized or exactly where it was placed. The count compared below also
    // catches a window opened since.
    const auto isAsPlaced = [&](const eFittedLayout::eWindow& window) {
        eChildrenManager::eChildRecord* record = m_windows.recordOf(window.window);
        return record && record->entries.find(window.desktop) &&
               (window.desktop != m_desktop ||
                (window.window->IsShown() &&
                 (window.window->isMaximized() || window.window->GetRect() == window.placed)));
    };
    // Once a window was moved, closed or taken to another desktop, the arrangement is the user's.
    if (!std::ranges::all_of(layout.windows, isAsPlaced) ||
        std::ssize(m_windows.shownChildren()) !=
            std::ranges::count_if(layout.windows, [&](const auto& window) { return window.desktop == m_desktop; })) {
        m_fitted.reset();
        return;
    }
    layout.desktop = desktop;
    // Starts again from the designed rectangles, so rounding does not build up over many size
    // changes. Windows of hidden desktops get new entries only, and are placed when their desktop
    // is shown.
    fitWindows(layout);
    for (eFittedLayout::eWindow& window : layout.windows) {
        if (window.desktop != m_desktop || window.window->isMaximized())
            continue;
        window.window->place(toWx(m_windows.recordOf(window.window)->entries.find(m_desktop)->rect));
        window.placed = window.window->GetRect();
    }
}
