#pragma once

#include "Common/Notifier.h"

/// Which working images of the open project have changed.
struct eModelChange {
    bool variables = true;
    bool tables = true;
    /// The window that made the change and shows it already; null when every window must re-read its data.
    const void* origin = nullptr;
};

/// What logic tells the windows of, besides changes of the model.
enum class eWorkspaceEvent {
    TitleChanged,          ///< the project's file name or the device's name
    UndoStateChanged,      ///< a step was added to the undo history, undone or redone, or the history was cleared
    TreeLabelsChanged,     ///< the names of user functions or channels may have changed
    DefinitionsWillChange, ///< whatever points into the model, the configuration tree or the log maps must let go
    DefinitionsChanged,    ///< follows every `DefinitionsWillChange`, even when a refused file left the old ones in use
};

/// How logic tells the windows that what they show is out of date. Nobody needs to listen.
class eWorkspaceEvents {
public:
    /// The handler is called until the subscription goes.
    [[nodiscard]] eSubscription subscribe(eWorkspaceEvent event, std::function<void()> handler)
    {
        return m_events.subscribe(event, std::move(handler));
    }
    [[nodiscard]] eSubscription subscribeToModel(std::function<void(const eModelChange&)> handler)
    {
        return m_model.subscribe(eModelEvent::Changed, std::move(handler));
    }

    void publish(eWorkspaceEvent event) const { m_events.publish(event); }
    void modelChanged(const eModelChange& change) const { m_model.publish(eModelEvent::Changed, change); }

private:
    enum class eModelEvent { Changed };

    eNotifier<eWorkspaceEvent> m_events;
    eNotifier<eModelEvent, eModelChange> m_model;
};

eWorkspaceEvents& workspaceEvents();
