#pragma once

#include "Application/Definitions/LogMap.h"
#include "Common/Colour.h"

#include <optional>

/// One line of a log group's window.
struct eValueRow {
    int channel = 0;
    wxString name;
    wxString unit;
    eColour background;
    /// Without one, the row takes the list's text colour.
    std::optional<eColour> textColour;

    bool operator==(const eValueRow&) const = default;
};

/// The rows of a group of `g_logMap`, coloured for the theme in force.
std::vector<eValueRow> makeValueRows(const std::vector<eLogGroup::eMember>& members);
std::vector<eLogGroup::eMember> userGroupMembers(const std::vector<int>& channels);

/// The widths of a value list's columns.
struct eValueColumns {
    /// The widths that suit the widest name and the widest unit.
    static eValueColumns forTexts(int nameWidth, int unitWidth, double displayScale);

    /// In less room the values give up half of theirs first, then all columns shrink; more room goes to the values.
    eValueColumns fittedTo(int width) const;
    int total() const { return name + value + unit; }
    /// For widths that come from a file.
    bool isUsable() const;

    /// The divider after the name (0) or after the value (1) that lies within `reach` of `x`.
    std::optional<int> dividerAt(int x, int reach) const;
    /// The divider dragged to `x`: the columns on its two sides trade width, and neither becomes narrower than `least`.
    eValueColumns withDivider(int divider, int x, int least) const;

    int name = 0;
    int value = 0;
    /// 0 when no channel has a unit.
    int unit = 0;

    bool operator==(const eValueColumns&) const = default;
};
