/*
 * Collects safety notices and later shows them as message boxes. Adding keeps a waiting notice
 * once; showing empties the list and queues the boxes on the given window.
 */
#include "UI/Workspace/PendingWarnings.h"

#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <wx/window.h>

#include <algorithm>
#include <utility>

namespace {

struct eWarningTexts {
    ePendingWarning warning;
    eText message;
    eText caption;
};

// The boxes are queued in this order, not in that of adding: electronic throttle added before
// cruise control still comes second. A warning without a row, such as None, is dropped unshown.
constexpr eWarningTexts kWarnings[] = {
    {ePendingWarning::CruiseControl, eText::CruiseControlWarning, eText::CruiseControlWarningCaption},
    {ePendingWarning::ElectronicThrottle, eText::DriveByWireWarning, eText::DriveByWireWarningCaption},
    {ePendingWarning::HighPrecisionTrigger, eText::SparkAccuracyWarning, eText::WarningExclaimed},
};

} // namespace

void ePendingWarnings::add(ePendingWarning warning)
{
    if (std::ranges::find(m_warnings, warning) == m_warnings.end())
        m_warnings.push_back(warning);
}

void ePendingWarnings::show(wxWindow* window)
{
    // Emptied before anything is queued, so a notice raised later waits for the next call.
    const std::vector<ePendingWarning> pending = std::exchange(m_warnings, {});
    for (const eWarningTexts& texts : kWarnings) {
        // Outside the timer's handler, or the live windows would stand still behind the box.
        if (window && std::ranges::find(pending, texts.warning) != pending.end())
            window->CallAfter([texts] {
                userPrompts().showMessage(
                    {.text = getText(texts.message), .caption = getText(texts.caption), .icon = eMessageIcon::Warning});
            });
    }
}
