/*
 * Lets a property window edit copies of the strategy flags, and writes them to the settings only
 * once it is accepted.
 */
#include "UI/Settings/StrategiesDialog.h"

#include "Application/Settings/AppConfig.h"
#include "Application/Settings/Strategies.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Workspace/QyxFrame.h"

#include <map>

namespace {

constexpr int kDialogWidth = 240;
constexpr int kLabelWidth = 160;

} // namespace

bool showAvailableStrategiesDialog()
{
    // The window's items point into this map. Adding further entries to a std::map moves none of
    // the earlier ones, which a vector would not guarantee.
    std::map<eOption, bool> shown;
    ePropertyWindow window(g_mainFrame, "Available strategies");
    for (const eStrategy& strategy : optionalStrategies()) {
        shown[strategy.option] = g_appConfig.isEnabled(strategy.option);
        window.addItem({strategy.label, &shown[strategy.option]});
    }
    if (!window.fitToContent(kDialogWidth, kLabelWidth))
        return false;

    for (const auto& [option, isShown] : shown)
        g_appConfig.setOption(option, isShown ? 1 : 0);
    g_appConfig.save();
    return true;
}
