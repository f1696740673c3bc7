// Label: loggraph
#include "UI/Widgets/Theme.h"
#include "UI/Widgets/TimeScrollBar.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"
#include "support/gui/WindowFixture.h"

namespace {

using TimeScrollBar = eWindowFixture;

// The bar has to take the final position from the release event itself and still announce it like
// any other movement of the thumb.
TEST_F(TimeScrollBar, ADragEndsWhereTheButtonComesUpEvenWithoutTheLastMotions)
{
    auto& bar = show(new eTimeScrollBar(&host()), {400, 17});
    // With a range of 1000 and a thumb of 1 the positions run from 0 to 999, the range less the
    // thumb.
    bar.setScrollbar(0, 1, 1000);
    // Type and position are kept together and in order of arrival, so a missing, doubled or late
    // event shows up in one comparison.
    std::vector<std::pair<wxEventType, int>> sent;
    for (const auto& type : {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE})
        bar.Bind(type, [&](wxScrollEvent& event) { sent.emplace_back(event.GetEventType(), event.GetPosition()); });
    // Straight from the press to the release, as when the toolkit has dropped the motions of a quick drag.
    const auto send = [&](wxEventType type, int x) {
        wxMouseEvent event(type);
        event.SetPosition({x, 8});
        event.SetEventObject(&bar);
        bar.GetEventHandler()->ProcessEvent(event);
    };
    // The press has to hit the thumb, as one beside it would page instead of starting a drag.
    send(wxEVT_LEFT_DOWN, bar.model().getThumbRect().centre().x);
    // Close to the right end of a bar 400 wide, so the thumb is pushed against its limit and the
    // position becomes 999.
    send(wxEVT_LEFT_UP, 398);

    EXPECT_EQ(bar.model().position(), 999);
    // The track event must come before the release and carry the same position, so a listener that
    // follows just the tracking also ends up at 999.
    EXPECT_EQ(sent, (std::vector<std::pair<wxEventType, int>>{{wxEVT_SCROLL_THUMBTRACK, 999},
                                                              {wxEVT_SCROLL_THUMBRELEASE, 999}}));
    EXPECT_FALSE(bar.HasCapture());
}

TEST_F(TimeScrollBar, TheThumbStaysUnderThePointerWhileTheLogGrows)
{
    auto& bar = show(new eTimeScrollBar(&host()), {400, 17});
    // Position 500 puts the thumb near the middle. As the range grows to 3000 the same position
    // falls from about a half of the bar to a sixth, so an unheld thumb would slide away to the
    // left.
    bar.setScrollbar(500, 1, 1000);
    std::vector<wxEventType> sent;
    // The page events are bound to catch a click that misses the thumb; a click that hits it ends
    // in a release.
    for (const auto& type : {wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBRELEASE})
        bar.Bind(type, [&](wxScrollEvent& event) { sent.push_back(event.GetEventType()); });
    // Copied before the range grows, to serve as the fixed measure for the thumb afterwards.
    const wxRect thumb = toWx(bar.model().getThumbRect());
    // Two pixels inside the left edge, with the pointer resting there and no button pressed:
    // hovering alone must hold the thumb.
    moveMouse(bar, thumb.GetPosition() + wxPoint(2, thumb.height / 2));
    settle();

    // Frames arrive while the view stands still.
    for (int range = 1100; range <= 3000; range += 100)
        bar.setScrollbar(500, 1, range);
    EXPECT_EQ(toWx(bar.model().getThumbRect()), thumb);
    click(bar, thumb.GetPosition() + wxPoint(2, thumb.height / 2));
    settle();
    EXPECT_EQ(sent, std::vector<wxEventType>{wxEVT_SCROLL_THUMBRELEASE});

    // Once the pointer has left the bar, the newest range must be in force. The updates that came
    // during the hover may be held back but not lost, and the position stays 500.
    moveMouse(host(), wxPoint(200, 300));
    settle();
    EXPECT_EQ(bar.model().range(), 3000);
    EXPECT_EQ(bar.model().position(), 500);
}

} // namespace
