// Label: foundation
#include "UI/Native/NativeControls.h"
#include "UI/Widgets/ListHelpers.h"
#include "UI/Widgets/WindowHelpers.h"
#include "support/FileFaults.h"
#include "support/RecordingPrompts.h"
#include "support/gui/WindowFixture.h"

#include <wx/button.h>
#include <wx/imagpng.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/wfstream.h>

using WindowHelpers = eWindowFixture;

TEST_F(WindowHelpers, SelectingAListItemDropsEveryOtherMark)
{
    // 200 rows are more than the window can show at once, so reaching row 150 needs scrolling.
    auto& list = show(new wxListView(&host()));
    list.AppendColumn("Name");
    for (long item = 0; item < 200; ++item)
        list.InsertItem(item, "item");
    // Two rows are marked at the same time, so the call below has more than one mark to drop. Of
    // several marked rows the lowest index is the one reported.
    list.Select(3);
    list.Select(5);
    EXPECT_EQ(getFirstSelectedListItem(list), 3);
    settle();

    selectListItem(list, 150, true);
    settle();
    EXPECT_EQ(getFirstSelectedListItem(list), 150);
    // The focus must move along with the selection, because keyboard steps start from the focused
    // row.
    EXPECT_EQ(list.GetFocusedItem(), 150);
    // Row 150 can be in view with a top row above 100 only if the list has scrolled down to it.
    EXPECT_GT(list.GetTopItem(), 100);

    // The last row is 199, so 200 names no row. The old mark is dropped all the same and -1
    // reports that nothing is selected.
    selectListItem(list, 200, true);
    EXPECT_EQ(getFirstSelectedListItem(list), -1);
}

TEST_F(WindowHelpers, NestedWindowsAreReachedAndNamed)
{
    // The button belongs to a sizer inside the panel's sizer, so it is reached only by descending.
    // The spacer is an item without a window, which the walk has to pass over.
    auto* panel = new wxPanel(&host());
    auto* button = new wxButton(panel, wxID_ANY, "Go");
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(button);
    panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    panel->GetSizer()->AddSpacer(4);
    panel->GetSizer()->Add(inner);

    enableSizerWindows(*panel->GetSizer(), false);
    EXPECT_FALSE(button->IsEnabled());
    // The path runs from the outermost window to the given one, and a null window gives an empty
    // text.
    EXPECT_EQ(getWindowClassPath(button), "wxFrame.wxPanel.wxButton");
    EXPECT_EQ(getWindowClassPath(nullptr), "");
}

TEST_F(WindowHelpers, CommittingASpinControlClampsAndAnnouncesTheTypedText)
{
    auto& spin = show(new wxSpinCtrlDouble(&host()), {200, 40});
    ASSERT_TRUE(setupSpinCtrlDouble(spin, 0, 50, 2, 1.25, 0.5));
    EXPECT_EQ(spin.GetValue(), 1.25);
    // Starts at a value other than the expected one, so the test fails if no event arrives.
    double announced = 0;
    spin.Bind(wxEVT_SPINCTRLDOUBLE, [&](wxSpinDoubleEvent& event) { announced = event.GetValue(); });

    // In wxWidgets -1, -1 selects the whole text, so the typed digits replace 1.25 and are not
    // inserted into it.
    spin.SetSelection(-1, -1);
    type("99");
    commitSpinCtrlText(spin);
    // The typed 99 lies above the maximum of 50. Listeners must hear the clamped value, not the
    // typed one.
    EXPECT_EQ(announced, 50);
}

TEST_F(WindowHelpers, ExportSavesWhatTheWindowShowsAndReportsAFailedSave)
{
    // The red child covers 10 to 29 in both directions, so the point 15, 15 must come out red and
    // 60, 60 blue.
    auto* panel = new wxPanel(&host());
    panel->SetBackgroundColour(*wxBLUE);
    (new wxPanel(panel, wxID_ANY, {10, 10}, {20, 20}))->SetBackgroundColour(*wxRED);
    show(panel, {120, 80});
    // The working directory belongs to the whole process, so it is put back below in case the
    // export changes it.
    const wxString folderBefore = wxGetCwd();
    const wxString path = home.path("window.png");

    eRecordingPrompts prompts;
    // The export returns nothing, so success is read from the absence of a message. Messages and
    // the chosen path are set anew in the callback, which lets it run more than once.
    expectSafeSave(path, [&] {
        prompts.messages.clear();
        prompts.files = {path};
        exportWindowToPng(*panel);
        return prompts.messages.empty();
    });
    wxSetWorkingDirectory(folderBefore);

    wxImage image;
    wxFileInputStream file(path);
    // Calling the PNG handler directly works whether or not it has been registered with wxImage.
    ASSERT_TRUE(wxPNGHandler().LoadFile(&image, file));
    // As sharp as the screen shows it.
    EXPECT_EQ(image.GetSize(), panel->GetSize() * screenScale(*panel));
    // The points are in the panel's own units, while the image may have several pixels for each of
    // them.
    EXPECT_EQ(colourAt(image, *panel, {15, 15}), *wxRED);
    EXPECT_EQ(colourAt(image, *panel, {60, 60}), *wxBLUE);
}
