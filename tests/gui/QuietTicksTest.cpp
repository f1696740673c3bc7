// Label: shell
#include "Application/Definitions/Names.h"
#include "UI/Widgets/ToolStrip.h"
#include "UI/Workspace/ChildrenManager.h"
#include "ecusim/Registration.h"
#include "support/gui/AppFixture.h"

#include <wx/eventfilter.h>
#include <wx/region.h>

#include <map>

namespace {

/// Every paint that reaches a window of the program, and whether it showed anything of the window's own rather than
/// only what its children cover.
class ePaintCounter : public wxEventFilter {
public:
    // A filter sees events of the whole program before their handlers do, so counting lasts
    // exactly as long as this object lives.
    ePaintCounter() { wxEvtHandler::AddFilter(this); }
    ~ePaintCounter() override { wxEvtHandler::RemoveFilter(this); }
    // wxWidgets holds the filter by its address; a copy would not be registered, yet its
    // destructor would try to remove it.
    ePaintCounter(const ePaintCounter&) = delete;
    ePaintCounter& operator=(const ePaintCounter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_PAINT)
            return Event_Skip;
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        ++paints[window];
        // Read before the window's handler runs, while the region to be painted is still known. A
        // region lying wholly under visible children becomes empty and is not counted as the
        // window's own.
        wxRegion own = window->GetUpdateRegion();
        for (const wxWindow* child : window->GetChildren())
            if (child->IsShown())
                own.Subtract(child->GetRect());
        if (!own.IsEmpty())
            ++ownPaints[window];
        return Event_Skip;
    }

    std::map<const wxWindow*, int> paints;
    std::map<const wxWindow*, int> ownPaints;
};

using QuietTicks = eAppFixture;

TEST_F(QuietTicks, LeaveFramesAndStripsUnpaintedWhileTheirContentsRepaint)
{
    plugIn();
    const eStatus furnished = registerSimulator(ecu()->version, true);
    ASSERT_TRUE(furnished) << furnished.reason();
    ASSERT_TRUE(start());
    waitForConnection();
    // Lets the paints of startup and layout pass before counting begins.
    runFrames(40);
    const std::vector<eChildFrame*> shown = g_childrenManager.shownChildren();
    ASSERT_FALSE(shown.empty());

    // The log grows by half a second at every tick, and the engine speeds up.
    const ePaintCounter counter;
    for (int tick = 0; tick < 20; ++tick) {
        // Over the 20 ticks RPM climbs from 1000 to 2900 and MAP from 40 to 59, so displays have
        // something new to draw.
        ecu()->hold(channels::RPM, 1000 + 100 * tick);
        ecu()->hold(channels::MAP, 40 + tick);
        runFrames(12);
    }

    int repainted = 0;
    for (const eChildFrame* child : shown) {
        repainted += counter.paints.count(child) > 0 ? 1 : 0;
        EXPECT_EQ(counter.ownPaints.count(child), 0U) << child->title();
        EXPECT_EQ(counter.ownPaints.count(child->body()), 0U) << child->title();
    }
    // Guards against an empty success: if nothing were painted at all, the checks above would pass
    // too.
    EXPECT_GE(repainted, 2);
    for (const eToolStrip* strip : findAll<eToolStrip>(frame()))
        EXPECT_EQ(counter.ownPaints.count(strip), 0U) << strip->GetParent()->GetName();
}

} // namespace
