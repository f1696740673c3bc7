#pragma once

#include "Application/Desktops/Tabs.h"
#include "Common/Geometry.h"

#include <wx/gdicmn.h>

#include <array>
#include <optional>
#include <vector>

class eChildFrame;
class eChildrenManager;
struct eDesktopEntry;

/// A layout drawn for another desktop, for as long as its windows lie where it put them: the main window may take its
/// final size, or a side panel open, only after the layout was opened.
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

/// Which desktop is shown, and the switching, moving, deleting, locking and restoring of desktops. The windows and
/// their entries stay in the register.
class eDesktopSwitcher {
public:
    explicit eDesktopSwitcher(eChildrenManager& windows) : m_windows(windows) {}

    int active() const { return m_desktop; }
    bool isLoading() const { return m_loading; }
    bool isActiveLocked() const;
    /// Whether a window (null: a new one) may appear on the active desktop; asks to unlock a locked one.
    bool checkUnlocked(const eChildFrame* child);

    void setActiveTab(int index, bool storeCurrent);
    void tabMoved(int from, int to);
    void tabDeleted(int index);

    /// Closes every window and sets up the desktops; the windows made until `endRestoring` wait to be shown.
    void beginRestoring(const std::vector<eTabItem>& desktops, int shownDesktop);
    void endRestoring(eFittedLayout fitting);
    /// Takes the rectangles and states of the active desktop's windows into their entries.
    void storeActive();
    /// Moves the windows of a fitted layout with the size of the desktop area.
    void followDesktopSize();

    /// The window has left the active desktop.
    void leftActive(const eChildFrame& child);
    /// The window has left the register.
    void forget(const eChildFrame& child);
    /// All windows have gone.
    void forgetFitting() { m_fitted.reset(); }
    /// Back to the state at start.
    void reset();

private:
    void findTopWindows();
    void showEntry(eChildFrame& child, const eDesktopEntry& entry, bool refresh);
    void fitWindows(const eFittedLayout& layout);

    eChildrenManager& m_windows;
    int m_desktop = 0;
    std::array<eChildFrame*, kMaxTabs> m_lastActive{};
    std::optional<eFittedLayout> m_fitted;
    bool m_loading = false;
};
