// Label: shell
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Application/Settings/KeyMap.h"
#include "Common/AppIdentity.h"
#include "Common/Texts.h"
#include "Platform/Files.h"
#include "Platform/Paths.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/FileTypes.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Waiting.h"

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Startup = eAppFixture;
using testing::HasSubstr;

// Runs the program from start to end and checks what it asks, keeps and cleans up on the way.
// Tests hand over their answers to dialogs before the step that opens them, because a modal dialog
// holds that step until it is closed. An end of the program shows as g_mainFrame becoming null,
// and a later start in the same test shows which settings were really stored. EndedBySystem does
// the same with signals in place of the Exit command, and MenuMnemonics looks for menu titles that
// take an Alt shortcut's key.
TEST_F(Startup, AsksForTheModelUntilOneIsRemembered)
{
    user.willHandle([](wxDialog& dialog) {
        screenshot(dialog, "startup-dialog");
        press("Escape");
    });
    EXPECT_FALSE(start({}));
    EXPECT_EQ(g_mainFrame, nullptr);

    user.willHandle([](wxDialog& dialog) {
        click(find<wxCheckBox>(dialog), wxPoint(10, 10));
        clickButton(dialog, "QYX FERNLOW");
    });
    ASSERT_TRUE(start({}));
    EXPECT_EQ(frame().GetTitle(), "QYX FERNLOW V3");
    quit();

    // No dialog handler is set now: the remembered model must open without a question.
    ASSERT_TRUE(start({}));
    EXPECT_TRUE(g_fernlowModel);
    quit();
    // A model named on the command line goes before the remembered one.
    ASSERT_TRUE(start({"-glorn"}));
    EXPECT_FALSE(g_fernlowModel);
}

TEST_F(Startup, FilesGoToTheirFeatureAndOthersGetAMessage)
{
    wxFile().Create(home.path("notes.txt"));
    // The first file does not exist and the second has a type nobody has installed. The "%s" in
    // the name must come out unchanged, so the name may not be used as a format string.
    ASSERT_TRUE(start({"-glorn", home.path("100%s.qyxg3"), home.path("notes.txt")}));
    EXPECT_THAT(user.takeMessages(), AllOf(HasSubstr("100%s.qyxg3"), HasSubstr("notes.txt")));

    wxString opened;
    g_fileTypes.install({".txt"}, [&](const wxString& path) { opened = path; });
    // The type was installed in lower case, so this name also checks that the case of the
    // extension does not matter.
    wxFile().Create(home.path("NOTES.TXT"));
    g_fileTypes.open(home.path("NOTES.TXT"));
    EXPECT_EQ(opened, home.path("NOTES.TXT"));
}

TEST_F(Startup, FollowsTheStoredLanguageAndToolbarOption)
{
    constexpr int kGerman = 4;
    // Set before the start, as the menus and the toolbar are built then.
    g_appConfig.setOption(eOption::UiLanguage, kGerman);
    g_appConfig.setOption(eOption::EnableToolbar, 0);
    start();
    EXPECT_EQ(frame().GetMenuBar()->GetMenuLabel(0), getTextForLanguage(eText::MenuFile, kGerman));
    EXPECT_TRUE(findAll<wxToolBar>(frame()).empty());
}

TEST_F(Startup, MenusHoldOnlyInstalledCommandsAndDeveloperOnesNeedTheirOption)
{
    start();
    // Goes through the command numbers up to HelpEditor; a command placed after it in the
    // enumeration would not be checked.
    for (int id = 0; id <= static_cast<int>(eCommandId::HelpEditor); ++id) {
        const auto command = static_cast<eCommandId>(id);
        // Checks both directions: an installed command needs its menu item, and one that is not
        // installed may have none.
        EXPECT_EQ(frame().GetMenuBar()->FindItem(commandWindowId(command)) != nullptr, g_commands.isInstalled(command));
    }
    // Without the -dev option the installation is ignored, so the command stays out.
    g_commands.install(eCommandId::ExportVariables, {[] {}});
    EXPECT_FALSE(g_commands.isInstalled(eCommandId::ExportVariables));
    quit();

    start({"-glorn", "-dev"});
    g_commands.install(eCommandId::ExportVariables, {[] {}});
    EXPECT_TRUE(g_commands.run(eCommandId::ExportVariables));
}

TEST_F(Startup, TheKeyOfTheHistoryLinesFollowsTheKeyMap)
{
    // The binding must be there before the start, since the menu takes its key from the map.
    g_keyMap.setBinding("Toggle history lines", {.keyCode = WXK_F8, .shift = true});
    start();
    int toggles = 0;
    g_commands.install(eCommandId::ToggleHistoryLines, {[&] { ++toggles; }});
    // F8 without Shift must do nothing; only the second key press may raise the count to 1.
    press("F8");
    press("Shift+F8");
    EXPECT_EQ(toggles, 1);
}

TEST_F(Startup, AnExitCheckKeepsTheProgramRunning)
{
    start();
    frame().addExitCheck([] { return false; });
    choose(eCommandId::Exit);
    EXPECT_TRUE(frame().restart(eDeviceModel::Fernlow));
    // Lets waiting events run first, so that a close that was only queued would show in the next
    // check.
    settle();
    EXPECT_NE(g_mainFrame, nullptr);
}

TEST_F(Startup, ExitAsksOnlyWhileAWindowIsOpenAndSavesTheSettings)
{
    start();
    choose(eCommandId::ShowUndoList);
    // The answer No must leave the program running, which the next check needs before it goes on.
    user.willAnswer(eAnswer::No);
    press("Alt+X");
    ASSERT_NE(g_mainFrame, nullptr);
    EXPECT_THAT(user.takeMessages(), HasSubstr("exit the application"));

    choose(eCommandId::CloseAllWindows);
    g_appConfig.panelSize = 321;
    // No answer is prepared this time, because with no window open the program must not ask.
    press("Alt+X");
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    // The size was changed only in memory, so finding 321 after this start shows that the exit
    // wrote it.
    start();
    EXPECT_EQ(g_appConfig.panelSize, 321);
}

TEST_F(Startup, WhatKilledSavesLeftInTheProgramsFoldersIsRemoved)
{
    namespace fs = std::filesystem;
    start();
    // The folders are asked for while the program runs, but the leftover files are written only
    // after it has quit.
    const wxString modelFolder = g_deviceManager.getEffectiveDocumentsPath() + eDeviceManager::getModelFolder();
    // That of an ECU that is not connected yet, whose name the program does not know at start.
    const wxString otherDevice = g_deviceManager.getDocumentsPath() + eDeviceManager::getModelFolder() + "Other ECU";
    ASSERT_TRUE(createFolder(otherDevice));
    const std::vector<fs::path> folders = {nativePath(g_deviceManager.getDeviceFolder()), nativePath(modelFolder),
                                           nativePath(otherDevice)};
    quit();
    // Gives the number of a process that did exist and has ended, as with a program killed while
    // saving. For a child numbered 4711 the file is ".qyx-4711-1.tmp".
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // Until it is waited for, an ended child still holds its number and would pass for a living
    // process.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    for (const fs::path& folder : folders) {
        const fs::path left = folder / (".qyx-" + std::to_string(child) + "-1.tmp");
        writeTestFile(wxString::FromUTF8(left.native()), "half a log");
        // Dates the file an hour back, so that it does not look like a save still under way.
        fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    start();
    for (const fs::path& folder : folders)
        EXPECT_FALSE(fs::exists(folder / (".qyx-" + std::to_string(child) + "-1.tmp"))) << folder;
}

class EndedBySystem : public eAppFixture {
protected:
    /// What File > Exit stores is stored without a question, although windows are open.
    void expectDesktopsAndSettingsKeptAfter(int signal)
    {
        start();
        openFromTree<eChildFrame>("Fueling|VE table 1");
        choose(eCommandId::GraphLog);
        // Makes sure that there are two windows to restore; otherwise the count after the restart
        // would prove nothing.
        ASSERT_EQ(g_childrenManager.childCount(), 2);
        g_appConfig.panelSize = 321;
        ASSERT_EQ(::raise(signal), 0);
        // raise only delivers the signal. The program closes from its event loop, which this wait
        // keeps running.
        ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
        start();
        EXPECT_EQ(g_appConfig.panelSize, 321);
        EXPECT_EQ(g_childrenManager.childCount(), 2);
    }
};

TEST_F(EndedBySystem, SigtermKeepsDesktopsAndSettings)
{
    expectDesktopsAndSettingsKeptAfter(SIGTERM);
}

// SIGHUP is the signal that a process gets when the terminal or session it belongs to goes away.
TEST_F(EndedBySystem, TheEndOfTheSessionKeepsDesktopsAndSettings)
{
    expectDesktopsAndSettingsKeptAfter(SIGHUP);
}

TEST_F(EndedBySystem, EndsBehindAMessageThatTheToolkitShows)
{
    start();
    g_appConfig.panelSize = 321;
    // A port that is no serial port: the link says so in a message box of the toolkit's own, from inside its poll.
    user.willLeaveShown([] { EXPECT_EQ(::raise(SIGTERM), 0); });
    // An empty ordinary file at the place where the link looks for its port is enough to bring up
    // the message.
    writeTestFile(wxGetHomeDir() + "/ecu", "");
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    EXPECT_THAT(user.takeMessages(), HasSubstr("cannot be used as a serial port"));
    // Removed before the next start, or the link would find the false port again and show its
    // message once more.
    ASSERT_TRUE(wxRemoveFile(wxGetHomeDir() + "/ecu"));
    start();
    EXPECT_EQ(g_appConfig.panelSize, 321);
}

TEST_F(EndedBySystem, EndsBehindAPopUpMenu)
{
    start();
    // A pop-up menu runs an event loop of its own, inside which the signal comes. Should the program leave the menu
    // open, the test closes it after a while.
    std::optional<std::chrono::steady_clock::time_point> giveUpAt;
    // The poll passes through three states: no menu yet, menu open and signal sent, menu gone.
    // giveUpAt marks the change to the second, so the signal is sent once, and also holds the time
    // limit of 10 seconds. Returning true ends the poll.
    pollFromEventLoop([&giveUpAt] {
        // An open GTK menu holds the grab, so the widget that has it tells whether a menu is up.
        GtkWidget* menu = gtk_grab_get_current();
        if (giveUpAt && (!menu || !GTK_IS_MENU(menu)))
            return true;
        if (!menu || !GTK_IS_MENU(menu))
            return false;
        if (!giveUpAt) {
            giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            EXPECT_EQ(::raise(SIGTERM), 0);
        } else if (std::chrono::steady_clock::now() > *giveUpAt) {
            ADD_FAILURE() << "the program left the menu open";
            gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
            return true;
        }
        return false;
    });
    // PopupMenu returns only when the menu closes. Called directly it would hold up the test here,
    // so it is left to the event loop that waitUntil runs.
    frame().CallAfter([] {
        wxMenu menu;
        menu.Append(wxID_ANY, "Item");
        g_mainFrame->PopupMenu(&menu);
    });
    ASSERT_TRUE(waitUntil([] { return !g_mainFrame; }));
    // Set only once a menu was seen, so this shows that the signal really came while the menu was
    // open.
    EXPECT_TRUE(giveUpAt.has_value());
}

TEST_F(Startup, ANewestVersionWithoutItsLogMapEndsTheProgram)
{
    const std::vector<int> versions = shippedVersions();
    // The code below reads the last two entries; with fewer, size() - 2 would wrap around to a
    // huge index.
    ASSERT_GE(versions.size(), 2U);
    const wxString shipped = dataPath("XML");
    const wxString copy = home.path("XML");
    // The empty name comes first because it makes the folder that the other two go into.
    for (const char* folder : {"", "/project", "/log"})
        ASSERT_TRUE(createFolder(copy + folder));
    const auto copyFile = [&](const wxString& name) { ASSERT_TRUE(wxCopyFile(shipped + name, copy + name)); };
    // The definition's full path is cut to its file name and put under "/project/", so that the
    // same relative name serves for source and copy. Both of the last two versions get their
    // project definition.
    for (const int version : {versions[versions.size() - 2], versions.back()})
        copyFile(wxFileName(projectDefinitionPath(version)).GetFullName().Prepend("/project/"));
    constexpr int kPreviousGenerationNames = 2156;
    // The last version is left out here, so it has a project definition but no log map, which is
    // the case under test.
    for (const int version : {versions[versions.size() - 2], kPreviousGenerationNames})
        copyFile(wxFileName(logMapPath(version)).GetFullName().Prepend("/log/"));
    setDefinitionFolder(copy);

    EXPECT_FALSE(start());
    // Put back before the checks, so that whatever runs next in this process reads the shipped
    // definitions again.
    setDefinitionFolder({});
    EXPECT_EQ(prompts.exitCode, -1);
    const std::string shown = user.takeMessages();
    EXPECT_THAT(shown, HasSubstr(formatText(eText::DefaultDefinitionMissing, g_appTitle).utf8_string()));
    EXPECT_THAT(shown, testing::Not(HasSubstr("Windows")));
}

TEST_F(Startup, AChangedKeyOutlivesARestartUnlessItWasCancelled)
{
    // Prepares the dialog's handler and only then opens the dialog. It rebinds the function that
    // the dialog has selected when it opens, which the check after the restart shows to be
    // IncreaseValue.
    const auto rebindFirstFunction = [&](const char* key, const char* button) {
        user.willHandle([=](wxDialog& dialog) {
            clickButton(dialog, "Change");
            press(key);
            screenshot(dialog, "keys-dialog");
            clickButton(dialog, button);
        });
        choose(eCommandId::CustomizeKeys);
    };
    start();
    rebindFirstFunction("Ctrl+Shift+U", "OK");
    // F is given to the same function but cancelled, so Ctrl+Shift+U must still be its key after
    // the restart.
    rebindFirstFunction("F", "Cancel");
    restart();
    EXPECT_EQ(g_keyMap.getShortcutText(eKeyFunction::IncreaseValue), "Ctrl+Shift+U");

    user.willHandle([](wxDialog& dialog) {
        clickButton(dialog, "Defaults");
        clickButton(dialog, "OK");
    });
    choose(eCommandId::CustomizeKeys);
    // A newly made key map holds the default bindings, which makes it the measure for the Defaults
    // button.
    EXPECT_EQ(g_keyMap.bindings(), eKeyMap().bindings());
}

} // namespace

// The parameter is the number of the interface language, as each translation chooses its own
// mnemonics.
class MenuMnemonics : public eAppFixture, public testing::WithParamInterface<int> {};

/// The menu bar title that Alt with the key opens, or empty.
wxString menuOpenedBy(const wxMenuBar& bar, wxUniChar key)
{
    for (std::size_t index = 0; index < bar.GetMenuCount(); ++index) {
        const wxString title = bar.GetMenuLabel(index);
        // The letter after the ampersand is the mnemonic: "E&xit" becomes "E&XIT" in capitals, and
        // the character at index 2 is X. The key therefore has to be passed as a capital.
        const int ampersand = title.Find('&');
        if (ampersand != wxNOT_FOUND && title.Upper()[ampersand + 1] == key)
            return title;
    }
    return {};
}

// A menu title whose mnemonic is an Alt shortcut takes the key: Alt+X then opens a menu in place of quitting.
TEST_P(MenuMnemonics, NoMenuTitleTakesTheKeyOfAnAltShortcut)
{
    g_appConfig.setOption(eOption::UiLanguage, GetParam());
    // With -dev the developer commands are in the menus too, so their shortcuts are checked as
    // well.
    start({"-glorn", "-dev"});
    const wxMenuBar& bar = *frame().GetMenuBar();
    std::vector<std::pair<wxString, int>> shortcuts;
    for (std::size_t index = 0; index < bar.GetMenuCount(); ++index) {
        for (const wxMenuItem* item : bar.GetMenu(index)->GetMenuItems()) {
            // GetAccel returns a new object that the caller must delete, or null for an item
            // without a shortcut.
            const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
            if (accel && accel->GetFlags() == wxACCEL_ALT)
                shortcuts.emplace_back(item->GetItemLabelText(), accel->GetKeyCode());
        }
    }
    for (const eKeyBinding& binding : g_keyMap.bindings()) {
        // Keys with Ctrl are left out, because Ctrl+Alt does not open a menu by its mnemonic.
        if (binding.key.alt && !binding.key.ctrl)
            shortcuts.emplace_back(binding.name, binding.key.keyCode);
    }
    // Alt+X must be among the shortcuts found. Otherwise an empty or incomplete list would let the
    // test pass without checking anything.
    ASSERT_NE(std::ranges::find(shortcuts, 'X', &std::pair<wxString, int>::second), shortcuts.end());

    std::string clashes;
    for (const auto& [name, key] : shortcuts) {
        // Function keys and other special keys have codes above this range and cannot be a title's
        // letter.
        if (const wxString title = menuOpenedBy(bar, wxUniChar(key)); key < 0x80 && !title.empty())
            clashes += (name + " and " + title + '\n').utf8_string();
    }
    // Comparing the collected text, not failing at the first clash, makes one run name all clashes
    // of a language.
    EXPECT_EQ(clashes, "");
}

// Range leaves out its end, so the languages run from 0 to kLanguageCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuMnemonics, testing::Range(0, kLanguageCount));
