/*
 * Finds the bit that belongs to a displayed cell in the ECU's flag table, then reads it or changes
 * it in place. Reading and writing share one lookup, so a cell without a bit reads as unlocked and
 * ignores a write. The range setter makes the same writes inside a model edit.
 */
#include "Application/Tables/CellLocks.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Tables/Table3DCfg.h"

namespace {

constexpr int kBitsInRow = 16;
constexpr int kBitsInByte = 8;

} // namespace

eCellLocks::eCellLocks(const eTable3DCfg& view)
    : m_view(view), m_flags(isVeTable(*view.table) ? view.model().findTable(tables::autotuneDirtyFlags) : nullptr)
{
}

bool eCellLocks::isCellLocked(eCell cell) const
{
    const std::optional<eBit> bit = bitOf(cell);
    return bit && (bit->byte & bit->mask) != 0;
}

void eCellLocks::setCellLocked(eCell cell, bool locked)
{
    if (const std::optional<eBit> bit = bitOf(cell))
        bit->byte = static_cast<std::uint8_t>(locked ? bit->byte | bit->mask : bit->byte & ~bit->mask);
}

void eCellLocks::setSelectionLocked(const eCellRange& range, bool locked)
{
    if (!exist())
        return;
    eModelEdit edit(m_view.model(), kWithoutUndo);
    range.forEach([&](int column, int row) { setCellLocked({column, row}, locked); });
    edit.sendWhole(*m_flags);
    edit.commit();
}

std::optional<eCellLocks::eBit> eCellLocks::bitOf(eCell cell) const
{
    const auto [x, y] = m_view.toTable(cell.column, cell.row);
    // The column limit keeps x = 16 from landing on the first bit of the next row.
    if (!exist() || !m_view.table->contains(x, y) || x >= kBitsInRow)
        return {};
    // Cell x = 3, y = 2 is bit 35: byte 4, mask 1 << 3 = 8.
    const int bit = x + kBitsInRow * y;
    const std::span<std::uint8_t> bytes = m_flags->bytes();
    const auto index = static_cast<std::size_t>(bit / kBitsInByte);
    // A flag table with fewer rows than the view ends the lookup here.
    if (index >= bytes.size())
        return {};
    return eBit{bytes[index], static_cast<std::uint8_t>(1 << bit % kBitsInByte)};
}

bool isVeTable(const eMemoryMapTblEntry& table)
{
    return eNameRef(table.name).view().starts_with(tables::veTable);
}
