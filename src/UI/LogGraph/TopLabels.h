#pragma once

#include "UI/LogGraph/TextSprites.h"

#include <wx/gdicmn.h>

#include <array>
#include <optional>

/// From a pane's edge to its labels.
constexpr int kLabelInset = 3;

/// The label at the top of a pane's slot: the top value of its scale, at the pane's outer edge, and its caption.
struct eTopLabel {
    wxString value;
    wxString caption;
    /// That of the pane's first slot, at its left edge.
    bool isLeft = true;
    eTextStyle style;

    wxString joined(const wxString& shownCaption) const;
};

struct eShownLabel {
    wxString text;
    /// In the pane, with its top at 0.
    wxRect box;
};

/// The top labels of a pane `width` wide, each at its edge. Where both do not fit side by side, each has its share of
/// the width, and a caption that does not fit in its share ends in an ellipsis; the value stays whole.
std::array<std::optional<eShownLabel>, 2>
layTopLabels(eTextSprites& sprites, const std::array<std::optional<eTopLabel>, 2>& labels, int width);
