/*
 * Words one channel's value in one frame for the different displays and tests it against the alarm
 * and redline limits. A reading is a pair of pointers that it does not own, and each access to the
 * value first checks that both are set. Shown numbers are in the user's units, while limits are
 * compared in the channel's own. `eReadout::of` gathers name, text and alarm state into a value
 * that displays can compare.
 */
#include "Application/Displays/ChannelReading.h"

#include "Application/Definitions/LogMap.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogCursor.h"
#include "Common/Numbers.h"

eChannelReading eChannelReading::displayed(int index)
{
    // Callers may pass -1 for "no channel"; the name then reads "None" and the value "---".
    const bool exists = index >= 0 && index < g_logMap.channelCount();
    return {exists ? &g_logMap.getEntry(index) : nullptr, hasDisplayedFrame() ? &displayedFrame() : nullptr};
}

wxString eChannelReading::name() const
{
    return m_channel ? m_channel->userName : wxString("None");
}

wxString eChannelReading::unit() const
{
    return m_channel ? m_channel->getUnit() : wxString();
}

std::optional<float> eChannelReading::value() const
{
    return hasValue() ? std::optional(m_channel->getDisplayValue(*m_frame)) : std::nullopt;
}

wxString eChannelReading::numberText() const
{
    if (!hasValue())
        return kNoValueText;
    const float shown = m_channel->getDisplayValue(*m_frame);
    const bool inPsi = m_channel->isPressureInPsi();
    // The divider sets the decimals: 1 gives a whole number, 100 gives two decimals and 10 gives
    // one. A pressure in psi gets one decimal whatever its divider, since the converted value no
    // longer follows the channel's steps.
    const wxString number = m_channel->divider == 1 && !inPsi
                                ? formatTruncated(shown)
                                : formatFixed(shown, m_channel->divider > 10 && !inPsi ? 2 : 1);
    const wxString unitText = unit();
    return unitText.empty() ? number : number + ' ' + unitText;
}

wxString eChannelReading::boxText() const
{
    if (!hasValue() || m_channel->paramList.empty())
        return numberText();
    if (wxString label = m_channel->getListValueLabel(*m_frame); !label.empty())
        return label;
    // A value without a label reads "None" if it is 0 and "Unknown" otherwise.
    return m_channel->getValue(*m_frame) == 0 ? "None" : "Unknown";
}

wxString eChannelReading::listText() const
{
    // Unlike the other wordings, this one also hides a channel that the running model lacks.
    if (!hasValue() || !m_channel->existsOnRunningModel())
        return kNoValueText;
    if (!m_channel->paramList.empty())
        return m_channel->getListValueLabel(*m_frame);
    const float shown = m_channel->getDisplayValue(*m_frame);
    const float divider = m_channel->divider;
    const bool inPsi = m_channel->isPressureInPsi();
    if (divider < 1 || (divider == 1 && !inPsi))
        return formatTruncated(shown);
    // Lists use more decimals than `numberText`: a divider of 10 gives two, and one above 1000
    // gives four unless the value is in psi.
    return formatFixed(shown, divider > 1000 && !inPsi ? 4 : 2);
}

bool eChannelReading::isAlarmLit(eBlinkPhase phase) const
{
    return hasValue() && m_channel->alarmEnabled && isBeyond(m_channel->alarm) && isBlinkLit(phase);
}

bool eChannelReading::isBeyondRedline() const
{
    return hasValue() && isBeyond(m_channel->redStart);
}

bool eChannelReading::isBeyond(float threshold) const
{
    // Takes the channel's own value, not the displayed one, because the thresholds are not
    // converted either. A value equal to the threshold is not beyond it, and a condition other
    // than `Greater` or `Lower` never is.
    const float own = m_channel->getFloatValue(*m_frame);
    return (m_channel->alarmCond == eAlarmCondition::Greater && own > threshold) ||
           (m_channel->alarmCond == eAlarmCondition::Lower && own < threshold);
}

eReadout eReadout::of(const eChannelReading& reading, wxString text)
{
    // The alarm follows the `Box` phase here; a round gauge overwrites it with the `Dial` phase
    // afterwards.
    return {reading.name(), std::move(text), reading.isAlarmLit(eBlinkPhase::Box), isShowingLogCursor()};
}

wxString formatTruncated(double value)
{
    return formatInteger(truncateToInt(value));
}
