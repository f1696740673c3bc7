#include "UI/Scope/ScopeWindow.h"

#include "Application/Scope/ScopeDocument.h"
#include "Application/Scope/ScopeFile.h"
#include "Application/Settings/KeyMap.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "Core/Link/Protocol.h"
#include "Platform/Clock.h"
#include "UI/Scope/ScopeGraph.h"
#include "UI/Scope/ScopeProgressDialog.h"
#include "UI/Widgets/FileChooser.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/TimeScrollBar.h"

#include <wx/datetime.h>
#include <wx/sizer.h>

namespace {

constexpr int kFreeWidth = 30;
/// The window is half as high as the main window is wide without this.
constexpr int kUncountedWidth = 200;

// Tenths of a millisecond.
constexpr int kPageStep = 32;
constexpr int kArrowStep = 2;
constexpr int kShiftArrowStep = 10;

std::optional<wxString> askScopeFile(eFileRequest::Purpose purpose, const wxString& title, const wxString& name = {})
{
    const wxString filter =
        getText(eText::ScopeDataFiles) + wxString::Format(" (*%s)|*%s", kScopeFileExtension, kScopeFileExtension);
    return askFileInWorkingFolder({purpose, title, {}, name, filter});
}

void openScope()
{
    if (const auto path = askScopeFile(eFileRequest::Purpose::Open, "Open scope data"))
        openScopeFile(*path);
}

void saveScope()
{
    const wxDateTime now(std::chrono::system_clock::to_time_t(wallClockNow()));
    if (const auto path = askScopeFile(eFileRequest::Purpose::Save, "Save scope data", defaultScopeFileName(now)))
        reportFailure(g_scope.saveScopeFile(*path));
}

} // namespace

void openScopeFile(const wxString& path)
{
    reportFailure(g_scope.loadScopeFile(path));
}

eScopeWindow::eScopeWindow() : m_graph(new eScopeGraph(body())), m_timeScrollBar(new eTimeScrollBar(body()))
{
    setIcon("scope");
    createToolbar();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_graph, wxSizerFlags(1).Expand());
    column->Add(m_timeScrollBar, wxSizerFlags().Expand());
    body()->SetSizer(column);

    m_graph->Bind(wxEVT_CHAR_HOOK, &eScopeWindow::OnKeyDown, this);
    for (const auto& type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE})
        m_timeScrollBar->Bind(type, &eScopeWindow::OnScroll, this);

    const wxSize desktop = GetParent()->GetClientSize();
    const int height = (wxGetTopLevelParent(this)->GetClientSize().x - scaled(kUncountedWidth)) / 2;
    setBodySize(wxSize(desktop.x - scaled(kFreeWidth), std::min(height, desktop.y)) - decorationSize());
    body()->Layout();
    subscribeForLife(eWindowChange::Live, [this] { updateLive(); });
}

void eScopeWindow::createToolbar()
{
    eToolStrip& strip = tools();
    strip.addTool({"Save scope", "save", saveScope});
    strip.addTool({"Open scope", "open", openScope});
    strip.addSeparator();
    strip.addTool({"Zoom In", "zoomIn", [this] { zoom(&eScopeView::zoomIn); }});
    strip.addTool({"Zoom Out", "zoomOut", [this] { zoom(&eScopeView::zoomOut); }});
    strip.addTool({"Zoom full out", "zoomFullOut", [this] { zoom(&eScopeView::zoomFullOut); }});
    // It zooms to the span between the two cursors, so it has nothing to do until they are apart.
    strip.addTool({"Zoom extent", "zoomExtent", [this] { zoom(&eScopeView::zoomExtent); },
                   [this] { return m_graph->view.hasSelection(); }});
    strip.addSeparator();
    strip.addTool(
        {"Get scope data", "blueArrowDown", [this] { getScopeData(); }, [] { return g_communication.isConnected(); }});
    strip.addSeparator();
    addHelpTool("log_Scope");
    strip.updateTools();
}

void eScopeWindow::updateLive()
{
    if (const std::optional<eScopeCapture> capture = g_communication.takeScopeCapture())
        g_scope.setCapture(eScopeData::fromBytes(*capture));
    if (std::exchange(m_revision, g_scope.revision()) == g_scope.revision())
        return;
    setTitle(g_scope.title());
    m_graph->view.setTraceLength(g_scope.trace().length);
    showView();
}

void eScopeWindow::activationChanged(bool active)
{
    if (active)
        m_graph->SetFocus();
}

void eScopeWindow::getScopeData()
{
    if (m_graph->isPaintSuppressed())
        return;
    // The dialog belongs to the main window: an ECU that connects meanwhile may close this one.
    const wxWeakRef<eScopeGraph> graph(m_graph);
    graph->setPaintSuppressed(true);
    eScopeProgressDialog(wxGetTopLevelParent(this)).run();
    if (graph)
        graph->setPaintSuppressed(false);
}

void eScopeWindow::zoom(void (eScopeView::*operation)())
{
    (m_graph->view.*operation)();
    showView();
}

void eScopeWindow::showView()
{
    m_timeScrollBar->setScrollbar(m_graph->view.position(), 1, m_graph->view.maximum() + 1);
    m_graph->Refresh();
}

void eScopeWindow::OnScroll(wxScrollEvent& event)
{
    const wxEventType type = event.GetEventType();
    eScopeView& view = m_graph->view;
    if (type == wxEVT_SCROLL_LINEUP || type == wxEVT_SCROLL_LINEDOWN)
        view.scrollBy(type == wxEVT_SCROLL_LINEUP ? -1 : 1);
    else if (type == wxEVT_SCROLL_PAGEUP || type == wxEVT_SCROLL_PAGEDOWN)
        view.scrollBy(type == wxEVT_SCROLL_PAGEUP ? -kPageStep : kPageStep);
    else
        view.scrollTo(event.GetPosition());
    showView();
}

void eScopeWindow::OnKeyDown(wxKeyEvent& event)
{
    using enum eKeyFunction;
    const eKeyStroke key = eKeyStroke::of(event);
    eScopeView& view = m_graph->view;
    if (g_keyMap.matches(ScopeGetData, key) || g_keyMap.matches(GetScopeData, key))
        CallAfter(&eScopeWindow::getScopeData);
    if (g_keyMap.matches(LogZoomIn, key) || key.keyCode == WXK_UP)
        view.zoomIn();
    if (g_keyMap.matches(LogZoomOut, key) || key.keyCode == WXK_DOWN)
        view.zoomOut();
    if (key.keyCode == WXK_LEFT || key.keyCode == WXK_RIGHT)
        view.scrollBy((key.keyCode == WXK_LEFT ? -1 : 1) * (key.shift ? kShiftArrowStep : kArrowStep));
    if (g_keyMap.matches(LogZoomExtent, key))
        view.zoomExtent();
    showView();
    // The toolkit would move the focus with the arrow keys.
    event.Skip(key.keyCode != WXK_UP && key.keyCode != WXK_DOWN && key.keyCode != WXK_LEFT && key.keyCode != WXK_RIGHT);
}
