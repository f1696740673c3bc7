#include "Application/Checks/ChoiceLabels.h"

#include "Application/Checks/OutputDrivers.h"
#include "Application/Checks/WiringTable.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/AppIdentity.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

struct eMovedPin {
    wxString glorn;
    wxString fernlow;
};

/// The labels of the pins that the older model has elsewhere.
std::vector<eMovedPin> movedPins()
{
    std::vector<eMovedPin> pins;
    for (const eOutputDriver& driver : outputDrivers()) {
        if (std::string_view(driver.glornPin) != driver.fernlowPin)
            pins.push_back({outputLabel(driver, false), outputLabel(driver, true)});
    }
    for (const eConnectorPin& pin : wiringInputPins()) {
        if (pin.fernlow != nullptr && std::string_view(pin.glorn) != pin.fernlow)
            pins.push_back({wxString::Format("%s (%s)", pin.channel, pin.glorn),
                            wxString::Format("%s (%s)", pin.channel, pin.fernlow)});
    }
    return pins;
}

/// How the names of the lists begin whose labels are channels that the user can name.
constexpr const char* kChannelLists[] = {
    "auxOutputs",
    "ignitionOutputs",
    "analogInputs",
    "switches",
    "dbwBlendCharactSrc",
    "rotarySwitch",
    "tpsInputs",
    "ppsInputs",
    "tcUserScaleSource",
    "boostBlendTargetSource",
    "rotaryAndMSW",
    "revLimitersCustomTargetSource",
    "spCANSW",
};

} // namespace

wxString relabelPinForModel(const wxString& label)
{
    if (!g_fernlowModel)
        return label;
    static const std::vector<eMovedPin> moved = movedPins();
    const auto pin = std::ranges::find_if(moved, [&](const eMovedPin& each) { return label == each.glorn; });
    return pin == moved.end() ? label : pin->fernlow;
}

wxString choiceLabel(const eMemoryMap& map, const wxString& listName, const wxString& label)
{
    if (label.empty())
        return "Invalid";
    if (label.StartsWith("Fn ")) {
        // The view is constant, so the model is only read.
        const eUserFunctions functions(const_cast<eMemoryMap&>(map));
        return functions.decorateOutputName(label);
    }
    wxString pin = relabelPinForModel(label);
    if (std::ranges::none_of(kChannelLists, [&](const char* start) { return listName.StartsWith(start); }))
        return pin;
    return map.userNames.getLabelWithUserName(pin, eLabelStyle::UserNameFirst);
}

ePropertyChoices variableChoices(const eMemoryMap& map, const eMemoryMapEntry& variable)
{
    ePropertyChoices choices;
    for (const eParamListItem& item : variable.paramList.items)
        if (item.isAvailable())
            choices.push_back({choiceLabel(map, variable.paramListName, item.label), item.key});
    // A value that the ECU holds outside the list (or one that this model lacks) is shown as it is, not as a blank
    // row that looks as if nothing were set.
    if (const int value = variable.getValue();
        std::ranges::none_of(choices, [&](const ePropertyChoice& choice) { return choice.value == value; }))
        choices.push_back({wxString::Format("%d (unknown)", value), value});
    return choices;
}
