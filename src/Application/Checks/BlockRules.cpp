/*
 * Evaluates the rules of a parameter block for one parameter and writes the outcome into the flags
 * of the target rows. processRules takes the rules in order: evaluate decides whether a rule
 * concerns the parameter and yields a result, and applyRuleAction turns that result into row
 * flags. Rows are changed in place, so where two rules write the same flag, the later one wins.
 * validateRules changes nothing and only reports names that cannot be resolved.
 */
#include "Application/Checks/BlockRules.h"

#include "Application/Definitions/TreeNode.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Numbers.h"

#include <wx/log.h>

#include <algorithm>

namespace {

struct eRuleResult {
    /// What the gray and control actions follow.
    bool state;
    /// The other actions are taken only then.
    bool fires;
};

/// Of parameters with one label, the first that exists on the running model.
const eParamBlockParam* findParam(const eParamBlock& block, const wxString& label)
{
    // A later namesake replaces the found one only while that one is absent from the running
    // model. If none exists there, the last namesake is returned, so callers that care must still
    // ask existsOnRunningModel.
    const eParamBlockParam* found = nullptr;
    for (const eParamBlockParam& param : block.params)
        if (param.name == label && (!found || !found->existsOnRunningModel()))
            found = &param;
    return found;
}

std::optional<bool> compare(eRuleCondition condition, float left, float right)
{
    switch (condition) {
    case eRuleCondition::Greater:
        return left > right;
    case eRuleCondition::Less:
        return left < right;
    case eRuleCondition::Equal:
        return left == right;
    case eRuleCondition::NotEqual:
        return left != right;
    case eRuleCondition::GreaterOrEqual:
        return left >= right;
    case eRuleCondition::LessOrEqual:
        return left <= right;
    // True and False belong to rules with one argument; in a comparison they give nothing, and the
    // rule is skipped.
    default:
        return {};
    }
}

std::optional<float> operandValue(const eMemoryMap& map, const eParamBlock& block, const wxString& argument)
{
    // A number is tried before a label, and is narrowed to float so that a typed 0.1 can equal a
    // value of 0.1f.
    if (const std::optional<double> number = parseTypedNumber(argument))
        return static_cast<float>(*number);
    const eParamBlockParam* param = findParam(block, argument);
    if (!param) {
        wxLogGeneric(wxLOG_Status, "%s property not found !!!", argument);
        return {};
    }
    if (const eMemoryMapEntry* variable = map.findVariable(param->variable))
        return variable->getFloatValue();
    wxLogGeneric(wxLOG_Status, "%s variable not found !!!", param->variable);
    return {};
}

// The state is reported whatever the condition, but the rule fires only if the condition names
// that state. With False and a value that is off, state is false and fires is true: Disable hides
// the row, while Gray enables it.
eRuleResult watch(eRuleCondition condition, bool isOn)
{
    return {isOn, condition == (isOn ? eRuleCondition::True : eRuleCondition::False)};
}

/// Nothing when the rule has no say about this parameter.
std::optional<eRuleResult> evaluate(const eMemoryMap& map, const eParamBlock& block, const eParamBlockRule& rule,
                                    const eParamBlockParam& param, float value)
{
    if (rule.args.empty() || rule.conds.empty())
        return {};
    const wxString& subject = rule.args.front();
    const eRuleCondition condition = rule.conds.front();

    // Such a rule watches a variable of the map and uses neither `param` nor `value`, so it gives
    // the same result for every parameter of the block.
    if (rule.isVariable && rule.args.size() == 1) {
        const eParamBlockParam* namesake = findParam(block, subject);
        const eMemoryMapEntry* watched = map.findVariable(subject);
        if (!watched || (namesake && !namesake->existsOnRunningModel()))
            return {};
        // Here a negative value counts as off, whereas the parameter's own value further down
        // counts as on whenever it is not zero.
        return watch(condition, watched->getValue() > 0);
    }
    if (subject != param.name || !param.existsOnRunningModel())
        return {};
    if (rule.args.size() == 1)
        return watch(condition, value != 0);

    const std::optional<float> operand = operandValue(map, block, rule.args[1]);
    const std::optional<bool> holds = operand ? compare(condition, value, *operand) : std::nullopt;
    if (!holds)
        return {};
    // With "Greater" and an operand of 3, a value of 5 makes both true. A value of 2 makes both
    // false: Enable then leaves the row alone, but Control hides it.
    return eRuleResult{*holds, *holds};
}

void applyRuleAction(eRuleAction action, eRuleResult result, eBlockRow& row)
{
    if (action == eRuleAction::Gray)
        row.isEnabled = !result.state;
    else if (action == eRuleAction::Control)
        row.isShown = row.isEnabled = result.state;
    else if (action == eRuleAction::Enable && result.fires)
        row.isShown = row.isEnabled = true;
    else if (action == eRuleAction::Disable && result.fires)
        row.isShown = false;
    else
        return;
    // Reached only when an action has written to the row; an Enable or Disable that does not fire
    // returns before this and keeps the shading.
    row.isShaded = false;
}

} // namespace

bool processRules(const eMemoryMap& map, const eParamBlock& block, const eParamBlockParam& param, float value,
                  std::span<eBlockRow> rows)
{
    for (const eParamBlockRule& rule : block.rules) {
        const std::optional<eRuleResult> result = evaluate(map, block, rule, param, value);
        if (!result)
            continue;
        // Rows already changed by earlier rules stay changed. A veto that does not fire falls
        // through to applyRuleAction, which ignores it.
        if (rule.action == eRuleAction::Veto && result->fires)
            return true;
        for (eBlockRow& row : rows)
            if (std::ranges::find(rule.targets, row.param->name) != rule.targets.end())
                applyRuleAction(rule.action, *result, row);
    }
    return false;
}

wxString validateRules(const eMemoryMap& map, const eParamBlock& block)
{
    wxString errors;
    for (const eParamBlockRule& rule : block.rules) {
        for (int i = 0; i < std::ssize(rule.args); ++i) {
            const wxString& argument = rule.args[i];
            // Only the first argument may name a variable of the map, because evaluate looks up
            // later ones as numbers or parameter labels.
            if (!parseTypedNumber(argument) && !findParam(block, argument) && (i > 0 || !map.findVariable(argument)))
                errors += wxString::Format("Error: Param block %s. Argument arg%d %s not found in variable list! \n",
                                           block.name, i + 1, argument);
        }
        for (int i = 0; i < std::ssize(rule.targets); ++i) {
            if (!findParam(block, rule.targets[i]))
                errors += wxString::Format("Error: Param block %s. Target atrgt%d %s not found in variable list! \n",
                                           block.name, i + 1, rule.targets[i]);
        }
    }
    return errors;
}
