#pragma once

#include "Application/Tables/Cell.h"

#include <wx/string.h>

#include <optional>

class eTable3DCfg;

/// A value in the user's units, as the grid writes it.
struct eShownNumber {
    float value = 0;
    /// Without decimals the value is truncated.
    int decimals = 0;

    wxString text() const;
    bool operator==(const eShownNumber&) const = default;
};

eShownNumber shownCell(const eTable3DCfg& view, eCell cell);
/// No value for an axis without bins.
std::optional<eShownNumber> shownBin(const eTable3DCfg& view, eAxis axis, int index);
/// What the entry field starts with.
wxString cellEntryText(const eTable3DCfg& view, eCell cell);
/// How many characters the widest value takes, a decimal point counting less than a digit.
float widestCellText(const eTable3DCfg& view);

enum class eEntryMode { Set, Multiply, Subtract, Add, Divide, Percent, MultiplyByLambda };

/// What the user typed into the entry field.
struct eTypedEntry {
    eEntryMode mode = eEntryMode::Set;
    float number = 0;

    /// No value for a text that is no entry.
    static std::optional<eTypedEntry> parse(const wxString& text);

    /// The new value of a cell. For `MultiplyByLambda`, `number` must hold the cell's lambda target.
    float applyTo(float value) const;
};

/// A number with a decimal point or comma that is finite as a float.
std::optional<float> parseNumberText(const wxString& text);
