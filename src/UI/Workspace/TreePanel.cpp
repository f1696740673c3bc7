/*
 * Puts a search box and the project tree into a content panel, with a narrow edge beside it that
 * stays when the content is hidden. The width comes from the options: dragging the edge writes it
 * there, wantedWidth works out the actual value, and applyWidth sets it as the content's minimum
 * size and tells the subscribers. Typing reaches the search handler through a one-shot timer,
 * which some keys cut short. The panel stays hidden until setTree supplies the tree, on which the
 * key handling relies.
 */
#include "UI/Workspace/TreePanel.h"

#include "UI/Widgets/Theme.h"
#include "UI/Workspace/TreeControl.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/srchctrl.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

constexpr int kSearchDelayMilliseconds = 150;
constexpr int kEdgeWidth = 5;
/// The tree widens itself to show its labels up to this part of the main window's width.
constexpr int kMostShareOfFrame = 4;
constexpr int kMargin = 5;

} // namespace

eTreePanel::eTreePanel(wxWindow* parent) : wxPanel(parent), m_content(new wxPanel(this))
{
    SetBackgroundColour(themeColour(eTone::Surface));
    m_content->SetBackgroundColour(themeColour(eTone::Surface));
    createSearchBox();
    createEdge();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_searchBox, wxSizerFlags().Expand().Border(wxLEFT | wxTOP | wxBOTTOM, scaled(kMargin)));
    m_content->SetSizer(column);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // No proportion here: the content is as wide as its minimum size, which is how applyWidth
    // controls it.
    row->Add(m_content, wxSizerFlags().Expand());
    row->Add(m_edge, wxSizerFlags().Expand());
    SetSizer(row);
    Hide();
}

void eTreePanel::createSearchBox()
{
    m_searchBox = new wxSearchCtrl(m_content, wxID_ANY);
    m_searchBox->SetDescriptiveText(wxGetTranslation("Search"));
    m_searchBox->SetMinSize({1, wxDefaultCoord});
    m_searchBox->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_searchDelay.StartOnce(kSearchDelayMilliseconds); });
    m_searchBox->Bind(wxEVT_CHAR_HOOK, &eTreePanel::OnSearchKey, this);
    m_searchDelay.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { searchNow(); });
}

void eTreePanel::createEdge()
{
    m_edge = new wxWindow(this, wxID_ANY, wxDefaultPosition, {scaled(kEdgeWidth), 1}, wxFULL_REPAINT_ON_RESIZE, "edge");
    m_edge->DisableFocusFromKeyboard();
    m_edge->SetCanFocus(false);
    m_edge->SetCursor(wxCURSOR_SIZEWE);
    m_edge->Bind(wxEVT_PAINT, &eTreePanel::OnEdgePaint, this);
    m_edge->Bind(wxEVT_LEFT_DOWN, &eTreePanel::OnEdgeDown, this);
    m_edge->Bind(wxEVT_MOTION, &eTreePanel::OnEdgeMotion, this);
    m_edge->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        if (!m_edge->HasCapture())
            return;
        // A slow machine may drop the last motions of a quick drag: the edge ends where the button comes up.
        OnEdgeMotion(event);
        m_edge->ReleaseMouse();
    });
    // wxWidgets expects a handler for lost capture wherever the mouse is captured. There is
    // nothing to undo, as each motion has already applied its width.
    m_edge->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    m_edge->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent&) {
        if (g_appConfig.panelAutohide)
            setOpen(true);
    });
}

void eTreePanel::setTree(wxWindow* tree, std::function<void(const wxString&)> search)
{
    m_tree = tree;
    m_search = std::move(search);
    if (auto* control = dynamic_cast<eTreeControl*>(tree))
        m_treeWidth = control->subscribe(eTreeChange::WholeWidth, [this] { applyWidth(); });
    m_content->GetSizer()->Add(tree, wxSizerFlags(1).Expand());
    Show();
    applyWidth();
}

void eTreePanel::setOpen(bool open)
{
    // Show returns true only when the state changes, so entering the edge of an open panel
    // repaints and publishes nothing.
    if (m_content->Show(open)) {
        m_edge->Refresh();
        applyWidth();
    }
}

void eTreePanel::focusSearchBox()
{
    if (!isOpen())
        return;
    m_searchBox->SetFocus();
    m_searchBox->SelectAll();
}

wxString eTreePanel::searchText() const
{
    return m_searchBox->GetValue();
}

void eTreePanel::searchNow()
{
    // Keys call this directly while the timer may be running; stopping it prevents a second search
    // for the same text.
    m_searchDelay.Stop();
    if (m_search)
        m_search(searchText());
}

int eTreePanel::wantedWidth() const
{
    // Unless the user has chosen a width: wide enough for every label, short of taking too much from the desktop.
    const int width = scaled(g_appConfig.panelSize);
    const auto* control = dynamic_cast<const eTreeControl*>(m_tree);
    // The default size itself is the mark of "not chosen", so dragging to exactly that value
    // brings the automatic width back. In a parent 1600 wide the labels may claim 400: if they
    // need 520, a smaller default grows to 400.
    return control && g_appConfig.panelSize == eAppConfig::kDefaultPanelSize
               ? std::max(width, std::min(control->wholeWidth(), GetParent()->GetClientSize().x / kMostShareOfFrame))
               : width;
}

void eTreePanel::applyWidth()
{
    m_content->SetMinSize({wantedWidth(), 1});
    m_changes.publish(eTreePanelChange::Width);
}

void eTreePanel::fitToFrame()
{
    // The limit follows the parent's width, so the wanted width can change without any change of
    // option or label. Comparing first avoids publishing a width that is already set.
    if (m_content->GetMinSize().x != wantedWidth())
        applyWidth();
}

void eTreePanel::OnSearchKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        // ChangeValue sends no text event, so the timer does not start and the search runs just
        // once, at once.
        m_searchBox->ChangeValue({});
        searchNow();
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_DOWN:
        // A search still waiting runs first, so the tree reflects the typed text when it gets the
        // focus.
        if (m_searchDelay.IsRunning())
            searchNow();
        m_tree->SetFocus();
        break;
    default:
        event.Skip();
    }
}

void eTreePanel::OnEdgePaint(wxPaintEvent&)
{
    wxPaintDC dc(m_edge);
    const wxSize size = m_edge->GetClientSize();
    dc.SetBackground(themeColour(isOpen() ? eTone::Surface : eTone::Selection));
    dc.Clear();
    dc.SetPen(themeColour(eTone::Border));
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
}

void eTreePanel::OnEdgeDown(wxMouseEvent& event)
{
    if (!isOpen()) {
        setOpen(true);
    } else if (!m_edge->HasCapture()) {
        // The offset keeps the grabbed point under the mouse: pressed at screen position 560 with
        // content 250 wide it is 310, so moving to 600 asks for 290. Screen positions are used
        // because the edge itself moves during the drag.
        m_dragOffset = m_edge->ClientToScreen(event.GetPosition()).x - m_content->GetSize().x;
        m_edge->CaptureMouse();
    }
}

void eTreePanel::OnEdgeMotion(wxMouseEvent&)
{
    // Without capture this is mere hovering; the click that opens a closed panel captures nothing
    // and so starts no drag.
    if (!m_edge->HasCapture())
        return;
    const int width = unscaled(wxGetMousePosition().x - m_dragOffset);
    g_appConfig.panelSize = std::clamp(width, eAppConfig::kMinPanelSize, eAppConfig::kMaxPanelSize);
    applyWidth();
}
