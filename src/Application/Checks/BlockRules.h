#pragma once

#include "Application/Checks/BlockRows.h"

#include <span>

/// Runs the block's rules for one parameter and applies their actions to `rows`. `value` is the parameter's
/// engineering value in metric units. True when a rule vetoes it; the rules after that one are not run.
bool processRules(const eMemoryMap& map, const eParamBlock& block, const eParamBlockParam& param, float value,
                  std::span<eBlockRow> rows = {});

/// A line for each argument or target that names nothing; empty for sound rules.
wxString validateRules(const eMemoryMap& map, const eParamBlock& block);
