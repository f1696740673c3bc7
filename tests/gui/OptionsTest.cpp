// Label: settings
#include "Application/Definitions/Names.h"
#include "Application/Logging/LogRecorder.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "Core/Link/Communication.h"
#include "Platform/Preferences.h"
#include "Platform/SerialPort.h"
#include "UI/Settings/SettingsControls.h"
#include "UI/Settings/SettingsDialog.h"
#include "UI/Widgets/Theme.h"
#include "UI/Workspace/ChildFrame.h"
#include "support/FileFaults.h"
#include "support/gui/AppFixture.h"
#include "support/gui/ProgressWindows.h"

#include <wx/progdlg.h>
#include <wx/toolbar.h>

using testing::HasSubstr;

namespace {

// Drives the settings dialog as a user would and checks what reaches the configuration, the open
// windows and a restarted program. A test starts the application and passes edit a script; the
// helpers inside it turn to a page and work a control by keys or text, and edit then presses the
// closing button. Keys move a control relative to its present value, so the results depend on the
// settings a test begins with. Restart questions are answered by replies queued before the dialog
// opens.
class Options : public eAppFixture {
protected:
    // The handler is queued before the command is chosen, and it captures the arguments by
    // reference, so the dialog has to open and close before this method returns.
    void edit(const std::function<void()>& script, const wxString& button = "OK")
    {
        user.willHandle([&](wxDialog& dialog) {
            m_dialog = dynamic_cast<eSettingsDialog*>(&dialog);
            script();
            clickButton(dialog, button);
        });
        choose(eCommandId::GeneralOptions);
    }

    /// Turns to the control's page: "gauges.Default gauge size".
    template <class Control>
    Control& control(const wxString& name)
    {
        // The text before the first dot is the page id, so "gauges.Default gauge size" selects
        // "gauges"; the full name then finds the control.
        m_dialog->selectPageById(name.BeforeFirst('.'));
        settle();
        return find<Control>(*m_dialog, name);
    }

    void toggle(const wxString& name)
    {
        focus(control<wxCheckBox>(name));
        press("Space");
    }

    void chooseNext(const wxString& name)
    {
        focus(control<wxChoice>(name));
        press("Down");
    }

    // The named control of a number field is a panel, and the text box is looked up inside it.
    void enter(const wxString& name, const wxString& text) { fillIn(find<wxTextCtrl>(control<wxPanel>(name)), text); }

    void changeOneControlOnEachPage()
    {
        toggle("general.Show toolbar");
        control<SettingsColourButton>("tables2d.Tables colour").setColour({1, 2, 3});
        chooseNext("tables3d.Colour scheme");
        toggle("logging.Auto save logs");
        chooseNext("gauges.Round gauge style");
        focus(control<SettingsSpinCtrl>("autotune.RTA delay (ms)"));
        press("Up");
        chooseNext("other.Default startup ECU");
    }

    // The order follows changeOneControlOnEachPage and must match the list expected after the
    // restart. A startup device that was not stored reads as 0.
    static std::vector<int> changedValues()
    {
        return {g_appConfig.getOption(eOption::EnableToolbar),
                g_appConfig.getOption(eOption::Table2dColour),
                static_cast<int>(g_appConfig.getColourScheme()),
                g_appConfig.getOption(eOption::AutosaveLog),
                g_appConfig.getOption(eOption::GaugesStyle),
                g_appConfig.getOption(eOption::RealTimeAutotuneDelay),
                readIntPreference(preferences::kStartupDeviceType).value_or(0)};
    }

    // Set by edit when the dialog opens and not cleared afterwards, so use it inside a script and
    // not after edit has returned.
    eSettingsDialog* m_dialog = nullptr;
};

} // namespace

TEST_F(Options, CancelChangesNothingAndOkIsKeptOverARestart)
{
    start();
    const std::vector<int> before = changedValues();
    edit([&] { changeOneControlOnEachPage(); }, "Cancel");
    EXPECT_EQ(changedValues(), before);

    // The same relative steps run again. The values expected below hold only if Cancel kept
    // nothing: a toolbar switch that had stuck would now be switched back on.
    edit([&] { changeOneControlOnEachPage(); });
    EXPECT_TRUE(findAll<wxToolBar>(frame()).empty());
    restart();
    // Red 1, green 2 and blue 3 are packed with red in the lowest byte, which gives 0x030201.
    EXPECT_EQ(changedValues(), std::vector({0, 0x030201, 1, 1, 2, 640, 1}));
}

TEST_F(Options, TheCategoriesAreWalkedByKeyboard)
{
    start();
    edit([&] {
        for (const char* id : {"general", "tables2d", "tables3d", "logging", "gauges", "autotune", "other"}) {
            EXPECT_EQ(find<eSettingsPage>(*m_dialog).id(), id);
            screenshot(*m_dialog, wxString("options-") + id);
            press("Down");
        }
        // Tab moves from the category list to the page's controls and Space switches the one it
        // reaches, which the option checked below identifies.
        press("Tab");
        press("Space");
    });
    EXPECT_TRUE(g_appConfig.isEnabled(eOption::DontAskOnExit));
}

TEST_F(Options, ABadNumberOnAHiddenPageSelectsItAndNothingIsWritten)
{
    start();
    edit([&] {
        enter("autotune.RTA algorithm", "4");
        // Turning to another page hides the bad field, so OK has to bring its page back. This
        // valid change must stay unwritten too while the 4 stands.
        toggle("general.Windows snap");
        clickButton(*m_dialog, "OK");
        EXPECT_EQ(find<eSettingsPage>(*m_dialog).id(), "autotune");
        EXPECT_FALSE(g_appConfig.windowsSnap);
        screenshot(*m_dialog, "options-invalid");
        // 3 is accepted where 4 was refused. The OK that edit presses afterwards writes it
        // together with the earlier toggle.
        enter("autotune.RTA algorithm", "3");
    });
    EXPECT_TRUE(g_appConfig.windowsSnap);
    EXPECT_EQ(g_appConfig.getOption(eOption::RealTimeAutotuneAlgorithm), 3);
}

TEST_F(Options, AChoiceThatMatchesNoEntryKeepsItsValue)
{
    g_appConfig.setOption(eOption::GaugesStyle, 0);
    g_appConfig.setOption(eOption::Table3dHistoryLineTime, 25);
    start();
    // OK is pressed with nothing touched. The unmatched choice must still be 0 afterwards, while
    // the number 25 ends up as 10.
    edit([] {});
    EXPECT_EQ(g_appConfig.getOption(eOption::GaugesStyle), 0);
    EXPECT_EQ(g_appConfig.getOption(eOption::Table3dHistoryLineTime), 10);
}

TEST_F(Options, ImperialUnitsChangeOpenWindowsAtOnce)
{
    startConnected();
    // With the temperature held at 90, a changed picture comes from the units and not from a new
    // reading.
    ecu()->hold(channels::CLT, 90);
    for (const char* node : {"CLT sensor cal.", "Gauges|CLT"}) {
        auto& shown = openFromTree<eChildFrame>(node);
        runFrames(5);
        const wxImage before = capture(shown);
        edit([&] {
            focus(control<wxChoice>("general.Units"));
            // The second window starts in the units that the first pass chose, so the key goes the
            // other way there.
            press(g_appConfig.isImperialUnits() ? "Up" : "Down");
        });
        const auto differs = [&] {
            const wxImage now = capture(shown);
            // Three bytes per pixel are compared over the size of the new picture, so the window
            // must not have changed size since the first one.
            return !std::equal(now.GetData(), now.GetData() + 3 * now.GetWidth() * now.GetHeight(), before.GetData());
        };
        EXPECT_TRUE(waitUntil(differs)) << node;
        shown.Close();
    }
}

TEST_F(Options, ANewLanguageOffersARestartUnlessItIsTheOneInForce)
{
    start();
    user.willAnswer(eAnswer::No);
    edit([&] { chooseNext("general.Language"); });
    EXPECT_THAT(user.takeMessages(), HasSubstr("A restart is required"));
    EXPECT_EQ(getUiLanguage(), kLanguageEnglish);

    // No answer is queued this time: the option goes back to the language still in force, so no
    // restart question may come.
    edit([&] {
        focus(control<wxChoice>("general.Language"));
        press("Up");
    });
    EXPECT_EQ(g_appConfig.getOption(eOption::UiLanguage), kLanguageEnglish);
}

TEST_F(Options, ARestartThatWaitsForAnAutosaveSaysSoAndCancellingItSaysARestartIsStillRequired)
{
    g_appConfig.setOption(eOption::AutosaveLog, 1);
    startConnected();
    runFrames(50);
    // Created before the unplugging that starts the autosave and kept until the test ends, where
    // the save must still be running.
    const eHeldFiles held;
    ecu().unplug();
    ASSERT_TRUE(waitUntil([] { return !g_communication.isConnected(); }));
    ASSERT_TRUE(g_logRecorder.isSaving());
    // Drops what the lost connection reported, so the messages read later belong to the restart.
    user.takeMessages();

    wxString waiting;
    // The progress window appears while edit is still inside its call, so it is watched from the
    // event loop. Its text is copied before Cancel closes it, and returning true ends the watch.
    pollFromEventLoop([&] {
        wxGenericProgressDialog* progress = shownProgress();
        if (progress == nullptr)
            return false;
        waiting = progress->GetMessage();
        screenshot(*progress, "restart-waits-for-log-save");
        clickButton(*progress, "Cancel");
        return true;
    });
    user.willAnswer(eAnswer::Yes);
    edit([&] { chooseNext("general.Language"); });
    EXPECT_EQ(waiting, "The program restarts once the log is saved. Cancel keeps it open.");
    EXPECT_THAT(user.takeMessages(), HasSubstr("A restart is required"));
    EXPECT_NE(g_mainFrame, nullptr);
    EXPECT_TRUE(g_logRecorder.isSaving());
}

TEST_F(Options, ThePanelSizeChangesAtOnce)
{
    start();
    // By default the tree is as wide as its labels need; a chosen width is taken as it is.
    const int edge = frame().treePanelWidth() - frame().treeParent()->GetMinSize().x;
    // The labels need more room than the default size, so the widths checked below can only come
    // from the chosen number.
    ASSERT_GT(frame().treeParent()->GetMinSize().x, scaled(eAppConfig::kDefaultPanelSize));
    const int chosen = eAppConfig::kDefaultPanelSize + 140;
    edit([&] { enter("general.Parameters panel size", wxString::Format("%d", chosen)); });
    EXPECT_EQ(frame().treePanelWidth(), scaled(chosen) + edge);
    edit([&] { enter("general.Parameters panel size", wxString::Format("%d", eAppConfig::kMinPanelSize)); });
    EXPECT_EQ(frame().treePanelWidth(), scaled(eAppConfig::kMinPanelSize) + edge);
}

TEST_F(Options, ARestartReleasesThePortFirstAndAFailedOneConnectsAgain)
{
    startConnected();
    // No instance can start in a folder that has gone.
    const_cast<eCommandLine&>(frame().commandLine()).workingFolder = home.path("gone");
    bool wasPortFree = false;
    // The port is tried at the moment the restart is announced; opening it succeeds only if the
    // connection has already let it go.
    const eSubscription restarting = frame().subscribe(
        eAppEvent::Restarting, [&] { wasPortFree = openSerialPort(wxGetenv("QYX_PORT")).error == ePortError::None; });

    user.willAnswer(eAnswer::Yes);
    edit([&] { chooseNext("general.Language"); });
    EXPECT_THAT(user.takeMessages(), HasSubstr("could not be restarted"));
    EXPECT_TRUE(wasPortFree);
    // Nothing is plugged in again here, so the program has to reconnect by itself after the failed
    // restart.
    waitForConnection();
    EXPECT_TRUE(ecuHoldsProject());
}
