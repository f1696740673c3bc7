// Label: shell
#include "support/gui/WindowFixture.h"

#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

using Harness = eWindowFixture;

// Tries the input helpers of the window tests on bare widgets, by recording the events a canvas
// receives and reading back the text that was typed. The two tests share nothing but the fixture's
// host window.
TEST_F(Harness, TellsClicksFromDoubleClicksAndDrivesPopupMenus)
{
    auto& canvas = show(new wxWindow(&host(), wxID_ANY));
    std::string seen;
    canvas.Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) { seen += "down" + std::to_string(event.GetX()) + ' '; });
    canvas.Bind(wxEVT_LEFT_DCLICK, [&](wxMouseEvent&) { seen += "double "; });
    canvas.Bind(wxEVT_RIGHT_DOWN, [&](wxMouseEvent&) {
        wxMenu menu;
        menu.Append(1, "&Off")->Enable(false);
        auto* zoom = new wxMenu;
        zoom->Append(2, "Zoom &in \tCtrl+I");
        menu.AppendSubMenu(zoom, "Zoom");
        seen += std::to_string(canvas.GetPopupMenuSelectionFromUser(menu));
    });

    click(canvas, wxPoint(5, 5));
    click(canvas, wxPoint(5, 5));
    doubleClick(canvas, wxPoint(5, 5));
    pickFromContextMenu(canvas, {5, 5}, "Zoom|Zoom in");
    // Two clicks on one spot must stay single clicks, while a double click arrives as a down
    // followed by a double, which makes three downs. The 2 is the id of the chosen menu item,
    // found by its label without mnemonic and shortcut.
    EXPECT_EQ(seen, "down5 down5 down5 double 2");
    EXPECT_THAT(readPopup([&] { rightClick(canvas); }), testing::ElementsAre("[Off]", "Zoom|Zoom in"));
}

TEST_F(Harness, TypesIntoADialogAndThenIntoTheWindowBehindIt)
{
    auto& field = show(new wxTextCtrl(&host(), wxID_ANY), {300, 40});
    user.willHandle([](wxDialog& dialog) {
        fillIn(find<wxTextCtrl>(dialog), "Boost 1.5%");
        clickButton(dialog, "OK");
    });
    EXPECT_EQ(wxGetTextFromUser("Name", "Question", "old", &host()), "Boost 1.5%");
    type("a+B");
    EXPECT_EQ(field.GetValue(), "a+B");
}

} // namespace
