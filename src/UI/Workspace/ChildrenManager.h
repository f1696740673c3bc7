#pragma once

#include "Application/Desktops/DesktopEntries.h"
#include "Application/Desktops/Tabs.h"
#include "Application/Desktops/WindowGeometry.h"
#include "Application/Desktops/WindowKind.h"
#include "Platform/Status.h"
#include "UI/Workspace/DesktopLayoutFile.h"
#include "UI/Workspace/LogSetup.h"
#include "UI/Workspace/PendingWarnings.h"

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

/// The register of document windows, and their arrangement on desktops.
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
    /// From the bottom to the top, hidden ones included.
    std::vector<eChildFrame*> stackedChildren() const { return m_stack; }
    /// Where the window lies, and what it shows, on each of its desktops; null when it is not registered.
    eDesktopEntries* desktopEntriesOf(const eChildFrame* child);
    const eDesktopEntries* desktopEntriesOf(const eChildFrame* child) const;
    /// Where the other shown windows lie.
    std::vector<eRect> rectsOfOthers(const eChildFrame& child) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    eChildFrame* activeChild() const { return m_active; }
    eChildFrame* findChildByTitle(const wxString& title, std::optional<eWindowKind> kind = {}) const;
    eChildFrame* findChild(eWindowKind kind, const wxString& secondName) const;

    int getActiveDesktop() const { return m_desktop; }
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
    void tileChildren(eTiling tiling);
    /// Activates the nearest window in that direction, if there is one.
    bool switchChild(eDirection direction);
    /// Moves a window that has changed its size to where it covers the least.
    void placeInFreeArea(eChildFrame& child) const;
    /// `deleteNow` is for when the definitions that the windows point into are about to go.
    void closeAllChildren(bool deleteNow);

    bool isActiveDesktopLocked() const;
    /// Whether a window (null: a new one) may appear on the active desktop; asks to unlock a locked one.
    bool checkDesktopUnlocked(const eChildFrame* child = nullptr);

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
    bool isLoadingDesktops() const { return m_loading; }
    /// Closes every window and sets up the desktops; the windows made until `endRestoring` wait to be shown.
    void beginRestoring(const std::vector<eTabItem>& desktops, int shownDesktop);
    /// A layout drawn for another desktop, for as long as its windows lie where it put them: the main window may take
    /// its final size, or a side panel open, only after the layout was opened.
    struct eFittedLayout {
        struct eWindow {
            eChildFrame* window;
            int desktop;
            eRect designed;
            wxRect placed; ///< where it lies on the shown desktop
        };
        eSize design;
        bool intoDesktop;
        eSize desktop;
        std::vector<eWindow> windows;
    };
    /// Places the restored windows, and shows the active desktop with the window on top of each desktop as it was
    /// stored.
    void endRestoring(eFittedLayout fitting);
    /// Takes the rectangles and states of the active desktop's windows into their entries.
    void storeActiveDesktop();

    /// The desktop strip calls these; to switch desktops, select the tab of `desktopTabs()`.
    void setActiveTab(int index, bool storeCurrent) override;
    void tabMoved(int from, int to) override;
    void tabDeleted(int index) override;

private:
    friend class eChildFrame;
    friend class eDesktopArea;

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
    void showEntry(eChildFrame& child, const eDesktopEntry& entry, bool refresh);
    void fitMaximizedChildren() const;
    void startTimer();
    void findTopWindows();
    void followDesktopSize();
    void fitWindows(const eFittedLayout& layout);

    eDesktopArea* m_area = nullptr;
    std::vector<eChildRecord> m_children;
    std::vector<eChildFrame*> m_stack;   ///< bottom to top
    std::vector<eChildFrame*> m_retired; ///< closed, and waiting to be deleted
    std::array<eChildFrame*, kMaxTabs> m_lastActive{};
    eChildFrame* m_active = nullptr;
    int m_desktop = 0;
    eLogSetup m_logSetup{*this};
    std::unique_ptr<eChildrenManagerTimer> m_timer;
    std::unique_ptr<eWindowNavigator> m_navigator;
    unsigned m_generation = 0; ///< counts how often all windows were closed
    ePendingWarnings m_pendingWarnings;
    std::optional<eFittedLayout> m_fitted;
    bool m_closing = false;
    bool m_loading = false;
};

extern eChildrenManager g_childrenManager;
