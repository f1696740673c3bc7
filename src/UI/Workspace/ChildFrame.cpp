/*
 * Implements the common frame of document windows: a body panel for the contents, an optional
 * toolbar above it, and a caption and border around both. Sizes are given for the body and
 * converted to whole-window sizes by adding the decoration, which grows when a toolbar appears.
 * The constructor registers the window with the children manager, which calls back to activate it,
 * restore its focus and place it. Closing goes back through the manager too, which decides between
 * leaving one desktop and deletion.
 */
#include "UI/Workspace/ChildFrame.h"

#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "UI/Native/StackedWindow.h"
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/WindowHelpers.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/FrameBorder.h"
#include "UI/Workspace/WindowRegistry.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <utility>

namespace {

const wxSize kDefaultBodySize(400, 240);
// A floor for every window, before DPI scaling; a window can raise it through setMinBodySize() or
// SetMinSize().
const wxSize kSmallestBody(80, 20);

struct eServiceTool {
    eWindowService service;
    const char* label;
    const char* icon;
};

// A service without a row here, such as HelpTopic, gets no tool from addServiceTool().
constexpr eServiceTool kServiceTools[] = {
    {eWindowService::ImportPartial, "Import partial project", "open"},
    {eWindowService::ExportPartial, "Export partial project", "save"},
    {eWindowService::Help, "Help", "help"},
};

} // namespace

eChildFrame::eChildFrame()
{
    // Hidden before Create(), so that the native window does not appear before it has been placed.
    Hide();
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(g_childrenManager.client(), wxID_ANY, {0, 0}, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    m_body = new wxPanel(this);
    m_body->SetBackgroundColour(themeColour(eTone::Panel));
    // Painted by the toolkit, the background would be cleared under the contents at each of their live repaints.
    m_body->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_body->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        if (exposesOnlyChildren(*m_body))
            return;
        wxPaintDC dc(m_body);
        dc.SetBackground(m_body->GetBackgroundColour());
        dc.Clear();
    });
    m_stacking = std::make_unique<eStackedWindow>(*this, [this] { activate(); });
    m_border = std::make_unique<eFrameBorder>(*this);

    Bind(wxEVT_CLOSE_WINDOW, &eChildFrame::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &eChildFrame::OnCharHook, this);
    // Bound only now because layOut() uses m_body; the setBodySize() call below already triggers
    // it.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { layOut(); });
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent&) {
        // Only focus inside the body is remembered, so using the toolbar does not change where
        // restoreFocus() returns to.
        if (m_body->IsDescendant(FindFocus()))
            m_lastFocus = FindFocus();
    });

    setBodySize(scaled(kDefaultBodySize));
    g_childrenManager.registerChild(*this);
}

eChildFrame::~eChildFrame()
{
    // They belong to the derived window, which has gone already.
    m_ownSubscriptions.clear();
    m_border->endDrag();
    g_childrenManager.unregisterChild(*this);
    // Controls send focus events as they go, and the handlers above must still find this object whole.
    SendDestroyEvent();
    DestroyChildren();
}

void eChildFrame::subscribeForLife(eWindowChange change, std::function<void()> handler)
{
    m_ownSubscriptions.push_back(subscribe(change, std::move(handler)));
}

void eChildFrame::setTitle(const wxString& title)
{
    // Some windows set their title at every tick.
    if (title == m_title)
        return;
    m_title = title;
    refreshCaption();
}

void eChildFrame::setIcon(const wxString& icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    refreshCaption();
}

void eChildFrame::setParamBlock(const eParamBlock* block, const wxString& secondName)
{
    // Only the pointer is kept: the block must outlive the window, or the window must be deleted
    // first.
    m_paramBlock = block;
    m_secondName = secondName;
}

void eChildFrame::setContent(wxWindow* content)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand());
    // The user sizes the window: the content follows, whatever size it would like best.
    content->SetMinSize({1, 1});
    m_body->SetSizer(sizer);
    // The body may have its final size already, in which case no size event would come to lay out
    // the new content.
    m_body->Layout();
}

void eChildFrame::setBodySize(wxSize size)
{
    size.IncTo(minBodySize());
    if (!isMaximized())
        place({GetPosition(), size + decorationSize()});
}

wxSize eChildFrame::decorationSize() const
{
    return toWx(frameLayout().decoration()) + wxSize(0, m_tools ? m_tools->GetMinHeight() : 0);
}

int eChildFrame::scaleByDpi(int pixels) const
{
    return std::max(scaled(pixels), 1);
}

// Adding the toolbar enlarges the window instead of shrinking the body. With a body 240 high and a
// toolbar of 30, the body stays at 240 and the window grows by 30. The body size has to be read
// before m_tools is set, because decorationSize() counts the toolbar from then on.
eToolStrip& eChildFrame::tools()
{
    if (!m_tools) {
        const wxSize size = bodySize();
        m_tools = new eToolStrip(this);
        setBodySize(size);
    }
    return *m_tools;
}

void eChildFrame::addServiceTool(eWindowService service)
{
    // An import is an edit: it waits, like the rows, for an ECU that takes edits.
    std::function<bool()> isEnabled;
    if (service == eWindowService::ImportPartial)
        isEnabled = [] { return !refusesEdits(g_memoryMap); };
    // A service has to be provided before the window asks for its tool; otherwise no tool is
    // added, and none appears later.
    for (const eServiceTool& tool : kServiceTools)
        if (tool.service == service && g_windowRegistry.hasService(service))
            tools().addTool(
                {tool.label, tool.icon, [this, service] { g_windowRegistry.runService(service, *this); }, isEnabled});
}

void eChildFrame::addHelpTool(const wxString& item)
{
    m_helpItem = item;
    addServiceTool(eWindowService::Help);
}

void eChildFrame::activate()
{
    g_childrenManager.activate(*this);
}

void eChildFrame::toggleMaximize()
{
    if (g_childrenManager.isActiveDesktopLocked())
        return;
    // m_restoreRect is both the maximised flag and the rectangle to return to. Taking it out
    // clears the flag; if it was empty, the window was not maximised, so the present rectangle is
    // stored and the parent's client area is filled.
    const std::optional<wxRect> former = std::exchange(m_restoreRect, std::nullopt);
    if (!former)
        m_restoreRect = GetRect();
    place(former.value_or(wxRect(GetParent()->GetClientSize())));
    refreshCaption();
}

bool eChildFrame::Destroy()
{
    // Retiring an already retired window does nothing, so a repeated call is harmless.
    g_childrenManager.retire(*this);
    return true;
}

void eChildFrame::OnClose(wxCloseEvent& event)
{
    eChildrenManager& manager = g_childrenManager;
    // A window on two desktops counts 2, so closing it takes it off the active one and vetoes the
    // event. It is destroyed when this is its last desktop, when the program is closing, or when
    // the event cannot be vetoed.
    const bool onlyHere = manager.isOnActiveDesktop(this) && manager.countDesktopsOf(this) == 1;
    if (onlyHere || manager.isClosing() || !event.CanVeto()) {
        Destroy();
        return;
    }
    manager.removeFromActiveDesktop(*this);
    event.Veto();
}

void eChildFrame::OnCharHook(wxKeyEvent& event)
{
    const bool plain = !event.HasAnyModifiers();
    // On a locked desktop toggleMaximize() would do nothing, so Tab is passed on there rather than
    // swallowed.
    if (plain && event.GetKeyCode() == WXK_TAB && isMaximized() && !g_childrenManager.isActiveDesktopLocked())
        toggleMaximize();
    else if (plain && event.GetKeyCode() == WXK_F1)
        event.Skip(!g_windowRegistry.runService(eWindowService::HelpTopic, *this));
    else
        event.Skip();
}

eFrameLayout eChildFrame::frameLayout() const
{
    return {fromWx(GetSize()), getDisplayScale()};
}

wxSize eChildFrame::minBodySize() const
{
    wxSize size = scaled(kSmallestBody);
    size.IncTo(m_minBodySize);
    // GetMinSize() covers the whole window, so the decoration comes off: a minimum height of 300
    // with 50 of decoration asks for a body of 250. Unset, it is -1, and the negative result
    // raises nothing.
    size.IncTo(GetMinSize() - decorationSize());
    return size;
}

void eChildFrame::layOut()
{
    wxRect area = toWx(frameLayout().contents());
    if (m_tools) {
        const int height = m_tools->GetMinHeight();
        m_tools->SetSize(area.x, area.y, area.width, height);
        area.y += height;
        // Contents lower than the toolbar would give a negative height: 20 minus 30 becomes 0.
        area.height = std::max(area.height - height, 0);
    }
    m_body->SetSize(area);
}

void eChildFrame::place(const wxRect& rect)
{
    // Without this flag wxWidgets takes a coordinate of -1 as unspecified, and a window lying at x
    // = -1 would not be put there.
    SetSize(rect, wxSIZE_ALLOW_MINUS_ONE);
}

void eChildFrame::setShowsOldValues(bool old)
{
    if (std::exchange(m_showsOldValues, old) != old)
        refreshCaption();
}

void eChildFrame::refreshCaption()
{
    RefreshRect(toWx(frameLayout().caption()), false);
}

void eChildFrame::setActive(bool active)
{
    m_active = active;
    Refresh(false);
    activationChanged(active);
}

void eChildFrame::restoreFocus()
{
    // Focus already inside the window stays put, so a click into a control is not undone by the
    // activation it causes.
    if (IsDescendant(FindFocus()))
        return;
    // The weak reference turns null when the control is destroyed, and a control that is not
    // visible is passed over. The body then takes the focus, which keeps key presses reaching
    // OnCharHook().
    if (m_lastFocus && m_lastFocus->IsShownOnScreen())
        m_lastFocus->SetFocus();
    else
        m_body->SetFocus();
}
