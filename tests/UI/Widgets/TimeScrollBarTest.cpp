// Label: loggraph
#include "UI/Widgets/TimeScrollBar.h"
#include "support/gui/WindowFixture.h"

namespace {

using TimeScrollBar = eWindowFixture;

TEST_F(TimeScrollBar, ADragEndsWhereTheButtonComesUpEvenWithoutTheLastMotions)
{
    auto& bar = show(new eTimeScrollBar(&host()), {400, 17});
    bar.setScrollbar(0, 1, 1000);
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
    send(wxEVT_LEFT_DOWN, bar.model().getThumbRect().centre().x);
    send(wxEVT_LEFT_UP, 398);

    EXPECT_EQ(bar.model().position(), 999);
    EXPECT_EQ(sent, (std::vector<std::pair<wxEventType, int>>{{wxEVT_SCROLL_THUMBTRACK, 999},
                                                              {wxEVT_SCROLL_THUMBRELEASE, 999}}));
    EXPECT_FALSE(bar.HasCapture());
}

} // namespace
