#pragma once

#include "Common/Notifier.h"
#include "UI/LogGraph/GraphPicture.h"

#include <wx/window.h>

#include <functional>

enum class eGraphChange { Updated };

/// The drawing surface of a log graph window: the panes of one page, the cursor and the selection.
class eGraphLog : public wxWindow {
public:
    explicit eGraphLog(wxWindow* parent);
    ~eGraphLog() override;

    /// Catches up with the log and the settings, and repaints if that shows. Call it after any change.
    void update();
    /// While the picture is estimated from a long log that is new or rewritten; each `update` refines it.
    bool isEstimated() const { return m_picture.isEstimated(); }
    /// Forgets the picture and all that it kept, so that the next paint draws it from nothing.
    void drawAnew();
    void endBorderDrag();
    /// Ends a drag and forgets the mouse.
    void releaseMouse();
    /// Makes this graph the one whose cursor and selection other windows follow.
    void takeLead();

    eLogPage& page() const;
    ePageChannels channels() const;
    ePaneLayout layoutPanes();
    void toggleLineStyle();

    eLogView view;
    eGraphLogState state = eGraphLogState::neutral();
    eLineStyle lineStyle = eLineStyle::Thin;

    /// The handler hears of every `update`, until the subscription goes.
    [[nodiscard]] eSubscription subscribe(eGraphChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }
    std::function<void(int slot)> onContextMenu;

private:
    struct eBorderDrag {
        ePaneLayout panes;
        std::size_t upper;
        int startY;
    };

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);

    void fitView();
    eGraphScene captureScene();
    void pointAt(const wxMouseEvent& event);
    void followMouse(const wxMouseEvent& event);
    void publishCursor() const;
    ePaneWeights& weights();

    eGraphPicture m_picture;
    std::optional<eBorderDrag> m_borderDrag;
    /// The left button went down in the graph and is still held.
    bool m_isSelecting = false;
    bool m_isOverBorder = false;
    /// Captured by the `update` that asked for the next paint, which then need not capture it again.
    std::optional<eGraphScene> m_sceneToPaint;
    /// What `view.mouseX` was at the last paint.
    std::optional<int> m_paintedMouseX;
    eNotifier<eGraphChange> m_changes;
};
