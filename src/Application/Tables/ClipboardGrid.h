#pragma once

#include "Application/Tables/Cell.h"

#include <wx/string.h>

#include <optional>
#include <vector>

class eTable3DCfg;

/// A block of engineering values, as spreadsheets exchange it.
struct eClipboardGrid {
    /// Further lines and fields are ignored.
    static constexpr int kMaxSide = 32;

    int rows() const { return static_cast<int>(lines.size()); }
    /// Of the longest line.
    int columns() const;
    bool hasNumbers() const;

    /// From the top. A field that is empty or no number has no value.
    std::vector<std::vector<std::optional<float>>> lines;
};

/// The top row first; a tab follows every value and CR LF every row.
wxString formatClipboardGrid(const eTable3DCfg& view, const eCellRange& range);
eClipboardGrid parseClipboardGrid(const wxString& text);
