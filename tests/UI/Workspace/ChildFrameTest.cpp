// Label: shell
#include "Application/Settings/AppConfig.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/FrameBorder.h"
#include "support/gui/DesktopFixture.h"

#include <wx/dcclient.h>
#include <wx/glcanvas.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <random>
#include <utility>

namespace {

// A point in the caption, relative to the window, far enough from the left edge and its corner to
// move the window and not resize it.
const wxPoint kCaption(60, 12);

// Worked out from the present width, as the button keeps its distance from the right edge: in a
// window 300 wide it is at 286, 12.
wxPoint closeButton(const wxWindow& window)
{
    return {window.GetSize().x - 14, 12};
}

// The height always follows the width, whatever height is proposed, so 250 by 200 becomes 250 by
// 250.
class eSquareDocument : public eTestDocument {
    wxSize constrainBodySize(wxSize proposed, wxSize, eFramePart) const override { return {proposed.x, proposed.x}; }
};

class ChildFrame : public eDesktopFixture {
protected:
    // The list runs from the bottom window to the top one, so it is searched from the end and the
    // first hit is the one the user sees. Null means that the point lies on the free area.
    static eChildFrame* topWindowAt(const std::vector<eTestDocument*>& stack, wxPoint point)
    {
        for (auto window = stack.rbegin(); window != stack.rend(); ++window)
            if ((*window)->GetRect().Contains(point))
                return *window;
        return nullptr;
    }
};

TEST_F(ChildFrame, RandomStepsLeaveTheRightPictureAndClicksReachTheTopWindow)
{
    // The seed is fixed, so a failing step comes back on the next run.
    std::mt19937 random(6);
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    // Positions reach 399, 299 and sizes 399 by 299, so a window ends at 798, 598 at most and
    // stays within the 800 by 600 that is sampled below.
    const auto anyRect = [&] { return wxRect(below(400), below(300), 200 + below(200), 150 + below(150)); };
    std::vector<eTestDocument*> stack;
    std::vector<eTestDocument*> hidden;

    for (int step = 0; step < 60; ++step) {
        // With fewer than three windows in the stack a new one is opened. Otherwise 0 opens, 1
        // changes the rectangle, 2 shows a hidden window again, 3 hides, 4 closes and 5 activates.
        // A 2 with nothing hidden falls through to activating.
        const int action = stack.size() < 3 ? 0 : below(6);
        if (action == 0) {
            // The step number as the blue part makes every colour unique, so the colour at a point
            // tells which window is there.
            const wxColour colour(below(256), below(256), step);
            stack.push_back(&openDocument(wxString::Format("Window %d", step), anyRect(), colour));
        } else if (eTestDocument* window = stack[below(std::ssize(stack))]; action == 1) {
            // A new rectangle leaves the stacking order alone, so the list stays as it is.
            window->SetSize(anyRect());
        } else if (action == 2 && !hidden.empty()) {
            // A window that is shown again comes out on top, hence its place at the end of the
            // list.
            showChildWindow(*hidden.back(), false);
            stack.push_back(hidden.back());
            hidden.pop_back();
        } else if (std::erase(stack, window); action == 3) {
            // The condition above has already taken the window off the stack. Hiding and closing
            // leave it off; activating puts it back at the end, as the top one.
            g_childrenManager.removeFromActiveDesktop(*window);
            hidden.push_back(window);
        } else if (action == 4) {
            window->Close();
        } else {
            window->activate();
            stack.push_back(window);
        }
        settle();

        const wxImage picture = capture(area.client());
        std::vector<std::pair<eTestDocument*, wxPoint>> visible;
        for (int x = 3; x < 800; x += 37) {
            for (int y = 3; y < 600; y += 37) {
                // The cast holds because the stack contains nothing but test documents.
                auto* top = static_cast<eTestDocument*>(topWindowAt(stack, {x, y}));
                // Points on a caption or border are passed over, as they do not have the
                // document's colour. The body's rectangle is relative to its window, so the
                // window's position is subtracted first.
                if (top && !top->body()->GetRect().Contains(wxPoint(x, y) - top->GetPosition()))
                    continue;
                ASSERT_EQ(colourAt(picture, area.client(), {x, y}),
                          (top ? top->content : &area.client())->GetBackgroundColour())
                    << "step " << step << " at " << x << ',' << y;
                if (top)
                    visible.emplace_back(top, wxPoint(x, y));
            }
        }
        const auto [target, point] = visible[below(std::ssize(visible))];
        const int clicks = target->clicks;
        // The click is aimed at a place in the area, not at the target, so the windowing system
        // decides which window gets it.
        click(area.client(), point);
        ASSERT_EQ(target->clicks, clicks + 1) << "step " << step;
        ASSERT_EQ(g_childrenManager.activeChild(), target);
        // The click has raised its target, and the list must follow or the next step would expect
        // the wrong picture.
        std::erase(stack, target);
        stack.push_back(target);
    }
}

TEST_F(ChildFrame, TheOrderHoldsWhenTheMainWindowAppearsLater)
{
    host().Hide();
    eTestDocument& first = openDocument("First", {0, 0, 300, 200}, *wxRED);
    openDocument("Second", {50, 50, 300, 200}, *wxBLUE);
    // First is raised while the main window is hidden. The point 150, 150 lies in both windows, so
    // its colour shows whether that order was kept.
    first.activate();
    host().Show();
    settle();
    EXPECT_EQ(pixelAt(area.client(), {150, 150}), *wxRED);
}

TEST_F(ChildFrame, AnOpenGlCanvasIsStackedAndActivatesLikeAnyControl)
{
    eTestDocument& surface = openDocument("Surface", {0, 0, 300, 200});
    // Hidden because the canvas takes its place as the content of the body.
    surface.content->Hide();
    auto* canvas = new wxGLCanvas(surface.body());
    const wxGLContext context(canvas);
    canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        // A paint handler has to create a wxPaintDC even if it draws by other means.
        const wxPaintDC dc(canvas);
        canvas->SetCurrent(context);
        // Full green, the same colour as wxGREEN, which the pixel is compared with below.
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        canvas->SwapBuffers();
    });
    surface.setContent(canvas);
    openDocument("Cover", {100, 100, 300, 200}, *wxBLUE);
    EXPECT_EQ(pixelAt(area.client(), {150, 150}), *wxBLUE);

    // The point 20, 20 is outside the cover, which starts at 100, 100, so the click really reaches
    // the canvas. It has to activate the window and bring the canvas above the cover.
    click(*canvas, wxPoint(20, 20));
    EXPECT_TRUE(surface.isActive());
    EXPECT_TRUE(waitUntil([&] { return pixelAt(area.client(), {150, 150}) == *wxGREEN; }));
    // The paint handler refers to locals of this test, the context among them, so the windows must
    // be gone before it ends.
    g_childrenManager.closeAllChildren(true);
}

TEST_F(ChildFrame, ARefreshedAreaRepaintsOnlyItselfAndNotItsNeighbours)
{
    eTestDocument& window = openDocument("Live", {0, 0, 300, 200});
    window.content->Hide();
    // The panels span 0 to 99 and 120 to 219 and do not touch, so repainting one gives no reason
    // to paint the other.
    auto* changing = new wxPanel(window.body(), wxID_ANY, {0, 0}, {100, 100});
    auto* still = new wxPanel(window.body(), wxID_ANY, {120, 0}, {100, 100});
    int stillPaints = 0;
    int changingPaints = 0;
    wxRect repainted;
    changing->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        const wxPaintDC dc(changing);
        ++changingPaints;
        repainted = changing->GetUpdateRegion().GetBox();
    });
    still->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        const wxPaintDC dc(still);
        ++stillPaints;
    });
    settle();
    // Shows that the neighbour's counter works, without which the zero at the end would mean
    // nothing.
    ASSERT_GT(stillPaints, 0);

    stillPaints = 0;
    changingPaints = 0;
    // Smaller than the panel, so the test also notices if the update grows to the whole panel.
    const wxRect value(10, 20, 30, 15);
    changing->RefreshRect(value, false);
    // The whole window is drawn in one pass, so the neighbour would have been painted by the time this returns.
    ASSERT_TRUE(waitUntil([&] { return changingPaints > 0 && repainted == value; }));
    settle();
    EXPECT_EQ(stillPaints, 0);
    // The handlers count into locals by reference, so the windows are closed while these still
    // exist.
    g_childrenManager.closeAllChildren(true);
}

TEST_F(ChildFrame, MovesSnapsAndResizes)
{
    openDocument("Neighbour", {0, 0, 200, 400});
    eTestDocument& window = openDocument("Window", {300, 100, 300, 200});
    // 300 less 97 is 203, three pixels from the neighbour's right edge at 200. Without snapping
    // the window stays there.
    drag(window, kCaption, kCaption + wxPoint(-97, 20));
    EXPECT_EQ(window.GetRect(), wxRect(203, 120, 300, 200));

    g_appConfig.windowsSnap = true;
    // A purely vertical move by 30. With snapping on, the left edge also jumps the three pixels
    // from 203 to 200.
    drag(window, {100, 12}, {100, 42});
    // The setting is global and would also bend the drags that follow.
    g_appConfig.windowsSnap = false;
    EXPECT_EQ(window.GetRect(), wxRect(200, 150, 300, 200));

    // Takes the bottom right corner, so the size grows by 50 and 30 while the position stays.
    drag(window, {296, 196}, {346, 226});
    EXPECT_EQ(window.GetRect(), wxRect(200, 150, 350, 230));
    window.SetMinSize({250, 100});
    // Takes the top left corner by 298 and 30. The width would shrink from 350 to 52 but stops at
    // the minimum of 250. The right edge stays at 550, so the left one ends at 300, not 498; the
    // height goes from 230 to 200.
    drag(window, {2, 2}, {300, 32});
    EXPECT_EQ(window.GetRect(), wxRect(300, 180, 250, 200));
    EXPECT_EQ(window.content->GetSize(), window.bodySize());
}

TEST_F(ChildFrame, NarrowCaptionsKeepTheEndsOfTheirTitlesAndShowTheWholeOnHover)
{
    wxClientDC dc(&host());
    dc.SetFont(themeFont(eFontRole::SmallBold));
    // Calibrations of one group differ only in the start of their own names, others only at the end.
    const std::pair<wxString, wxString> pairs[] = {
        {"Pressure sensors - Oil pressure cal. [bar]", "Pressure sensors - Fuel pressure cal. [bar]"},
        {"Pressure sensor calibration 7", "Pressure sensor calibration 8"},
    };
    // Drops the group before the dash and the blank after it: "Pressure sensors - Oil pressure
    // cal. [bar]" gives "Oil pressure cal. [bar]". A title without " - " is its own name as a
    // whole.
    const auto ownName = [](const wxString& title) {
        return title.Contains(" - ") ? title.AfterFirst('-').Mid(1) : title;
    };
    for (const auto& [first, second] : pairs) {
        // Two thirds of the second title's own name leaves no room for the group and forces the
        // name itself to be shortened.
        const int width = dc.GetTextExtent(ownName(second)).x * 2 / 3;
        const wxString shown[] = {fitTitle(first, dc, width), fitTitle(second, dc, width)};
        EXPECT_NE(shown[0], shown[1]);
        // A shortened title keeps the start of its own name, such as "Oil", and the end of the
        // title, so names that differ at either end can still be told apart.
        for (const auto& [title, text] : {std::pair(first, shown[0]), std::pair(second, shown[1])}) {
            EXPECT_TRUE(text.StartsWith(ownName(title).Left(3))) << text;
            EXPECT_TRUE(text.EndsWith(title.Right(2))) << text;
            EXPECT_LE(dc.GetTextExtent(text).x, width);
        }
        // With room enough nothing is cut, and the group stays in front.
        EXPECT_EQ(fitTitle(first, dc, 1000), first);
    }
    const wxString titles[] = {pairs[1].first, pairs[1].second};

    eTestDocument& window = openDocument(titles[1], {20, 20, 140, 100});
    moveMouse(window, kCaption);
    EXPECT_TRUE(waitUntil([&] { return window.GetToolTipText() == titles[1]; }));
    // In the body the tip must go away again, or the title would pop up over the document.
    moveMouse(window, wxPoint(70, 60));
    EXPECT_TRUE(waitUntil([&] { return window.GetToolTipText().empty(); }));
}

TEST_F(ChildFrame, AWindowMayConstrainItsShape)
{
    eChildFrame& window = *g_windowRegistry.openUnlisted("Square", [] { return new eSquareDocument; });
    settle();
    const wxPoint rightEdge(window.GetSize().x - 2, 60);
    // Just the right edge is pulled, by 50. The height changes with it, through the constraint
    // alone.
    drag(window, rightEdge, rightEdge + wxPoint(50, 0));
    EXPECT_EQ(window.bodySize(), wxSize(250, 250));
}

TEST_F(ChildFrame, MaximisesInsideTheClient)
{
    const wxRect rect(30, 40, 300, 200);
    eTestDocument& window = openDocument("Window", rect);
    doubleClick(window, kCaption);
    // A maximised window must not follow a drag on its caption.
    drag(window, {200, 12}, {300, 100});
    EXPECT_EQ(window.GetRect(), area.client().GetClientRect());

    host().SetClientSize(900, 700);
    EXPECT_TRUE(waitUntil([&] { return window.GetSize().x == 900; }));
    // Leaving the desktop and coming back must not make the window forget the rectangle it had
    // before it was maximised.
    tabs().model().setActiveTab(1);
    tabs().model().setActiveTab(0);
    settle();
    press("Tab");
    EXPECT_EQ(window.GetRect(), rect);

    // The button 23 pixels left of the close button; in a window 300 wide that is 263, 12.
    click(window, closeButton(window) - wxPoint(23, 0));
    EXPECT_TRUE(window.isMaximized());
}

TEST_F(ChildFrame, OnALockedDesktopItOnlyActivatesAndCloses)
{
    const wxRect rect(30, 40, 300, 200);
    eTestDocument& window = openDocument("Window", rect);
    openDocument("Other", {500, 40, 300, 200});
    tabs().toggleActiveTabLock();
    // Moving, resizing and maximising are tried in turn. None may change the rectangle, but the
    // window comes to the front although Other was opened last.
    drag(window, kCaption, {200, 100});
    drag(window, {298, 198}, {350, 250});
    doubleClick(window, kCaption);
    EXPECT_EQ(window.GetRect(), rect);
    EXPECT_TRUE(window.isActive());

    click(window, closeButton(window));
    EXPECT_EQ(g_childrenManager.childCount(), 1);
    EXPECT_EQ(g_childrenManager.activeChild()->title(), "Other");
}

TEST_F(ChildFrame, TheFocusReturnsToTheControlThatHadIt)
{
    eTestDocument& window = openDocument("Window", {0, 0, 300, 200});
    // A second control beside the document's own content, so that returning the focus to the
    // content would be the wrong result.
    auto* field = new wxTextCtrl(window.body(), wxID_ANY);
    window.body()->GetSizer()->Add(field);
    window.body()->Layout();
    eTestDocument& other = openDocument("Other", {400, 0, 300, 200});

    click(*field);
    EXPECT_TRUE(window.isActive());
    click(other, kCaption);
    // Plain arrow keys belong to the focused control and must not carry the focus to another
    // window.
    press("Left");
    press("Down");
    EXPECT_EQ(wxWindow::FindFocus(), other.content);
    // The click is on the caption, not on the field, so the window has to remember which control
    // had the focus for the typed text to land there.
    click(window, kCaption);
    type("42");
    EXPECT_EQ(field->GetValue(), "42");
}

TEST_F(ChildFrame, TabWalksBetweenTheTreeAndTheWindows)
{
    auto* tree = new wxTextCtrl(&area, wxID_ANY);
    area.GetSizer()->Add(tree);
    area.Layout();
    g_childrenManager.setProjectTree(tree, {});
    eTestDocument& right = openDocument("Right", {400, 0, 300, 200});
    eTestDocument& left = openDocument("Left", {0, 0, 300, 200});

    press("Tab+Left");
    EXPECT_EQ(wxWindow::FindFocus(), left.content);
    press("Tab+Right");
    EXPECT_EQ(wxWindow::FindFocus(), right.content);
    // Without Tab held down, an arrow does not change windows.
    press("Left");
    EXPECT_TRUE(right.isActive());
    {
        // Pressing Tab does nothing yet, as an arrow might follow. The key is released at the end
        // of this block, and only then does the focus go to the tree.
        const eHeldKeys tab("Tab");
        EXPECT_EQ(wxWindow::FindFocus(), right.content);
    }
    EXPECT_EQ(wxWindow::FindFocus(), tree);
    // From the tree, Tab leads back to the window that was active last, which is Right and not the
    // newer Left.
    press("Tab");
    EXPECT_EQ(wxWindow::FindFocus(), right.content);
}

TEST_F(ChildFrame, ToolsRunAndOtherFeaturesSupplyTheirOwn)
{
    wxString helpAsked;
    g_windowRegistry.provideService(eWindowService::Help, [&](eChildFrame& window) { helpAsked = window.helpItem(); });
    openDocument("Fueling - General", {20, 20, 360, 260}).setIcon("fuel");
    eTestDocument& window = openDocument("Fueling - VE table 1 [%]", {240, 140, 420, 300});
    bool follows = false;
    window.setIcon("table3d");
    eToolStrip& tools = window.tools();
    // No one has provided this service here, so the tool must not appear, as the lookup below
    // checks.
    window.addServiceTool(eWindowService::ImportPartial);
    tools.addTool({"Follow", "log", [&] { follows = !follows; }, {}, [&] { return follows; }});
    // The last function disables the tool, and the action fails the test should the click below
    // run it all the same.
    tools.addTool({"Save", "save", [] { FAIL(); }, [] { return false; }});
    tools.addSeparator();
    window.addHelpTool("log_Scope");
    tabs().model().setLocked(2, true);

    EXPECT_FALSE(tools.findTool("Import partial project"));
    for (const char* label : {"Follow", "Save", "Help"})
        click(tools, tools.toolRect(label).GetPosition() + wxPoint(8, 8));
    EXPECT_TRUE(follows);
    EXPECT_EQ(helpAsked, "log_Scope");
    screenshot(area, "document-windows");

    // A body 80 wide has no room for all the tools, so those that do not fit are offered in a
    // popup at the end of the strip.
    window.setBodySize({80, 100});
    settle();
    // Cleared so that the answer from the first click cannot satisfy the check after the popup.
    helpAsked.clear();
    pickFromPopup([&] { click(tools, wxPoint(70, 12)); }, "Help");
    EXPECT_EQ(helpAsked, "log_Scope");
}

} // namespace
