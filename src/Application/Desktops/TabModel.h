#pragma once

#include "Application/Desktops/Tabs.h"
#include "Common/Geometry.h"

#include <vector>

/// A tab strip without its window: the tabs, the selection, scrolling, dragging and their animation.
class eTabModel {
public:
    /// New tabs are called `namePrefix` and a number.
    eTabModel(const wxString& namePrefix, double scale);

    eTabChanged* listener = nullptr;

    const std::vector<eTabItem>& tabs() const { return m_tabs; }
    int count() const { return static_cast<int>(m_tabs.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    int activeTab() const { return m_active; }

    void addTab(const wxString& name, bool notify);
    void addNewTab();
    void deleteTab(int index, bool notify);
    void moveTab(int from, int to, bool notify);
    void renameTab(int index, const wxString& name, bool notify);
    void setLocked(int index, bool locked);
    void setActiveTab(int index);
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
    void endDrag();
    bool isPressed() const { return m_pressedButton != 0 || m_dragIndex >= 0; }
    /// -1 until a pressed tab has been pulled away.
    int draggedTab() const { return m_dragging ? m_dragIndex : -1; }

    bool isAnimating() const;
    void animate(long elapsedMs);

private:
    int scrollOffset() const;
    float slotOf(int index) const { return static_cast<float>(index * m_tabSize.width); }
    float toStrip(int x) const;
    float clampScroll(float scroll) const;
    int dragAutoScrollDirection() const;
    void updateDrag();

    wxString m_namePrefix;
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
};
