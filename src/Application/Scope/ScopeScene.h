#pragma once

#include "Application/Scope/ScopeView.h"
#include "Common/Colour.h"
#include "Common/Geometry.h"

#include <functional>
#include <optional>

/// A lower panel scrolls over a picture of this height.
inline constexpr int kScopeMinHeight = 400;

/// Everything but the trace that decides what the picture looks like.
struct eScopeViewport {
    eScopeView view;
    int height = 0;
    /// Pixels that are scrolled out at the top.
    int scrolledBy = 0;
    bool isDark = false;
    /// That of the time axis, which keeps its height in pixels on any screen.
    int axisFontPoints = 11;

    bool operator==(const eScopeViewport&) const = default;
};

enum class eScopeStroke { Solid, Dotted, Dashed };

/// All lines are upright or level, so each is a thin box.
struct eScopeBox {
    eRect rect;
    eColour colour;
    eScopeStroke stroke = eScopeStroke::Solid;
};

struct eScopeFont {
    int points = 9;
    bool isBold = false;

    auto operator<=>(const eScopeFont&) const = default;
};

struct eScopeLabel {
    wxString text;
    eScopeFont font;
    eRect rect;
    std::optional<eColour> background;
};

/// The scope's picture: boxes in the order of painting, none outside the panel, and over them labels that do not cover
/// each other.
struct eScopeScene {
    std::vector<eScopeBox> boxes;
    std::vector<eScopeLabel> labels;
};

using eScopeTextMeasure = std::function<eSize(const wxString& text, const eScopeFont& font)>;

eScopeScene layOutScope(const eScopeTrace& trace, const eScopeViewport& viewport, const eScopeTextMeasure& measure);
