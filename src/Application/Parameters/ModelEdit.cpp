/*
 * An edit keeps a copy of both images from when it opened and compares it with the map to learn
 * what changed, so code in between writes to the map directly. A second copy, shared by the open
 * edits of a map, tracks what was last handed to the link, and each upload sends only the
 * difference from it. Changed ranges are collected per entry, merged and sent, tables before
 * variables, and the init mask follows. Commit records the undo step, uploads and notifies; cancel
 * restores the first copy and uploads that the same way.
 */
#include "Application/Parameters/ModelEdit.h"

#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/WorkspaceEvents.h"

#include <algorithm>
#include <utility>

namespace {

using eBytes = std::span<const std::uint8_t>;
using eRanges = std::vector<eByteRange>;
using eUploadFunction = bool (eEcuLink::*)(int, eBytes);

/// Every upload costs a round trip; beyond this many, one that covers them all is quicker.
constexpr std::size_t kMaxSeparateUploads = 8;

// The comparison works on the two cut-out parts, so its start is relative to `range` and is
// shifted back to an image position.
eByteRange changedPart(eByteRange range, eBytes sent, eBytes image)
{
    const eByteRange changed = differingRange(range.of(sent), range.of(image));
    return {range.start + changed.start, changed.size};
}

eByteRange bytesToSend(const eMemoryMapEntry& variable, eByteRange /*changed*/)
{
    return variable.byteRange();
}

/// Whole cells, so that the ECU never holds half of a new value.
eByteRange bytesToSend(const eMemoryMapTblEntry& table, eByteRange changed)
{
    // For a table at 100 with 2-byte cells and changed bytes 103 to 105, the first cell is 1 and
    // the last is 2, which gives 4 bytes from 102. `changed` must not be empty, since its last
    // byte is used.
    const int cellSize = table.getStorageSize();
    const int first = (changed.start - table.byteOffset) / cellSize;
    const int last = (changed.end() - 1 - table.byteOffset) / cellSize;
    return {table.byteOffset + first * cellSize, (last - first + 1) * cellSize};
}

/// `unused` is the part of the image behind the last entry.
template <typename Entry>
void addChangedRanges(eRanges& ranges, const std::vector<Entry>& entries, eByteRange unused, eBytes sent, eBytes image)
{
    // One comparison of the whole images bounds the change, so entries outside it are skipped
    // without being compared themselves.
    const eByteRange all = differingRange(sent, image);
    if (all.empty())
        return;
    for (const Entry& entry : entries) {
        const eByteRange place = entry.byteRange();
        if (place.end() <= all.start || place.start >= all.end())
            continue;
        if (const eByteRange changed = changedPart(place, sent, image); !changed.empty())
            ranges.push_back(bytesToSend(entry, changed));
    }
    ranges.push_back(changedPart(unused, sent, image));
}

// Sorting by start means that each range need only be checked against the last result. Ranges that
// touch are joined too: 10-14, 14-16 and 20-24 become 10-16 and 20-24. The larger end is taken
// because a range may lie wholly inside the one before.
eRanges merged(eRanges ranges)
{
    std::erase_if(ranges, [](eByteRange range) { return range.empty(); });
    std::ranges::sort(ranges, {}, &eByteRange::start);
    eRanges result;
    for (const eByteRange range : ranges) {
        if (result.empty() || range.start > result.back().end())
            result.push_back(range);
        else
            result.back().size = std::max(result.back().end(), range.end()) - result.back().start;
    }
    if (result.size() > kMaxSeparateUploads)
        return {{result.front().start, result.back().end() - result.front().start}};
    return result;
}

/// Returns the ranges that the ECU did not take. A failed upload has ended the link's session, which compares the
/// images when it connects again, so trying once more would only wait.
eRanges send(eUploadFunction upload, eRanges ranges, eBytes image)
{
    eRanges refused;
    for (const eByteRange range : merged(std::move(ranges))) {
        if (!(ecuLink().*upload)(range.start, range.of(image)))
            refused.push_back(range);
    }
    return refused;
}

eModelChange changeSince(const eImageCopy& before, const eMemoryMap& map)
{
    return {.variables = before.variables != map.variablesImage, .tables = before.tables != map.tablesImage};
}

} // namespace

eImagePatch uploadPatch(const eMemoryMap& map, const eImageCopy& sent, const eImageCopy& now)
{
    eRanges tables;
    eRanges variables;
    const int tablesEnd = map.getTablesDataSize();
    const int variablesEnd = map.variablesUsedSize;
    addChangedRanges(tables, map.tables, {tablesEnd, map.tablesSize - tablesEnd}, sent.tables, now.tables);
    addChangedRanges(variables, map.variables, {variablesEnd, map.variableSize - variablesEnd}, sent.variables,
                     now.variables);
    return {.values = now, .variables = merged(std::move(variables)), .tables = merged(std::move(tables))};
}

bool refusesEdits(const eMemoryMap& map)
{
    return map.isLive() && !ecuLink().takesEdits();
}

eModelEdit::eModelEdit(eMemoryMap& map, const wxString& undoName) : m_map(map), m_undoName(undoName)
{
    open();
}

eModelEdit::eModelEdit(eMemoryMap& map, eWithoutUndo) : m_map(map)
{
    open();
}

eModelEdit::~eModelEdit()
{
    cancel();
}

void eModelEdit::sendWhole(const eMemoryMapEntry& variable)
{
    m_wholeVariables.push_back(variable.byteRange());
}

void eModelEdit::sendWhole(const eMemoryMapTblEntry& table)
{
    m_wholeTables.push_back(table.byteRange());
}

bool eModelEdit::hasChanges() const
{
    // The comparison is with the state at opening, not with what was sent, so an upload in between
    // does not make the edit look unchanged.
    return m_isOpen && (m_before->variables != m_map.variablesImage || m_before->tables != m_map.tablesImage);
}

bool eModelEdit::upload()
{
    if (!m_isOpen || !m_map.isLive())
        return false;
    eRanges tableRanges = std::exchange(m_wholeTables, {});
    eRanges variableRanges = std::exchange(m_wholeVariables, {});
    const eImagePatch changed = uploadPatch(m_map, *m_sent, m_map.copyImages());
    tableRanges.insert(tableRanges.end(), changed.tables.begin(), changed.tables.end());
    variableRanges.insert(variableRanges.end(), changed.variables.begin(), changed.variables.end());
    m_sentExtraInitMask |= m_extraInitMask;
    // This must come before `m_sent` is updated, because the mask is derived from the variables
    // that differ from it.
    const std::uint32_t mask =
        std::exchange(m_extraInitMask, 0) | (m_sendsOnlyAddedMasks ? 0 : m_map.initMaskSince(m_sent->variables));
    *m_sent = m_map.copyImages();
    // The ranges and masks taken out above are not kept for an ECU that is absent.
    if (!ecuLink().isConnected())
        return false;

    // Whatever fails is kept for the next upload.
    m_wholeTables = send(&eEcuLink::uploadTables, std::move(tableRanges), m_map.tablesImage);
    m_wholeVariables = send(&eEcuLink::uploadVariables, std::move(variableRanges), m_map.variablesImage);
    const bool maskSent = mask == 0 || ecuLink().writeInitMask(mask);
    if (maskSent && m_wholeTables.empty() && m_wholeVariables.empty())
        return true;
    // The whole mask is kept if anything failed, even when the mask itself was written, so that it
    // follows the data again on the next upload.
    m_extraInitMask = mask;
    return false;
}

bool eModelEdit::commit(const void* origin)
{
    if (!m_isOpen)
        return false;
    if (refusesEdits(m_map) && hasChanges()) {
        // Restoring comes before the report, so the user is told once the model is back in its
        // former state.
        cancel();
        ecuLink().reportRefusedEdit();
        return false;
    }
    eModelChange change = changeSince(*m_before, m_map);
    change.origin = origin;
    recordStep();
    const bool uploaded = upload();
    // The edit leaves the list before the windows are told, so an edit that a listener opens is
    // not nested in this one.
    close();
    if (m_map.isLive() && (change.variables || change.tables))
        workspaceEvents().modelChanged(change);
    return uploaded;
}

bool eModelEdit::cancel()
{
    if (!m_isOpen)
        return true;
    // The change has to be determined before the images are restored, as nothing would differ
    // afterwards.
    const eModelChange change = changeSince(*m_before, m_map);
    m_map.restoreImages(*m_before);
    // Added bits that were never sent are dropped here; those already sent go out again with the
    // old values.
    m_extraInitMask = m_sentExtraInitMask;
    const bool uploaded = upload();
    close();
    if (m_map.isLive() && (change.variables || change.tables)) {
        workspaceEvents().modelChanged(change);
        workspaceEvents().publish(eWorkspaceEvent::TreeLabelsChanged);
    }
    return uploaded;
}

void eModelEdit::open()
{
    std::vector<eModelEdit*>& openEdits = m_map.undoList.m_openEdits;
    m_before = std::make_unique<eImageCopy>(m_map.copyImages());
    // A nested edit cannot start from its own copy: the outer edit may hold changes that are not
    // uploaded yet, and these would then count as sent.
    m_sent = openEdits.empty() ? std::make_shared<eImageCopy>(*m_before) : openEdits.front()->m_sent;
    openEdits.push_back(this);
    m_isOpen = true;
}

void eModelEdit::close()
{
    std::erase(m_map.undoList.m_openEdits, this);
    m_isOpen = false;
}

void eModelEdit::recordStep()
{
    const std::vector<eModelEdit*>& openEdits = m_map.undoList.m_openEdits;
    // The first open edit with an undo name owns the step. If an edit without undo holds A, and A
    // holds B, then A records and B does not. The search relies on this edit still being in the
    // list, so it must run before close().
    const auto owner = std::ranges::find_if(openEdits, [](eModelEdit* edit) { return edit->m_undoName.has_value(); });
    if (owner != openEdits.end() && *owner == this && (m_alwaysRecord || hasChanges()))
        m_map.undoList.record(*m_undoName, *m_before);
}

/// The images were replaced under this edit: it goes on from them.
void eModelEdit::restart()
{
    *m_sent = *m_before = m_map.copyImages();
    m_wholeVariables.clear();
    m_wholeTables.clear();
    // Masks that failed belong to the bytes before; the link decides on connecting whether they are still owed.
    m_extraInitMask = 0;
    m_sentExtraInitMask = 0;
}
