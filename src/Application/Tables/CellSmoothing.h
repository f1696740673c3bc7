#pragma once

#include "Application/Tables/Cell.h"

class eTable3DCfg;

enum class eInterpolation { Horizontal, Vertical, Diagonal };

/// Pulls every cell of the range halfway to the mean of its neighbours.
void equalizeCells(eTable3DCfg& view, const eCellRange& range);

/// Makes the range straight over the bin values, between its edges or, diagonally, its corners. Nothing changes
/// when an axis has the same bin at both ends of the range.
void interpolateCells(eTable3DCfg& view, const eCellRange& range, eInterpolation direction);
