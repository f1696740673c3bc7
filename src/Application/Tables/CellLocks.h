#pragma once

#include "Application/Tables/Cell.h"

#include <cstdint>
#include <optional>

class eMemoryMapTblEntry;
class eTable3DCfg;

/// The cells of a VE table that real-time tuning leaves alone: one bit each in an ECU table, 16 to a row.
/// Make one when it is needed; it does not outlive the definition.
class eCellLocks {
public:
    explicit eCellLocks(const eTable3DCfg& view);

    /// The view shows a VE table, and the firmware has the locks.
    bool exist() const { return m_flags != nullptr; }
    bool isCellLocked(eCell cell) const;
    /// Writes the image only.
    void setCellLocked(eCell cell, bool locked);
    /// Uploads all locks, and records no undo step.
    void setSelectionLocked(const eCellRange& range, bool locked);

private:
    struct eBit {
        std::uint8_t& byte;
        std::uint8_t mask;
    };

    /// None for a cell that the flags have no room for.
    std::optional<eBit> bitOf(eCell cell) const;

    const eTable3DCfg& m_view;
    eMemoryMapTblEntry* m_flags;
};

/// "veTable" or "veTable2".
bool isVeTable(const eMemoryMapTblEntry& table);
