/*
 * Keeps a history of whole image copies and moves the model along it. A step holds the images from
 * before its change, so undoing restores the step's own copy and redoing restores that of the step
 * after it. Adding, undoing, redoing and taking back first settle the edits still open, and a
 * restore restarts them.
 */
#include "Application/Parameters/UndoList.h"

#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/WorkspaceEvents.h"

void eUndoList::add(const wxString& name)
{
    settleOpenEdits();
    record(name, m_map.copyImages());
}

void eUndoList::undo()
{
    if (refusesEdits(m_map)) {
        ecuLink().reportRefusedEdit();
        return;
    }
    // Settling may record a step, so whether there is one to undo can be asked only afterwards.
    settleOpenEdits();
    if (!canUndo())
        return;
    // The state after the newest step is in no operation; without this copy the last redo would
    // have nothing to restore.
    if (!canRedo())
        m_top = std::make_unique<eImageCopy>(m_map.copyImages());
    --m_position;
    restore(m_operations[m_position]->images);
}

void eUndoList::redo()
{
    if (refusesEdits(m_map)) {
        ecuLink().reportRefusedEdit();
        return;
    }
    settleOpenEdits();
    if (!canRedo())
        return;
    // With three steps, going from position 1 to 2 restores the images of step 2; going on to 3
    // needs `m_top`.
    ++m_position;
    restore(canRedo() ? m_operations[m_position]->images : *m_top);
}

void eUndoList::takeBack()
{
    settleOpenEdits();
    if (!canUndo() || canRedo())
        return;
    // Taken out of the list first, so that its images outlive the removal.
    const std::unique_ptr<eUndoOperation> step = std::move(m_operations.back());
    m_operations.pop_back();
    m_position = count();
    restore(step->images);
}

void eUndoList::clear()
{
    m_operations.clear();
    m_top.reset();
    m_position = 0;
    restartOpenEdits();
    notify();
}

void eUndoList::record(const wxString& name, const eImageCopy& before)
{
    // Drops the undone steps: of five at position 3, the last two go.
    m_operations.resize(m_position);
    m_operations.push_back(std::make_unique<eUndoOperation>(eUndoOperation{name, before}));
    m_position = count();
    notify();
}

/// The step back reaches the ECU as any edit does.
void eUndoList::restore(const eImageCopy& images)
{
    {
        eModelEdit step(m_map, kWithoutUndo);
        m_map.restoreImages(images);
        step.commit();
    }
    restartOpenEdits();
    if (m_map.isLive())
        workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    notify();
}

/// Ctrl+Z in the middle of a drag: what the drag has done so far becomes a step, so that the history stays in order.
void eUndoList::settleOpenEdits()
{
    for (eModelEdit* edit : m_openEdits) {
        edit->recordStep();
        edit->upload();
    }
    restartOpenEdits();
}

void eUndoList::restartOpenEdits()
{
    for (eModelEdit* edit : m_openEdits)
        edit->restart();
}

void eUndoList::notify() const
{
    m_changes.publish(eUndoChange::History);
    if (m_map.isLive())
        workspaceEvents().publish(eWorkspaceEvent::UndoStateChanged);
}
