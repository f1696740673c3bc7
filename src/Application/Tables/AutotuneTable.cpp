/*
 * Copies one kind of run result into a table entry with an image of its own, so that the ordinary
 * table views can show it without touching the model. The entry starts as a copy of the VE table,
 * which supplies the layout, and is then given its own storage, scale and limits. The object must
 * outlive its use by the view, which is bound to that entry.
 */
#include "Application/Tables/AutotuneTable.h"

#include "Application/Tables/Table3DCfg.h"

#include <algorithm>
#include <vector>

void eAutotuneTable::show(const eAutotune& results, const eAutotuneView& kind, const eMemoryMapTblEntry& veTable,
                          eTable3DCfg& view)
{
    const bool isCount = kind.value == &eAutotuneCell::sampleCount;
    // Before the first run the proposal is the table as it is, as a run proposes for a cell that it did not reach:
    // a surface of zeros would look like a result.
    std::vector<int> unproposed;
    // In every other case the list stays empty, and that is how the loop below knows to take the
    // run's cells.
    if (!results.hasRun() && kind.value == &eAutotuneCell::proposedVe) {
        for (int y = 0; y < veTable.height; ++y)
            for (int x = 0; x < veTable.width; ++x)
                unproposed.push_back(truncateToInt(
                    static_cast<float>(static_cast<double>(veTable.getCellDisplayValue(x, y, false)) * kind.divisor)));
    }
    m_entry = veTable;
    m_entry.setStorage(isCount ? "word" : "sword");
    m_entry.setUnit(kind.unit);
    // The image holds nothing but this table, so its data starts at byte 0.
    m_entry.byteOffset = m_entry.valueOffset = m_entry.minValue = 0;
    m_entry.maxValue = truncateToInt(kind.fullScale * kind.divisor);
    m_entry.divider = kind.divisor;
    m_entry.prec = kind.decimals;
    m_entry.flashImage = {};
    m_image.assign(m_entry.getSizeBytes(), 0);
    m_entry.image = m_image;

    m_appliedCells.clear();
    m_noResultCells.clear();
    for (int y = 0; y < m_entry.height; ++y) {
        for (int x = 0; x < m_entry.width; ++x) {
            const eAutotuneCell cell = results.cell(x, y);
            const int value = unproposed.empty() ? cell.*kind.value : unproposed[x + y * m_entry.width];
            // A VE of 42.5 with divisor 10 is stored as 425. Signed values are limited to 16 bits
            // so that they cannot wrap to the other sign.
            m_entry.setValue(isCount ? value : std::clamp(value, INT16_MIN, INT16_MAX), x + y * m_entry.width);
            m_appliedCells.push_back(cell.applied ? 1 : 0);
            m_noResultCells.push_back(cell.hasResult ? 0 : 1);
        }
    }

    view.diffColours = true;
    view.setTable(m_entry, std::string(autotuneLoadBins(view.model())), veTable.yBins);
    view.markedCells = m_appliedCells;
    view.dimmedCells = m_noResultCells;
}
