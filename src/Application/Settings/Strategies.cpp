#include "Application/Settings/Strategies.h"

#include "Application/Settings/AppConfig.h"

#include <algorithm>

namespace {

constexpr eStrategy kStrategies[] = {
    {"Show knock sensor control", eOption::StrategyKnockSensors, "Knock sensors"},
    {"Show boost control", eOption::StrategyBoost, "Boost"},
    {"Show DBW control", eOption::StrategyDbw, "DBW"},
    {"Show traction control", eOption::StrategyTractionControl, "Traction control"},
    {"Show VVT control", eOption::StrategyVvt, "VVT"},
    {"Show nitrous control", eOption::StrategyNitrous, "Nitrous"},
    {"Show DSG control", eOption::StrategyDsg, "DSG Gearbox"},
    {"Show timers options", eOption::StrategyTimers, "Timers"},
};

} // namespace

std::span<const eStrategy> optionalStrategies()
{
    return kStrategies;
}

bool isStrategyVisible(const wxString& groupName)
{
    return std::ranges::none_of(kStrategies, [&](const eStrategy& strategy) {
        return groupName == strategy.groupName && !g_appConfig.isEnabled(strategy.option);
    });
}
