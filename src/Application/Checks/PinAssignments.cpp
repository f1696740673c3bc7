/*
 * Lists, for each output or input channel, what the project uses it for. The finders first build
 * one entry per channel, then add uses from variables whose chosen label names the channel, from
 * user functions and, for outputs, from settings that occupy an H-bridge. Variables are matched by
 * name but user functions by position, so the order of the entries must agree with that of the
 * code tables.
 */
#include "Application/Checks/PinAssignments.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserFunctions.h"

#include <wx/crt.h>

#include <algorithm>
#include <functional>

namespace {

// Compared with the start of the tree's paths, so it has to follow the tree when that is renamed;
// otherwise shared coils would count as conflicts.
constexpr const char* kCoilsPath = "Ignition/Coils/Ignition outputs";

// These are beginnings of list names. None may be the beginning of another in the same array, or
// addVariables would record one variable twice and so report a conflict.
constexpr const char* kOutputLists[] = {"auxOutputs", "ignitionOutputs", "injectorIdx"};
constexpr const char* kInputLists[] = {
    "analogInputs", "switches",          "dbwBlendCharactSrc",     "rotarySwitch", "tpsInputs",
    "ppsInputs",    "tcUserScaleSource", "boostBlendTargetSource", "rotaryAndMSW", "revLimitersCustomTargetSource",
    "spCANSW"};

/// What a user function stores to drive each output, in the order of the channel names.
constexpr int kOutputCodes[] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

/// The guids of the log channels through which a user function reads each input.
// clang-format off
constexpr int kInputGuids[] = {
    1, 2, 3, 6, 4, 5,                                       // analog inputs
    7, 8, 9, 10, 11, 12, 13, 14, 495, 496, 497, 498,        // CAN analog inputs
    272, 273, 274,                                          // switches
    222, 223, 224,                                          // MUX switches
    472, 473, 474, 475, 476, 477, 478, 479,                 // user switches
    213, 214, 215, 216,                                     // latching switches
    169, 170, 171, 172, 444,                                // rotary switches
    182, 183, 184, 185, 186, 187, 188, 189, 190, 191,       // CAN switches
    192, 193, 194, 195, 196, 197, 499, 500, 501, 502,
    445, 446, 447, 448,                                     // CAN rotary switches
    282, 283, 284, 285, 286, 287, 288, 289, 465, 466, 467, 468, // user functions
};
// clang-format on

constexpr int kOutputCount = std::size(kOutputCodes);
// Catches a missing or surplus code, but not a wrong order, which would credit uses to the wrong
// channel.
static_assert(kOutputCount + std::size(kInputGuids) == eUserNames::kSlotCount + eUserFunctions::kFunctionCount);

/// A setting that drives H-bridge outputs without naming them.
struct eBridgeUser {
    // The setting occupies the pins only while this variable holds exactly this value.
    std::string_view variable;
    int value;
    // "HBRIDGE" takes the outputs of both bridges, "HBRIDGE2" only those of the second.
    const char* pinPrefix;
    const char* text;
};

constexpr eBridgeUser kBridgeUsers[] = {
    {vars::dbwMode, 1, "HBRIDGE1", "DBW/Parameters/Enable"},
    {vars::idleValveType, 3, "HBRIDGE", "Idle/Airflow/Actuator/Actuator type"},
    {vars::idleValveType, 5, "HBRIDGE", "Idle/Airflow/Actuator/Actuator type"},
    {vars::boostControlType, 2, "HBRIDGE2", "Boost/Parameters/EWG"},
};

wxString functionLabel(int function)
{
    return wxString::Format("Fn %d", function + 1);
}

/// "Aux 1 inverted" names "Aux 1", but "Fn 10" does not name "Fn 1".
bool namesPin(const wxString& label, const wxString& pin)
{
    const std::size_t start = label.find(pin);
    // The end of the label is tested first, so that the character after the name is read only
    // where there is one.
    return start != wxString::npos &&
           (start + pin.length() == label.length() || !wxIsdigit(label[start + pin.length()]));
}

// Takes the slots from `first` up to but not including `end`; a slot numbers both the default and
// the user's name.
std::vector<ePinAssignment> pinsOfSlots(const eMemoryMap& map, int first, int end)
{
    std::vector<ePinAssignment> pins;
    for (int slot = first; slot < end; ++slot)
        pins.push_back({eUserNames::defaultNames()[slot], map.userNames.getUserName(slot)});
    return pins;
}

/// `pinOf` gives the pin that a list's label stands for, or null.
void addVariables(const eMemoryMap& map, const eConfigTreeStructure& tree, std::span<const char* const> lists,
                  const std::function<ePinAssignment*(const wxString& label)>& pinOf)
{
    for (const char* list : lists) {
        for (int index = 0; index < std::ssize(map.variables); ++index) {
            const eMemoryMapEntry& variable = map.variables[index];
            if (!variable.paramListName.StartsWith(list))
                continue;
            // A value that is not in the variable's list has no label and so counts as no use.
            const eParamListItem* choice = variable.paramList.find(variable.getValue());
            if (ePinAssignment* pin = choice ? pinOf(choice->label) : nullptr)
                pin->uses.push_back({tree.getVariablePath(variable.name), index});
        }
    }
}

auto firstNamedIn(std::vector<ePinAssignment>& pins)
{
    // The returned pointer leads into `pins`, so that vector must outlive the function and must
    // not grow while it is in use. Where several names fit, the first entry gets the use.
    return [&pins](const wxString& label) {
        const auto pin = std::ranges::find_if(pins, [&](const auto& each) { return namesPin(label, each.name); });
        return pin != pins.end() ? &*pin : nullptr;
    };
}

// `codes` needs at least one code per entry of `pins`, in the same order. The member pointer lets
// one loop serve both the search by output and the search by channel.
void addUserFunctions(eMemoryMap& map, std::vector<ePinAssignment>& pins, std::span<const int> codes,
                      int (eUserFunctions::*findNext)(int start, int code) const)
{
    const eUserFunctions functions(map);
    for (std::size_t row = 0; row < pins.size(); ++row) {
        // Each search starts behind the last hit, and a negative result ends it. Hits at 2 and 5
        // mean searches from 0, 3 and 6, and the uses "Fn 3" and "Fn 6".
        for (int function = -1; (function = (functions.*findNext)(function + 1, codes[row])) >= 0;)
            pins[row].uses.push_back({functionLabel(function)});
    }
}

} // namespace

bool ePinAssignment::isConflict() const
{
    // Two coils on one output are no conflict, but a coil together with anything else is.
    return uses.size() > 1 &&
           !std::ranges::all_of(uses, [](const auto& use) { return use.text.StartsWith(kCoilsPath); });
}

std::vector<ePinAssignment> findOutputAssignments(eMemoryMap& map, const eConfigTreeStructure& tree)
{
    std::vector<ePinAssignment> pins = pinsOfSlots(map, 0, kOutputCount);
    addVariables(map, tree, kOutputLists, firstNamedIn(pins));
    addUserFunctions(map, pins, kOutputCodes, &eUserFunctions::findFunctionByOutput);
    for (const eBridgeUser& user : kBridgeUsers) {
        for (ePinAssignment& pin : pins) {
            // A boostControlType of 2, for example, adds one use to each pin whose name begins
            // with "HBRIDGE2", so that any other use there shows up as a conflict.
            if (map.getVariableValue(user.variable) == user.value && pin.name.StartsWith(user.pinPrefix))
                pin.uses.push_back({user.text});
        }
    }
    return pins;
}

std::vector<ePinAssignment> findInputAssignments(eMemoryMap& map, const eConfigTreeStructure& tree)
{
    // The input slots follow directly on the outputs in the numbering of the user names.
    std::vector<ePinAssignment> pins = pinsOfSlots(map, kOutputCount, eUserNames::kSlotCount);
    // The functions must come after the slots, since their codes end kInputGuids, and before
    // firstNamedIn is used, since that points into the vector.
    for (int function = 0; function < eUserFunctions::kFunctionCount; ++function)
        pins.push_back({functionLabel(function)});
    addVariables(map, tree, kInputLists, firstNamedIn(pins));
    addUserFunctions(map, pins, kInputGuids, &eUserFunctions::findFunctionUsingChannel);
    return pins;
}

ePinAssignment findThrottleInputAssignment(const eMemoryMap& map, const eConfigTreeStructure& tree)
{
    ePinAssignment pin{"TPS input"};
    // The label "TPS" alone also stands for this input. User functions are not searched, so only
    // variables can appear as its uses.
    addVariables(map, tree, kInputLists,
                 [&](const wxString& label) { return label == "TPS" || namesPin(label, pin.name) ? &pin : nullptr; });
    return pin;
}
