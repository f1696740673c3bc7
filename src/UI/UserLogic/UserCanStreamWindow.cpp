/*
 * Edits the user CAN stream in a dialog with a message list, a summary, a channel list and a bit
 * map. Changes go through m_stream, which is built on the CAN block of g_memoryMap; uploadStream()
 * then sends that table through m_edit, and the views are rebuilt from the stream.
 * m_currentMessage and m_currentItem say what the commands and drawing act on, so they must be set
 * before either. Edits are uploaded at once, but commit() is called only on OK.
 */
#include "UI/UserLogic/UserCanStreamWindow.h"

#include "Application/Definitions/Names.h"
#include "Application/EcuLink.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/UserLogic/CanDescriptions.h"
#include "Application/UserLogic/CanStreamFiles.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"
#include "Common/Xml.h"
#include "UI/UserLogic/CanBitMap.h"
#include "UI/UserLogic/CanDialogs.h"
#include "UI/Widgets/IconRegistry.h"
#include "UI/Widgets/MenuActions.h"
#include "UI/Widgets/ReportList.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/ToolStrip.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>

namespace {

wxString streamFilter()
{
    return formatText(eText::FilesOfKind, "CAN Stream") + " (*.canstr)|*.canstr";
}

// Shows a single descriptive row with nothing to operate, so it refuses focus from both mouse and
// keyboard and leaves it to the lists that react to keys.
class eSummaryList : public eReportList {
public:
    using eReportList::eReportList;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};

// Every file dialog of this window starts in the current model's folder below the documents path.
// An empty result means that there is no path to work with, and the callers then do nothing.
std::optional<wxString> askFile(eFileRequest::Purpose purpose, const wxString& title, const wxString& filter,
                                const wxString& name = {})
{
    const wxString folder = g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder();
    return userPrompts().askFile({purpose, title, folder, name, filter});
}

} // namespace

eUserCanStreamWindow::eUserCanStreamWindow(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "User defined CAN stream", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_edit(g_memoryMap, "User CAN stream modification"),
      m_stream(userCanBlock(g_memoryMap)),
      m_toolbar(new eToolStrip(this)),
      m_messageList(new eReportList(this)),
      m_summaryList(new eSummaryList(this)),
      m_channelList(new eReportList(this)),
      m_bitMap(new eCanBitMap(this))
{
    // Replaces unusable contents with an empty stream before any view reads counts or items from
    // it.
    if (!m_stream.isWellFormed())
        m_stream.clear();
    SetIcon(g_iconRegistry.getIcon("canStream"));
    createToolbar();
    layOutControls();
    bindLists();
    Bind(wxEVT_BUTTON, &eUserCanStreamWindow::OnOK, this, wxID_OK);
    // Comes last, because it fills the lists and updates the tools that the calls above have
    // created.
    refreshViews();
}

void eUserCanStreamWindow::createToolbar()
{
    // Conditions are passed as functions and not as values, so they can be asked again whenever
    // updateTools() runs after the number of messages changes.
    const auto needsMessage = [this] { return hasMessage(); };
    m_toolbar->addTool({"Add new CAN message", "addCanMessage", [this] { addMessage(); },
                        [this] { return m_stream.messageCount() < eUserCanStream::kMaxMessages; }});
    m_toolbar->addTool({"Remove CAN message", "removeCanMessage", [this] { removeMessage(); }, needsMessage});
    m_toolbar->addSeparator();
    m_toolbar->addTool({"Save user CAN stream", "save", [this] { saveStream(); }});
    m_toolbar->addTool({"Open user CAN stream", "open", [this] { openStream(); }});
    m_toolbar->addSeparator();
    m_toolbar->addTool({"Export message as .CANX", "saveCanx", [this] { exportMessage(); }, needsMessage});
}

void eUserCanStreamWindow::layOutControls()
{
    const int gap = scaled(10);
    m_messageList->SetMinSize(scaled(wxSize(250, 340)));
    m_summaryList->SetMinSize(scaled(wxSize(590, 60)));
    m_channelList->SetMinSize(scaled(wxSize(590, 270)));

    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(m_summaryList, wxSizerFlags().Expand().Border(wxBOTTOM, gap));
    // The channel list takes the spare height and the middle column the spare width; the message
    // list and the bit map keep their widths when the dialog is resized.
    middle->Add(m_channelList, wxSizerFlags(1).Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_CANCEL, getText(eText::Cancel)), wxSizerFlags().Border(wxRIGHT, scaled(8)));
    auto* ok = new wxButton(this, wxID_OK, "OK ");
    ok->SetDefault();
    buttons->Add(ok);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_bitMap);
    right->AddStretchSpacer();
    right->Add(buttons, wxSizerFlags().Right());

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_messageList, wxSizerFlags().Expand());
    row->Add(middle, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, gap));
    row->Add(right, wxSizerFlags().Expand());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_toolbar, wxSizerFlags().Expand());
    column->Add(row, wxSizerFlags(1).Expand().Border(wxALL, gap));
    SetSizer(column);
    fitToWorkArea(*this);
}

void eUserCanStreamWindow::bindLists()
{
    // In both lists, the row after the last entry offers to add one.
    m_messageList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        // Skips the row that offers a new message, and also the message already shown. The latter
        // matters when refreshViews() highlights row 0 after selecting it: the event would
        // otherwise rebuild the views a second time.
        if (event.GetIndex() < m_stream.messageCount() && event.GetIndex() != m_currentMessage)
            selectMessage(static_cast<int>(event.GetIndex()));
    });
    m_messageList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
        // With three messages, rows 0 to 2 open a message and row 3 adds one.
        if (event.GetIndex() >= m_stream.messageCount()) {
            addMessage();
            return;
        }
        // editMessage() works on m_currentMessage, so the activated row has to become current
        // first.
        selectMessage(static_cast<int>(event.GetIndex()));
        editMessage();
    });
    m_messageList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &eUserCanStreamWindow::OnMessageRightClick, this);
    m_messageList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        // Put off until the key event is over, since the removal opens a question and rebuilds the
        // very list that sent the event.
        if (event.GetKeyCode() == WXK_DELETE)
            CallAfter(&eUserCanStreamWindow::removeMessage);
    });

    m_channelList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        // Reads the current message without asking hasMessage(). That holds because the list is
        // emptied when there is no message, so no row is left to select.
        if (event.GetIndex() < currentMessage().count) {
            m_currentItem = static_cast<int>(event.GetIndex());
            drawMessageBitmap();
        }
    });
    m_channelList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
        if (event.GetIndex() >= currentMessage().count) {
            addChannel();
            return;
        }
        m_currentItem = static_cast<int>(event.GetIndex());
        editChannel();
    });
    m_channelList->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &eUserCanStreamWindow::OnChannelRightClick, this);
    m_channelList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE)
            CallAfter(&eUserCanStreamWindow::removeChannel);
    });
}

// Rebuilds everything from the stream and goes back to the first message. Callers use it when
// messages may have been added, removed or changed; for a change to channels alone,
// drawChannelGrid() is enough and keeps the current message.
void eUserCanStreamWindow::refreshViews()
{
    std::vector<eReportList::eRow> rows;
    for (int index = 0; index < m_stream.messageCount(); ++index) {
        const eUserCANMessage message = m_stream.message(index);
        rows.push_back(
            {{wxString::Format("Message %d", index + 1), canIdentifierText(message), message.isRx ? "Rx" : "Tx"}, {}});
    }
    // The extra row disappears once the maximum is reached, which also closes this way to
    // addMessage().
    if (m_stream.messageCount() < eUserCanStream::kMaxMessages)
        rows.push_back({{"Add new..."}, {}});
    m_messageList->show({{"Message", 65}, {"ID", 75}, {"Tx/Rx", 45}}, std::move(rows));
    // Also called for an empty stream: the views check hasMessage() and clear themselves.
    selectMessage(0);
    if (hasMessage())
        m_messageList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_toolbar->updateTools();
}

void eUserCanStreamWindow::selectMessage(int index)
{
    m_currentMessage = index;
    // Reset before drawing, as the bit map outlines this item and the old position belonged to
    // another message.
    m_currentItem = 0;
    std::vector<eReportList::eRow> rows;
    if (hasMessage())
        rows.push_back({describeCanMessage(currentMessage()), {}});
    m_summaryList->show({{"ID", 65}, {"DLC", 35}, {"Default data", 160}, {"Rate", 50}, {"Ext.", 35}, {"Rx/Tx", 43}},
                        std::move(rows));
    drawChannelGrid();
}

void eUserCanStreamWindow::drawChannelGrid()
{
    drawMessageBitmap();
    if (!hasMessage()) {
        // With no message there are no columns and no row that offers a channel, so addChannel()
        // cannot be reached from the list.
        m_channelList->show({}, {});
        return;
    }
    const eUserCANMessage message = currentMessage();
    std::vector<eReportList::eRow> rows;
    for (int position = 0; position < message.count; ++position) {
        // The items of all messages lie in one pool, and a message owns a run of it: with first 10
        // and count 3, positions 0 to 2 are items 10 to 12. The colour goes by position, as in the
        // bit map, so that a row and its cells match.
        rows.push_back(
            {describeCanItem(m_stream.item(message.first + position)), toWx(userCanItemColour(position)), *wxBLACK});
    }
    if (message.count < eUserCanStream::kMaxItemsPerMessage)
        rows.push_back({{"Add new ..."}, themeColour(eTone::Surface)});
    m_channelList->show({{"Channel", 100}, {"Type", 130}, {"Pos.", 35}, {"Mult.", 40}, {"Divider", 45}, {"Offset", 50}},
                        std::move(rows));
}

void eUserCanStreamWindow::drawMessageBitmap()
{
    std::vector<eUserCANChannel> items;
    const eUserCANMessage message = hasMessage() ? currentMessage() : eUserCANMessage{};
    for (int index = message.first; index < message.end(); ++index)
        items.push_back(m_stream.item(index));
    // The items are handed over in message order, so m_currentItem, a position within the message,
    // fits as the index to outline.
    m_bitMap->show(std::move(items), m_currentItem);
}

// Sends the table as a whole, so callers need not say which bytes they changed. The stream must be
// modified before the call, and the table and the mask have to be recorded in m_edit before
// upload().
void eUserCanStreamWindow::uploadStream(std::uint32_t initMask)
{
    m_edit.sendWhole(*g_memoryMap.findTable(tables::userCANStream));
    m_edit.addInitMask(initMask);
    m_edit.upload();
}

void eUserCanStreamWindow::addMessage()
{
    const auto message = editCanMessage(this, {});
    // Cancel and a refusal by the stream both end here, with nothing uploaded and the views
    // untouched.
    if (!message || !m_stream.addMessage(*message))
        return;
    uploadStream(kInitEverything);
    refreshViews();
}

void eUserCanStreamWindow::editMessage()
{
    // A copy from before the dialog, needed below to tell whether the direction changed. Switching
    // between Rx and Tx requests kInitEverything; any other edit passes an empty mask.
    const eUserCANMessage old = currentMessage();
    const auto message = editCanMessage(this, old);
    if (!message)
        return;
    m_stream.setMessage(m_currentMessage, *message);
    uploadStream(message->isRx != old.isRx ? kInitEverything : 0);
    refreshViews();
}

void eUserCanStreamWindow::removeMessage()
{
    // The order matters: without a message, the Delete key or the tool must not raise a question
    // about removing one.
    if (!hasMessage() || userPrompts().showMessage({.text = getText(eText::AskRemoveCanMessage),
                                                    .caption = getText(eText::PleaseConfirm),
                                                    .buttons = eButtons::YesNo,
                                                    .icon = eMessageIcon::Question}) != eAnswer::Yes)
        return;
    m_stream.removeMessage(m_currentMessage);
    uploadStream();
    refreshViews();
}

void eUserCanStreamWindow::addChannel()
{
    // Said before the user fills in a channel that could not be kept.
    if (m_stream.nextFreeItem() >= eUserCanStream::kPoolSize) {
        userPrompts().showMessage({.text = getText(eText::TooManyCanItems), .caption = getText(eText::Information)});
        return;
    }
    // The direction belongs to the message and not to the channel, so it is passed to both the new
    // item and the dialog, which offers other log channels for Rx than for Tx.
    const bool isRx = currentMessage().isRx;
    const auto item = editCanChannel(this, eUserCANChannel::makeNew(isRx), isRx);
    if (!item)
        return;
    // The check above covers only the pool as a whole; the insertion may still be refused, and the
    // user then gets the same message.
    if (!m_stream.insertChannel(m_currentMessage, *item))
        userPrompts().showMessage({.text = getText(eText::TooManyCanItems), .caption = getText(eText::Information)});
    uploadStream();
    drawChannelGrid();
}

void eUserCanStreamWindow::editChannel()
{
    // Converts the position in the message to an index in the shared pool: first 10 and position 2
    // give item 12.
    const int index = currentMessage().first + m_currentItem;
    if (const auto item = editCanChannel(this, m_stream.item(index), currentMessage().isRx)) {
        m_stream.setItem(index, *item);
        uploadStream();
        drawChannelGrid();
    }
}

void eUserCanStreamWindow::removeChannel()
{
    // Needed for the Delete key, which can arrive while the channel list is empty.
    if (!hasMessage())
        return;
    m_stream.removeChannel(m_currentMessage, currentMessage().first + m_currentItem);
    uploadStream();
    drawChannelGrid();
}

void eUserCanStreamWindow::saveStream()
{
    // Writes what g_memoryMap holds now, including edits that OK has not yet committed.
    if (const auto path = askFile(eFileRequest::Purpose::Save, getText(eText::SaveUserCanStream), streamFilter()))
        reportFailure(saveCanStream(g_memoryMap, *path));
}

void eUserCanStreamWindow::openStream()
{
    const auto path = askFile(eFileRequest::Purpose::Open, getText(eText::OpenUserCanStream), streamFilter());
    if (!path)
        return;
    wxXmlDocument document;
    // The size limit and the parsing are dealt with before loadCanStream() gets the document, so a
    // file that fails here leaves the stream as it was.
    if (const eStatus loaded = loadXmlFile(document, *path, wxXMLDOC_NONE, kMaxSettingsXmlSize); !loaded) {
        userPrompts().showMessage(
            {.text = getText(eText::CanStreamLoadFailed) + "\n" + loaded.reason(), .caption = getText(eText::Warning)});
        return;
    }
    bool wasConverted = false;
    std::vector<wxString> lost;
    if (const eStatus status = loadCanStream(g_memoryMap, document, wasConverted, &lost); !status) {
        reportFailure(status);
        return;
    }
    // The load has written to g_memoryMap, so the table is sent and the views are read again
    // before any warning is shown; the user sees the new stream behind the message.
    uploadStream();
    refreshViews();
    wxString warning = wasConverted ? getText(eText::FileConvertedFromV2) : wxString();
    if (!lost.empty())
        warning += "\n\n" + formatText(eText::CanChannelsLost, joinStrings(lost, ", "));
    // A conversion and lost channels can occur together and share one message. If only channels
    // were lost, the text starts with two line breaks, which trimmed() removes.
    if (!warning.empty())
        userPrompts().showMessage({.text = trimmed(warning), .caption = getText(eText::Warning)});
}

void eUserCanStreamWindow::exportMessage()
{
    // The suggested name holds the identifier in upper-case hexadecimal: 416 gives x_1A0.
    const wxString name = wxString::Format("x_%X", currentMessage().identifier);
    if (const auto path = askFile(eFileRequest::Purpose::Save, getText(eText::ExportAsCanx),
                                  formatText(eText::FilesOfKind, "CANX") + " (*.canx)|*.canx", name))
        reportFailure(exportCanx(m_stream, m_currentMessage, *path));
}

void eUserCanStreamWindow::OnMessageRightClick(wxListEvent& event)
{
    // Leaves out clicks beside the rows, with a negative index, and the row that offers a new
    // message.
    if (event.GetIndex() < 0 || event.GetIndex() >= m_stream.messageCount())
        return;
    // The row that the menu acts on is the one that the user sees selected.
    m_messageList->SetItemState(event.GetIndex(), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxMenu menu;
    appendAction(menu, getText(eText::RemoveMessage), [this] { removeMessage(); });
    if (m_stream.messageCount() < eUserCanStream::kMaxMessages)
        appendAction(menu, getText(eText::AddNewMessage), [this] { addMessage(); });
    // PopupMenu() returns only after the menu is closed, so the menu can live on the stack.
    PopupMenu(&menu);
}

void eUserCanStreamWindow::OnChannelRightClick(wxListEvent& event)
{
    if (event.GetIndex() < 0 || event.GetIndex() >= currentMessage().count)
        return;
    // Selecting the row runs the selection handler, which sets m_currentItem; removeChannel()
    // takes its target from there.
    m_channelList->SetItemState(event.GetIndex(), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxMenu menu;
    appendAction(menu, getText(eText::RemoveItem), [this] { removeChannel(); });
    if (currentMessage().count < eUserCanStream::kMaxItemsPerMessage)
        appendAction(menu, getText(eText::AddNewItem), [this] { addChannel(); });
    PopupMenu(&menu);
}

void eUserCanStreamWindow::OnOK(wxCommandEvent&)
{
    // Sends the stream once more, this time with kInitCanStreams, before the commit. Cancel does
    // not come through here, so it ends the dialog without a commit.
    uploadStream(kInitCanStreams);
    m_edit.commit();
    EndModal(wxID_OK);
}
