// Label: tree
#include "UI/Widgets/ErrorWindow.h"
#include "support/gui/WindowFixture.h"

#include <wx/textctrl.h>

namespace {

using ErrorWindow = eWindowFixture;

// Opens the error window on 80 lines of text and checks that it starts at the top, ignores typing
// and closes on Escape.
TEST_F(ErrorWindow, ShowsALongTextFromItsStartAndCannotBeEdited)
{
    wxString text;
    for (int line = 1; line <= 80; ++line)
        text << "Output " << line << " is assigned twice, at 100% duty.\n";
    eErrorWindow window(&host(), "Summary", text);

    // Must come before ShowModal(), which returns only once the window is closed.
    user.willHandle([&](wxDialog& dialog) {
        auto& box = find<wxTextCtrl>(dialog);
        screenshot(dialog, "error-window");
        EXPECT_EQ(box.GetScrollPos(wxVERTICAL), 0);
        click(box);
        type("x");
        EXPECT_EQ(box.GetValue(), text);
        press("Escape");
    });
    window.ShowModal();
}

} // namespace
