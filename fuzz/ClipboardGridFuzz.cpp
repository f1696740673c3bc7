/*
 * Feeds the same text to the grid parser and the typed-entry parser, and aborts on an oversized
 * grid or an unusable number.
 */
#include "Application/Tables/CellText.h"
#include "Application/Tables/ClipboardGrid.h"
#include "Common/Text.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString text = fromLatin1({reinterpret_cast<const char*>(data), size});
    const eClipboardGrid grid = parseClipboardGrid(text);
    if (std::max(grid.rows(), grid.columns()) > eClipboardGrid::kMaxSide)
        std::abort();
    for (const auto& line : grid.lines) {
        for (const std::optional<float>& field : line) {
            if (field && !std::isfinite(*field))
                std::abort();
        }
    }
    // Only NaN is refused here; an infinite result passes, unlike in a grid field.
    if (const auto entry = eTypedEntry::parse(text); entry && std::isnan(entry->applyTo(0)))
        std::abort();
    return 0;
}
