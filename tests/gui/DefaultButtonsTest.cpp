// Label: whole
#include "Application/Definitions/TreeNode.h"
#include "UI/Workspace/ChildrenManager.h"
#include "UI/Workspace/CommandCatalogue.h"
#include "UI/Workspace/MainTreeView.h"
#include "UI/Workspace/WindowRegistry.h"
#include "support/gui/AppFixture.h"
#include "support/gui/EnterPressing.h"

namespace {

using enum eCommandId;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

// Opens the dialogs of the menus and the wizards of the project tree one after another, while an
// eEnterPressing object lives through the loop and collects what it tried and what went wrong.
// closeOtherWindows() clears up after each, so that the next one starts from the main window
// alone.
class DefaultButtons : public eAppFixture {
protected:
    void SetUp() override { startConnected({}, {"-dev"}); }

    void closeOtherWindows()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (window != &frame() && window->IsShown())
                window->Close(true);
        if (frame().IsFullScreen())
            choose(FullScreen);
        // Asked first, because the command is greyed out while no window is open.
        if (canChoose(CloseAllWindows))
            choose(CloseAllWindows);
        settle();
    }
};

// Commands that end the program, write the flash or reload the definitions have tests of their own.
bool isLeftOut(eCommandId id)
{
    return id == Exit || id == MakePermanent || id == CloseAllWindows;
}

TEST_F(DefaultButtons, EnterPressesTheDefaultButtonOfEveryDialogOfTheMenus)
{
    eEnterPressing enter(user);
    for (const eMenuCommand& command : commandCatalogue()) {
        // Whether an entry is greyed is judged at its turn, as an earlier command may have changed
        // it.
        if (command.menu == eMenu::None || isLeftOut(command.id) || !canChoose(command.id))
            continue;
        choose(command.id);
        settle();
        closeOtherWindows();
    }
    user.takeMessages();
    EXPECT_EQ(enter.faults, "");
    // Names that must be among those tried, since an empty fault list would also come from a loop
    // that opened nothing.
    EXPECT_THAT(enter.tried, IsSupersetOf({"Autotune", "Project comment", "Outputs assignment", "Customize keys",
                                           "DBW calibration tool", "Logbook"}));
}

TEST_F(DefaultButtons, EnterPressesTheDefaultButtonOfEveryWizardOfTheTree)
{
    eEnterPressing enter(user);
    // A copy, so the loop walks a fixed list whatever opening a window does to the tree.
    const eTreeIndex index = g_projectTree->outline().index();
    for (const eTreeIndexEntry& entry : index) {
        if (entry.isBranch() || !entry.node || entry.node->kind == eNodeKind::ParamBlock ||
            entry.node->kind == eNodeKind::Table || !g_windowRegistry.hasOpener(*entry.node))
            continue;
        g_windowRegistry.openConfigItem(*entry.node, {}, true, false);
        settle();
        closeOtherWindows();
    }
    user.takeMessages();
    EXPECT_EQ(enter.faults, "");
    EXPECT_THAT(enter.tried, Contains(HasSubstr("wizard")));
}

} // namespace
