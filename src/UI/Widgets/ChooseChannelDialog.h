#pragma once

#include "Application/Settings/PropertyItem.h"

#include <wx/dialog.h>

#include <optional>

class wxTextCtrl;

/// Picks a channel of `g_logMap` by its user name.
class eChooseChannelDialog : public wxDialog {
public:
    /// The index of the chosen channel, -1 for "<None>", or no value when the user cancels.
    static std::optional<int> chooseChannel(wxWindow* parent, int currentChannel, const wxString& filter = {});

private:
    class eChannelList;

    eChooseChannelDialog(wxWindow* parent, int currentChannel, const wxString& filter);

    void fillList();
    void selectRow(long row);
    std::optional<int> selectedChannel() const;
    void OnTextKey(wxKeyEvent& event);

    ePropertyChoices m_channels;
    ePropertyChoices m_listed;
    eChannelList* m_list;
    wxTextCtrl* m_filter;
};
