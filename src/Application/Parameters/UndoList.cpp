#include "Application/Parameters/UndoList.h"

#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/WorkspaceListener.h"

#include <wx/log.h>

#include <algorithm>

namespace {

/// The firmware has always been sent one byte beyond the last that changed.
std::span<const std::uint8_t> withNextByte(eByteRange changed, std::span<const std::uint8_t> image)
{
    changed.size = std::min(changed.size + 1, static_cast<int>(image.size()) - changed.start);
    return changed.of(image);
}

void uploadDifference(const eImageCopy& before, const eMemoryMap& map)
{
    if (const eByteRange changed = differingRange(before.tables, map.tablesImage); !changed.empty()) {
        wxLogGeneric(wxLOG_Status, "Undo tables. Start address %d, end address %d", changed.start, changed.end() - 1);
        ecuLink().uploadTables(changed.start, withNextByte(changed, map.tablesImage));
    }
    if (const eByteRange changed = differingRange(before.variables, map.variablesImage); !changed.empty()) {
        wxLogGeneric(wxLOG_Status, "Undo variables. Start address %d, end address %d", changed.start,
                     changed.end() - 1);
        ecuLink().uploadVariables(changed.start, withNextByte(changed, map.variablesImage));
    }
    if (const std::uint32_t mask = map.initMaskSince(before.variables); mask != 0)
        ecuLink().writeInitMask(mask);
}

} // namespace

void eUndoList::add(const wxString& name)
{
    settleOpenEdits();
    record(name, m_map.copyImages());
}

void eUndoList::undo()
{
    settleOpenEdits();
    if (!canUndo())
        return;
    if (!canRedo())
        m_top = std::make_unique<eImageCopy>(m_map.copyImages());
    --m_position;
    restore(m_operations[m_position]->images);
}

void eUndoList::redo()
{
    settleOpenEdits();
    if (!canRedo())
        return;
    ++m_position;
    restore(canRedo() ? m_operations[m_position]->images : *m_top);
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
    m_operations.resize(m_position);
    m_operations.push_back(std::make_unique<eUndoOperation>(eUndoOperation{name, before}));
    m_position = count();
    notify();
}

void eUndoList::restore(const eImageCopy& images)
{
    const eImageCopy before = m_map.copyImages();
    m_map.restoreImages(images);
    restartOpenEdits();
    if (m_map.isLive()) {
        uploadDifference(before, m_map);
        workspaceListener().modelChanged({});
        workspaceListener().treeLabelsChanged();
    }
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
    if (view)
        view();
    if (m_map.isLive())
        workspaceListener().undoStateChanged();
}
