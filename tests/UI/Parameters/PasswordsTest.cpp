// Label: variables
#include "Application/Checks/VariableValues.h"
#include "Application/Definitions/Names.h"
#include "Common/Text.h"
#include "Core/Link/Communication.h"
#include "UI/Parameters/DevicePassword.h"
#include "support/gui/VariablesFixture.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using testing::HasSubstr;

// Drives the password row and the question about a locked ECU through the program's dialogs, then
// checks the project's memory map, the simulated ECU and the messages shown. Dialogs are modal, so
// their answers are queued first, in the order in which the dialogs will open, and only then does
// a key, a click or start() set them off. The queued handlers run inside the dialogs, which is why
// the helpers capture their text by value. A test then waits with userIsDone or waitForConnection
// before it checks the outcome.
class Passwords : public eVariablesFixture {
protected:
    static wxString password(const eMemoryMap& map) { return exactText(*map.findVariable(vars::password)); }
    static wxTextCtrl& field(wxDialog& dialog, const wxString& name) { return find<wxTextCtrl>(dialog, name); }

    void selectPasswordRow()
    {
        open("Other|Password protection");
        select("Password");
    }

    void willPress(const wxString& button)
    {
        user.willHandle([button](wxDialog& dialog) { clickButton(dialog, button); });
    }

    // Queues two handlers, one for the question and one for the entry dialog that its button
    // opens. The text is typed without choosing a field, so the password field must have the focus
    // from the start.
    void willEnterPassword(const wxString& text)
    {
        willPress("Enter password");
        user.willHandle([text](wxDialog& dialog) {
            EXPECT_FALSE(field(dialog, "comment").IsEnabled());
            EXPECT_EQ(findAll<wxTextCtrl>(dialog).size(), 2U);
            type(text);
            screenshot(dialog, "password-enter");
            press("Enter");
        });
    }

    // A failed ASSERT_TRUE leaves only this method, and the calling test runs on. Answers to the
    // question must be queued before the call.
    void startLocked()
    {
        plugIn({.password = "secret"});
        ASSERT_TRUE(start());
    }

    bool userIsDone()
    {
        // Both conditions are needed: a handler runs while its dialog is still open, so a finished
        // handler does not mean a closed dialog.
        return waitUntil([&] { return user.isDone() && !frontModalDialog(); });
    }
};

TEST_F(Passwords, APermanentPasswordLocksTheEcuUntilItIsEntered)
{
    startConnected();
    open("Other|Vehicle");
    select("Name");
    type("\nRally car\n");
    selectPasswordRow();
    user.willHandle([&](wxDialog& dialog) {
        // The "s" that opened the dialog is already in the field, so these six characters make
        // seven in all, which is also the number of dots in the row later.
        type("e\"cret");
        EXPECT_EQ(field(dialog, "password").GetValue(), "se\"cret");
        clickButton(dialog, "OK");
        // The confirmation is still empty, so OK is refused and the dialog stays open for the rest
        // of the handler.
        EXPECT_EQ(user.takeMessages(), "Passwords do not match.\n");
        fillIn(field(dialog, "confirmation"), "se\"cret");
        // The locked question later shows only the first 32 characters, up to the blank after the
        // comma. The ampersand must survive too, although a label uses it to mark a mnemonic.
        fillIn(field(dialog, "comment"), "Call Anna & Bo at the workshop, any day");
        screenshot(dialog, "password-set");
        clickButton(dialog, "OK");
    });
    type("s");
    ASSERT_TRUE(userIsDone());
    EXPECT_TRUE(waitUntil([&] { return shown("Password") == fromUtf8("●●●●●●●"); }));
    // Step 0 is the edit of the name, step 1 that of the password.
    EXPECT_EQ(g_memoryMap.undoList.name(1), "Change value of  Password");
    screenshot(frame(), "password-row");

    // Opened and confirmed as it is, the dialog must not bend the password.
    willPress("OK");
    click(*grid().GetEditorControlSecondary());
    ASSERT_TRUE(userIsDone());
    EXPECT_EQ(password(ecu()->memory), "se\"cret");

    select("Enable");
    press("Space");
    // The ECU must hold the password permanently before the power cycle, or it would not come back
    // locked by it.
    ASSERT_TRUE(g_communication.makeMapsPermanent());
    quit();
    ecu()->powerCycle();

    // Four dialogs follow: the question, an entry with the wrong password, the question again, and
    // an entry with the right one.
    willEnterPassword("secret");
    user.willHandle([&](wxDialog& dialog) {
        EXPECT_EQ(user.takeMessages(), "Entered password is incorrect!\n");
        EXPECT_EQ(g_memoryMap.findVariable("vehicleName")->getStringValue(), "");
        EXPECT_THAT(find<wxStaticText>(dialog).GetLabelText().utf8_string(),
                    HasSubstr("   Password comment: Call Anna & Bo at the workshop, \n\n   Tables CRC: 0x"));
        screenshot(dialog, "password-locked");
        clickButton(dialog, "Enter password");
    });
    // A program that holds nothing of the user's takes the ECU's data unasked.
    user.willHandle([&](wxDialog&) { type("se\"cret\n"); });
    ASSERT_TRUE(start());
    waitForConnection();
    user.takeMessages();
    EXPECT_TRUE(g_communication.isWritable());
    EXPECT_EQ(g_memoryMap.findVariable("vehicleName")->getStringValue(), "Rally car");
}

TEST_F(Passwords, AShownPasswordNeedsNoConfirmationAndDeleteClearsIt)
{
    start();
    selectPasswordRow();
    user.willHandle([&](wxDialog& dialog) {
        type("abc");
        click(find<wxCheckBox>(dialog));
        EXPECT_EQ(field(dialog, "plainPassword").GetValue(), "abc");
        // Seventeen characters replace "abc" and sixteen are kept, so the last "g" is missing from
        // the stored password.
        type("0123456789abcdefg");
        screenshot(dialog, "password-shown");
        fillIn(field(dialog, "comment"), "No ECU");
        clickButton(dialog, "OK");
    });
    press("F4");
    ASSERT_TRUE(userIsDone());
    // The comment goes to the ECU, and none is connected. The password is still set in the
    // project.
    EXPECT_THAT(user.takeMessages(), HasSubstr("comment could not be written"));
    EXPECT_EQ(password(g_memoryMap), "0123456789abcdef");

    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "Cancel"); });
    focus(grid());
    type("x");
    ASSERT_TRUE(userIsDone());
    // The one step is the password set above; the cancelled dialog adds none.
    EXPECT_EQ(g_memoryMap.undoList.count(), 1);

    focus(grid());
    press("Delete");
    EXPECT_EQ(password(g_memoryMap), "");
    EXPECT_EQ(shown("Password"), "");
}

TEST_F(Passwords, ALockedEcuCanBeLogged)
{
    willPress("Logging");
    startLocked();
    waitForConnection();
    EXPECT_TRUE(g_communication.isLoggingOnly());
    EXPECT_FALSE(canChoose(eCommandId::MakePermanent));
}

TEST_F(Passwords, EscapeOnTheLockedQuestionLeavesTheEcuAloneAndSaysHowToGoOn)
{
    // Unlike Quit, Escape must leave the program running, so the link ends as declined and no exit
    // code is set.
    user.willHandle([](wxDialog&) { press("Escape"); });
    startLocked();
    ASSERT_TRUE(userIsDone());
    EXPECT_TRUE(waitUntil([] { return g_communication.status().state == eLinkState::Declined; }));
    EXPECT_TRUE(statusText().Contains("Plug the ECU in again")) << statusText();
    EXPECT_FALSE(prompts.exitCode.has_value());
}

TEST_F(Passwords, QuitEndsTheProgram)
{
    willPress("Quit");
    startLocked();
    EXPECT_TRUE(waitUntil([&] { return prompts.exitCode == -1; }));
}

TEST_F(Passwords, RestoringAsksFirstAndRemovesThePassword)
{
    user.willHandle([&](wxDialog& dialog) {
        // The answer is queued before the click because the confirmation opens during it. After
        // "No" the dialog must remain, so that the same button can be pressed again.
        user.willAnswer(eAnswer::No);
        clickButton(dialog, "Restore to default");
        EXPECT_TRUE(dialog.IsShown());
        user.willAnswer(eAnswer::Yes);
        clickButton(dialog, "Restore to default");
    });
    startLocked();
    waitForConnection();
    EXPECT_THAT(user.takeMessages(), HasSubstr("factory default state"));
    EXPECT_TRUE(g_communication.isWritable());
    EXPECT_EQ(password(ecu()->memory), "");
}

TEST_F(Passwords, TheLockedDialogDescribesAnOldFirmwareAndCanBeClosed)
{
    // Built without an ECU: 3005 is shown as 3.005, and checksums that are not given read as
    // unavailable.
    eDevicePassword dialog(&host(), {.firmwareVersion = 3005, .boardRevision = 'D'});
    user.willHandle([](wxDialog& shown) {
        EXPECT_EQ(find<wxStaticText>(shown).GetLabelText(),
                  "   Device information: FV 3.005, Board rev D\n\n   Tables CRC: unavailable\n"
                  "   Variables CRC: unavailable\n\n"
                  "   The device is password protected. The following options are available:");
        shown.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(dialog.choice(), eLockedChoice::None);
}

} // namespace
