// Label: help
#include "Application/Help/HelpManager.h"
#include "Application/Settings/AppConfig.h"
#include "Platform/Files.h"
#include "UI/Help/CustomHelpWindow.h"
#include "UI/Help/HelpBookWindow.h"
#include "UI/Help/HelpFeature.h"
#include "UI/Help/HelpPageView.h"
#include "UI/Help/HelpSidePanel.h"
#include "UI/Help/HelpViewer.h"
#include "UI/Widgets/ToolStrip.h"
#include "UI/Workspace/MainTreeView.h"
#include "support/gui/AppFixture.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/html/helpwnd.h>
#include <wx/treectrl.h>

namespace {

// Tests the places where help appears: the side panel, the general help window and the book opened
// by F1. The tests act through the tree, tools, links and keys, then wait for a known phrase in
// the page, because pages change some time after the action. The helpers below always look up the
// current windows, so they keep working after a restart has replaced them.
constexpr const char* kBack = "Move to previous page";
constexpr const char* kForward = "Move to next page";
constexpr const char* kToggle = "Expand/collapse";

// Gives false if the text has not appeared by the time the wait runs out.
bool comesToShow(wxHtmlWindow& page, const wxString& text)
{
    return waitUntil([&] { return page.ToText().Contains(text); });
}

void clickLink(wxHtmlWindow& page, const wxString& link)
{
    // Walks the page's visible pieces in order and clicks the first with this link, 3 pixels in
    // and at half its height. The position of a cell is relative to the whole page, so it is
    // converted to the scrolled window first. The link has to be in view, as nothing scrolls to
    // it.
    wxHtmlContainerCell* root = page.GetInternalRepresentation();
    for (wxHtmlTerminalCellsInterator cell(root->GetFirstTerminal(), root->GetLastTerminal()); cell; ++cell) {
        if (cell->GetLink() && cell->GetLink()->GetHref() == link) {
            click(page, page.CalcScrolledPosition(cell->GetAbsPos() + wxPoint(3, cell->GetHeight() / 2)));
            return;
        }
    }
    throw std::runtime_error("no such link: " + link.utf8_string());
}

/// Closed, or about to be destroyed.
template <class Window>
bool isClosed()
{
    // With no such window left the list is empty and all_of gives true. A closed window may linger
    // until wxWidgets destroys it, so one already due for destruction counts as closed.
    const auto open = findAll<Window>(*g_mainFrame);
    return std::ranges::all_of(open, [](Window* each) { return wxTheApp->IsScheduledForDestruction(each); });
}

class HelpFeature : public eAppFixture {
protected:
    static eHelpSidePanel& panel() { return window<eHelpSidePanel>(); }
    static eHelpPageView& page() { return sidePanelHelpViewer()->page(); }
    static bool canUse(const char* tool) { return find<eToolStrip>(panel()).findTool(tool)->isEnabled(); }

    // The grip is on the panel's left edge, so a negative distance widens the panel and a positive
    // one narrows it.
    static void dragEdgeBy(int pixels) { drag(find<wxWindow>(panel(), "grip"), {4, 200}, {4 + pixels, 200}); }
};

TEST_F(HelpFeature, ThePanelFollowsTreeAndLinksAndIsAsItWasLeftAfterARestart)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(comesToShow(page(), "Introduction"));
    screenshot(frame(), "help-welcome");

    g_projectTree->select(findTreeItem("Timers|Timer 2"));
    ASSERT_TRUE(comesToShow(page(), "Started by"));
    // The welcome page does not count as a page to go back to.
    EXPECT_FALSE(canUse(kBack) || canUse(kForward));
    screenshot(frame(), "help-panel");
    const wxString timerPage = page().ToText();

    clickLink(page(), "help://Timers/Timers");
    // The text is compared with the earlier page, as the word Timers could be on both.
    ASSERT_TRUE(waitUntil([&] { return page().ToText() != timerPage; }));
    clickTool(panel(), kBack);
    EXPECT_EQ(page().ToText(), timerPage);
    EXPECT_TRUE(!canUse(kBack) && canUse(kForward));

    // Choosing a new topic after going back drops the page ahead, so only the way back is left.
    g_projectTree->select(findTreeItem("Gauges"));
    ASSERT_TRUE(comesToShow(page(), "Gauges"));
    EXPECT_TRUE(canUse(kBack) && !canUse(kForward));

    dragEdgeBy(-60);
    EXPECT_EQ(panel().GetSize().x, 460);
    clickTool(panel(), kToggle);
    const int collapsedWidth = panel().GetSize().x;
    EXPECT_LT(collapsedWidth, 40);
    screenshot(frame(), "help-collapsed");

    // The panel is left collapsed, so it must come back collapsed and yet still know its open
    // width of 460. The page is not remembered: it starts at the introduction again.
    restart();
    EXPECT_EQ(panel().GetSize().x, collapsedWidth);
    clickTool(panel(), kToggle);
    EXPECT_EQ(panel().GetSize().x, 460);
    EXPECT_TRUE(comesToShow(page(), "Introduction"));
}

TEST_F(HelpFeature, DraggingStopsShortOfTheTreeAndOfTheCollapsedWidth)
{
    ASSERT_TRUE(start());
    // Tries to drag the edge to the left side of the window. It stops 100 pixels short of the
    // tree.
    dragEdgeBy(-panel().GetPosition().x);
    EXPECT_EQ(panel().GetPosition().x, frame().treePanelWidth() + 100);
    // Tries to leave a width of 8 pixels. The panel stops at 31.
    dragEdgeBy(panel().GetSize().x - 8);
    EXPECT_EQ(panel().GetSize().x, 31);
}

TEST_F(HelpFeature, PicturesComeFromTheImagesFolder)
{
    ASSERT_TRUE(start());
    // The folder's name has a space and a #, which would cut a URL short if it were not escaped.
    // The images folder is asked for only after this call, as authoring moves it.
    g_helpManager.beginAuthoring(home.path("my help #1"));
    ASSERT_TRUE(createFolder(g_helpManager.imagesFolder() + "/wiring"));
    wxImage green(200, 100);
    green.SetRGB(wxRect(green.GetSize()), 0, 255, 0);
    ASSERT_TRUE(green.SaveFile(g_helpManager.imagesFolder() + "/wiring/x.png", wxBITMAP_TYPE_PNG));

    sidePanelHelpViewer()->showPage("![](wiring/x.png)");
    settle();
    // The picture is 100 pixels high, so a point 70 down in the middle of the page falls inside
    // it.
    EXPECT_EQ(pixelAt(page(), {page().GetSize().x / 2, 70}), *wxGREEN);
}

TEST_F(HelpFeature, CopiesThePage)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(comesToShow(page(), "Introduction"));
    // Nothing is selected yet, which is why Copy stands in brackets.
    EXPECT_THAT(readPopup([] { rightClick(page(), wxPoint(3, 3)); }), testing::ElementsAre("[Copy]", "Select all"));

    focus(page());
    press("Ctrl+A");
    press("Ctrl+C");
    wxTextDataObject copied;
    // Opened only after Ctrl+C, because the copy needs the clipboard for itself.
    const wxClipboardLocker clipboard;
    wxTheClipboard->GetData(copied);
    EXPECT_TRUE(copied.GetText().Contains("Where to start"));
}

TEST_F(HelpFeature, TheGeneralHelpIsOneWindowThatSharesTheLanguage)
{
    ASSERT_TRUE(start());
    choose(eCommandId::GeneralHelp);
    auto& general = window<eCustomHelpWindow>();
    EXPECT_TRUE(comesToShow(general.viewer().page(), "Where to start"));
    // The second command must reuse the open window and only change its page.
    choose(eCommandId::ShowPinout);
    EXPECT_TRUE(comesToShow(general.viewer().page(), "Device connectors"));
    EXPECT_EQ(findAll<eCustomHelpWindow>(frame()).size(), 1U);
    activate(general);
    screenshot(general, "help-general");

    focus(find<wxChoice>(general));
    // Moves the language choice on by one, to option 1. The side panel's own choice has to follow,
    // and the page shown stays the same.
    press("Down");
    EXPECT_EQ(g_appConfig.getOption(eOption::HelpLanguage), 1);
    EXPECT_EQ(find<wxChoice>(panel()).GetStringSelection(), "Polski");
    EXPECT_TRUE(comesToShow(general.viewer().page(), "Device connectors"));
    clickTool(general, "Home page");
    EXPECT_TRUE(comesToShow(general.viewer().page(), "Where to start"));

    // Escape closes it, as it closes a dialog, from the contents as from the page.
    for (const bool onPage : {false, true}) {
        // Opens the window again in the second round, as Escape closed it in the first.
        choose(eCommandId::GeneralHelp);
        auto& shown = window<eCustomHelpWindow>();
        activate(shown);
        if (onPage)
            focus(shown.viewer().page());
        else
            focus(find<wxTreeCtrl>(shown));
        press("Escape");
        EXPECT_TRUE(waitUntil([] { return isClosed<eCustomHelpWindow>(); })) << onPage;
    }
    // This opens a new window, which has to go straight to the pinout and not to its home page.
    choose(eCommandId::ShowPinout);
    settle();
    EXPECT_TRUE(comesToShow(window<eCustomHelpWindow>().viewer().page(), "Device connectors"));
}

TEST_F(HelpFeature, AWindowsHelpToolOpensThePanelOnItsPage)
{
    // Set before the start, so the application comes up with its panel hidden.
    g_appConfig.helpPanelShow = false;
    ASSERT_TRUE(start());
    choose(eCommandId::GraphLog);
    clickTool(window<eChildFrame>(), "Help");
    EXPECT_TRUE(page().IsShownOnScreen());
    EXPECT_TRUE(comesToShow(page(), "Draws channels over time"));
}

TEST_F(HelpFeature, F1InAnEditorOpensTheBook)
{
    ASSERT_TRUE(start());
    eChildFrame* table = openFromTree("Timers|Fuel correction");
    ASSERT_TRUE(table);
    clickTool(*table, "Help");
    EXPECT_TRUE(comesToShow(page(), "Fuel correction"));

    // The Help tool of the same editor uses the side panel, while F1 opens the separate book.
    press("F1");
    auto& book = find<wxHtmlHelpWindow>(window<eHelpBookWindow>());
    wxHtmlWindow& bookPage = *book.GetHtmlWindow();
    ASSERT_TRUE(comesToShow(bookPage, "Where to start"));
    activate(book);
    clickLink(bookPage, "help://GeneralHelp/tableKeys");
    EXPECT_TRUE(comesToShow(bookPage, "Interpolate diagonally"));
    screenshot(window<eHelpBookWindow>(), "help-book");

    // The two false arguments ask for neither matching case nor whole words. The loop goes through
    // the book page by page and ends at the first hit or at the last page.
    wxHtmlSearchStatus search(book.GetData(), "full screen", false, false);
    while (search.IsActive() && !search.Search()) {
    }
    EXPECT_EQ(search.GetName(), "Windows and desktops");

    // The book finds a page by its title, while showTopic takes the name of a topic.
    EXPECT_TRUE(book.Display("Timer 1"));
    EXPECT_TRUE(comesToShow(bookPage, "Started by"));
    window<eHelpBookWindow>().showTopic("Pinout");
    EXPECT_TRUE(comesToShow(bookPage, "Device connectors"));

    focus(bookPage);
    press("Escape");
    EXPECT_TRUE(waitUntil([] { return isClosed<eHelpBookWindow>(); }));
}

} // namespace
