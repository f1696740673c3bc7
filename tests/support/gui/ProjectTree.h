#pragma once

#include "UI/Workspace/ChildFrame.h"
#include "support/gui/Controls.h"

// These need the whole program. A path is the labels from the top down, as in "Fueling|VE table 1" or "Log|Scope";
// levels may be left out. A path that leads nowhere ends the test.

/// The item's position in the tree's index.
int findTreeItem(const wxString& path);

/// Brings the item into view and double-clicks it. Returns the document window that is then active, if any.
/// For a wizard, call `user.willHandle` first.
eChildFrame* openFromTree(const wxString& path);

/// `openFromTree<eChildTable3D>("Fueling|VE table 1")`; also finds a control of that type inside the window.
template <class Window>
Window& openFromTree(const wxString& path)
{
    eChildFrame* window = openFromTree(path);
    if (!window)
        throw std::runtime_error("no window has opened: " + path.utf8_string());
    return find<Window>(*window);
}

/// Picks an entry from the item's context menu.
void pickFromTreeMenu(const wxString& path, const wxString& command);
