// Label: pins
#include "Application/Definitions/Names.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/UserComment.h"
#include "Core/Link/Communication.h"
#include "UI/Widgets/PropertyGrid.h"
#include "UI/Widgets/ReportList.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"
#include "support/gui/VariablesFixture.h"
#include "support/gui/WindowManager.h"

#include <wx/combo.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>

#include <functional>

using testing::HasSubstr;

namespace {

// Checks pin assignments, user names, the VIN and the project comment, from the dialogs to the
// ECU's memory, and how two functions on one pin are reported. The first group works through modal
// dialogs: use queues a script, chooses the command and waits until the script has run and the
// dialog has gone. The second works in grid windows, where a pick turns the row red at once and
// the message waits until the cell is left. This index finds the same output in the assignment
// list and among the user names.
constexpr int kAux1 = 6;

class Pins : public eAppFixture {
protected:
    /// Runs the command, and `script` in the dialog that it opens.
    void use(eCommandId command, const std::function<void(wxDialog&)>& script)
    {
        // The script must be queued before the command, since the dialog is modal. The wait below
        // covers both the script's end and the dialog's closing, so the next step does not meet a
        // window on its way out.
        user.willHandle(script);
        choose(command);
        EXPECT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    }

    void nameAux1(const wxString& name, const wxString& button)
    {
        use(eCommandId::NameOutputs, [&](wxDialog& dialog) {
            auto& grid = find<ePropertyGrid>(dialog);
            // Half a row height below the row's top is its middle, and 50 pixels right of the
            // splitter lies in the value column, so the click opens the value for typing.
            const int y = grid.GetPropertyByLabel("Aux 1")->GetY() + grid.GetRowHeight() / 2;
            click(grid, wxPoint(grid.GetSplitterPosition() + 50, y));
            type(name);
            screenshot(dialog, "user-names");
            clickButton(dialog, button);
        });
    }

    void enterVin(const wxString& vin)
    {
        use(eCommandId::VehicleVin, [&](wxDialog& dialog) {
            fillIn(find<wxTextCtrl>(dialog), vin);
            screenshot(dialog, "vehicle-vin");
            clickButton(dialog, "Approve");
        });
    }
};

} // namespace

TEST_F(Pins, AnOutputAssignedTwiceIsRedInTheListAndMarkedInTheReport)
{
    start();
    nameAux1("Pump", "OK");
    // Gives the fan the fuel pump's output. The list row below shows that this is Aux 1, now with
    // two users.
    g_memoryMap.setVariableValue(vars::coolantFanOutput, g_memoryMap.getVariableValue(vars::fuelPumpOutput));

    use(eCommandId::ShowAssignedOutputs, [](wxDialog& dialog) {
        const eReportList::eRow& row = find<eReportList>(dialog).rows().at(kAux1);
        EXPECT_EQ(row.cells[0], "Aux 1 (Pump)");
        EXPECT_EQ(row.cells[1], "Outputs/Fuel pump/Output, Outputs/Coolant fan/Output");
        // A margin of 50 between red and green tells a red background from a grey or white one
        // without fixing the exact shade.
        EXPECT_GT(row.background.Red(), row.background.Green() + 50);
        screenshot(dialog, "outputs-assignment");
        press("Escape");
    });
    use(eCommandId::ShowAssignedInputs, [](wxDialog& dialog) {
        EXPECT_EQ(find<eReportList>(dialog).GetItemCount(), 77);
        screenshot(dialog, "inputs-assignment");
        press("Escape");
    });

    user.willChoose(home.path("wiring.html"));
    choose(eCommandId::WiringTable);
    EXPECT_THAT(user.takeMessages(), HasSubstr("generated successfully"));
    EXPECT_THAT(readTestFile(home.path("wiring.html")), HasSubstr("Multiple assignments"));

    // The folder does not exist, so the report cannot be written and the failure has to be told.
    user.willChoose(home.path("missing/wiring.html"));
    choose(eCommandId::WiringTable);
    EXPECT_THAT(user.takeMessages(), HasSubstr("Failed to generate"));
}

TEST_F(Pins, LabelsVinAndCommentSurviveAPowerCycle)
{
    startConnected();
    nameAux1("Forgotten", "Cancel");
    // The label has 23 characters and 16 are kept, so "A label of twent" comes back after the
    // restart.
    nameAux1("A label of twenty-three", "OK");
    // Eleven small letters and digits: they come back in capitals, filled up with six question
    // marks to the 17 places of a VIN.
    enterVin("wvwzzz1kz6w");
    user.willHandle([](wxDialog& dialog) {
        // Ten characters, counting the line break, and 60 more make 70. The field stops at 64, so
        // 54 of the x's remain, as the last expectation counts.
        type("98 octane\n" + wxString('x', 60));
        EXPECT_TRUE(waitUntil([&] { return find<wxStaticText>(dialog).GetLabel() == "Your comment: (64/64)"; }));
        screenshot(dialog, "project-comment");
        clickButton(dialog, "OK");
    });
    openFromTree("Other|Project comment");
    // The comment must have reached the memory map before the data are made permanent, or the
    // power cycle would lose it.
    EXPECT_TRUE(waitUntil([] { return g_memoryMap.undoList.canUndo(); }));
    choose(eCommandId::MakePermanent);

    ecu()->powerCycle();
    // Nothing of the user's is held after a restart, so the ECU's data are taken unasked.
    restart();
    EXPECT_EQ(g_memoryMap.userNames.getUserName(kAux1), "A label of twent");
    EXPECT_EQ(g_communication.getVin(), "WVWZZZ1KZ6W??????");
    EXPECT_EQ(readUserComment(g_memoryMap), "98 octane\n" + wxString('x', 54));
}

TEST_F(Pins, AVinThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    startConnected();
    // A known VIN without a B is written first, so a B at the front later could come only from the
    // failed write.
    enterVin("AAAAAAAAAAAAAAAAA");
    use(eCommandId::VehicleVin, [&](wxDialog& dialog) {
        fillIn(find<wxTextCtrl>(dialog), "B");
        // The ECU falls silent after the dialog has opened, so it is the write that fails. The
        // dialog stays open after the message and has to be cancelled.
        ecu().setSilent(true);
        clickButton(dialog, "Approve");
        EXPECT_THAT(user.takeMessages(), HasSubstr("could not be written"));
        EXPECT_NE(g_communication.getVin().Left(1), "B");
        clickButton(dialog, "Cancel");
    });
}

TEST_F(Pins, OldFirmwareHasNeitherVinNorComment)
{
    startConnected({.firmwareVersion = 3016});
    // The two commands differ on this firmware: the VIN cannot be chosen at all, while the comment
    // can be and answers with a message that names 3.040.
    EXPECT_FALSE(canChoose(eCommandId::VehicleVin));
    choose(eCommandId::ProjectComment);
    EXPECT_THAT(user.takeMessages(), HasSubstr("3.040"));
}

namespace {

// Adds the list handling and the colour test that the clash tests share. Both work on the grid of
// the variables window in use, so the window must be open before they are called.
class PinChecks : public eVariablesFixture {
protected:
    // The exact shade is compared, so a change of the clash colour in the program has to be made
    // here as well.
    bool isRed(const wxString& label) { return grid().GetPropertyTextColour(&row(label)) == wxColour(255, 32, 32); }

    /// Opens the row's list and takes the entry, by the arrow keys and Enter or by a click, as a user would; the cell
    /// is still open then.
    void pickFromList(const wxString& label, const wxString& entry, bool byMouse = false)
    {
        const wxPGChoices& choices = row(label).GetChoices();
        // The current place is found by value and the wanted one by label. If the label is not in
        // the list, the target stays -1 and the assertion ends this method, though not the test
        // that called it.
        const int from = choices.Index(row(label).GetValue().GetLong());
        int to = -1;
        for (unsigned index = 0; index < choices.GetCount(); ++index)
            if (choices.GetLabel(index) == entry)
                to = static_cast<int>(index);
        ASSERT_GE(to, 0) << entry;
        // Selecting the row does not open its cell: Return does that, and Alt+Down then drops the
        // list.
        select(label);
        press("Return");
        press("Alt+Down");
        if (byMouse) {
            auto* list = dynamic_cast<wxVListBox*>(
                dynamic_cast<wxComboCtrl&>(*grid().GetEditorControl()).GetPopupControl()->GetControl());
            ASSERT_TRUE(list);
            // The list must be on screen before its item is clicked. The offset of 20 and 4 pixels
            // moves the click from the item's corner to its inside.
            ASSERT_TRUE(waitUntil([&] { return list->IsShownOnScreen(); }));
            click(*list, list->GetItemRect(static_cast<std::size_t>(to)).GetPosition() + wxPoint(20, 4));
        } else {
            // One key per entry: from 2 to 5 presses Down three times, from 5 to 2 Up three times,
            // and an entry already chosen needs none. Return then takes it.
            for (int step = from; step != to; step += to > from ? 1 : -1)
                press(to > from ? "Down" : "Up");
            press("Return");
        }
    }
};

} // namespace

TEST_F(PinChecks, ThrottleAndPedalInputsClashWithATemperatureInputOnTheirPinEitherWayRound)
{
    const eWindowManager manager;
    startConnected();
    const char* const oil = "Sensor and inputs|Temperature inputs";
    // The window named first takes the pin and the one named second runs into it. The pairs appear
    // in both orders, since the check must work from whichever side is edited last.
    const struct {
        const char* first;
        const char* firstRow;
        const char* second;
        const char* secondRow;
    } cases[] = {
        {oil, "Engine oil", "Sensor and inputs|TPS", "Check input"},
        {"Sensor and inputs|TPS", "Check input", oil, "Engine oil"},
        {oil, "Engine oil", "Sensor and inputs|PPS", "Check input"},
        {"Sensor and inputs|PPS", "Main input", oil, "Engine oil"},
    };
    eVariablesWindow& pedal = open("Sensor and inputs|PPS");
    // The pedal inputs can be edited once the sensor is marked as fitted, so this has to be done
    // before the cases that pick one.
    select("Pedal position sensor fitted");
    press("Space");
    EXPECT_TRUE(waitUntil([&] { return row("Check input").IsEnabled(); }));
    user.takeMessages();
    pedal.Close();
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.first) + " then " + test.second);
        eVariablesWindow& first = open(test.first);
        pickFromList(test.firstRow, "Analog input 1 (B31)");
        press("Return");
        ASSERT_TRUE(waitUntil([&] { return shown(test.firstRow) == "Analog input 1 (B31)"; }));
        // One user of the pin is no clash yet. The ECU must also hold this pick before the second
        // window is changed.
        EXPECT_FALSE(isRed(test.firstRow));
        EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));

        eVariablesWindow& second = open(test.second);
        // Queued before the pick, because the message comes when the cell is left. It has to name
        // the row that took the pin first.
        user.willHandle([&](wxDialog& dialog) {
            EXPECT_THAT(find<wxTextCtrl>(dialog).GetValue().utf8_string(), HasSubstr(test.firstRow));
            clickButton(dialog, "OK");
        });
        pickFromList(test.secondRow, "Analog input 1 (B31)");
        press("Return");
        EXPECT_TRUE(waitUntil([&] { return user.isDone() && isRed(test.secondRow); }));
        EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));

        // Both move off the pin again, which ends the clash.
        choose(eCommandId::Undo);
        choose(eCommandId::Undo);
        EXPECT_TRUE(waitUntil([&] { return !isRed(test.secondRow); }));
        // Closed after both picks are undone, so the next case opens its windows afresh with the
        // pin free.
        first.Close();
        second.Close();
    }
}

namespace {

/// Counts the keys that go down and come up anywhere in the program.
class eKeyCount : public wxEventFilter {
public:
    // The program's filter list keeps this object's address, so the destructor must take it out
    // again, and copies and moves are ruled out.
    eKeyCount() { wxEvtHandler::AddFilter(this); }
    ~eKeyCount() override { wxEvtHandler::RemoveFilter(this); }
    eKeyCount(const eKeyCount&) = delete;
    eKeyCount& operator=(const eKeyCount&) = delete;
    eKeyCount(eKeyCount&&) = delete;
    eKeyCount& operator=(eKeyCount&&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_DOWN)
            ++downs;
        else if (event.GetEventType() == wxEVT_KEY_UP)
            ++ups;
        // Lets the event go on to its window as usual; the filter counts and does not swallow
        // keys.
        return Event_Skip;
    }

    int downs = 0;
    int ups = 0;
};

} // namespace

TEST_F(PinChecks, AClashIsToldOnceTheCellIsLeftAndTheKeyThatLeftItDoesNotAnswer)
{
    const eWindowManager manager;
    startConnected();
    eVariablesWindow& fan = open("Outputs|Coolant fan");
    // The fan's pin, as its list shows it. Picking it for the fuel pump makes the clash, and the
    // fan's window stays open because the last case moves the focus there.
    const wxString taken = row("Output").GetDisplayedString();
    open("Outputs|Fuel pump");
    // A case pairs a way of picking with a way of leaving the cell, since the two together decide
    // which key or click could reach the message.
    const struct {
        const char* name;
        bool byMouse;
        std::function<void()> leave;
    } cases[] = {
        {"keys, then Enter", false, [] { press("Return"); }},
        {"mouse, then Enter", true, [] { press("Return"); }},
        {"mouse, then Tab", true, [] { press("Tab"); }},
        {"keys, then a click on the heading", false, [&] { click(grid(), wxPoint(20, grid().GetRowHeight() / 2)); }},
        {"mouse, then the focus to another window", true, [&] { focus(fan.grid()); }},
    };
    const eKeyCount keys;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // isLeaving tells the handler whether the cell was still open when the message came;
        // wasRead tells the test that the handler got as far as reading it.
        bool isLeaving = false;
        bool wasRead = false;
        user.willHandle([&](wxDialog& dialog) {
            EXPECT_TRUE(isLeaving) << "the message came while the cell was open";
            // Whatever key left the cell has come up again, and the message is still there to be read.
            EXPECT_TRUE(waitUntil([&] { return keys.ups >= keys.downs; }));
            // Still modal after the key came up: had the release pressed the message's button, the
            // dialog would have ended by now.
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_THAT(find<wxTextCtrl>(dialog).GetValue().utf8_string(), HasSubstr("- Outputs/Coolant fan/Output"));
            wasRead = true;
            clickButton(dialog, "OK");
        });
        pickFromList("Output", taken, test.byMouse);
        // The row turns red while the cell is still open. The flag is raised after this, so a
        // message that comes with the colour is caught as too early.
        EXPECT_TRUE(waitUntil([&] { return isRed("Output"); }));
        isLeaving = true;
        test.leave();
        EXPECT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
        EXPECT_TRUE(wasRead) << "the key that left the cell answered the message";
        EXPECT_TRUE(waitUntil([&] { return ecuHoldsProject(); }));

        // Gives the pump its own pin back, so the next case picks the taken one anew and makes a
        // fresh clash.
        choose(eCommandId::Undo);
        EXPECT_TRUE(waitUntil([&] { return !isRed("Output"); }));
    }
}

TEST_F(PinChecks, AClashPickedByMouseAfterTabToTheTreeIsToldWhenTabLeavesTheCell)
{
    const eWindowManager manager;
    startConnected();
    open("Sensor and inputs|Temperature inputs");
    // Puts the oil temperature on the pin first, so that the later pick in the other window meets
    // it there.
    pickFromList("Engine oil", "Analog input 1 (B31)");
    press("Return");
    ASSERT_TRUE(waitUntil([&] { return shown("Engine oil") == "Analog input 1 (B31)"; }));
    open("Sensor and inputs|TPS");
    bool wasRead = false;
    // Tab takes the keyboard to the tree, and a click on the row's cell opens its list again: the list's pick must
    // bring the keyboard back, or the Tab that leaves the cell goes to the tree and the clash is told too soon or
    // never.
    select("Check input");
    press("Tab");
    // The first round picks an entry without a clash and tabs away; the second picks the taken
    // pin, so the return of the keyboard is tested twice.
    for (const wxString& entry : {wxString("None"), wxString("Analog input 1 (B31)")}) {
        SCOPED_TRACE(entry.utf8_string());
        const auto listShown = [&] {
            auto* editor = dynamic_cast<wxComboCtrl*>(grid().GetEditorControl());
            // Gives null while no cell is open or its list is closed, so the lambda serves both as
            // a test and as the way to the list.
            return editor && editor->IsPopupShown() ? dynamic_cast<wxVListBox*>(editor->GetPopupControl()->GetControl())
                                                    : nullptr;
        };
        // The first click only selects the row when the window has rebuilt its rows meanwhile.
        const wxPoint cell(grid().GetSplitterPosition() + 40, row("Check input").GetY() + grid().GetRowHeight() / 2);
        // A second click follows only if the first did not open the list within a second. The
        // wait's result is dropped because the assertion below decides.
        for (int clicks = 0; clicks < 2 && !listShown(); ++clicks) {
            click(grid(), cell);
            (void)waitUntil([&] { return listShown() && listShown()->IsShownOnScreen(); }, std::chrono::seconds(1));
        }
        ASSERT_TRUE(listShown());
        wxVListBox& list = *listShown();
        const int index = row("Check input").GetChoices().Index(entry);
        ASSERT_GE(index, 0);
        click(list, list.GetItemRect(static_cast<std::size_t>(index)).GetPosition() + wxPoint(20, 4));
        ASSERT_TRUE(waitUntil([&] { return shown("Check input") == entry; }));
        // No message is due for "None", and a handler queued for it would stay unused and keep
        // isDone from becoming true.
        if (entry != "None")
            user.willHandle([&](wxDialog& dialog) {
                EXPECT_THAT(find<wxTextCtrl>(dialog).GetValue().utf8_string(), HasSubstr("Engine oil"));
                wasRead = true;
                clickButton(dialog, "OK");
            });
        press("Tab");
    }
    EXPECT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    EXPECT_TRUE(wasRead) << "the clash was not told when Tab left the cell";
    EXPECT_TRUE(waitUntil([&] { return isRed("Check input"); }));
}
