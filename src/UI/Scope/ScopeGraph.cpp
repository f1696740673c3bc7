/*
 * Draws the scope's trace into a cached picture, with the cursor on top, and turns mouse drags
 * into a selection in the view. Mouse and size events only change state, and OnPaint brings it to
 * the screen. It compares the viewport and the document's revision with those last drawn, so that
 * moving the mouse costs a copy of the picture and not a new drawing.
 */
#include "UI/Scope/ScopeGraph.h"

#include "Application/Scope/ScopeDocument.h"
#include "UI/Scope/ScopePicture.h"
#include "UI/Widgets/Theme.h"

#include <wx/dcclient.h>

namespace {

constexpr int kScrollStep = 10;

} // namespace

eScopeGraph::eScopeGraph(wxWindow* parent)
{
    // OnPaint covers the whole window, so erasing the background first would only make it flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE);
    SetVirtualSize(1, kScopeMinHeight);
    SetScrollRate(0, kScrollStep);
    // The read-outs do not scroll, so the old pixels are of no use.
    EnableScrolling(false, false);

    Bind(wxEVT_PAINT, &eScopeGraph::OnPaint, this);
    Bind(wxEVT_SIZE, &eScopeGraph::OnSize, this);
    for (const auto& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        Bind(type, &eScopeGraph::OnMouse, this);
}

void eScopeGraph::setPaintSuppressed(bool suppressed)
{
    m_isPaintSuppressed = suppressed;
    Refresh();
}

std::vector<eScopeReadout> eScopeGraph::readouts() const
{
    return m_mouseX ? scopeReadouts(g_scope.trace(), view, *m_mouseX) : std::vector<eScopeReadout>();
}

eScopeViewport eScopeGraph::viewport() const
{
    const int height = GetClientSize().y;
    // The last scroll step may reach past the picture's end.
    const int scrolledBy = std::min(GetViewStart().y * kScrollStep, std::max(kScopeMinHeight - height, 0));
    return {view, height, scrolledBy, g_darkMode, unscaledPoints(eScopeViewport().axisFontPoints)};
}

void eScopeGraph::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Set before viewport() copies the view, or the picture would be drawn for the old width.
    view.setWidth(GetClientSize().x);
    const std::pair wanted(viewport(), g_scope.revision());
    const bool isBlank = m_picture.resize(GetClientSize(), GetContentScaleFactor());
    // A resized picture has lost its content and is drawn even while painting is suppressed.
    // Otherwise suppression keeps the old picture on the screen.
    if (isBlank || (!m_isPaintSuppressed && m_pictured != wanted)) {
        drawScopePicture(m_picture, g_scope.trace(), wanted.first);
        m_pictured = wanted;
    }
    m_picture.blit(dc);
    if (m_mouseX && !m_isPaintSuppressed)
        drawScopeCursor(dc, g_scope.trace(), wanted.first, *m_mouseX);
}

void eScopeGraph::OnSize(wxSizeEvent& event)
{
    view.setWidth(GetClientSize().x);
    event.Skip();
}

void eScopeGraph::OnMouse(wxMouseEvent& event)
{
    m_mouseX = event.Leaving() ? std::nullopt : std::optional(event.GetX());
    if (event.LeftDown() || event.LeftDClick()) {
        SetFocus();
        view.startSelection(event.GetX());
        m_isSelecting = true;
    } else if (m_isSelecting) {
        // Ends the selection also when the button was released where this window did not hear of
        // it.
        m_isSelecting = event.LeftIsDown();
        // The toolkit may swallow the last motion before the release.
        if (m_isSelecting || event.LeftUp())
            view.extendSelection(event.GetX());
    }
    Refresh();
}
