/*
 * Tests a variable's value against the settings it has to agree with and returns the first problem
 * as text for the user. The table in checks() ties each test to the variables that start it;
 * checkVariable runs the matching tests in table order, once all the variables they read are known
 * to exist. The search for duplicate pins comes last, so its message appears only when no test has
 * found a problem.
 */
#include "Application/Checks/ConfigChecks.h"

#include "Application/Checks/PinConflicts.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"

#include <algorithm>

namespace {

using eProblem = std::optional<wxString>;

// Two crankshaft turns, which is why the tooth counts below are doubled.
constexpr int kCycleDegrees = 720;
/// The axle speed source that is the second cam input.
constexpr int kCam2Source = 4;

/// The teeth that a wheel of this trigger type lacks; 0 for the types whose gap is not checked.
int missingTeethOf(int triggerType)
{
    constexpr int kTwoMissing = 0;
    constexpr int kOneMissing = 1;
    constexpr int kThreeMissing = 18;
    switch (triggerType) {
    case kOneMissing:
        return 1;
    case kTwoMissing:
        return 2;
    case kThreeMissing:
        return 3;
    default:
        return 0;
    }
}

eProblem checkInjectionAngle(const eMemoryMap& map)
{
    if (map.getVariableValue(vars::injAngleCtrl) <= 0 || map.getVariableValue(vars::fireInjectorTwicePerCycle) == 0)
        return {};
    return getText(eText::ConfigInjectionTwicePerCycle);
}

eProblem checkTriggerAngle(const eMemoryMap& map)
{
    // At least 1, so that the division below cannot be by zero.
    const int cylinders = std::max(map.getVariableValue(vars::numCylinders), 1);
    // The division rounds down: 4 cylinders allow 180 degrees, 7 allow 102.
    const int limit = kCycleDegrees / cylinders;
    if (map.getVariableValue(vars::triggerAngle) <= limit)
        return {};
    return formatText(eText::ConfigTriggerAngleTooHigh, cylinders, limit);
}

eProblem checkTriggerTeeth(const eMemoryMap& map)
{
    const int teethPerCycle = 2 * map.getVariableValue(vars::numTeeth);
    const int cylinders = map.getVariableValue(vars::numCylinders);
    if (teethPerCycle <= 0 || cylinders <= 0)
        return getText(eText::ConfigNoTeethOrCylinders);
    // A tooth must span whole degrees and each cylinder must get the same number of teeth. A count
    // of 60 gives 120 per cycle, so 6 degrees each and 30 for each of 4 cylinders. With 36 teeth
    // and 5 cylinders, 72 leaves a remainder of 2 and fails.
    if (kCycleDegrees % teethPerCycle == 0 && teethPerCycle % cylinders == 0)
        return {};
    return getText(eText::ConfigTriggerTeethInvalid);
}

eProblem checkFirstTriggerTooth(const eMemoryMap& map)
{
    const int teethPerCycle = 2 * map.getVariableValue(vars::numTeeth);
    const int cylinders = map.getVariableValue(vars::numCylinders);
    if (teethPerCycle <= 0 || cylinders <= 0)
        return getText(eText::ConfigNoTeethOrCylinders);
    // The gap is taken as the last teeth of the cycle: 60 teeth with two missing give 118 and 119.
    // Types with 0 missing leave an empty range, so no tooth is rejected.
    const int gapStart = teethPerCycle - missingTeethOf(map.getVariableValue(vars::primTrigerType));
    for (int event = 0; event < cylinders; ++event) {
        // The cylinders' events are evenly spaced. With 120 teeth per cycle, 4 cylinders and a
        // first tooth of 28, they fall on 28, 58, 88 and 118, and the last one hits the gap.
        const int tooth = map.getVariableValue(vars::firstTriggerTooth) + event * (teethPerCycle / cylinders);
        if (tooth >= gapStart && tooth < teethPerCycle)
            return getText(eText::ConfigFirstToothInGap);
    }
    return {};
}

eProblem checkCam2Inputs(const eMemoryMap& map)
{
    if (map.getVariableValue(vars::cam2Pattern) == 0)
        return {};
    // Both axles can clash at once, so the texts are joined instead of returning at the first.
    wxString message;
    if (map.getVariableValue(vars::drivenAxleSource) == kCam2Source)
        message += getText(eText::ConfigCam2DrivenAxle);
    if (map.getVariableValue(vars::nonDrivenAxleSource) == kCam2Source)
        message += getText(eText::ConfigCam2NonDrivenAxle);
    return message.empty() ? eProblem() : message;
}

struct eCheck {
    eProblem (*run)(const eMemoryMap&);
    /// The variables for which it runs.
    std::vector<std::string_view> subjects;
    // These must exist too, but a change to one of them does not start the check.
    std::vector<std::string_view> alsoReads = {};
};

const std::vector<eCheck>& checks()
{
    static const std::vector<eCheck> all = {
        {checkInjectionAngle, {vars::injAngleCtrl, vars::fireInjectorTwicePerCycle}},
        {checkTriggerAngle, {vars::triggerAngle, vars::numCylinders}},
        {checkTriggerTeeth, {vars::numTeeth, vars::numCylinders}},
        {checkFirstTriggerTooth, {vars::numTeeth, vars::numCylinders, vars::firstTriggerTooth}, {vars::primTrigerType}},
        {checkCam2Inputs, {vars::drivenAxleSource, vars::nonDrivenAxleSource, vars::cam2Pattern}},
    };
    return all;
}

} // namespace

std::optional<wxString> checkVariable(const eMemoryMap& map, const eMemoryMapEntry& variable)
{
    const eNameRef name(variable.name);
    const auto isDefined = [&](std::string_view each) { return map.findVariable(each) != nullptr; };
    for (const eCheck& check : checks()) {
        if (std::ranges::find(check.subjects, name.view()) == check.subjects.end())
            continue;
        // The tests read their variables without looking whether they exist, so each new one must
        // list all that it reads in the table.
        if (!std::ranges::all_of(check.subjects, isDefined) || !std::ranges::all_of(check.alsoReads, isDefined))
            continue;
        if (eProblem problem = check.run(map))
            return problem;
    }
    return checkDuplicateAssignment(map, variable);
}
