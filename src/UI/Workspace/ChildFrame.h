#pragma once

#include "Application/Desktops/DesktopState.h"
#include "Application/Desktops/FrameLayout.h"
#include "Application/Desktops/WindowKind.h"
#include "Common/Notifier.h"
#include "UI/Widgets/ToolStrip.h"

#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class eFrameBorder;
class eParamBlock;
class eStackedWindow;

/// What one feature does for the windows of others; see `eWindowRegistry::provideService`.
enum class eWindowService {
    ImportPartial,
    ExportPartial,
    Help,      ///< the help of `paramBlock()`, or else of `helpItem()`
    HelpTopic, ///< F1: the manual's topic for `title()`
};

/// What the window register tells a window of; see `eChildFrame::subscribe`.
enum class eWindowChange {
    Data, ///< the model has changed; hidden windows hear it too
    Live, ///< while shown: every 141 ms, or every 47 ms when `wantsFastUpdate`
};

/// Base of every document window. A derived window builds its controls in `body()`, sets its size and overrides the
/// hooks it needs, and subscribes to the changes it shows; `g_windowRegistry` titles, places and shows it:
///
///     eDynoWindow::eDynoWindow()
///     {
///         tools().addTool({"Refresh", "refresh", [this] { recompute(); }});
///         addHelpTool("log_Dyno");
///         setContent(new eDynoGraph(body()));
///         setBodySize({600, 400});
///         subscribeForLife(eWindowChange::Live, [this] { follow(); });
///     }
class eChildFrame : public wxPanel {
public:
    /// Registers the window, hidden and on no desktop yet.
    eChildFrame();
    ~eChildFrame() override;

    const wxString& title() const { return m_title; }
    void setTitle(const wxString& title);
    /// Shows a name of the icon registry before the title.
    void setIcon(const wxString& icon);
    const wxString& icon() const { return m_icon; }

    eWindowKind kind() const { return m_kind; }
    const wxString& secondName() const { return m_secondName; }
    /// Null for a window that edits no block, and during construction.
    const eParamBlock* paramBlock() const { return m_paramBlock; }
    const wxString& helpItem() const { return m_helpItem; }
    void setKind(eWindowKind kind) { m_kind = kind; }
    void setParamBlock(const eParamBlock* block, const wxString& secondName);

    /// The parent of the window's controls: the area below caption and toolbar. It takes a sizer like any panel.
    wxPanel* body() const { return m_body; }
    /// Lets one child of `body()` fill it.
    void setContent(wxWindow* content);
    wxSize bodySize() const { return GetSize() - decorationSize(); }
    /// Does nothing while the window is maximised. `SetSize` and `SetMinSize` count the whole window.
    void setBodySize(wxSize size);
    void setMinBodySize(wxSize size) { m_minBodySize = size; }
    /// What frame, caption and toolbar add to the body.
    wxSize decorationSize() const;
    int scaleByDpi(int pixels) const;

    /// The toolbar, made on first use. The tools' enabled and checked states are polled.
    eToolStrip& tools();
    /// Adds the standard tool of a service, if a feature provides it.
    void addServiceTool(eWindowService service);
    /// `item` names the help text of a window that has no parameter block.
    void addHelpTool(const wxString& item = {});

    bool isActive() const { return m_active; }
    /// Raises the window and gives it the keyboard focus.
    void activate();
    bool isMaximized() const { return m_restoreRect.has_value(); }
    /// Fills the desktop or returns to the former rectangle; not on a locked desktop.
    void toggleMaximize();
    /// Unregisters and hides at once, and deletes when the running handler has returned.
    /// `Close()` is what the close button does: a window on several desktops only leaves the active one.
    bool Destroy() override;

    bool needsRefresh() const { return m_needsRefresh; }
    void setNeedsRefresh(bool needed) { m_needsRefresh = needed; }

    /// The handler is called until the subscription goes, in the order of subscribing.
    [[nodiscard]] eSubscription subscribe(eWindowChange change, std::function<void()> handler)
    {
        return m_changes.subscribe(change, std::move(handler));
    }
    /// For the window's own handlers, which last as long as it does.
    void subscribeForLife(eWindowChange change, std::function<void()> handler);
    /// Tells the window's subscribers; the register does so for every window.
    void publish(eWindowChange change) const { m_changes.publish(change); }

    // The hooks below are not told of changes: they ask one window or tell it where it is in its life.

    /// What the window keeps for each desktop: `return eDesktopState::from(eMyState{...});`
    virtual eDesktopState getDesktopState() const { return m_desktopState; }
    /// `state.as<eMyState>()` reads it back; it may be all zero, or come from a damaged file.
    virtual void setDesktopState(const eDesktopState& state) { m_desktopState = state; }
    virtual bool wantsFastUpdate() const { return false; }
    /// A window that shows the newest frame's values; its caption says when they are old.
    virtual bool showsLiveValues() const { return false; }
    bool showsOldValues() const { return m_showsOldValues; }
    void setShowsOldValues(bool old);
    /// Narrower than this, the window cuts what it shows: a fitted layout gives it this much where a neighbour can.
    virtual int wholeWidth() const { return 0; }
    /// The body size in which the window shows well what it is for: tiling gives it this much before more to others.
    virtual wxSize ampleBodySize() const { return {}; }
    /// A window whose body keeps a square shape, so that tiling gives it a square tile.
    virtual bool keepsSquareBody() const { return false; }
    /// Before the window is placed on a desktop by an opener: the moment to choose its size.
    virtual void prepareShow() {}
    /// Before the window closes or its desktop is left: the moment to finish a drag or an edit.
    virtual void prepareHide() {}
    /// The focus is back on the control that last had it when this is called with true.
    virtual void activationChanged(bool /*active*/) {}
    /// The body size to take while the user drags `edge`; `start` is the size when the drag began.
    virtual wxSize constrainBodySize(wxSize proposed, wxSize /*start*/, eFramePart /*edge*/) const { return proposed; }

private:
    friend class eChildrenManager;
    friend class eDesktopSwitcher;
    friend class eFrameBorder;
    friend class eWindowTiler;

    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    eFrameLayout frameLayout() const;
    wxSize minBodySize() const;
    void layOut();
    void place(const wxRect& rect);
    void setActive(bool active);
    void restoreFocus();
    void refreshCaption();

    wxString m_title;
    wxString m_icon;
    wxString m_secondName;
    bool m_showsOldValues = false;
    wxString m_helpItem;
    eWindowKind m_kind = eWindowKind::None;
    const eParamBlock* m_paramBlock = nullptr;
    eDesktopState m_desktopState;
    wxPanel* m_body = nullptr;
    eToolStrip* m_tools = nullptr;
    wxSize m_minBodySize;
    wxWeakRef<wxWindow> m_lastFocus;
    std::optional<wxRect> m_restoreRect;
    std::unique_ptr<eStackedWindow> m_stacking;
    std::unique_ptr<eFrameBorder> m_border;
    bool m_needsRefresh = false;
    bool m_active = false;
    eNotifier<eWindowChange> m_changes;
    std::vector<eSubscription> m_ownSubscriptions;
};
