#pragma once

#include "Application/Scope/ScopeScene.h"
#include "UI/Native/PixelSurface.h"

#include <wx/scrolwin.h>

/// Shows the capture of `g_scope`, and lets the mouse measure in it. Whoever changes `view` refreshes the panel.
class eScopeGraph : public wxScrolledCanvas {
public:
    explicit eScopeGraph(wxWindow* parent);

    /// While suppressed, the panel keeps its last picture.
    void setPaintSuppressed(bool suppressed);
    bool isPaintSuppressed() const { return m_isPaintSuppressed; }

    /// None while the mouse is elsewhere.
    std::vector<eScopeReadout> readouts() const;

    eScopeView view;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);

    eScopeViewport viewport() const;

    ePixelSurface m_picture;
    /// The viewport and the revision of the capture that the picture shows.
    std::optional<std::pair<eScopeViewport, int>> m_pictured;
    std::optional<int> m_mouseX;
    bool m_isSelecting = false;
    bool m_isPaintSuppressed = false;
};
