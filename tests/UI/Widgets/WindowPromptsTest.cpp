// Label: shell
#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "support/gui/WindowFixture.h"

#include <wx/file.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

namespace {

using WindowPrompts = eWindowFixture;

/// Looks at each message box before the scripted user, and closes it with the given button.
class eMessageBoxReader : private wxModalDialogHook {
public:
    // wxWidgets asks the hook registered last first, so a reader made in the body of a test comes
    // before hooks that were registered earlier.
    explicit eMessageBoxReader(int button) : m_button(button) { Register(); }
    // The toolkit keeps a plain pointer to the hook, which must be withdrawn before the object
    // goes.
    ~eMessageBoxReader() override { Unregister(); }

    // Holds copies of what the box would show, because the box is gone by the time a test looks at
    // them.
    struct eSeen {
        wxString title;
        long style = 0;
        wxString ok, yes, no, cancel;
    };
    std::vector<eSeen> seen;

private:
    // Called before a modal dialog is shown. Any result other than wxID_NONE becomes the dialog's
    // answer and the dialog never opens; wxID_NONE lets it take its normal course. Dialogs that
    // are no message box are thus left alone and not recorded.
    int Enter(wxDialog* dialog) override
    {
        const auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box)
            return wxID_NONE;
        seen.push_back({box->GetTitle(), box->GetMessageDialogStyle(), box->GetOKLabel(), box->GetYesLabel(),
                        box->GetNoLabel(), box->GetCancelLabel()});
        return m_button;
    }
    void Exit(wxDialog*) override {}

    int m_button;
};

TEST_F(WindowPrompts, ANameToSaveUnderGetsItsExtensionBeforeTheOverwriteQuestion)
{
    // The Project filter allows two patterns. A name that matches neither gets the extension of
    // the first, and one that matches the second is kept as it is.
    const eFileRequest request{eFileRequest::Purpose::Save, "Save", {}, {}, "Project|*.qyxg3;*.qyx3|All|*"};
    // The full name exists and the typed "tune 1.5" does not, so the overwrite question can come
    // up only if the extension is added first. The ".5" must not pass for an extension.
    wxFile().Create(home.path("tune 1.5.qyxg3"));

    user.willChoose(home.path("tune 1.5"));
    // No does not end the request but leads back to choosing a name. The next choice, Other.QYX3,
    // fits the second pattern regardless of case and does not exist, so it is returned unchanged.
    user.willAnswer(eAnswer::No);
    user.willChoose(home.path("Other.QYX3"));
    EXPECT_EQ(userPrompts().askFile(request), home.path("Other.QYX3"));
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("tune 1.5.qyxg3"));

    user.willChoose(home.path("tune 1.5"));
    // With Yes the caller gets the completed name, the one the user agreed to overwrite, not the
    // one typed.
    user.willAnswer(eAnswer::Yes);
    EXPECT_EQ(userPrompts().askFile(request), home.path("tune 1.5.qyxg3"));
}

TEST_F(WindowPrompts, ClosingAQuestionIsNeverAYes)
{
    for (const eButtons buttons : {eButtons::Ok, eButtons::OkCancel, eButtons::YesNo, eButtons::YesNoCancel}) {
        const eMessage message{.text = "100% sure?", .buttons = buttons, .defaultsToNo = true};
        user.willAnswer(eAnswer::Cancel);
        // The expected answer comes from the message itself, so every set of buttons is held to
        // the dismissal it declares.
        EXPECT_EQ(userPrompts().showMessage(message), message.dismissal());
    }
}

TEST_F(WindowPrompts, AMessageBoxHasTheButtonsIconAndDefaultThatItAsksFor)
{
    // Just the bits for buttons, default and icon are compared; others, such as those for
    // placement, may differ freely.
    constexpr long kShape = wxOK | wxCANCEL | wxYES_NO | wxNO_DEFAULT | wxCANCEL_DEFAULT | wxICON_MASK;
    // The wish for a safe default is fitted to the buttons there are: defaultsToNo becomes a
    // default of Cancel in an OK and Cancel box, and has no effect with OK alone.
    const struct {
        eMessage message;
        long style;
    } cases[] = {
        {{.text = "Saved"}, wxOK | wxICON_INFORMATION},
        {{.text = "Failed", .icon = eMessageIcon::Error, .defaultsToNo = true}, wxOK | wxICON_ERROR},
        {{.text = "Lose it?", .buttons = eButtons::OkCancel, .icon = eMessageIcon::Warning, .defaultsToNo = true},
         wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING},
        {{.text = "Apply?", .buttons = eButtons::YesNo, .icon = eMessageIcon::Question}, wxYES_NO | wxICON_QUESTION},
        // Enter must not be what overwrites the ECU's tune.
        {{.text = "Write?", .buttons = eButtons::YesNoCancel, .icon = eMessageIcon::Question, .defaultsToNo = true},
         wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_QUESTION},
        // Nor what drops the project's edits.
        {{.text = "Which?", .buttons = eButtons::YesNoCancel, .defaultsToCancel = true},
         wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_INFORMATION},
        {{.text = "Plain", .icon = eMessageIcon::None}, wxOK | wxICON_NONE},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message.text.utf8_string());
        // A new reader for each case keeps its list to a single box. The answer it gives does not
        // matter, as the result of showMessage is dropped.
        eMessageBoxReader reader(wxID_OK);
        userPrompts().showMessage(test.message);
        ASSERT_EQ(reader.seen.size(), 1u);
        EXPECT_EQ(reader.seen[0].style & kShape, test.style);
    }
}

TEST_F(WindowPrompts, AMessageBoxSpeaksTheUserInterfacesLanguageUnlessItNamesItsOwnButtons)
{
    constexpr int kGerman = 4;
    // The language is global. It is set back to English before the first ASSERT, since a failed
    // ASSERT leaves the test at once and would hand German on to the next one.
    setUiLanguage(kGerman);
    eMessageBoxReader reader(wxID_NO);
    EXPECT_EQ(userPrompts().showMessage({.text = "?", .buttons = eButtons::YesNoCancel}), eAnswer::No);
    EXPECT_EQ(userPrompts().showMessage({.text = "?",
                                         .caption = "Connect",
                                         .buttons = eButtons::YesNoCancel,
                                         .yesLabel = "Upload the project",
                                         .noLabel = "Keep the ECU's"}),
              eAnswer::No);
    userPrompts().showMessage({.text = "!", .okLabel = "Quit"});
    setUiLanguage(kLanguageEnglish);

    ASSERT_EQ(reader.seen.size(), 3u);
    // Asks for German by number, because the interface is English again by the time the texts are
    // compared.
    const auto german = [&](eText text) { return getTextForLanguage(text, kGerman); };
    // A message without a caption is titled with the program's name.
    EXPECT_EQ(reader.seen[0].title, g_appTitle);
    EXPECT_EQ(reader.seen[0].yes, german(eText::Yes));
    EXPECT_EQ(reader.seen[0].no, german(eText::No));
    EXPECT_EQ(reader.seen[0].cancel, german(eText::Cancel));
    // If the German word were the same as the English one, the checks on Cancel would prove
    // nothing.
    EXPECT_NE(german(eText::Cancel), "Cancel");

    EXPECT_EQ(reader.seen[1].title, "Connect");
    EXPECT_EQ(reader.seen[1].yes, "Upload the project");
    EXPECT_EQ(reader.seen[1].no, "Keep the ECU's");
    // The second message names its Yes and No but not its Cancel, so labels are replaced one by
    // one and the rest stay translated.
    EXPECT_EQ(reader.seen[1].cancel, german(eText::Cancel));

    EXPECT_EQ(reader.seen[2].ok, "Quit");
}

TEST_F(WindowPrompts, AMessageCaptionedLikeTheToolkitsDefaultIsTitledWithTheProgram)
{
    // The toolkit leaves its default caption off the title bar, which would then be empty in English.
    eMessageBoxReader reader(wxID_OK);
    userPrompts().showMessage({.text = "!", .caption = getText(eText::Message)});
    ASSERT_EQ(reader.seen.size(), 1u);
    // Confirms the premise: the caption passed in really is the toolkit's default. If the two
    // texts ever part, this line fails and tells why the test has lost its point.
    EXPECT_EQ(getText(eText::Message), wxMessageBoxCaptionStr);
    EXPECT_EQ(reader.seen[0].title, g_appTitle);
}

TEST_F(WindowPrompts, ALongTaskShowsItsProgressAndCanBeCancelled)
{
    const std::unique_ptr<eProgress> progress = userPrompts().startProgress("Export", "Please wait", true);
    wxWindow* window = nullptr;
    // The window may take several updates to appear, so the lookup is repeated with each. A
    // progress of 1 does not end the task by itself: update goes on returning true until the user
    // cancels.
    ASSERT_TRUE(waitUntil([&] { return progress->update(1) && (window = wxWindow::FindWindowByLabel("Export")); }));
    clickButton(*window, "Cancel");
    // A click made through real input needs time to be handled, hence the wait for the first
    // refusal.
    EXPECT_TRUE(waitUntil([&] { return !progress->update(1); }));
}

TEST_F(WindowPrompts, ACancelStopsTheTaskAtItsVeryNextUpdate)
{
    // A task that ends just after the user's Cancel asks only once more; were it told to go on, it would be taken.
    const std::unique_ptr<eProgress> progress = userPrompts().startProgress("Open data log", "big.qyxglog3", true);
    wxWindow* window = nullptr;
    // The update that shows the window is the latest that asked it, so the ones that follow come soon after.
    ASSERT_TRUE(
        waitUntil([&] { return progress->update(0.5) && (window = wxWindow::FindWindowByLabel("Open data log")); }));
    wxWindow* cancel = window->FindWindow(wxID_CANCEL);
    // The button is used directly below, so the test has to stop here if it was not found.
    ASSERT_NE(cancel, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, cancel->GetId());
    click.SetEventObject(cancel);
    // The click is handled before this call returns, without passing through the event queue. So
    // there is no waiting afterwards: the next update must already answer false.
    cancel->GetEventHandler()->ProcessEvent(click);
    EXPECT_FALSE(progress->update(0.6));
}

} // namespace
