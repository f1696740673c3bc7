/*
 * Turns a channel reading into everything a gauge of a given type shows, and settles the gauge's
 * size. The scale comes from the channel alone, and the text, alarm and fraction from the value in
 * the frame. Each type fills only the fields that it shows and leaves the others at their
 * defaults, so they cannot make two views differ. Stored numbers should pass through `toGaugeType`
 * and `toGaugeSize` first.
 */
#include "Application/Displays/GaugeView.h"

#include "Application/Settings/AppConfig.h"

#include <cmath>

namespace {

// By type, then by size.
constexpr eSize kPresetSizes[3][3] = {
    {{128, 128}, {198, 198}, {256, 256}},
    {{128, 100}, {193, 120}, {250, 140}},
    {{128, 110}, {193, 130}, {250, 150}},
};

} // namespace

eGaugeType toGaugeType(int stored)
{
    const auto type = static_cast<eGaugeType>(stored);
    return type == eGaugeType::Value || type == eGaugeType::Bar ? type : eGaugeType::Round;
}

eGaugeSize toGaugeSize(int stored)
{
    const auto size = static_cast<eGaugeSize>(stored);
    return size == eGaugeSize::Medium || size == eGaugeSize::Big ? size : eGaugeSize::Small;
}

eSize presetGaugeSize(eGaugeType type, eGaugeSize size)
{
    // The indices are not checked, so both arguments must be named enumerators, as the two
    // conversions above guarantee.
    return kPresetSizes[static_cast<int>(type)][static_cast<int>(size)];
}

int draggedDialSide(eSize proposed, eSize start, eFramePart edge)
{
    if (verticalEdge(edge) == 0)
        return proposed.width;
    if (horizontalEdge(edge) == 0)
        return proposed.height;
    // At a corner, going from 200 by 200 to 210 by 180 changes the height more, so the side
    // becomes 180. A tie goes to the width.
    const bool widthLeads = std::abs(proposed.width - start.width) >= std::abs(proposed.height - start.height);
    return widthLeads ? proposed.width : proposed.height;
}

eGaugeView eGaugeView::of(eGaugeType type, const eChannelReading& reading)
{
    eGaugeView view{
        type, eGaugeScale::of(reading.channel()), {}, reading.unit(), g_appConfig.getOption(eOption::GaugesStyle)};
    // NAN stands for a missing value, so one test covers both that and a reading that is not
    // finite.
    const float value = reading.value().value_or(NAN);
    const bool haveValue = std::isfinite(value);

    // Each type words the value its own way; this runs for every gauge at every tick.
    if (type == eGaugeType::Round) {
        view.readout =
            eReadout::of(reading, haveValue ? formatGaugeNumber(value, view.scale.decimals) : wxString(kNoValueText));
        // Replaces the `Box` phase that `eReadout::of` has just used.
        view.readout.alarmLit = haveValue && reading.isAlarmLit(eBlinkPhase::Dial);
        // Without a value the needle points to 0 on the scale, not to its start: from -10 to 30
        // that is a quarter of the sweep. The bar below is empty instead.
        view.fraction = view.scale.fractionOf(haveValue ? value : 0);
    } else if (type == eGaugeType::Bar) {
        view.readout = eReadout::of(reading, reading.numberText());
        view.fraction = haveValue ? view.scale.fractionOf(value) : 0;
        view.beyondRedline = reading.isBeyondRedline();
    } else {
        view.readout = eReadout::of(reading);
    }
    return view;
}
