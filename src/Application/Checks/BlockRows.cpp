/*
 * Builds the rows that show a block's parameters, in three passes: collect and shade them, let the
 * rules adjust them, then add conflicts and disable absent cylinders. Rows point into the block
 * and the map, so both must outlive them.
 */
#include "Application/Checks/BlockRows.h"

#include "Application/Checks/BlockRules.h"
#include "Application/Checks/ConfigChecks.h"
#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserFunctions.h"

namespace {

bool isOffered(const eParamBlockParam& param)
{
    return param.matchesEcuFeatures() && param.existsOnRunningModel();
}

const eMemoryMapEntry* editableVariable(const eMemoryMap& map, const eParamBlockParam& param)
{
    const eMemoryMapEntry* variable = map.findVariable(param.variable);
    return variable && valueKindOf(*variable) != eValueKind::None ? variable : nullptr;
}

// The digit in the label is the cylinder: with four cylinders, a label with 6 is disabled and one
// with 4 is not. A label without a number is left alone.
bool isForAbsentCylinder(const eMemoryMap& map, const eBlockRow& row)
{
    if (!row.variable->cylindersDependent)
        return false;
    const int beforeDigit = findFunctionNumberPos(row.param->name);
    if (beforeDigit < 0)
        return false;
    const int cylinder = static_cast<int>(row.param->name[beforeDigit + 1].GetValue()) - '0';
    return map.getVariableValue(vars::numCylinders, cylinder) < cylinder;
}

} // namespace

std::vector<eBlockRow> blockRows(const eMemoryMap& map, const eParamBlock& block)
{
    std::vector<eBlockRow> rows;
    for (const eParamBlockParam& param : block.params) {
        const eMemoryMapEntry* variable = isOffered(param) ? editableVariable(map, param) : nullptr;
        if (!variable)
            continue;
        // Rows of one colour alternate between plain and shaded, and a new colour starts plain.
        // Skipped parameters do not disturb the pattern.
        const bool isShaded = !rows.empty() && !rows.back().isShaded && rows.back().param->color == param.color;
        rows.push_back({.param = &param, .variable = variable, .isShaded = isShaded});
    }
    // Needs the complete list, as each call receives all rows.
    for (const eBlockRow& row : rows)
        processRules(map, block, *row.param, row.variable->getFloatValue(), rows);
    for (eBlockRow& row : rows) {
        row.conflict = checkVariable(map, *row.variable);
        // Comes after the rules, so none of them can enable such a row again.
        if (isForAbsentCylinder(map, row))
            row.isEnabled = false;
    }
    return rows;
}

std::vector<wxString> missingRows(const eMemoryMap& map, const eParamBlock& block)
{
    std::vector<wxString> labels;
    for (const eParamBlockParam& param : block.params)
        if (isOffered(param) && !editableVariable(map, param))
            labels.push_back(param.name);
    return labels;
}
