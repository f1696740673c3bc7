#pragma once

#include "Application/Parameters/Images.h"

#include <wx/string.h>

#include <memory>
#include <optional>
#include <vector>

class eMemoryMap;
class eMemoryMapEntry;
class eMemoryMapTblEntry;

/// What the ECU is sent of a change from `sent` to `now`, by the one rule of every upload: each changed variable whole,
/// each table's changed cells whole, and the changed bytes behind the last entry. The values are those of `now`.
eImagePatch uploadPatch(const eMemoryMap& map, const eImageCopy& sent, const eImageCopy& now);

/// The live model takes no edit while the connected ECU cannot take it: see `eEcuLink::takesEdits`.
bool refusesEdits(const eMemoryMap& map);

struct eWithoutUndo {};
inline constexpr eWithoutUndo kWithoutUndo;

/// The one way to change a model: record undo, write, upload, init mask, notify.
///
///     eModelEdit edit(map, "Modify table " + table.name);
///     table.setCell(x, y, value);
///     edit.commit();
///
/// The edit finds out by comparison what was written. It may stay open across events (a drag, a dialog), and one that
/// is opened inside another becomes part of that one's undo step. Only the live model reaches the ECU and the windows.
class eModelEdit {
public:
    eModelEdit(eMemoryMap& map, const wxString& undoName);
    /// For changes that are not the user's to undo, such as real-time tuning and output tests.
    eModelEdit(eMemoryMap& map, eWithoutUndo);
    eModelEdit(const eModelEdit&) = delete;
    eModelEdit& operator=(const eModelEdit&) = delete;
    /// Cancels an edit that is still open, so that an early return leaves nothing half done.
    ~eModelEdit();

    /// Bits for the next upload's init mask, beside those that the changed variables ask for.
    void addInitMask(std::uint32_t mask) { m_extraInitMask |= mask; }
    /// For a procedure that writes a function's variables step by step and tells the ECU itself when to take them.
    void sendOnlyAddedInitMasks() { m_sendsOnlyAddedMasks = true; }
    /// The next upload sends all of the entry, changed or not.
    void sendWhole(const eMemoryMapEntry& variable);
    void sendWhole(const eMemoryMapTblEntry& table);
    /// Without this, an edit that changed nothing leaves no undo step.
    void recordEvenIfUnchanged() { m_alwaysRecord = true; }

    bool hasChanges() const;

    /// Sends what has changed since the last upload, then its init mask, and stays open: each changed variable
    /// whole, each table from its first changed cell to its last. False when the ECU is absent or did not take it all.
    bool upload();

    /// Records the undo step, uploads and tells the windows; `origin` is a window that needs no telling. The result is
    /// that of the upload: the model keeps the change either way, unless `refusesEdits`, when the change is taken back
    /// and the user is told why.
    bool commit(const void* origin = nullptr);

    /// Takes everything back, on the ECU too, and leaves the undo history as it was. False when the ECU did not take
    /// it back.
    bool cancel();

private:
    friend class eUndoList;

    void open();
    void close();
    void recordStep();
    void restart();

    eMemoryMap& m_map;
    std::optional<wxString> m_undoName;
    std::unique_ptr<eImageCopy> m_before;
    /// What the ECU holds. All open edits of a model share it.
    std::shared_ptr<eImageCopy> m_sent;
    std::vector<eByteRange> m_wholeVariables;
    std::vector<eByteRange> m_wholeTables;
    std::uint32_t m_extraInitMask = 0;
    /// Every extra bit sent so far: the ECU needs them again when the edit is cancelled.
    std::uint32_t m_sentExtraInitMask = 0;
    bool m_alwaysRecord = false;
    bool m_sendsOnlyAddedMasks = false;
    bool m_isOpen = false;
};
