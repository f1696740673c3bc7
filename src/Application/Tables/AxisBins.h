#pragma once

#include "Application/Tables/Cell.h"
#include "Platform/Status.h"

#include <vector>

class eTable3DCfg;

// When bins move, every table over them is re-sampled so that it keeps its shape, all in one undo step. That is
// refused for an axis of one bin, and when a table has more than 64 cells a side.

/// Sets a bin to a value in the user's units, or to the nearest that lies between its neighbours.
eStatus setBin(eTable3DCfg& view, eAxis axis, int index, float value);

enum class eBinsCurve { Linear, Exponential1, Exponential2 };

/// What the bins wizard makes an axis from, in engineering units.
struct eBinsRecipe {
    float minimum = 0;
    float maximum = 0;
    eBinsCurve curve = eBinsCurve::Linear;

    /// The ends that the axis has now.
    static eBinsRecipe of(const eTable3DCfg& view, eAxis axis);

    std::vector<float> generate(int count) const;
};

/// Replaces all bins of an axis. Refused unless each is stored greater than the one before.
eStatus regenerateBins(eTable3DCfg& view, eAxis axis, const eBinsRecipe& recipe);
