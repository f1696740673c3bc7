#pragma once

/// Which working images of the open project have changed.
struct eModelChange {
    bool variables = true;
    bool tables = true;
    /// The window that made the change and shows it already; null when every window must re-read its data.
    const void* origin = nullptr;
};

/// How logic tells the windows that what they show is out of date. This base class ignores everything.
class eWorkspaceListener {
public:
    virtual ~eWorkspaceListener() = default;

    virtual void modelChanged(const eModelChange& /*change*/) {}

    /// The project's file name or the device's name has changed.
    virtual void titleChanged() {}

    /// A step was added to the undo history, undone or redone, or the history was cleared.
    virtual void undoStateChanged() {}

    /// The names of user functions or channels may have changed.
    virtual void treeLabelsChanged() {}

    /// Whatever points into the model, the configuration tree or the log maps must let go.
    virtual void definitionsWillChange() {}
    /// Follows every `definitionsWillChange`, even when a refused file has left the old definitions in use.
    virtual void definitionsChanged() {}
};

eWorkspaceListener& workspaceListener();

/// Returns the listener that was installed before. Null stands for the listener that ignores everything.
eWorkspaceListener* installWorkspaceListener(eWorkspaceListener* listener);
