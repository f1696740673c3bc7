// Label: shell
#include "Common/Texts.h"
#include "UI/Widgets/TabbedView.h"
#include "UI/Widgets/Theme.h"
#include "support/gui/WindowFixture.h"

#include <wx/menu.h>

#include <cstring>
#include <functional>

namespace {

using TabbedView = eWindowFixture;

/// Sends a button event as GTK would, with no motion before it.
void sendButton(eTabbedView& strip, wxEventType type, wxPoint at)
{
    // ProcessWindowEvent runs the strip's handlers before it returns, so a test can check capture,
    // order and active tab straight after the call.
    wxMouseEvent event(type);
    event.SetEventObject(&strip);
    event.SetPosition(at);
    // A press reports the left button as down and a release as already up, which is the state the
    // toolkit gives with real events.
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    strip.ProcessWindowEvent(event);
}

std::vector<wxString> names(const eTabbedView& strip)
{
    std::vector<wxString> names;
    for (const eTabItem& tab : strip.model().tabs())
        names.push_back(tab.name);
    return names;
}

const std::vector<eTabItem> kTabs = {eTabItem("A"), eTabItem("B"), eTabItem("C")};

wxImage picture(eTabbedView& strip)
{
    // Pending layout and painting are let through first; otherwise the capture could hold the
    // picture from before an edit.
    settle();
    return capture(strip);
}

bool isSame(const wxImage& one, const wxImage& other)
{
    // The sizes must be compared before the bytes, because memcmp takes its length from the first
    // image and would read past the end of a smaller second one. wxImage keeps three bytes per
    // pixel, and starting the product with a size_t keeps it out of int arithmetic.
    return one.GetSize() == other.GetSize() &&
           std::memcmp(one.GetData(), other.GetData(), std::size_t{3} * one.GetWidth() * one.GetHeight()) == 0;
}

// The desktops' owners and the log pages edit the model; the strip must follow, whoever edits it.
TEST_F(TabbedView, ShowsEveryEditOfItsModelAsAFreshStripWould)
{
    // Each entry makes one kind of edit directly on the model, bypassing the strip's own input
    // handling. The name is there to tell failures apart.
    const struct {
        const char* edit;
        std::function<void(eTabModel&)> apply;
    } edits[] = {
        {"add", [](eTabModel& tabs) { tabs.addTab("D", false); }},
        {"add new", [](eTabModel& tabs) { tabs.addNewTab(); }},
        {"delete", [](eTabModel& tabs) { tabs.deleteTab(0, false); }},
        {"move", [](eTabModel& tabs) { tabs.moveTab(0, 2, false); }},
        {"rename", [](eTabModel& tabs) { tabs.renameTab(1, "Renamed", false); }},
        {"lock", [](eTabModel& tabs) { tabs.setLocked(1, true); }},
        {"select", [](eTabModel& tabs) { tabs.setActiveTab(2); }},
        {"replace",
         [](eTabModel& tabs) {
             tabs.setTabs({eTabItem("X"), eTabItem("Y", true)}, 1);
         }},
    };
    // Every edit is judged twice: the picture must differ from the one before it, so an edit that
    // draws nothing cannot pass, and must equal that of a new strip given the resulting tabs at
    // once, so nothing stale may remain.
    for (const auto& [edit, apply] : edits) {
        auto& strip = show(new eTabbedView(&host(), eTabStripKind::Desktops), {400, 30});
        strip.model().setTabs(kTabs, 0);
        const wxImage before = picture(strip);
        apply(strip.model());
        // A moved tab slides into its slot only while the strip animates it.
        EXPECT_TRUE(waitUntil([&] { return !strip.model().isAnimating(); })) << edit;
        const wxImage after = picture(strip);
        // Copies are needed here, since the model belongs to the strip that is destroyed two lines
        // below.
        const std::vector<eTabItem> tabs = strip.model().tabs();
        const int active = strip.model().activeTab();
        strip.Destroy();

        // The same kind and size as the edited strip, as any difference in layout would show up as
        // a difference in pixels.
        auto& fresh = show(new eTabbedView(&host(), eTabStripKind::Desktops), {400, 30});
        fresh.model().setTabs(tabs, active);
        EXPECT_FALSE(isSame(after, before)) << edit;
        EXPECT_TRUE(isSame(after, picture(fresh))) << edit;
        fresh.Destroy();
    }
}

TEST_F(TabbedView, LetsGoOfTheMouseWhenAnEditEndsAPress)
{
    auto& strip = show(new eTabbedView(&host(), eTabStripKind::Desktops), {400, 30});
    strip.model().setTabs(kTabs, 0);
    settle();
    // The centre of tab 1 is well inside a tab, so the press lands on it and not on a button or on
    // free space.
    sendButton(strip, wxEVT_LEFT_DOWN, toWx(strip.model().tabRect(1).centre()));
    // Without this check the test would also pass if the press had never captured the mouse.
    ASSERT_TRUE(strip.HasCapture());
    // As when the desktops of another device come in while a tab is held.
    strip.model().setTabs(kTabs, 2);
    // The new list has the same three tabs, so it is the replacement itself that has to end the
    // press, not the loss of the held tab. A capture left behind would keep sending all mouse
    // input to the strip.
    EXPECT_FALSE(strip.HasCapture());
    EXPECT_FALSE(strip.model().isPressed());
}

TEST_F(TabbedView, OnlyTheDesktopStripOffersALock)
{
    // Builds the menu without popping it up, so no modal loop has to be ended. The label comes
    // back without mnemonics and accelerators, ready to be compared with plain text.
    const auto firstEntry = [](eTabbedView& strip) {
        wxMenu menu;
        strip.buildContextMenu(menu);
        return menu.FindItemByPosition(0)->GetItemLabelText();
    };
    auto& desktops = show(new eTabbedView(&host(), eTabStripKind::Desktops), {400, 30});
    desktops.model().setTabs(kTabs, 1);
    // The entry names what a click would do, not the present state: an unlocked tab offers Lock, a
    // locked one Unlock.
    EXPECT_EQ(firstEntry(desktops), getText(eText::Lock));
    // Works on the active tab, which setTabs made index 1, so that is the index checked next.
    desktops.toggleActiveTabLock();
    EXPECT_TRUE(desktops.model().isLocked(1));
    EXPECT_EQ(firstEntry(desktops), getText(eText::Unlock));
    desktops.Destroy();

    auto& pages = show(new eTabbedView(&host(), eTabStripKind::LogPages), {400, 30});
    pages.model().setTabs(kTabs, 1);
    EXPECT_EQ(firstEntry(pages), "Add new tab");
    // The call is allowed on a strip of log pages but must leave the tab unlocked, so a caller
    // need not check the kind first.
    pages.toggleActiveTabLock();
    EXPECT_FALSE(pages.model().isLocked(1));
}

TEST_F(TabbedView, ShowsItsScrollButtons)
{
    auto& strip = show(new eTabbedView(&host(), eTabStripKind::Desktops), {300, 30});
    std::vector<eTabItem> tabs;
    // Ten tabs would get just 30 pixels each in a strip 300 wide. With tab 5 of 0 to 9 active
    // there are tabs on both sides of it to scroll to.
    for (int i = 0; i < 10; ++i)
        tabs.push_back(eTabItem(wxString::Format("%d", i)));
    strip.model().setTabs(tabs, 5);
    const wxImage shown = picture(strip);
    screenshot(strip, "tab-strip");
    // Counts the pixels in a scroll button that differ from the panel colour; a button that was
    // laid out but not drawn gives 0. The direction is -1 for one button and 1 for the other.
    const auto inkedPixels = [&](int direction) {
        const eRect button = strip.model().scrollButtonRect(direction);
        int inked = 0;
        // Above the strip's bottom line.
        for (int y = button.y; y < button.centre().y + 4; ++y)
            for (int x = button.x; x < button.right(); ++x)
                inked += colourAt(shown, strip, {x, y}) != themeColour(eTone::Panel) ? 1 : 0;
        return inked;
    };
    EXPECT_GT(inkedPixels(-1), 0);
    EXPECT_GT(inkedPixels(1), 0);
}

// A slow machine may not handle the last motion of a drag before the release.
TEST_F(TabbedView, ADragEndsWhereTheButtonIsReleased)
{
    // Tab C is pressed in the order A, B, C and released without a motion. On the centre of tab 0
    // it gives C, A, B and on that of tab 1 A, C, B. One pixel beside the press it is still a
    // click, and the order stays.
    const struct {
        int releasedOnTab;
        int pixelsAside;
        std::vector<wxString> order;
    } cases[] = {{0, 0, {"C", "A", "B"}}, {1, 0, {"A", "C", "B"}}, {2, 1, {"A", "B", "C"}}}; // the last is no drag
    for (const auto& [releasedOnTab, pixelsAside, order] : cases) {
        auto& strip = show(new eTabbedView(&host(), eTabStripKind::Desktops), {400, 30});
        strip.model().setTabs({eTabItem("A"), eTabItem("B"), eTabItem("C")}, 0);
        settle();
        // One height serves for press and release, so the pointer is displaced along the strip
        // alone.
        const int y = strip.model().tabRect(2).centre().y;
        sendButton(strip, wxEVT_LEFT_DOWN, {strip.model().tabRect(2).centre().x, y});
        // This event is the only one that tells the strip where the pointer went, so the release
        // itself has to carry out the move.
        sendButton(strip, wxEVT_LEFT_UP, {strip.model().tabRect(releasedOnTab).centre().x + pixelsAside, y});
        EXPECT_EQ(names(strip), order) << "released on tab " << releasedOnTab;
        // C becomes active through the press, although A was active before, and stays so wherever
        // it lands: index 0, 1 and 2 in the three cases.
        EXPECT_EQ(strip.model().activeTab(), std::ranges::find(order, "C") - order.begin());
        // The mouse must be free after a drag and after a plain click alike.
        EXPECT_FALSE(strip.HasCapture());
        strip.Destroy();
    }
}

} // namespace
