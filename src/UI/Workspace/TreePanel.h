#pragma once

#include "Common/Notifier.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <functional>

class wxSearchCtrl;

enum class eTreePanelChange { Width };

/// The panel left of the desktop: a search box above the project tree, and an edge by which it is resized.
/// Folded away, only the edge remains. Without a tree there is nothing at all.
class eTreePanel : public wxPanel {
public:
    explicit eTreePanel(wxWindow* parent);

    /// The parent to give the tree.
    wxWindow* content() const { return m_content; }
    /// `search` gets the box's text shortly after the last keystroke.
    void setTree(wxWindow* tree, std::function<void(const wxString&)> search);
    wxWindow* tree() const { return m_tree; }

    bool isOpen() const { return m_tree && m_content->IsShown(); }
    void setOpen(bool open);
    /// Selects the box's text too. Does nothing while the panel is folded away.
    void focusSearchBox();
    wxString searchText() const;

    /// Takes the width from the settings; the default one is that which shows the tree's labels whole.
    void applyWidth();
    /// After the main window has changed its size.
    void fitToFrame();
    /// The handler is called when the panel needs another width, until the subscription goes.
    [[nodiscard]] eSubscription subscribe(eTreePanelChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }

private:
    void OnSearchKey(wxKeyEvent& event);
    void OnEdgePaint(wxPaintEvent& event);
    void OnEdgeDown(wxMouseEvent& event);
    void OnEdgeMotion(wxMouseEvent& event);

    void createSearchBox();
    void createEdge();
    void searchNow();
    int wantedWidth() const;

    wxPanel* m_content;
    wxWindow* m_edge = nullptr;
    wxSearchCtrl* m_searchBox = nullptr;
    wxWindow* m_tree = nullptr;
    std::function<void(const wxString&)> m_search;
    wxTimer m_searchDelay;
    /// The pointer's place on the screen less the panel's width, while the edge is dragged.
    int m_dragOffset = 0;
    eNotifier<eTreePanelChange> m_changes;
    eSubscription m_treeWidth;
};
