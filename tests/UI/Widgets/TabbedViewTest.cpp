// Label: shell
#include "UI/Widgets/TabbedView.h"
#include "support/gui/WindowFixture.h"

namespace {

using TabbedView = eWindowFixture;

/// Sends a button event as GTK would, with no motion before it.
void sendButton(eTabbedView& strip, wxEventType type, wxPoint at)
{
    wxMouseEvent event(type);
    event.SetEventObject(&strip);
    event.SetPosition(at);
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    strip.ProcessWindowEvent(event);
}

std::vector<wxString> names(const eTabbedView& strip)
{
    std::vector<wxString> names;
    for (const eTabItem& tab : strip.tabs())
        names.push_back(tab.name);
    return names;
}

// A slow machine may not handle the last motion of a drag before the release.
TEST_F(TabbedView, ADragEndsWhereTheButtonIsReleased)
{
    const struct {
        int releasedOnTab;
        int pixelsAside;
        std::vector<wxString> order;
    } cases[] = {{0, 0, {"C", "A", "B"}}, {1, 0, {"A", "C", "B"}}, {2, 1, {"A", "B", "C"}}}; // the last is no drag
    for (const auto& [releasedOnTab, pixelsAside, order] : cases) {
        auto& strip = show(new eTabbedView(&host(), eTabStripKind::Desktops), {400, 30});
        strip.setTabs({eTabItem("A"), eTabItem("B"), eTabItem("C")}, 0);
        settle();
        const int y = strip.tabRect(2).centre().y;
        sendButton(strip, wxEVT_LEFT_DOWN, {strip.tabRect(2).centre().x, y});
        sendButton(strip, wxEVT_LEFT_UP, {strip.tabRect(releasedOnTab).centre().x + pixelsAside, y});
        EXPECT_EQ(names(strip), order) << "released on tab " << releasedOnTab;
        EXPECT_EQ(strip.activeTab(), std::ranges::find(order, "C") - order.begin());
        EXPECT_FALSE(strip.HasCapture());
        strip.Destroy();
    }
}

} // namespace
