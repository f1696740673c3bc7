#pragma once

#include <wx/panel.h>

#include <optional>

class QyxFrame;
class eHelpViewer;
class eToolStrip;

/// The strip at the main window's right edge: a viewer that is widened by its left edge, or collapsed to one button.
class eHelpSidePanel : public wxPanel {
public:
    static constexpr int kCollapsedWidth = 30;

    explicit eHelpSidePanel(QyxFrame& frame);

    eHelpViewer& viewer() const { return *m_viewer; }

    /// Follows `g_appConfig.helpPanelShow`. Unless `keepWidth`, it first gives way to the project tree.
    void applyVisibility(bool keepWidth);

private:
    struct eDragStart {
        int screenX = 0;
        int width = 0;
    };

    void OnGripPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);

    void createGrip();
    void toggle();
    void endDrag();
    int roomBesideTree() const;

    QyxFrame& m_frame;
    wxWindow* m_grip = nullptr;
    eHelpViewer* m_viewer;
    eToolStrip* m_expandButton;
    std::optional<eDragStart> m_drag;
};
