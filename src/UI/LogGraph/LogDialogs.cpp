/*
 * Both dialogs let a property window edit local copies through pointers, and write them back only
 * once `fitToContent` has returned true. Otherwise the page and the settings stay as they were.
 */
#include "UI/LogGraph/LogDialogs.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/PageChannels.h"
#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/PropertyWindow.h"
#include "UI/Widgets/WindowPrompts.h"

namespace {

constexpr int kDialogWidth = 450;

// One number row: `option` is where `value` is loaded from and stored to, and the row runs from 0
// to `maximum`.
struct eLimitRow {
    const char* label;
    eOption option;
    int maximum;
    int step;
    int value = 0;
};

} // namespace

void selectLoggedParameters(eLogPage& page)
{
    ePageChannels channels = channelsOf(page, g_logMap);
    ePropertyWindow window(dialogParent(), "Select logged parameters", eButtonLayout::OkCancelClearAll);
    // The window gets the address of each element, so `channels` must stay in place until the
    // window is done.
    for (std::size_t slot = 0; slot < channels.size(); ++slot)
        window.addItem(ePropertyItem::channel(wxString::Format("Channel #%zu", slot), &channels[slot]));
    if (!window.fitToContent(kDialogWidth))
        return;
    for (std::size_t slot = 0; slot < channels.size(); ++slot)
        setSlotChannel(page, static_cast<int>(slot), channels[slot], g_logMap);
}

void editLogCondition()
{
    bool isEnabled = g_appConfig.isEnabled(eOption::ConditionalLoggingEnabled);
    eLimitRow limits[] = {
        {"Minimum RPM", eOption::ConditionalLoggingMinRpm, 15000, 10},
        {"Maximum RPM", eOption::ConditionalLoggingMaxRpm, 15000, 10},
        {"Minimum TPS()", eOption::ConditionalLoggingMinTps, 100, 1},
        {"Maximum TPS()", eOption::ConditionalLoggingMaxTps, 100, 1},
        {"Minimum MAP(kPa)", eOption::ConditionalLoggingMinMap, 600, 1},
        {"Maximum MAP(kPa)", eOption::ConditionalLoggingMaxMap, 600, 1},
    };

    ePropertyWindow window(dialogParent(), "Conditional log");
    window.addItem({"Enable conditional logging", &isEnabled});
    // By reference, as the window writes through `&limit.value`: with a copy, that pointer would
    // dangle after each pass and the loop that stores the limits would not see the edits.
    for (eLimitRow& limit : limits) {
        limit.value = g_appConfig.getOption(limit.option);
        window.addItem({limit.label, &limit.value, 0, limit.maximum, limit.step});
    }
    if (!window.fitToContent(kDialogWidth))
        return;
    g_appConfig.setOption(eOption::ConditionalLoggingEnabled, isEnabled ? 1 : 0);
    for (const eLimitRow& limit : limits)
        g_appConfig.setOption(limit.option, limit.value);
}
