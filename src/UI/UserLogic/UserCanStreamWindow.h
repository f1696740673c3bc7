#pragma once

#include "Application/Parameters/ModelEdit.h"
#include "Application/UserLogic/UserCanStream.h"

#include <wx/dialog.h>

class eCanBitMap;
class eReportList;
class eToolStrip;
class wxListEvent;

/// Edits the open project's CAN stream, which must exist. Every change reaches the ECU at once; any end but OK takes
/// all of them back, there too.
class eUserCanStreamWindow : public wxDialog {
public:
    /// A damaged block is shown as an empty one.
    explicit eUserCanStreamWindow(wxWindow* parent);

private:
    void createToolbar();
    void layOutControls();
    void bindLists();

    bool hasMessage() const { return m_currentMessage < m_stream.messageCount(); }
    eUserCANMessage currentMessage() const { return m_stream.message(m_currentMessage); }
    void refreshViews();
    void selectMessage(int index);
    void drawChannelGrid();
    void drawMessageBitmap();

    void uploadStream(std::uint32_t initMask = 0);
    void addMessage();
    void editMessage();
    void removeMessage();
    void addChannel();
    void editChannel();
    void removeChannel();

    void saveStream();
    void openStream();
    void exportMessage();

    void OnMessageRightClick(wxListEvent& event);
    void OnChannelRightClick(wxListEvent& event);
    void OnOK(wxCommandEvent& event);

    eModelEdit m_edit;
    eUserCanStream m_stream;
    int m_currentMessage = 0;
    /// Counted from the current message's first item.
    int m_currentItem = 0;

    eToolStrip* m_toolbar;
    eReportList* m_messageList;
    eReportList* m_summaryList;
    eReportList* m_channelList;
    eCanBitMap* m_bitMap;
};
