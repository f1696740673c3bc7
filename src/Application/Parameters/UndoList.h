#pragma once

#include "Application/Parameters/Images.h"
#include "Common/Notifier.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class eMemoryMap;
class eModelEdit;

struct eUndoOperation {
    wxString name;
    /// The images just before the change.
    eImageCopy images;
};

enum class eUndoChange {
    History, ///< a step was added, undone or redone, or the history was cleared
};

/// The history of a model's images, oldest step first. Editors add to it through eModelEdit.
class eUndoList {
public:
    explicit eUndoList(eMemoryMap& map) : m_map(map) {}
    eUndoList(const eUndoList&) = delete;
    eUndoList& operator=(const eUndoList&) = delete;

    /// Records the present images as the state before a change, and drops the steps that could be redone.
    void add(const wxString& name);

    /// Restore the images, bring the ECU in line with them and have the windows refreshed.
    void undo();
    void redo();
    /// Undoes the newest step and forgets it, for a step that turned out to be the start of something else. Nothing
    /// happens while a step can be redone.
    void takeBack();
    /// Call after the images were replaced: what is there now is also what an open edit would return to.
    void clear();

    int count() const { return static_cast<int>(m_operations.size()); }
    /// The number of steps in effect; those from here on were undone.
    int position() const { return m_position; }
    const wxString& name(int step) const { return m_operations.at(static_cast<std::size_t>(step))->name; }
    bool canUndo() const { return m_position > 0; }
    bool canRedo() const { return m_position < count(); }

    /// The handler is called after every change of the history, until the subscription goes: for the window that
    /// lists it.
    [[nodiscard]] eSubscription subscribe(eUndoChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }

private:
    friend class eModelEdit;

    void record(const wxString& name, const eImageCopy& before);
    void restore(const eImageCopy& images);
    void settleOpenEdits();
    void restartOpenEdits();
    void notify() const;

    eMemoryMap& m_map;
    std::vector<std::unique_ptr<eUndoOperation>> m_operations;
    /// The images after the newest step, kept from the first undo on.
    std::unique_ptr<eImageCopy> m_top;
    int m_position = 0;
    eNotifier<eUndoChange> m_changes;
    /// Outermost first.
    std::vector<eModelEdit*> m_openEdits;
};
