#pragma once

#include "Application/Desktops/DesktopEntries.h"
#include "Application/Desktops/Tabs.h"
#include "Application/Desktops/WindowGeometry.h"
#include "Application/Desktops/WindowKind.h"
#include "Application/Desktops/WindowStack.h"
#include "Platform/Status.h"
#include "UI/Workspace/DesktopLayoutFile.h"
#include "UI/Workspace/DesktopSwitcher.h"
#include "UI/Workspace/LogSetup.h"
#include "UI/Workspace/PendingWarnings.h"
#include "UI/Workspace/WindowTiler.h"

#include <wx/gdicmn.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class eChildFrame;
class eChildrenManagerTimer;
class eDesktopArea;
class eTabbedView;
class eWindowNavigator;
class wxWindow;

/// The register of document windows, and the way in to their arrangement on desktops, which it hands to the stack,
/// the tiler and the desktop switcher.
class eChildrenManager : public eTabChanged {
public:
    eChildrenManager();
    ~eChildrenManager() override;

    /// Called by `eDesktopArea`. Shutting down deletes the windows and returns to the state at start.
    void initialize(eDesktopArea& area);
    void shutdown();
    /// From now on nothing is asked and nothing opens.
    void setClosing() { m_closing = true; }
    bool isClosing() const { return m_closing; }
    /// The Tab key moves the focus between this window and the documents; `reveal` first shows its panel.
    void setProjectTree(wxWindow* tree, std::function<void()> reveal);

    /// Null while there is no main window.
    wxWindow* client() const;
    eTabbedView* desktopTabs() const;

    /// In the order of their creation, hidden ones included.
    std::vector<eChildFrame*> children() const;
    /// From the bottom to the top.
    std::vector<eChildFrame*> shownChildren() const;
    bool hasShownChildren() const;
    /// From the bottom to the top, hidden ones included.
    std::vector<eChildFrame*> stackedChildren() const { return m_stack.bottomToTop(); }
    /// Where the window lies, and what it shows, on each of its desktops; null when it is not registered.
    eDesktopEntries* desktopEntriesOf(const eChildFrame* child);
    const eDesktopEntries* desktopEntriesOf(const eChildFrame* child) const;
    /// Where the other shown windows lie.
    std::vector<eRect> rectsOfOthers(const eChildFrame& child) const { return m_tiler.rectsOfOthers(child); }
    int childCount() const { return static_cast<int>(m_children.size()); }
    eChildFrame* activeChild() const { return m_active; }
    eChildFrame* findChildByTitle(const wxString& title, std::optional<eWindowKind> kind = {}) const;
    eChildFrame* findChild(eWindowKind kind, const wxString& secondName) const;

    int getActiveDesktop() const { return m_desktops.active(); }
    bool isOnActiveDesktop(const eChildFrame* child) const;
    int countDesktopsOf(const eChildFrame* child) const;
    /// Puts a hidden window on the active desktop, in a free area, and activates it.
    void addToActiveDesktop(eChildFrame& child);
    /// Hides the window; it stays registered even when it is on no desktop.
    void removeFromActiveDesktop(eChildFrame& child);
    void activate(eChildFrame& child);
    /// Gives the focus back to the active window.
    void focusLastChild();
    void switchTreeAndWindows();
    /// Activates the next (+1) or the previous (-1) shown window.
    void cycleChildren(int step);
    void tileChildren(eTiling tiling) { m_tiler.tile(tiling); }
    /// Activates the nearest window in that direction, if there is one.
    bool switchChild(eDirection direction);
    /// Moves a window that has changed its size to where it covers the least.
    void placeInFreeArea(eChildFrame& child) const { m_tiler.placeInFreeArea(child); }
    /// `deleteNow` is for when the definitions that the windows point into are about to go.
    void closeAllChildren(bool deleteNow);

    bool isActiveDesktopLocked() const { return m_desktops.isActiveLocked(); }
    /// Whether a window (null: a new one) may appear on the active desktop; asks to unlock a locked one.
    bool checkDesktopUnlocked(const eChildFrame* child = nullptr) { return m_desktops.checkUnlocked(child); }

    /// `origin` is a document window that shows the change already.
    void refreshAllChildren(bool markNeedsRefresh, const void* origin = nullptr);
    /// Marks the windows of that kind on the active desktop as needing a refresh.
    void invalidateChildrenOfKind(eWindowKind kind);
    /// Shown at the next tick.
    void setPendingWarning(ePendingWarning warning);
    /// One tick of `eChildrenManagerTimer`.
    void onTimer();

    eLogSetup& logSetup() { return m_logSetup; }
    /// Groups count from 0 here.
    const std::vector<int>& customLogGroup(int group) const { return m_logSetup.customGroup(group); }
    void setCustomLogGroup(int group, std::vector<int> channels)
    {
        m_logSetup.setCustomGroup(group, std::move(channels));
    }

    /// Replaces the whole arrangement. A file that cannot be read changes nothing.
    eStatus loadDesktops(const wxString& path, eLayoutFile kind = eLayoutFile::Desktops)
    {
        return loadDesktopLayout(*this, path, kind);
    }
    eStatus saveDesktops(const wxString& path, eLayoutFile kind = eLayoutFile::Desktops)
    {
        return saveDesktopLayout(*this, path, kind);
    }
    bool isLoadingDesktops() const { return m_desktops.isLoading(); }
    /// Closes every window and sets up the desktops; the windows made until `endRestoring` wait to be shown.
    void beginRestoring(const std::vector<eTabItem>& desktops, int shownDesktop)
    {
        m_desktops.beginRestoring(desktops, shownDesktop);
    }
    /// Places the restored windows, and shows the active desktop with the window on top of each desktop as it was
    /// stored.
    void endRestoring(eFittedLayout fitting) { m_desktops.endRestoring(std::move(fitting)); }
    /// Takes the rectangles and states of the active desktop's windows into their entries.
    void storeActiveDesktop() { m_desktops.storeActive(); }

    /// The desktop strip calls these; to switch desktops, select the tab of `desktopTabs()`.
    void setActiveTab(int index, bool storeCurrent) override { m_desktops.setActiveTab(index, storeCurrent); }
    void tabMoved(int from, int to) override { m_desktops.tabMoved(from, to); }
    void tabDeleted(int index) override { m_desktops.tabDeleted(index); }

private:
    friend class eChildFrame;
    friend class eDesktopArea;
    friend class eDesktopSwitcher;

    struct eChildRecord {
        eChildFrame* window;
        eDesktopEntries entries;
    };

    void registerChild(eChildFrame& child);
    void unregisterChild(eChildFrame& child);
    void retire(eChildFrame& child);
    eChildRecord* recordOf(const eChildFrame* child);
    const eChildRecord* recordOf(const eChildFrame* child) const;
    void show(eChildFrame& child);
    void raise(eChildFrame& child);
    void restack();
    void hide(eChildFrame& child);
    static void finishInteraction(eChildFrame& child);
    void setActiveChild(eChildFrame* child);
    void activateTopChild();
    void startTimer();

    eDesktopArea* m_area = nullptr;
    std::vector<eChildRecord> m_children;
    eWindowStack<eChildFrame> m_stack;
    std::vector<eChildFrame*> m_retired; ///< closed, and waiting to be deleted
    eChildFrame* m_active = nullptr;
    eLogSetup m_logSetup{*this};
    eWindowTiler m_tiler{*this};
    eDesktopSwitcher m_desktops{*this};
    std::unique_ptr<eChildrenManagerTimer> m_timer;
    std::unique_ptr<eWindowNavigator> m_navigator;
    unsigned m_generation = 0; ///< counts how often all windows were closed
    ePendingWarnings m_pendingWarnings;
    bool m_closing = false;
};

extern eChildrenManager g_childrenManager;
