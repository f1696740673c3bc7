// Label: whole
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/KeyMap.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/MainTreeView.h"
#include "support/gui/AppFixture.h"
#include "support/gui/Cancelling.h"

#include <wx/toolbar.h>

#include <sstream>

namespace {

using enum eCommandId;

class Commands : public eAppFixture, public testing::WithParamInterface<const char*> {};

// Every feature is built for both models, so a command that nobody installs was forgotten: its menu entry and its
// key would be missing without a word.
TEST_P(Commands, EveryCatalogueEntryReachesAFeature)
{
    ASSERT_TRUE(start({GetParam(), "-dev"}));
    for (const eMenuCommand& command : commandCatalogue())
        EXPECT_TRUE(g_commands.isInstalled(command.id)) << command.name();
}

/// What a user can see of the main window, as far as one command may change it.
std::string lookOfTheProgram(eCommandId id, const eEverythingCancelled& dialogs)
{
    std::ostringstream look;
    look << "dialogs " << dialogs.count << ", windows " << g_childrenManager.childCount() << " on desktop "
         << g_childrenManager.getActiveDesktop() << ", active " << g_childrenManager.activeChild();
    for (const eChildFrame* child : g_childrenManager.shownChildren()) {
        const wxRect area = child->GetRect();
        look << ' ' << area.x << ',' << area.y << ',' << area.width << ',' << area.height;
    }
    int topLevel = 0;
    for (const wxWindow* window : wxTopLevelWindows)
        topLevel += window->IsShown();
    look << ", top-level " << topLevel << ", focus " << wxWindow::FindFocus() << ", checked "
         << g_commands.isChecked(id) << ", tree rows " << g_projectTree->outline().rows().size() << " shown "
         << g_projectTree->IsShownOnScreen() << ", help panel " << g_appConfig.helpPanelShow << ", full screen "
         << eAppDriver::frame().IsFullScreen() << ", status " << eAppDriver::statusText().utf8_string();
    return look.str();
}

struct eWalkState {
    const char* model;
    bool isConnected;
};

class MenuWalk : public eAppFixture, public testing::WithParamInterface<eWalkState> {
protected:
    void SetUp() override
    {
        const auto [model, isConnected] = GetParam();
        if (isConnected)
            startConnected({.isFernlow = std::string_view(model) == "-fernlow"}, {"-dev"});
        else
            ASSERT_TRUE(start({model, "-dev"}));
        // Something for the tree's collapse to undo.
        const eTreeIndex& index = g_projectTree->outline().index();
        for (int entry = 0; entry < std::ssize(index); ++entry) {
            if (index[entry].isBranch()) {
                g_projectTree->setExpanded(entry, true);
                break;
            }
        }
        settle();
    }

    /// Picks each enabled entry in menu order, through `pick`, and lists those that changed nothing one a line.
    std::string walk(const std::function<bool(const eMenuCommand&)>& pick)
    {
        const eEverythingCancelled dialogs;
        std::string dead;
        for (const eMenuCommand& command : commandCatalogue()) {
            if (command.menu == eMenu::None || command.id == Exit || command.id == MakePermanent ||
                !canChoose(command.id))
                continue;
            checkToolbar();
            const std::string before = lookOfTheProgram(command.id, dialogs);
            if (!pick(command))
                continue;
            settle();
            if (lookOfTheProgram(command.id, dialogs) == before)
                dead += command.name().utf8_string() + '\n';
            // Windows outside the main one would hide it from the next entry.
            for (wxWindow* window : wxTopLevelWindows) {
                if (window != &frame() && window->IsShown())
                    window->Close(true);
            }
            if (frame().IsFullScreen())
                choose(FullScreen);
            settle();
        }
        user.takeMessages();
        return dead;
    }

    /// A tool is greyed out exactly when its command is.
    static void checkToolbar()
    {
        const wxToolBar& toolbar = find<wxToolBar>(frame());
        for (const eToolbarEntry& tool : toolbarCatalogue()) {
            if (toolbar.FindById(commandWindowId(tool.id))) {
                EXPECT_EQ(toolbar.GetToolEnabled(commandWindowId(tool.id)), g_commands.isEnabled(tool.id))
                    << menuCommand(tool.id).name();
            }
        }
    }
};

// A user who picks each entry of the menus in turn sees something happen each time, or finds the entry greyed out.
// Leaving the program and writing the ECU's flash have scenarios of their own.
TEST_P(MenuWalk, EveryEnabledEntryDoesSomething)
{
    std::string greyed;
    for (const eMenuCommand& command : commandCatalogue()) {
        if (command.menu != eMenu::None && !canChoose(command.id))
            greyed += command.name().utf8_string() + '\n';
    }
    // Without undo history or a writable ECU these have nothing to work on, nor those of the Window menu without a
    // window.
    const bool isConnected = GetParam().isConnected;
    std::string expectedGreyed = isConnected ? "Undo\nRedo\n" : "Make permanent\nUndo\nRedo\nVehicle VIN\n";
    if (!isConnected)
        expectedGreyed += "Calibrate WBO circuit\n";
    expectedGreyed +=
        "Next window\nPrevious window\nTile windows vertically\nTile windows horizontally\nClose all windows\n";
    EXPECT_EQ(greyed, expectedGreyed);

    EXPECT_EQ(walk([](const eMenuCommand& command) {
                  choose(command.id);
                  return true;
              }),
              "");
}

// The same through each entry's key, pressed on the main window.
TEST_P(MenuWalk, EveryShortcutDoesWhatItsEntryDoes)
{
    EXPECT_EQ(walk([this](const eMenuCommand& command) {
                  // The history lines' key is the user's to choose, so it lives in the key map.
                  const wxString key = command.id == ToggleHistoryLines
                                           ? g_keyMap.getBinding(eKeyFunction::ToggleHistoryLines).key.toText()
                                           : command.shortcut();
                  // GTK gives Tab to the focused control; the windows' own handling of it has its tests.
                  if (key.empty() || key == "TAB")
                      return false;
                  activate(frame());
                  press(key);
                  return true;
              }),
              "");
}

INSTANTIATE_TEST_SUITE_P(BothModels, Commands, testing::Values("-glorn", "-fernlow"));

INSTANTIATE_TEST_SUITE_P(BothModels, MenuWalk,
                         testing::Values(eWalkState{"-glorn", false}, eWalkState{"-glorn", true},
                                         eWalkState{"-fernlow", false}, eWalkState{"-fernlow", true}),
                         [](const auto& info) {
                             return std::string(info.param.model + 1) + (info.param.isConnected ? "_connected" : "");
                         });

} // namespace
