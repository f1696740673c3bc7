/*
 * Edits the settings of one log channel at a time in a copy, `m_settings`, whose members the
 * grid's rows point to. `showChannel` fills the copy from `g_logMap`, and `applyToChannel` writes
 * it back. Choosing another channel in the first row goes through `switchChannel`, which offers to
 * apply what differs from `m_unedited` before it loads the next channel.
 */
#include "UI/Widgets/LogChannelWindow.h"

#include "Application/Definitions/LogMap.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

#include <wx/app.h>
#include <wx/weakref.h>

namespace {

constexpr int kDialogWidth = 450;

/// At least two, and enough for one step of the channel.
int decimalsFor(double step)
{
    // The bounds lie just under 0.01 and 0.001, so that those steps do not count as finer: 0.01
    // gives 2 decimals, 0.001 gives 3 and 0.0001 gives 4.
    constexpr double kHundredth = 0.0099;
    constexpr double kThousandth = 0.00099;
    return 2 + (step < kHundredth ? 1 : 0) + (step < kThousandth ? 1 : 0);
}

} // namespace

int showChannelSettings(int channel)
{
    // Channel 0 has no settings here: with 8 channels, 1 to 7 are accepted.
    if (channel < 1 || channel >= g_logMap.channelCount())
        return channel;
    eLogChannelWindow window(wxTheApp->GetTopWindow(), "Channel config", channel);
    window.fitToContent(kDialogWidth);
    g_channelSettingsChanged = kChannelSettingsRefreshes;
    return window.channel();
}

eLogChannelWindow::eLogChannelWindow(wxWindow* parent, const wxString& title, int channel)
    : ePropertyWindow(parent, title), m_chosenChannel(channel), m_shownChannel(channel)
{
    setButtonLabel(wxID_OK, "Apply");
    setButtonLabel(wxID_CANCEL, "Continue");

    const ePropertyChoices conditions = {{"None", static_cast<int>(eAlarmCondition::None)},
                                         {"Greater", static_cast<int>(eAlarmCondition::Greater)},
                                         {"Lower", static_cast<int>(eAlarmCondition::Lower)}};
    addItem({"Log channel", channelSettingsChoices(g_logMap), &m_chosenChannel});
    // The range 0 to 1 is provisional: `showChannel` puts the channel's own in its place. The
    // address of the member also serves to find the row again with `itemOf`.
    addItem({"Min value", &m_settings.minimum, 0, 1, 1});
    addItem({"Max value", &m_settings.maximum, 0, 1, 1});
    addItem({"Redline", &m_settings.redline, 0, 1, 1});
    addItem({"Condition", conditions, &m_settings.condition});
    addItem({"Enable alarm", &m_settings.alarmEnabled});
    addItem({"Alarm value", &m_settings.alarm, 0, 1, 1});
    addItem({"Autoscale", &m_settings.autoscale});
    showChannel();
}

void eLogChannelWindow::OnPropertyChanged(const ePropertyItem& item)
{
    // The question waits for the cell to be left, or the Enter that leaves it would answer it unread.
    if (item.variable() == &m_chosenChannel)
        grid().afterEditorLeft([window = wxWeakRef<eLogChannelWindow>(this)] {
            // The grid may run this from the event loop after the dialog has gone; the weak
            // reference is null then.
            if (window)
                window->switchChannel();
        });
}

void eLogChannelWindow::OnOK()
{
    applyToChannel();
    // Later edits are measured against what was just applied, so a switch of channel does not ask
    // about it again.
    m_unedited = m_settings;
    reportFailure(saveLogChannelsConfig());
}

void eLogChannelWindow::switchChannel()
{
    if (m_settings != m_unedited && userPrompts().showMessage({.text = getText(eText::AskApplyChannelChanges),
                                                               .caption = getText(eText::WarningExclaimed),
                                                               .buttons = eButtons::YesNo,
                                                               .icon = eMessageIcon::Question}) == eAnswer::Yes)
        applyToChannel();
    // Moves on only after the question, because `applyToChannel` writes to `m_shownChannel`, which
    // must still be the old channel there. After any answer but Yes, `showChannel` overwrites the
    // edits.
    m_shownChannel = m_chosenChannel;
    showChannel();
}

void eLogChannelWindow::showChannel()
{
    const eLogMapEntry& channel = g_logMap.getEntry(m_shownChannel);
    m_settings = m_unedited = eChannelSettings::of(channel);
    for (const float* number : {&m_settings.minimum, &m_settings.maximum, &m_settings.redline, &m_settings.alarm}) {
        ePropertyItem& item = itemOf(number);
        item.range = channelSettingsRange(channel);
        setPropertyPrecision(item, decimalsFor(item.range.step));
    }
    refreshItem(itemOf(&m_settings.condition));
    refreshItem(itemOf(&m_settings.alarmEnabled));
    refreshItem(itemOf(&m_settings.autoscale));
}

void eLogChannelWindow::applyToChannel() const
{
    if (m_shownChannel >= 1 && m_shownChannel < g_logMap.channelCount())
        m_settings.applyTo(g_logMap.channels[static_cast<std::size_t>(m_shownChannel)]);
}
