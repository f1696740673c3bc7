/*
 * Writes a range of cells as lines of tab-separated numbers and reads such text back into rows of
 * optional numbers. Text runs from the top row down while the view counts rows from the bottom, so
 * the writer walks the rows backwards. The parser stops at the size limit, without reading the
 * rest.
 */
#include "Application/Tables/ClipboardGrid.h"

#include "Application/Parameters/MemoryMapTblEntry.h"
#include "Application/Tables/CellText.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Numbers.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <cmath>

namespace {

int copiedDecimals(const eTable3DCfg& view)
{
    if (view.table->divider <= 1)
        return 0;
    const int precision = view.precision();
    const int shown = precision == 1 || precision == 3 ? precision : 2;
    // A table may hold finer values than it shows, and they must paste back as they are.
    const int stored = static_cast<int>(std::ceil(std::log10(static_cast<double>(view.divisor()))));
    return std::max(shown, stored);
}

std::vector<std::optional<float>> parseLine(const wxString& line)
{
    std::vector<std::optional<float>> fields;
    // This mode yields the empty fields between tabs, but none for the tab that ends a line.
    wxStringTokenizer tokens(line, "\t", wxTOKEN_RET_EMPTY);
    while (tokens.HasMoreTokens() && std::ssize(fields) < eClipboardGrid::kMaxSide)
        fields.push_back(parseNumberText(tokens.GetNextToken()));
    return fields;
}

} // namespace

int eClipboardGrid::columns() const
{
    // Lines may differ in length, so a caller cannot assume that each has this many fields.
    // Without lines the result is 0.
    std::size_t longest = 0;
    for (const auto& line : lines)
        longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

bool eClipboardGrid::hasNumbers() const
{
    return std::ranges::any_of(
        lines, [](const auto& line) { return std::ranges::any_of(line, &std::optional<float>::has_value); });
}

wxString formatClipboardGrid(const eTable3DCfg& view, const eCellRange& range)
{
    const int decimals = copiedDecimals(view);
    wxString text;
    for (int row = range.maxRow; row >= range.minRow; --row) {
        for (int column = range.minColumn; column <= range.maxColumn; ++column)
            text << formatFixed(view.cellValue(column, row), decimals) << '\t';
        text << "\r\n";
    }
    return text;
}

eClipboardGrid parseClipboardGrid(const wxString& text)
{
    eClipboardGrid grid;
    // In this mode a run of separators counts as one, so CR LF ends a line once. Blank lines
    // vanish for the same reason, but a line of tabs alone remains.
    wxStringTokenizer lines(text, "\r\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens() && grid.rows() < eClipboardGrid::kMaxSide)
        grid.lines.push_back(parseLine(lines.GetNextToken()));
    return grid;
}
