#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>

/// Tab moves the focus between the project tree and the document windows; held down with an arrow key, it goes to
/// the neighbouring window.
class eWindowNavigator : public wxEvtHandler, public wxEventFilter {
public:
    /// `client` hears the keys of every document window.
    explicit eWindowNavigator(wxWindow& client);
    ~eWindowNavigator() override;

    void setProjectTree(wxWindow* tree, std::function<void()> reveal);
    /// From the tree to the windows, or from anywhere else to the tree.
    void switchTreeAndWindows();
    /// Gives the focus to the tree when the last window has taken it away: without a focus GTK hands the main window
    /// no keys but the menus' own.
    void catchLostFocus();

    int FilterEvent(wxEvent& event) override;

private:
    enum class eTabKey { Up, Down, Used };

    void OnChildCharHook(wxKeyEvent& event);
    void OnTreeCharHook(wxKeyEvent& event);

    wxWeakRef<wxWindow> m_tree;
    std::function<void()> m_revealTree;
    eTabKey m_tab = eTabKey::Up;
};
