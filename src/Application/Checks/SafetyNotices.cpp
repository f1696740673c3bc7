/*
 * Compares the watched variables in the map with the state kept from the previous call, returns
 * the notices of those that went from off to on, and stores the new state for the next call.
 */
#include "Application/Checks/SafetyNotices.h"

#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"

namespace {

struct eWatched {
    eSafetyNotice notice;
    std::string_view variable;
};

constexpr std::array<eWatched, 3> kWatched{{
    {eSafetyNotice::CruiseControl, vars::cruiseControlEnable},
    {eSafetyNotice::ElectronicThrottle, vars::etcEnable},
    {eSafetyNotice::HighPrecisionTrigger, vars::highPrecisionTrigger},
}};

} // namespace

std::vector<eSafetyNotice> eSafetyWatch::switchedOn(const eMemoryMap& map)
{
    std::vector<eSafetyNotice> notices;
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        // A variable that the firmware lacks is off.
        const bool isOn = map.getVariableValue(kWatched[i].variable, 0) != 0;
        // An empty optional does not equal false, so nothing is reported until a first state is
        // stored.
        if (isOn && m_wasOn[i] == false)
            notices.push_back(kWatched[i].notice);
        m_wasOn[i] = isOn;
    }
    return notices;
}
