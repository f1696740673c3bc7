/*
 * Builds the main window's help panel from a drag grip, the viewer and a button that stands in for
 * both while the panel is collapsed. The state lives in `g_appConfig.helpPanelShow` and
 * `helpPanelWidth`, and `applyVisibility` turns it into shown children and a minimum size. A drag
 * runs from `OnLeftDown` through `OnMouseMove` to `endDrag`, with `m_drag` set for just that time.
 */
#include "UI/Help/HelpSidePanel.h"

#include "UI/Help/HelpPageView.h"
#include "UI/Help/HelpViewer.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/ToolStrip.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/QyxFrame.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int kGripWidth = 10;
/// What dragging leaves for the desktop.
constexpr int kMinDesktopWidth = 100;

} // namespace

eHelpSidePanel::eHelpSidePanel(QyxFrame& frame)
    : wxPanel(&frame),
      m_frame(frame),
      m_viewer(new eHelpViewer(this, [this] { toggle(); })),
      m_expandButton(new eToolStrip(this))
{
    SetBackgroundColour(themeColour(eTone::Panel));
    m_expandButton->addTool({"Expand/collapse", "help", [this] { toggle(); }});
    createGrip();
    // Otherwise the toolbar would keep the viewer wider than the panel.
    m_viewer->SetMinSize({1, 1});

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_grip, wxSizerFlags().Expand());
    row->Add(m_viewer, wxSizerFlags(1).Expand());
    row->Add(m_expandButton, wxSizerFlags(1).Top());
    SetSizer(row);
    applyVisibility(true);

    // No help file is read before the main window is on the screen.
    m_viewer->page().Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        // Skipped so that the page still draws itself. Every paint queues the call again, and
        // `showWelcome` does nothing once the viewer has shown a page.
        event.Skip();
        m_viewer->CallAfter(&eHelpViewer::showWelcome);
    });
}

void eHelpSidePanel::createGrip()
{
    m_grip = new wxWindow(this, wxID_ANY, wxDefaultPosition, {kGripWidth, 1}, wxFULL_REPAINT_ON_RESIZE, "grip");
    m_grip->DisableFocusFromKeyboard();
    m_grip->SetCanFocus(false);
    m_grip->SetCursor(wxCURSOR_SIZEWE);
    m_grip->Bind(wxEVT_PAINT, &eHelpSidePanel::OnGripPaint, this);
    m_grip->Bind(wxEVT_LEFT_DOWN, &eHelpSidePanel::OnLeftDown, this);
    m_grip->Bind(wxEVT_MOTION, &eHelpSidePanel::OnMouseMove, this);
    m_grip->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        OnMouseMove(event);
        endDrag();
    });
    m_grip->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { endDrag(); });
}

// Can be zero or negative in a narrow window: 200 pixels with a tree of 250 give -50.
int eHelpSidePanel::roomBesideTree() const
{
    return m_frame.GetClientSize().x - m_frame.treePanelWidth();
}

void eHelpSidePanel::applyVisibility(bool keepWidth)
{
    bool& isExpanded = g_appConfig.helpPanelShow;
    int& width = g_appConfig.helpPanelWidth;
    if (isExpanded && !keepWidth) {
        // With 400 pixels free, a width of 500 becomes 399; with 20 free it becomes 31, as an
        // expanded panel stays wider than `kCollapsedWidth`. With none free the panel collapses,
        // and the setting changes with it.
        const int room = roomBesideTree();
        if (room < 1)
            isExpanded = false;
        else if (width > room)
            width = std::max(room - 1, kCollapsedWidth + 1);
    }

    m_grip->Show(isExpanded);
    m_viewer->Show(isExpanded);
    m_expandButton->Show(!isExpanded);
    // This sets only the minimum: the frame must lay itself out afterwards, as `OnMouseMove` asks
    // it to.
    SetMinSize({isExpanded ? width : std::max(scaled(kCollapsedWidth), m_expandButton->fullWidth()), 1});
    Layout();
}

void eHelpSidePanel::toggle()
{
    m_frame.setHelpPanelVisible(!g_appConfig.helpPanelShow);
}

void eHelpSidePanel::OnGripPaint(wxPaintEvent&)
{
    // It looks like the margin of the toolbar and of the page.
    wxPaintDC dc(m_grip);
    const wxSize size = m_grip->GetClientSize();
    dc.SetBackground(themeColour(eTone::Panel));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(themeColour(eTone::Surface));
    dc.DrawRectangle({0, m_viewer->page().GetPosition().y}, size);
    dc.SetPen(themeColour(eTone::Border));
    dc.DrawLine(0, 0, 0, size.y);
}

void eHelpSidePanel::OnLeftDown(wxMouseEvent&)
{
    if (m_drag)
        return;
    // Screen coordinates, because the grip moves along with the panel's edge during the drag.
    m_drag = {wxGetMousePosition().x, GetSize().x};
    m_grip->CaptureMouse();
}

void eHelpSidePanel::OnMouseMove(wxMouseEvent& event)
{
    if (!m_drag)
        return;
    // A motion with the button up means that the release went unseen. The release event itself
    // passes, so that its position still counts.
    if (!event.LeftIsDown() && !event.LeftUp()) {
        endDrag();
        return;
    }
    // The panel grows leftwards: 300 wide and pressed at 1000, it becomes 350 at 950.
    const int wanted = m_drag->width + m_drag->screenX - wxGetMousePosition().x;
    // The lower bound is applied last, so it wins when the window is too narrow for both.
    const int width = std::max(std::min(wanted, roomBesideTree() - kMinDesktopWidth), kCollapsedWidth + 1);
    if (width == GetSize().x)
        return;

    const wxPoint scrolledTo = m_viewer->page().GetViewStart();
    g_appConfig.helpPanelWidth = width;
    applyVisibility(true);
    m_frame.relayout();
    m_viewer->page().Scroll(scrolledTo);
}

void eHelpSidePanel::endDrag()
{
    // A release and a lost capture can both lead here, and only the first finds a drag to end.
    if (!std::exchange(m_drag, std::nullopt))
        return;
    // After a lost capture the grip no longer holds the mouse, and must not release it.
    if (m_grip->HasCapture())
        m_grip->ReleaseMouse();
    g_childrenManager.refreshAllChildren(true);
}
