#pragma once

#include "Application/Logging/ChannelSettings.h"
#include "UI/Widgets/PropertyWindow.h"

/// Runs "Channel config" on a channel of `g_logMap`, and sets `g_channelSettingsChanged`.
/// Returns the channel that the dialog showed last.
int showChannelSettings(int channel);

/// The range, redline, alarm and autoscale of one log channel at a time. "Apply" saves them and keeps the dialog open.
class eLogChannelWindow : public ePropertyWindow {
public:
    eLogChannelWindow(wxWindow* parent, const wxString& title, int channel);

    int channel() const { return m_shownChannel; }

private:
    void OnPropertyChanged(const ePropertyItem& item) override;
    void OnOK() override;

    void switchChannel();
    void showChannel();
    void applyToChannel() const;

    int m_chosenChannel;
    int m_shownChannel;
    eChannelSettings m_settings;
    /// The settings as they were last shown or applied.
    eChannelSettings m_unedited;
};
