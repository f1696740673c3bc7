#include "Application/Checks/ChoiceLabels.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/AppIdentity.h"

#include <algorithm>

namespace {

struct eMovedPin {
    const char* glorn;
    const char* fernlow;
};

constexpr eMovedPin kMovedPins[] = {
    {"Ignition output 4 (15A, B14)", "Ignition output 4 (15A, B16)"},
    {"Ignition output 5 (15A, B1)", "Ignition output 5 (15A, B8)"},
    {"Analog input 1 (B31)", "Analog input 1 (B20)"},
    {"Analog input 2 (B4)", "Analog input 2 (B3)"},
    {"Analog input 3 (B17)", "Analog input 3 (B11)"},
    {"Analog input 4 (B30)", "Analog input 4 (B19)"},
};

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
    const auto* moved = std::ranges::find_if(kMovedPins, [&](const eMovedPin& pin) { return label == pin.glorn; });
    return moved == std::end(kMovedPins) ? label : wxString(moved->fernlow);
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
    return choices;
}
