#pragma once

#include "Common/Colour.h"

#include <wx/string.h>

#include <optional>
#include <span>

// Positions on the tune display's bar are fractions of the window's width.

/// The coloured scale of the bar.
struct eMixtureScale {
    static const eMixtureScale& of(bool showAfr);

    /// Values outside the scale are pinned to its ends.
    double positionOf(double value) const;
    /// Edges count from 0 to the number of segments.
    double edgePosition(int edge) const;
    wxString edgeLabel(int edge) const;

    const char* caption;
    double lowest;
    double highest;
    /// Where a pointer rests without a value.
    double stoichiometric;
    int labelDecimals;
    int valueDecimals;
    std::span<const eColour> segments;
};

struct eMixtureInputs {
    /// From the displayed frame.
    static eMixtureInputs displayed();

    std::optional<float> lambda;
    std::optional<float> lambdaTarget;
    std::optional<float> afr;
};

struct eMixturePointer {
    wxString text;
    double position = 0;

    bool operator==(const eMixturePointer&) const = default;
};

/// The measured mixture beside its target.
struct eMixture {
    static eMixture of(const eMixtureInputs& inputs, bool showAfr);

    /// From yellow to red as the pointers part.
    eColour deviationColour() const;

    eMixturePointer value;
    eMixturePointer target;

    bool operator==(const eMixture&) const = default;
};
