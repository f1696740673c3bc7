#pragma once

#include "Application/Desktops/Tabs.h"
#include "Common/Geometry.h"
#include "Common/Notifier.h"

#include <functional>
#include <vector>

enum class eTabStripKind {
    Desktops, ///< its tabs can be locked
    LogPages,
};

enum class eTabsChange {
    Shown, ///< anything that a strip shows: after every call that may change the model
    List,  ///< the tabs themselves: their number, order, names or locks
};

/// A tab strip without its window: the tabs, the selection, scrolling, dragging and their animation. Whoever edits
/// it, the strip and those that subscribe hear of it.
class eTabModel {
public:
    eTabModel(eTabStripKind kind, double scale);
    eTabModel(const eTabModel&) = delete;
    eTabModel& operator=(const eTabModel&) = delete;

    eTabChanged* listener = nullptr;

    /// The handler is called after a change, by whatever means, until the subscription goes. Those of `Shown` hear
    /// of it before those of `List`.
    [[nodiscard]] eSubscription subscribe(eTabsChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }

    eTabStripKind kind() const { return m_kind; }
    bool canLock() const { return m_kind == eTabStripKind::Desktops; }
    const std::vector<eTabItem>& tabs() const { return m_tabs; }
    int count() const { return static_cast<int>(m_tabs.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    bool isLocked(int index) const { return contains(index) && m_tabs[index].locked; }
    int activeTab() const { return m_active; }

    /// With `notify` false the listener is not told: for mirroring a change made elsewhere.
    void addTab(const wxString& name, bool notify);
    /// Adds a tab of a name not yet taken and selects it, telling the listener of both.
    void addNewTab();
    void deleteTab(int index, bool notify);
    void moveTab(int from, int to, bool notify);
    void renameTab(int index, const wxString& name, bool notify);
    /// Only where `canLock`; the listener is not told.
    void setLocked(int index, bool locked);
    /// Tells the listener when the selection changes.
    void setActiveTab(int index);
    /// Replaces all tabs without telling the listener.
    void setTabs(const std::vector<eTabItem>& tabs, int active);

    void setSize(eSize size);
    eSize tabSize() const { return m_tabSize; }
    /// The strip less its scroll buttons.
    eRect tabAreaRect() const;
    /// Where the tab is drawn at this moment.
    eRect tabRect(int index) const;
    /// Where the tab comes to rest.
    eRect slotRect(int index) const;
    /// Empty while the button of that direction (-1 or +1) is not shown.
    eRect scrollButtonRect(int direction) const;
    /// -1 for none.
    int tabAtPosition(ePoint point) const;
    /// -1 for the left button, +1 for the right one, 0 for none.
    int scrollButtonAt(ePoint point) const;

    int maxScroll() const;
    bool canScroll(int direction) const;
    void scrollBy(float distance);
    void scrollToTab(int index, bool animate);

    void press(ePoint point);
    void movePointer(ePoint point, int dragDistance);
    /// The last motion may not have been handled yet: the tab lands where the button is released.
    void release(ePoint point, int dragDistance);
    void endDrag();
    bool isPressed() const { return m_pressedButton != 0 || m_dragIndex >= 0; }
    /// -1 until a pressed tab has been pulled away.
    int draggedTab() const { return m_dragging ? m_dragIndex : -1; }

    bool isAnimating() const;
    void animate(long elapsedMs);

private:
    /// Held by every call that may change the model; the outermost one publishes when it ends.
    class eChange {
    public:
        explicit eChange(eTabModel& model) : m_model(model) { ++model.m_changeDepth; }
        eChange(const eChange&) = delete;
        eChange& operator=(const eChange&) = delete;
        ~eChange();

    private:
        eTabModel& m_model;
    };

    int scrollOffset() const;
    float slotOf(int index) const { return static_cast<float>(index * m_tabSize.width); }
    float toStrip(int x) const;
    float clampScroll(float scroll) const;
    int dragAutoScrollDirection() const;
    void updateDrag();

    eTabStripKind m_kind;
    double m_scale;
    eSize m_tabSize;
    eSize m_size;
    std::vector<eTabItem> m_tabs;
    std::vector<float> m_positions;
    int m_active = 0;
    float m_scroll = 0;
    float m_scrollTarget = 0;
    ePoint m_pointer{-1, -1};
    int m_pressedButton = 0;
    long m_untilRepeatMs = 0;
    int m_dragIndex = -1;
    int m_dragStartX = 0;
    float m_grabOffset = 0;
    bool m_dragging = false;
    int m_changeDepth = 0;
    std::vector<eTabItem> m_reportedTabs;
    eNotifier<eTabsChange> m_changes;
};
