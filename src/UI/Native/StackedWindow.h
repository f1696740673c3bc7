#pragma once

#include <functional>

class wxWindow;
struct _GtkGesture;

/// Lets a panel overlap its siblings as a window does, which GTK's child widgets cannot do by themselves.
class eStackedWindow {
public:
    /// `onPress` runs before a mouse press reaches the panel or any control in it.
    eStackedWindow(wxWindow& panel, std::function<void()> onPress);
    ~eStackedWindow();
    eStackedWindow(const eStackedWindow&) = delete;
    eStackedWindow& operator=(const eStackedWindow&) = delete;

    void raise();

private:
    wxWindow& m_panel;
    std::function<void()> m_onPress;
    _GtkGesture* m_gesture;
};

/// Each time `parent` appears, GTK stacks its children in the order of their creation; `restack` runs right after.
void restackWhenMapped(wxWindow& parent, void (*restack)());
