/*
 * Builds the desktop area that document tests run in and the plain coloured windows they open
 * there. A document counts clicks, refreshes and live updates through handlers set up in its
 * constructor, so a test acts and then reads the counters. The fixture's destructor closes the
 * windows and empties the shared registries for the next test.
 */
#include "support/gui/DesktopFixture.h"

#include "Application/Definitions/ProjectDefinition.h"
#include "UI/Workspace/Commands.h"

eTestDocument::eTestDocument(const wxColour& colour) : content(new wxWindow(body(), wxID_ANY))
{
    content->SetBackgroundColour(colour);
    content->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { ++clicks; });
    setContent(content);
    setBodySize({200, 120});
    subscribeForLife(eWindowChange::Data, [this] { ++refreshes; });
    subscribeForLife(eWindowChange::Live, [this] { ++liveUpdates; });
}

eDesktopFixture::eDesktopFixture() : area(show(new eDesktopArea(&host()), {1200, 800}))
{
    EXPECT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
}

eDesktopFixture::~eDesktopFixture()
{
    g_childrenManager.closeAllChildren(true);
    g_windowRegistry.clear();
    g_commands.clear();
}

void registerTestDocuments()
{
    for (int kind = static_cast<int>(eWindowKind::Variables); kind <= static_cast<int>(eWindowKind::Comparator); ++kind)
        g_windowRegistry.registerWindow(static_cast<eWindowKind>(kind), [](const auto&) { return new eTestDocument; });
}

eTestDocument& eDesktopFixture::openDocument(const wxString& title, const wxRect& rect, const wxColour& colour)
{
    // The cast below holds because this factory makes nothing but an `eTestDocument`.
    eChildFrame* window = g_windowRegistry.openUnlisted(title, [&colour] { return new eTestDocument(colour); });
    window->SetSize(rect);
    settle();
    return static_cast<eTestDocument&>(*window);
}
