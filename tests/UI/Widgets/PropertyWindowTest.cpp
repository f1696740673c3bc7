// Label: tree
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "UI/Widgets/PropertyWindow.h"
#include "support/gui/WindowFixture.h"

#include <wx/button.h>
#include <wx/textctrl.h>

namespace {

using testing::ElementsAre;

// Works the property window by mouse and keys and checks what its rows write into the variables
// bound to them. A test adds rows for its local variables, and run() opens the window, lets a
// script act and tells whether the window was accepted. run() also keeps the window in m_window,
// through which the helpers find a row by the address of its variable, so they need run() to have
// been called first. An edit that is stored shows in the variable while the window is still open,
// which lets a script check each step.
class PropertyWindow : public eWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(readLogMap(newestShippedVersion(), g_logMap));
        // Both are positions in the log map. A row made with channelByGuid() holds what getGuid()
        // gives for such a position instead.
        rpm = g_logMap.findIndex(channels::RPM);
        map = g_logMap.findIndex(channels::MAP);
    }

    /// Shows the window, lets the user act and close it, and returns whether it was accepted.
    bool run(ePropertyWindow& window, const std::function<void()>& script)
    {
        // Set before the window opens, because the script looks up its rows through it.
        m_window = &window;
        user.willHandle([&](wxDialog&) { script(); });
        return window.fitToContent(450);
    }

    // The variable must belong to a row that the window has now, as the result is dereferenced
    // without a check.
    wxPGProperty& row(const void* variable) { return *m_window->rowOf(m_window->itemOf(variable)); }

    /// Clicks in a row's value column, so many pixels from its left edge.
    void clickValue(const void* variable, int x = 100)
    {
        // The value column begins at the splitter. Rows with a check box are clicked at x = 12,
        // since the default of 100 lies beyond the box.
        wxPropertyGrid& grid = m_window->grid();
        click(grid, wxPoint(grid.GetSplitterPosition() + x, row(variable).GetY() + grid.GetRowHeight() / 2));
    }

    void typeInto(const void* variable, const wxString& text)
    {
        // The click opens the row's editor, and the two keys empty it. Text that does not end in a
        // line feed stays in the editor, not yet stored.
        clickValue(variable);
        press("Ctrl+A");
        press("Delete");
        type(text);
    }

    // Needs a selected row whose editor is a text field; the grid has no text control to give
    // otherwise.
    wxString editorText() { return m_window->grid().GetEditorTextCtrl()->GetValue(); }
    wxWindow& rowButton() { return *m_window->grid().GetEditorControlSecondary(); }

    int rpm = 0;
    int map = 0;

private:
    ePropertyWindow* m_window = nullptr;
};

TEST_F(PropertyWindow, EachKindOfRowWritesItsVariable)
{
    float single = 1;
    double precise = 2;
    int whole = 3;
    int identifier = 0x7E0;
    bool flag = false;
    int speed = 250;
    wxString name = "Old";
    wxString fixed = "3.073";
    eColour colour{255, 0, 0};
    int channel = map;

    ePropertyWindow window(&host(), "Every kind of row");
    window.setPropertyUnits(window.addItem({"Gain", &single, 0, 10, 0.1}), "%");
    window.addItem({"Gain", &precise, 0, 10, 0.1});
    window.addItem({"Count", &whole, -50, 50});
    window.addItem(ePropertyItem::hexadecimal("Identifier", &identifier, 0, 0x7FF));
    window.addCategory("Others");
    window.addItem({"Enabled", &flag}, g_appConfig.getTintColour(3));
    window.addItem({"Speed", {{"Slow", 250}, {"Fast", 1000}}, &speed}, g_appConfig.getTintColour(3));
    window.addItem(ePropertyItem::editableText("Name", &name));
    // A plain item on a string is read only, which is why "3.073" outlasts the typing below.
    // editableText() makes the kind that takes edits.
    window.addItem({"Firmware", &fixed});
    window.addItem({"Colour", &colour});
    window.addItem(ePropertyItem::channel("Channel", &channel));
    window.addItem(ePropertyItem::note("Takes effect at once"));

    EXPECT_TRUE(run(window, [&] {
        EXPECT_EQ(row(&identifier).GetDisplayedString(), "7E0");
        // A decimal comma is read as a point, and Enter stores the value at once.
        typeInto(&single, "2,5\n");
        EXPECT_EQ(single, 2.5F);
        typeInto(&precise, "0.123456789\n");
        // Read as hexadecimal without a prefix: "1a" becomes 0x1A, which is 26.
        typeInto(&identifier, "1a\n");
        clickValue(&flag, 12);
        typeInto(&name, "New\n");
        typeInto(&fixed, "x");
        typeInto(&channel, g_logMap.getUserName(rpm) + "\n");
        screenshot(window, "property-window-channel");
        // Selected with the focus rather than clicked, so that Down reaches the choice and moves
        // it from "Slow", 250, to "Fast", 1000.
        window.grid().SelectProperty(&row(&speed), true);
        settle();
        press("Down");
        screenshot(window, "property-window-choice");
        typeInto(&colour, "(10,20,30)\n");
        // Has no Enter, so -7 is still in the editor when OK is clicked and has to be stored by
        // that.
        typeInto(&whole, "-7");
        screenshot(window, "property-window");
        clickButton(window, "OK");
    }));

    EXPECT_EQ(precise, 0.123456789);
    EXPECT_EQ(whole, -7);
    EXPECT_EQ(identifier, 0x1A);
    EXPECT_TRUE(flag);
    EXPECT_EQ(speed, 1000);
    EXPECT_EQ(name, "New");
    EXPECT_EQ(fixed, "3.073");
    EXPECT_EQ(colour, (eColour{10, 20, 30}));
    EXPECT_EQ(channel, rpm);
}

TEST_F(PropertyWindow, ANumberTypedOutsideItsLimitsIsRefusedWithThemAndSteppingStopsAtThem)
{
    int number = 50;
    double unrounded = 0.125;
    ePropertyWindow window(&host(), "Limits");
    window.addItem({"Number", &number, 10, 100, 5});
    window.addItem({"Unrounded", &unrounded, 0, 1, 0.1});

    run(window, [&] {
        const char* const beyond = "The value must lie between 10 and 100. Nothing was changed.\n";
        const struct {
            const char* text;
            int expected;
            std::string said;
        } typed[] = {{"250", 50, beyond}, {"99999999999999999999", 50, beyond},
                     {"-3", 50, beyond},  {"abc", 50, "\"abc\" is not a number. Nothing was changed.\n"},
                     {"", 50, ""},        {"100", 100, ""},
                     {"10", 10, ""},      {"19.6", 20, ""}};
        // The entries build on each other. A refused text puts the stored 50 back into the editor
        // with a message, and an empty one does so without. At the end 19.6 is rounded to 20, from
        // which the keys below go on.
        for (const auto& [text, expected, said] : typed) {
            typeInto(&number, wxString(text) + "\n");
            settle();
            EXPECT_EQ(number, expected) << text;
            EXPECT_EQ(editorText(), std::to_string(expected)) << text;
            EXPECT_EQ(user.takeMessages(), said) << text;
        }

        clickValue(&number);
        // One step is 5 and a page is ten steps: 20 goes to 25 and then 75, the next page stops at
        // 100 instead of 125, and Down gives 95.
        const std::pair<const char*, int> keys[] = {{"Up", 25}, {"PageUp", 75}, {"PageUp", 100}, {"Down", 95}};
        for (const auto& [key, expected] : keys) {
            press(key);
            EXPECT_EQ(number, expected) << key;
        }
        // A click near the lower edge of the button steps down, from 95 to 90.
        const wxSize stepper = rowButton().GetSize();
        click(rowButton(), wxPoint(stepper.x / 2, stepper.y - 3));
        EXPECT_EQ(number, 90);

        // Typing back just what the row displays is no change, so the variable must keep 0.125
        // even where the display is rounded.
        typeInto(&unrounded, row(&unrounded).GetDisplayedString());
        clickButton(window, "OK");
    });
    EXPECT_EQ(unrounded, 0.125);
}

TEST_F(PropertyWindow, ANumberOutsideItsLimitsIsRefusedInTheUsersLanguage)
{
    constexpr int kJapanese = 6;
    const int wasLanguage = getUiLanguage();
    setUiLanguage(kJapanese);
    int number = 50;
    ePropertyWindow window(&host(), "Limits");
    window.addItem({"Number", &number, 10, 100, 5});

    run(window, [&] {
        typeInto(&number, "250\n");
        settle();
        EXPECT_EQ(number, 50);
        // The limits are put into the sentence as texts. Each message ends in a line feed when it
        // is taken.
        EXPECT_EQ(user.takeMessages(), (formatText(eText::ValueBetweenOutOfRange, "10", "100") + '\n').utf8_string());
        clickButton(window, "OK");
    });
    setUiLanguage(wasLanguage);
}

TEST_F(PropertyWindow, AnEditCanBeRefusedAndIsReportedOnceStored)
{
    int number = 1;
    std::vector<int> reported;
    ePropertyWindow window(&host(), "Odd numbers");
    window.addItem({"Number", &number, 0, 100});
    // Refuses even numbers. After the 4 the editor must show the old 1 again, with nothing
    // reported.
    window.validateValue = [](const ePropertyItem&, const wxVariant& value) { return value.GetLong() % 2 == 1; };
    // Records the variable itself and not the text, so the 7 in the list shows that it was stored
    // before the report.
    window.updateValue = [&](const ePropertyItem&) { reported.push_back(number); };

    run(window, [&] {
        typeInto(&number, "4\n");
        EXPECT_EQ(editorText(), "1");
        typeInto(&number, "7\n");
        clickButton(window, "OK");
    });
    EXPECT_THAT(reported, ElementsAre(7));
}

TEST_F(PropertyWindow, AValueStillInItsEditorIsStoredBeforeOnOK)
{
    struct eWizard : ePropertyWindow {
        using ePropertyWindow::ePropertyWindow;
        void OnOK() override
        {
            // Read before the base class does its part, so 42 here means that the editor's text
            // was stored by the time OnOK() was called.
            seen = number;
            ePropertyWindow::OnOK();
        }
        int number = 1;
        int seen = 0;
    } wizard(&host(), "Wizard");
    wizard.addItem({"Number", &wizard.number, 0, 100});

    EXPECT_TRUE(run(wizard, [&] {
        typeInto(&wizard.number, "42");
        // Unlike a click, this leaves the focus in the editor.
        wxCommandEvent pressed(wxEVT_BUTTON, wxID_OK);
        find<wxButton>(wizard, "OK").Command(pressed);
    }));
    EXPECT_EQ(wizard.seen, 42);
}

TEST_F(PropertyWindow, AValueIsStoredWhenTheFocusLeavesForAnotherControl)
{
    struct eWizard : ePropertyWindow {
        using ePropertyWindow::ePropertyWindow;
        int number = 1;
    } wizard(&host(), "Wizard");
    wizard.addItem({"Number", &wizard.number, 0, 100});

    int stored = 0;
    EXPECT_TRUE(run(wizard, [&] {
        typeInto(&wizard.number, "42");
        // Without Enter the text is still in the editor alone.
        ASSERT_EQ(wizard.number, 1);
        // The grid hears of a focus that leaves its editor for a control beside it only when it next idles.
        (new wxTextCtrl(&wizard, wxID_ANY))->SetFocus();
        EXPECT_TRUE(waitUntil([&] { return wizard.number == 42; }));
        // Taken before OK is pressed, as OK stores an open edit too. The 42 can thus only come
        // from the change of focus.
        stored = wizard.number;
        wxCommandEvent pressed(wxEVT_BUTTON, wxID_OK);
        find<wxButton>(wizard, "OK").Command(pressed);
    }));
    EXPECT_EQ(stored, 42);
}

TEST_F(PropertyWindow, EnterStoresAnEditThenAcceptsAndEscapeDropsItThenCancels)
{
    int number = 1;
    ePropertyWindow window(&host(), "Keys");
    window.addItem({"Number", &number, 0, 100});

    // The first Escape puts the editor back to 1 and leaves the window open; the second closes it
    // as cancelled.
    EXPECT_FALSE(run(window, [&] {
        typeInto(&number, "5");
        press("Escape");
        EXPECT_EQ(editorText(), "1");
        press("Escape");
    }));
    EXPECT_EQ(number, 1);

    // The same window is opened a second time. The line feed after the 6 stores it with the window
    // still shown, and the next Enter accepts.
    EXPECT_TRUE(run(window, [&] {
        typeInto(&number, "6\n");
        EXPECT_TRUE(window.IsShown());
        press("Enter");
    }));
    EXPECT_EQ(number, 6);
}

TEST_F(PropertyWindow, OnlyTheLayoutsOkButtonAccepts)
{
    const struct {
        eButtonLayout layout;
        std::vector<wxString> buttons;
        const char* accepting;
    } cases[] = {
        {eButtonLayout::OkCancel, {"Cancel", "OK"}, "OK"},
        {eButtonLayout::OkCancelAssign, {"Assign", "Cancel", "OK"}, "OK"},
        {eButtonLayout::ResetClose, {"Reset", "Reset err.", "Close"}, "Close"},
        {eButtonLayout::OkOnly, {"OK"}, "OK"},
        {eButtonLayout::OkCancelClearAll, {"Clear all", "Cancel", "OK"}, "OK"},
    };
    for (const auto& test : cases) {
        ePropertyWindow window(&host(), "Title", test.layout);
        window.addItem(ePropertyItem::fixedText("Row", "Text"));
        // Most layouts put a heading with the window's title above the rows. With OkOnly the first
        // entry is the row itself.
        EXPECT_EQ(window.grid().GetRoot()->Item(0)->GetLabel(), test.layout == eButtonLayout::OkOnly ? "Row" : "Title");

        // From left to right: GTK puts Cancel to the left of OK.
        std::vector<wxString> buttons;
        for (const wxButton* button : findAll<wxButton>(window))
            buttons.push_back(button->GetLabelText());
        EXPECT_EQ(buttons, test.buttons);

        EXPECT_TRUE(run(window, [&] { clickButton(window, test.accepting); }));
        // The close box counts as a cancel in each layout, also where the accepting button is
        // called "Close".
        EXPECT_FALSE(run(window, [&] { window.Close(); }));
        // Enter presses it too, with the focus where the window puts it.
        EXPECT_TRUE(run(window, [&] { press("Enter"); })) << test.accepting;
    }
}

TEST_F(PropertyWindow, AChannelRowReachesThePickerByButtonByF4AndByAMistypedName)
{
    int guid = -1;
    int changes = 0;
    ePropertyWindow window(&host(), "Channels");
    window.addItem(ePropertyItem::channelByGuid("Channel", &guid));
    window.updateValue = [&](const ePropertyItem&) { ++changes; };
    // The index is captured by value, because the handler runs after this function has returned.
    const auto willPick = [&](int index) {
        user.willHandle([index](wxDialog&) { type(g_logMap.getUserName(index) + "\n"); });
    };
    // An index of -1 stands for no channel, which the variable holds as -1 too.
    const auto expectChannel = [&](int index) {
        ASSERT_TRUE(waitUntil([&] { return user.isDone() && guid == (index < 0 ? -1 : g_logMap.getGuid(index)); }));
        EXPECT_EQ(row(&guid).GetDisplayedString(), g_logMap.getUserName(index));
        // The picker has been in front, so the window is made active again for the keys that
        // follow.
        activate(window);
    };

    run(window, [&] {
        // Text left unfinished in the editor must neither be stored nor get in the way of the
        // picker.
        typeInto(&guid, "half typed");
        willPick(rpm);
        click(rowButton());
        expectChannel(rpm);

        clickValue(&guid);
        willPick(map);
        press("F4");
        expectChannel(map);

        // Cancelling a picker opened by F4 keeps the channel and reports no change.
        user.willHandle([](wxDialog&) { press("Escape"); });
        press("F4");
        expectChannel(map);

        // A name in the wrong case is not taken as it stands. It opens the picker, where Enter
        // takes the channel found.
        user.willHandle([](wxDialog&) { press("Enter"); });
        typeInto(&guid, g_logMap.getUserName(rpm).Lower() + "\n");
        expectChannel(rpm);

        // Here a cancel does not bring the old channel back: after an unknown name the row ends up
        // empty.
        user.willHandle([](wxDialog&) { press("Escape"); });
        typeInto(&guid, "no such channel\n");
        expectChannel(-1);
        clickButton(window, "OK");
    });
    // The button, F4, the name in lower case and the unknown name each report one change; the
    // cancelled F4 reports none.
    EXPECT_EQ(changes, 4);
}

TEST_F(PropertyWindow, ClearAllEmptiesOnlyTheChannelRowsAndOnlyOnYes)
{
    int first = rpm;
    int second = g_logMap.getGuid(map);
    int number = 5;
    ePropertyWindow window(&host(), "Select logged parameters", eButtonLayout::OkCancelClearAll);
    window.addItem(ePropertyItem::channel("Channel", &first));
    window.addItem(ePropertyItem::channelByGuid("Channel", &second));
    // Its range holds -1 as well, so a number that stays at 5 shows that the rows are told apart
    // by kind and not by range.
    window.addItem({"Number", &number, -10, 10});

    run(window, [&] {
        // The answer is arranged before the click, as the question comes up during it.
        user.willAnswer(eAnswer::No);
        clickButton(window, "Clear all");
        EXPECT_EQ(first, rpm);
        user.willAnswer(eAnswer::Yes);
        clickButton(window, "Clear all");
        EXPECT_EQ(row(&second).GetDisplayedString(), "");
        clickButton(window, "OK");
    });
    EXPECT_THAT((std::vector{first, second, number}), ElementsAre(-1, -1, 5));
    user.takeMessages();
}

TEST_F(PropertyWindow, RowsCanBeChangedAndRebuiltWhileAnEditIsReported)
{
    int count = 1;
    // No choice has this value, so the row shows an empty text at first.
    int choice = 99;
    bool replacement = false;
    ePropertyWindow window(&host(), "Dependent rows");
    window.addItem({"Count", &count, 0, 10});
    ePropertyItem& list = window.addItem({"List", ePropertyChoices(), &choice});
    // Changes the rows from inside the report of an edit. A count of 2 gives the list its choices
    // and selects "Two"; a count of 3 replaces all rows. The check on the variable keeps the edit
    // of the new row from rebuilding them again.
    window.updateValue = [&](const ePropertyItem& item) {
        if (count == 2) {
            list.choices = {{"One", 1}, {"Two", 2}};
            choice = 2;
            window.refreshItems();
        } else if (item.variable() == &count) {
            window.clearItems();
            window.addItem({"Replacement", &replacement});
        }
    };

    run(window, [&] {
        EXPECT_EQ(row(&choice).GetDisplayedString(), "");
        typeInto(&count, "2\n");
        EXPECT_EQ(row(&choice).GetDisplayedString(), "Two");
        typeInto(&count, "3\n");
        EXPECT_EQ(window.rowOf(list), nullptr);
        clickValue(&replacement, 12);
        clickButton(window, "OK");
    });
    EXPECT_TRUE(replacement);
}

TEST_F(PropertyWindow, ADisabledRowTakesNoEditAndAHiddenOneLeavesItsPlace)
{
    int hidden = 1;
    int disabled = 2;
    float gain = 0.5F;
    ePropertyWindow window(&host(), "Rules");
    window.showProperty(window.addItem({"Hidden", &hidden, 0, 10}), false);
    window.enableProperty(window.addItem({"Disabled", &disabled, 0, 10}), false);
    ePropertyItem& gainItem = window.addItem({"Gain", &gain, 0, 100, 1});
    // The limits are changed after the row was added and must still count: 7 would fit the first
    // maximum of 100 but is refused against 1.
    gainItem.range.maximum = 1;
    window.setPropertyPrecision(gainItem, 3);

    run(window, [&] {
        // The heading takes the first line and the hidden row none, so the disabled row starts one
        // row height down.
        EXPECT_EQ(row(&disabled).GetY(), window.grid().GetRowHeight());
        typeInto(&disabled, "5");
        typeInto(&gain, "7\n");
        settle();
        // The precision of 3 shapes the value put back as well as the limits in the message.
        EXPECT_EQ(editorText(), "0.500");
        EXPECT_THAT(user.takeMessages(), testing::HasSubstr("between 0.000 and 1.000"));
        screenshot(window, "property-window-rules");
        clickButton(window, "OK");
    });
    EXPECT_EQ(disabled, 2);
}

TEST_F(PropertyWindow, FitsLongLabelsAndScrollsWhenTheScreenIsTooLow)
{
    const wxString label = "Maximaler Ladedruck im Notlauf bei kaltem Motor";
    ePropertyWindow window(&host(), "Many rows");
    window.addItem(ePropertyItem::fixedText(label, "Text"));
    // Lays the window out without showing it, so the splitter can be measured against the long
    // label.
    window.layOut(450);
    EXPECT_GT(window.grid().GetSplitterPosition(), window.grid().GetTextExtent(label).x);

    // Far more rows than fit on the screen, so the window has to stay below the display's height
    // and keep its OK button within reach.
    for (int i = 0; i < 200; ++i)
        window.addItem(ePropertyItem::fixedText("Row", "Text"));
    run(window, [&] {
        EXPECT_LT(window.GetSize().y, wxGetDisplaySize().y);
        screenshot(window, "property-window-long");
        clickButton(window, "OK");
    });
}

} // namespace
