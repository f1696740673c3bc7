// Label: whole
#include "Application/Definitions/TreeNode.h"
#include "Application/Settings/AppConfig.h"
#include "Common/Texts.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/MainTreeView.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Layout.h"

#include <wx/menu.h>
#include <wx/srchctrl.h>
#include <wx/translation.h>

namespace {

using enum eCommandId;

// Indexes of the language table, after English, Polish, Spanish and French.
constexpr int kGerman = 4;
// Counted from 0, so French is 3 and German 4. Index 5 is not toured.
constexpr int kJapanese = 6;

// The suffix ends up in both screenshot names and test names, so it must be unique and made of
// letters or digits.
struct eTourLanguage {
    int language;
    const char* suffix;
};

using eTourParameters = std::tuple<eTourLanguage, bool>;

// Opens the windows and dialogs of the program in each language and for both models, and checks
// them with layoutFaults(), which gives an empty string when nothing is wrong. Screenshots are
// stored under names that carry the language and the model. lookAtDialog() and lookAtWindow()
// close what they opened, so each look starts from a clear desktop.
class WindowsTour : public eAppFixture, public testing::WithParamInterface<eTourParameters> {
protected:
    // Set before the test body starts the program, so that even the first windows are built in
    // this language.
    void SetUp() override { g_appConfig.setOption(eOption::UiLanguage, std::get<0>(GetParam()).language); }

    static bool isFernlow() { return std::get<1>(GetParam()); }

    // "main" becomes "main-de-fernlow" for German with the Fernlow model and "main-de" for the
    // other one, so no run overwrites the pictures of another.
    wxString shotName(const wxString& name) const
    {
        return name + '-' + std::get<0>(GetParam()).suffix + (isFernlow() ? "-fernlow" : "");
    }

    /// Runs the command, looks at the dialog that it opens and closes it again.
    void lookAtDialog(eCommandId command, const char* name)
    {
        // The handler holds references to this function's arguments. The wait at the end lets it
        // finish before they go out of scope.
        user.willHandle([&](wxDialog& dialog) {
            EXPECT_EQ(layoutFaults(dialog), "") << name;
            // A dialog without a Cancel button is accepted. Where there is one, its label must
            // come from the program's own texts.
            if (const wxWindow* cancel = dialog.FindWindow(wxID_CANCEL)) {
                EXPECT_EQ(cancel->GetLabel(), getText(eText::Cancel)) << name;
            }
            screenshot(dialog, shotName(name));
            // Ends as a cancel, so that looking at a dialog does not apply its settings.
            dialog.EndModal(wxID_CANCEL);
        });
        choose(command);
        EXPECT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); })) << name;
    }

    /// Looks at the document window that has just opened, then closes every window.
    void lookAtWindow(const char* name)
    {
        // A failed ASSERT leaves only this helper, and the test goes on with the next window.
        eChildFrame* window = g_childrenManager.activeChild();
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(layoutFaults(*window), "") << name;
        screenshot(frame(), shotName(name));
        // Leaves no window behind that the next call could mistake for the newly opened one.
        choose(CloseAllWindows);
    }
};

} // namespace

TEST_P(WindowsTour, EveryWindowOfTheMenusIsLaidOutWhole)
{
    startConnected({.isFernlow = isFernlow()});
    EXPECT_EQ(layoutFaults(frame()), "");
    screenshot(frame(), shotName("main"));

    const std::pair<eCommandId, const char*> dialogs[] = {
        {GeneralOptions, "options"},
        {AvailableStrategies, "strategies"},
        {Logbook, "logbook"},
        {CustomizeKeys, "keys"},
        {Configure3DTables, "configure-3d"},
        {ShowAssignedOutputs, "assigned-outputs"},
        {ShowAssignedInputs, "assigned-inputs"},
        {NameOutputs, "names-outputs"},
        {NameAnalogInputs, "names-analog"},
        {NameSwitches, "names-switches"},
        {NameCanSwitches, "names-can"},
        {VehicleVin, "vin"},
        {ProjectComment, "comment"},
        {ExportSelectedData, "export-selected"},
    };
    for (const auto& [command, name] : dialogs)
        lookAtDialog(command, name);

    choose(ShowUndoList);
    lookAtWindow("undo-list");
    choose(GraphLog);
    lookAtWindow("log-graph");
    choose(CompareProject);
    lookAtWindow("comparator");

    // The import asks whether to go on, for the file, and whether to send the result; then shows its log.
    user.willAnswer(eAnswer::Yes);
    user.willChoose(fixturePath("v2/turbo.qyxg"));
    user.willAnswer(eAnswer::Yes);
    lookAtDialog(ImportV2Project, "v2-import-log");
    user.takeMessages();
}

TEST_P(WindowsTour, TheDialogsOfTheFileMenuWithoutAnEcuAreLaidOutWhole)
{
    start({isFernlow() ? "-fernlow" : "-glorn"});
    // Without an ECU a new project asks for its firmware, after asking whether to drop the open one.
    user.willAnswer(eAnswer::Yes);
    // The Yes queued above is used up by the question about the open project, so the handler gets
    // the firmware dialog.
    lookAtDialog(NewProject, "new-project");
    lookAtDialog(OpenBaseMap, "base-maps");
    user.takeMessages();
}

TEST_P(WindowsTour, TheMenusAndTheTreeSpeakTheLanguage)
{
    const int language = std::get<0>(GetParam()).language;
    // In English every label equals its English name, so the comparison would report the whole
    // menu.
    if (language == kLanguageEnglish)
        GTEST_SKIP();
    start({isFernlow() ? "-fernlow" : "-glorn"});
    std::string english;
    for (const eMenuCommand& command : commandCatalogue()) {
        // Commands that have no item in the menu bar give null here and are passed over, as are
        // those for developers.
        const wxMenuItem* item = frame().GetMenuBar()->FindItem(commandWindowId(command.id));
        if (!item || command.rule == eCommandRule::Developer)
            continue;
        const wxString label = item->GetItemLabelText();
        // name() follows the current language, so it is switched to English for the comparison
        // only. The label was read before the switch, and the language is restored before the next
        // item is read.
        setUiLanguage(kLanguageEnglish);
        // German tuners say "Autotune" too.
        const bool isEnglish = command.name() == wxStripMenuCodes(label, wxStrip_Menu).Trim() && label != "Autotune";
        setUiLanguage(language);
        if (isEnglish)
            english += label.utf8_string() + '\n';
    }
    EXPECT_EQ(english, "") << "in English";
    EXPECT_NE(find<wxSearchCtrl>(frame()).GetDescriptiveText(), "Search");
    // The tree's own menu too.
    const eTreeIndex& index = g_projectTree->outline().index();
    const auto branch = std::ranges::find_if(index, &eTreeIndexEntry::isBranch);
    ASSERT_NE(branch, index.end());
    const wxString collapse = wxGetTranslation("Collapse all");
    // wxGetTranslation returns its input when it has no translation, so a different text proves
    // that there is one.
    EXPECT_NE(collapse, "Collapse all");
    pickFromTreeMenu(branch->label, collapse);
    // The program runs without an ECU here, so an untranslated status would begin with this word.
    EXPECT_FALSE(statusText().StartsWith("Disconnected")) << statusText();
}

TEST_P(WindowsTour, EveryItemOfTheTreeOpensAWindowThatIsLaidOutWhole)
{
    startConnected({.isFernlow = isFernlow()});
    // Taken as a copy, so the loop does not depend on the outline staying unchanged while windows
    // open and close.
    const eTreeIndex index = g_projectTree->outline().index();
    std::string dead;
    for (const eTreeIndexEntry& entry : index) {
        if (entry.isBranch())
            continue;
        // An entry that is not a branch carries either a node or a window, and the window is read
        // only when there is no node.
        const bool opens =
            entry.node ? g_windowRegistry.hasOpener(*entry.node) : g_windowRegistry.hasWindow(entry.window->kind);
        // Collected and checked at the end, so one run lists all the dead items.
        if (!opens)
            dead += entry.label.utf8_string() + '\n';
        // Wizards ask their questions at once; the displays and the scope are looked at by their own tests.
        const bool isDocument =
            entry.node && (entry.node->kind == eNodeKind::ParamBlock || entry.node->kind == eNodeKind::Table);
        const bool isLog = entry.window &&
                           (entry.window->kind == eWindowKind::LogGraph || entry.window->kind == eWindowKind::LogGroup);
        if (!opens || !(isDocument || isLog))
            continue;
        eChildFrame* window = entry.node ? g_windowRegistry.openConfigItem(*entry.node, {}, false, false)
                                         : g_windowRegistry.open(*entry.window, false);
        if (!window)
            continue;
        EXPECT_EQ(layoutFaults(*window), "") << entry.label;
        screenshot(frame(), shotName("tree-" + entry.label));
        choose(CloseAllWindows);
    }
    EXPECT_EQ(dead, "");
}

// Three languages with two models give six runs of each test.
INSTANTIATE_TEST_SUITE_P(Languages, WindowsTour,
                         testing::Combine(testing::Values(eTourLanguage{kLanguageEnglish, "en"},
                                                          eTourLanguage{kGerman, "de"}, eTourLanguage{kJapanese, "ja"}),
                                          testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as "de_fernlow". GoogleTest allows only letters,
                             // digits and underscores here, so the hyphen of shotName() cannot be
                             // used.
                             return std::string(std::get<0>(info.param).suffix) +
                                    (std::get<1>(info.param) ? "_fernlow" : "_glorn");
                         });
