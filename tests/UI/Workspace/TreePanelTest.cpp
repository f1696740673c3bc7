// Label: shell
#include "Application/Settings/AppConfig.h"
#include "UI/Workspace/TreePanel.h"
#include "support/gui/WindowFixture.h"

#include <wx/sizer.h>

namespace {

// Drives the panel with keys and mouse inside a host that lays itself out again whenever the panel
// reports a new width. The width is kept in the global g_appConfig, so the destructor resets it
// for the next test.
class TreePanel : public eWindowFixture {
protected:
    TreePanel()
    {
        host().SetSizer(new wxBoxSizer(wxHORIZONTAL));
        host().GetSizer()->Add(&panel, wxSizerFlags().Expand());
        relayout = panel.subscribe(eTreePanelChange::Width, [this] { host().Layout(); });
        panel.setTree(&tree, [this](const wxString& text) { searches.push_back(text); });
        show(&panel);
        host().Layout();
    }

    ~TreePanel() override { g_appConfig = {}; }

    // Parents delete their child windows in wxWidgets, so nothing here does. The panel comes first
    // because tree and edge are made from it.
    eTreePanel& panel = *new eTreePanel(&host());
    wxWindow& tree = *new wxWindow(panel.content(), wxID_ANY);
    wxWindow& edge = find<wxWindow>(panel, "edge");
    std::vector<wxString> searches;
    eSubscription relayout;
};

TEST_F(TreePanel, SearchesAfterTypingAndEscapeClears)
{
    panel.focusSearchBox();
    type("idle");
    // Typing is searched after a delay, while Escape and Enter below report at once.
    ASSERT_TRUE(waitUntil([&] { return !searches.empty() && searches.back() == "idle"; }));
    screenshot(panel, "tree-panel");
    press("Escape");
    EXPECT_EQ(searches.back(), "");
    type("ve\n");
    EXPECT_EQ(searches.back(), "ve");
    EXPECT_TRUE(tree.HasFocus());
}

TEST_F(TreePanel, ItsEdgeResizesItWithinLimitsAndBringsItBack)
{
    const int width = g_appConfig.panelSize;
    drag(edge, {2, 100}, {82, 100});
    EXPECT_EQ(g_appConfig.panelSize, width + 80);
    EXPECT_EQ(tree.GetSize().x, width + 80);
    // This goes far past the minimum, where the width must stop.
    drag(edge, {2, 100}, {-240, 100});
    EXPECT_EQ(g_appConfig.panelSize, eAppConfig::kMinPanelSize);

    moveMouse(host());
    panel.setOpen(false);
    moveMouse(edge);
    EXPECT_FALSE(panel.isOpen());
    // The pointer has to leave the edge before it can enter again.
    moveMouse(host());
    g_appConfig.panelAutohide = true;
    moveMouse(edge);
    EXPECT_TRUE(panel.isOpen());
}

} // namespace
