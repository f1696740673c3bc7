/*
 * Puts the log window together from page tabs, graph and time scroll bar, and keeps them in step.
 * The toolbar, the scroll bar and the tabs change the graph's view or state, or the page setup
 * that the log windows share. The graph's `update` then notifies showView, which copies the
 * outcome into the scroll bar, the readouts and the tool icon. Page edits go to the shared setup
 * with this window named as their source, and the change comes back through logPagesChanged.
 */
#include "UI/LogGraph/GraphLogWindow.h"

#include "Application/Logging/FrameStore.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Logging/TimeAxis.h"
#include "Core/Link/Communication.h"
#include "Core/Link/RecordingSwitch.h"
#include "UI/LogGraph/GraphLog.h"
#include "UI/LogGraph/GraphLogToolbarText.h"
#include "UI/LogGraph/LogDialogs.h"
#include "UI/LogGraph/LogFileCommands.h"
#include "UI/Widgets/LogChannelWindow.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/TimeScrollBar.h"

#include <wx/sizer.h>

namespace {

constexpr int kMinHeight = 300;
constexpr int kFreeWidth = 30;
constexpr int kReadoutWidth = 140;
constexpr int kReadoutGap = 4;
constexpr int kScrollPageFrames = 32;
// Room for some seconds of four traces of two channels each, with their labels.
constexpr eSize kAmpleBody{640, 360};
// Also the key by which showView finds the tool to change its icon, so both places have to use
// this one text.
constexpr const char* kPauseTool = "Pause/Start log";

// Handed to the toolbar as the condition for the tools that make sense only with a log.
bool hasLogData()
{
    return !g_frameStore.empty();
}

} // namespace

eGraphLogWindow::eGraphLogWindow(wxString baseTitle)
    : m_baseTitle(std::move(baseTitle)),
      m_tabs(new eTabbedView(body(), eTabStripKind::LogPages)),
      m_graph(new eGraphLog(body())),
      m_timeScrollBar(new eTimeScrollBar(body()))
{
    startLogging();
    setIcon("graph");
    // Has to come before the subscription to the graph's updates, because showView writes to the
    // readouts created here.
    createToolbar();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_tabs, wxSizerFlags().Expand());
    column->Add(m_graph, wxSizerFlags(1).Expand());
    column->Add(m_timeScrollBar, wxSizerFlags().Expand());
    body()->SetSizer(column);

    showPageTabs();
    // Set once the tabs are filled, so that this first fill cannot call back into the window.
    m_tabs->model().listener = this;
    m_graphUpdates = m_graph->subscribe(eGraphChange::Updated, [this] { showView(); });
    m_logPageChanges = g_childrenManager.logSetup().follow(
        *this, {&eGraphLogWindow::adjustStoredState,
                [this](const eLogPageChange& change, bool isSource) { logPagesChanged(change, isSource); }});
    m_graph->onContextMenu = [this](int slot) { showContextMenu(slot); };
    // The hook event comes before the toolkit's own use of a key, such as moving the focus. It is
    // bound to the graph, so these keys work while the graph has the focus.
    m_graph->Bind(wxEVT_CHAR_HOOK, &eGraphLogWindow::OnKeyDown, this);
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE})
        m_timeScrollBar->Bind(type, &eGraphLogWindow::OnTimeScroll, this);

    const wxSize desktop = GetParent()->GetClientSize();
    SetMinSize({wxDefaultCoord, scaled(kMinHeight)});
    // Nearly the full width and half the height of the desktop. At 1200 by 800, unscaled, the
    // outer size is 1170 by 400, and the decoration comes off because the body is what gets sized.
    setBodySize(wxSize(desktop.x - scaled(kFreeWidth), desktop.y / 2) - decorationSize());
    body()->Layout();
    // Comes after the subscription, so that its updates also fill the scroll bar and the readouts
    // for the first time.
    showLogEnd();
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

wxSize eGraphLogWindow::ampleBodySize() const
{
    return scaled(toWx(kAmpleBody));
}

void eGraphLogWindow::createToolbar()
{
    eToolStrip& strip = tools();
    strip.addTool({"Save log", "save", saveLogAs, hasLogData});
    strip.addTool({"Open log", "open", [this] { openLog(false); }});
    strip.addTool({"Append log", "append", [this] { openLog(true); }});
    strip.addTool({"Export to csv", "exportcsv", [this] { exportCsv(); }, hasLogData});
    strip.addSeparator();
    strip.addTool({"Zoom In", "zoomIn", [this] { zoomBy(1); }, hasLogData});
    strip.addTool({"Zoom Out", "zoomOut", [this] { zoomBy(-1); }, hasLogData});
    strip.addTool({"Zoom full out", "zoomFullOut", [this] { zoomFullOut(); }, hasLogData});
    strip.addTool({"Zoom extent", "zoomExtent", [this] { zoomToSelection(); }, hasLogData});
    strip.addTool({"Clear log", "clearLog", askToClearLog, hasLogData});
    strip.addTool({kPauseTool, "stopLog", [] { toggleLogging(g_communication.isConnected()); }, hasLogData});
    strip.addSeparator();
    strip.addTool({"Logged parameters", "logList", [this] { selectLoggedParameters(m_graph->page()); }});
    strip.addTool({"Log presets", "presetList", [this] { showPresetsMenu(); }});
    strip.addSeparator();
    strip.addTool({"Channels config", "config", [] { showChannelSettings(1); }});
    strip.addTool({"Log condition", "condition", editLogCondition});
    addHelpTool("log_Graph_1");
    strip.updateTools();

    // The readouts stand to the right of the tools, so their place is known only once every tool
    // has been added.
    wxRect rect(strip.fullWidth() + scaled(kReadoutGap), 0, scaled(kReadoutWidth), strip.GetMinHeight());
    m_positionText = new eGraphLogToolbarText(&strip, rect, wxALIGN_CENTER_HORIZONTAL);
    rect.x += rect.width;
    m_lengthText = new eGraphLogToolbarText(&strip, rect, wxALIGN_LEFT);
}

void eGraphLogWindow::updateLive()
{
    followConnection(g_communication.isConnected());
    m_graph->update();
    // Saving names the log without changing what the graph shows.
    showLogName();
}

void eGraphLogWindow::showLogEnd()
{
    // The first update fits the view to the log as it is now, so that frameCount is current for
    // the scroll; the second shows the new position.
    m_graph->update();
    m_graph->view.scrollTo(m_graph->view.frameCount());
    m_graph->update();
}

void eGraphLogWindow::showView()
{
    const eLogView& view = m_graph->view;
    // The thumb stands for the frame at the right end of the view, not at its start. Dragging it
    // hands the same kind of position to scrollTo.
    m_timeScrollBar->setScrollbar(view.viewEndFrame(), 1, view.frameCount());
    m_timeScrollBar->Enable(view.storedFrames() > 1);
    m_positionText->SetLabel(positionReadout(view));
    m_lengthText->SetLabel(lengthReadout(view));
    m_lengthText->Show(view.hasSelection());
    tools().setToolIcon(kPauseTool, g_logRunning ? "stopLog" : "startLog");
    showLogName();
}

void eGraphLogWindow::showLogName()
{
    const wxString& file = g_logRecorder.logFileName();
    const wxString caption = m_baseTitle + " - [" + (file.empty() ? wxString("Untitled") : file) + "]";
    // This runs at every live update, so the title is touched only when the caption differs.
    if (caption != title())
        setTitle(caption);
}

void eGraphLogWindow::prepareHide()
{
    // A window that is being hidden may not hear the mouse leave or the button go up, so a drag
    // and the hover end here.
    m_graph->releaseMouse();
}

void eGraphLogWindow::activationChanged(bool active)
{
    // The graph receives the key events, so it needs the focus whenever the window becomes active.
    if (active)
        m_graph->SetFocus();
}

void eGraphLogWindow::OnTimeScroll(wxScrollEvent& event)
{
    const wxEventType type = event.GetEventType();
    eLogView& view = m_graph->view;
    if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLL_LINEDOWN)
        view.scrollBy(type == wxEVT_SCROLL_LINEUP ? -1 : 1);
    else if (type == wxEVT_SCROLL_PAGEUP || type == wxEVT_SCROLL_PAGEDOWN)
        view.scrollBy(type == wxEVT_SCROLL_PAGEUP ? -kScrollPageFrames : kScrollPageFrames);
    else
        view.scrollTo(event.GetPosition());
    // While recording runs, this puts the view and the thumb back at the newest frame.
    m_graph->update();
}

eDesktopState eGraphLogWindow::getDesktopState() const
{
    return eDesktopState::from(m_graph->state);
}

void eGraphLogWindow::setDesktopState(const eDesktopState& state)
{
    m_graph->state = eGraphLogState::restored(state, g_childrenManager.logSetup().pages().count());
    // Follows the restored state, since the tabs mark its current page as the active one.
    showPageTabs();
    m_graph->update();
}

// Static, because it works on a stored state instead of the window's own: the state is unpacked,
// adjusted to the page change and packed again.
void eGraphLogWindow::adjustStoredState(eDesktopState& state, const eLogPageChange& change)
{
    auto stored = state.as<eGraphLogState>();
    stored.adjustFor(change);
    state = eDesktopState::from(stored);
}

void eGraphLogWindow::logPagesChanged(const eLogPageChange& change, bool isSource)
{
    m_graph->releaseMouse();
    // Page indexes may have shifted, so the state is adjusted before the tabs or the update read
    // the current page from it.
    m_graph->state.adjustFor(change);
    // The window where the change began already shows it in its tabs; only the others have to
    // rebuild theirs.
    if (!isSource)
        showPageTabs();
    m_graph->update();
}

void eGraphLogWindow::showPageTabs()
{
    const eLogPages& pages = g_childrenManager.logSetup().pages();
    std::vector<eTabItem> tabs;
    for (int page = 0; page < pages.count(); ++page)
        tabs.push_back({pages[page].name});
    m_tabs->model().setTabs(tabs, m_graph->state.currentPage);
}

void eGraphLogWindow::setActiveTab(int index, bool /*storeCurrent*/)
{
    // A border drag holds the layout of the old page, while the weights it changes are those of
    // the current page. It must end before the page switches.
    m_graph->endBorderDrag();
    m_graph->state.currentPage = index;
    m_graph->update();
}

void eGraphLogWindow::tabMoved(int from, int to)
{
    g_childrenManager.logSetup().movePage(from, to, this);
}

void eGraphLogWindow::tabAdded(int index)
{
    // The tab strip already holds the new tab at this point, so the name is read from there.
    g_childrenManager.logSetup().addPage(m_tabs->model().tabs().at(static_cast<std::size_t>(index)).name, this);
}

void eGraphLogWindow::tabDeleted(int index)
{
    g_childrenManager.logSetup().removePage(index, this);
}

void eGraphLogWindow::tabRenamed(int index, const wxString& name)
{
    g_childrenManager.logSetup().renamePage(index, name, this);
}
