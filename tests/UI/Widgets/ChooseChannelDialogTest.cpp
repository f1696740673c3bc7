// Label: tree
#include "Application/Definitions/ChannelChoices.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "UI/Widgets/ChooseChannelDialog.h"
#include "support/gui/WindowFixture.h"

#include <wx/listctrl.h>
#include <wx/textctrl.h>

namespace {

// Works the channel picker by keys and mouse and checks what it answers. SetUp() reads a log map
// and builds the choices from it, so a row's number in the list is also its index in channels.
// pick() leaves its script with the user and then waits in chooseChannel() until the script has
// closed the dialog; it returns the chosen value, or nothing after a cancel.
class ChannelPicker : public eWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(readLogMap(newestShippedVersion(), g_logMap));
        channels = channelPickerChoices(g_logMap, true);
    }

    std::optional<int> pick(int current, const wxString& filter, std::function<void(wxDialog&)> script)
    {
        user.willHandle(std::move(script));
        return eChooseChannelDialog::chooseChannel(&host(), current, filter);
    }

    ePropertyChoices channels;
};

TEST_F(ChannelPicker, OpensOnTheCurrentChannelAndMovesWithTheKeys)
{
    const auto chosen = pick(channels[100].value, "", [&](wxDialog& dialog) {
        const auto& list = find<wxListView>(dialog);
        EXPECT_EQ(dialog.GetTitle(), wxString::Format("Select Channel [%zu of %zu]", channels.size(), channels.size()));
        EXPECT_TRUE(list.IsVisible(100));
        screenshot(dialog, "channel-picker");
        press("PageDown");
        EXPECT_GT(list.GetFirstSelected(), 105);
        // PageUp takes back the PageDown, and then 100 + 2 - 1 ends on row 101.
        for (const char* key : {"PageUp", "Down", "Down", "Up", "Enter"})
            press(key);
    });
    EXPECT_EQ(chosen, channels[101].value);
}

TEST_F(ChannelPicker, TheFirstRowIsNoChannel)
{
    const auto chosen = pick(channels[1].value, "", [](wxDialog&) {
        // The first Up goes from row 1 to row 0, and the second has to stay there.
        for (const char* key : {"Up", "Up", "Enter"})
            press(key);
    });
    EXPECT_EQ(chosen, -1);
}

TEST_F(ChannelPicker, TypingContinuesAGivenFilter)
{
    const auto chosen = pick(-1, "oil", [](wxDialog& dialog) {
        // Typed without a click first, so the focus must already be in the filter, with the caret
        // behind "oil".
        type(" temp");
        EXPECT_EQ(find<wxTextCtrl>(dialog).GetValue(), "oil temp");
        press("Enter");
    });
    EXPECT_TRUE(g_logMap.getUserName(chosen.value_or(-1)).Lower().StartsWith("oil temp"));
}

TEST_F(ChannelPicker, ADoubleClickChooses)
{
    const auto chosen = pick(-1, "", [](wxDialog& dialog) {
        auto& list = find<wxListView>(dialog);
        wxRect row;
        list.GetItemRect(3, row);
        doubleClick(list, wxPoint(40, row.y + row.height / 2));
    });
    EXPECT_EQ(chosen, channels[3].value);
}

TEST_F(ChannelPicker, OkOnAnEmptyListAnswersAsCancelDoes)
{
    // No channel matches "zzzz", so the Enter that follows has no row to choose.
    EXPECT_EQ(pick(channels[5].value, "", [](wxDialog&) { type("zzzz\n"); }), std::nullopt);
    EXPECT_EQ(pick(channels[5].value, "", [](wxDialog&) { press("Escape"); }), std::nullopt);
}

} // namespace
