#include "Application/Checks/PinConflicts.h"

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/Texts.h"

namespace {

/// All lists whose names begin like this share one numbering of the output pins.
constexpr const char* kAuxList = "auxOutputs";
constexpr const char* kIgnitionList = "ignitionOutputs";
constexpr const char* kInjectorList = "injectorIdx";
/// Likewise the analog input lists, such as the fuel temperature's, which adds the flex fuel sensor, and the
/// throttle's and the pedal's, which add their own inputs: a code is the same pin where it has the same name.
constexpr const char* kAnalogList = "analogInputs";
constexpr const char* kThrottleInputList = "tpsInputs";
constexpr const char* kPedalInputList = "ppsInputs";
constexpr const char* kIdleValveList = "idleValveType";
constexpr const char* kDbwModeList = "dbwMode";
/// Cylinders may share a coil output, as with wasted spark.
constexpr const char* kCoilVariables = "ignCyl";

constexpr int kFirstHBridgePin = 13;
constexpr int kLastThrottlePin = 14;
constexpr int kLastHBridgePin = 16;
constexpr int kInjectorPinCount = 6;
constexpr int kUnusedCode = 99;
constexpr int kCanBusCode = 100;
constexpr int kSharedCode = 101;

bool isHBridgePin(int pin)
{
    return pin >= kFirstHBridgePin && pin <= kLastHBridgePin;
}

bool isAnalogList(const wxString& list)
{
    return list.StartsWith(kAnalogList) || list == kThrottleInputList || list == kPedalInputList;
}

bool selectsAuxOutput(const eMemoryMapEntry& variable)
{
    return variable.paramListName.StartsWith(kAuxList);
}

bool selectsPin(const eMemoryMapEntry& variable)
{
    const wxString& list = variable.paramListName;
    return selectsAuxOutput(variable) || isAnalogList(list) || list == kInjectorList || list == kIgnitionList ||
           list == kIdleValveList || list == kDbwModeList;
}

/// The variable's value, with coils and injectors brought into the numbering of the aux outputs.
int pinOf(const eMemoryMapEntry& variable)
{
    const int code = variable.getValue();
    if (code > 0 && variable.paramListName == kIgnitionList)
        return code + kLastHBridgePin;
    if (code > 0 && variable.paramListName == kInjectorList)
        return code <= kInjectorPinCount ? code + kInjectorPinCount : code - kInjectorPinCount;
    return code;
}

/// The functions that take H-bridge outputs without a variable that names them.
std::vector<wxString> hBridgeOwners(const eMemoryMap& map, const eMemoryMapEntry& variable)
{
    const int code = variable.getValue();
    std::vector<wxString> owners;
    if (!isHBridgePin(code) || isAnalogList(variable.paramListName))
        return owners;
    const int valve = map.findVariableByParamList(kIdleValveList);
    if (valve >= 0 && isStepperIdleValve(map.variables[valve].getValue()))
        owners.emplace_back("H-Bridge output is used by Idle control (stepper motor!)");
    if (map.getVariableValue(vars::dbwMode) == kDbwModeOnHBridge && selectsAuxOutput(variable) &&
        code <= kLastThrottlePin)
        owners.emplace_back("H-Bridge output is used by  electronic throttle (DBW)!");
    return owners;
}

/// The other variables on the same pin. The list ends with the first coil or injector.
std::vector<const eMemoryMapEntry*> rivalsOf(const eMemoryMap& map, const eMemoryMapEntry& variable)
{
    const wxString& list = variable.paramListName;
    const bool isOutput = selectsAuxOutput(variable) || list == kIgnitionList || list == kInjectorList;
    const bool isAnalog = isAnalogList(list);
    const int pin = pinOf(variable);
    const auto inPool = [&](const eMemoryMapEntry& other) {
        if (isAnalog)
            return isAnalogList(other.paramListName) && other.getListLabel(pin) == variable.getListLabel(pin);
        return other.paramListName.StartsWith(isOutput ? wxString(kAuxList) : list);
    };
    const bool isStepper = list == kIdleValveList && isStepperIdleValve(pin);

    std::vector<const eMemoryMapEntry*> rivals;
    for (const eMemoryMapEntry& other : map.variables) {
        if (other.type != eEntryType::ParamList || other.name == variable.name)
            continue;
        if (isStepper) {
            if (selectsAuxOutput(other) && isHBridgePin(other.getValue()))
                rivals.push_back(&other);
            continue;
        }
        if (pin <= 0 || pinOf(other) != pin)
            continue;
        if (inPool(other)) {
            if (pin != kSharedCode)
                rivals.push_back(&other);
            continue;
        }
        const bool sharesCoil = variable.name.StartsWith(kCoilVariables) && other.name.StartsWith(kCoilVariables);
        const bool isCoil = other.paramListName == kIgnitionList && isOutput && !sharesCoil;
        const bool isInjector = other.paramListName == kInjectorList && selectsAuxOutput(variable);
        if (isCoil || isInjector) {
            rivals.push_back(&other);
            break;
        }
    }
    return rivals;
}

} // namespace

bool isStepperIdleValve(int valveType)
{
    constexpr int kBipolarStepper = 3;
    constexpr int kUnipolarStepper = 5;
    return valveType == kBipolarStepper || valveType == kUnipolarStepper;
}

std::optional<wxString> checkDuplicateAssignment(const eMemoryMap& map, const eMemoryMapEntry& variable)
{
    if (!selectsPin(variable) || variable.getValue() == kUnusedCode || variable.getValue() == kCanBusCode)
        return {};
    std::vector<wxString> users = hBridgeOwners(map, variable);
    for (const eMemoryMapEntry* rival : rivalsOf(map, variable))
        users.push_back(g_configTree.getVariablePath(rival->name));
    if (users.empty())
        return {};

    wxString message = formatText(eText::SameValueAs, g_configTree.getVariablePath(variable.name));
    for (const wxString& user : users)
        message += wxString::Format("- %s \n", user);
    return message;
}
