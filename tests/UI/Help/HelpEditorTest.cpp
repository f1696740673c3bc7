// Label: helpeditor
#include "Application/Help/HelpManager.h"
#include "Platform/Files.h"
#include "UI/Help/HelpDescriptionGrid.h"
#include "UI/Help/HelpEditor.h"
#include "UI/Help/HelpFeature.h"
#include "UI/Help/HelpMarkupText.h"
#include "UI/Help/HelpOutlineTree.h"
#include "UI/Help/HelpPageView.h"
#include "UI/Help/HelpViewer.h"
#include "support/gui/AppFixture.h"

#include <wx/checklst.h>
#include <wx/listctrl.h>

namespace {

const eHelpTopic kTimer{"\\Timers.xml", "Timer1"};

using HelpEditor = eAppFixture;

TEST_F(HelpEditor, WhatIsTypedIsPreviewedSavedAndShownInTheSidePanel)
{
    ASSERT_TRUE(start({"-glorn", "-dev", "-help"}));
    sidePanelHelpViewer()->showHelp(kTimer);
    user.willHandle([&](wxDialog& editor) {
        auto& tree = find<eHelpOutlineTree>(editor);
        tree.select(kTimer);
        auto& text = find<eHelpMarkupText>(editor, "text");
        focus(text);
        text.GotoPos(0);
        clickTool(editor, "Insert glorn");
        type("zebra ");
        EXPECT_TRUE(waitUntil([&] { return find<eHelpPageView>(editor).ToText().Contains("zebra"); }));
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "Timer 1*");
        screenshot(editor, "help-editor");
        press("Ctrl+S");
        EXPECT_TRUE(waitUntil([&] { return tree.GetItemText(tree.GetSelection()) == "Timer 1"; }));

        auto& grid = find<eHelpDescriptionGrid>(editor);
        const auto stored = grid.rows();
        grid.SetGridCursor(0, eHelpDescriptionGrid::kDescription);
        grid.EnableCellEditControl();
        find<wxTextCtrl>(grid).SetValue("Changed");
        user.willAnswer(eAnswer::Cancel);
        EXPECT_FALSE(editor.Close());
        user.willAnswer(eAnswer::Ok);
        clickTool(editor, "Revert changes in file");
        EXPECT_EQ(grid.rows(), stored);
        editor.Close();
    });
    choose(eCommandId::HelpEditor);
    EXPECT_TRUE(waitUntil([] { return sidePanelHelpViewer()->page().ToText().Contains("zebra"); }));
}

TEST_F(HelpEditor, MovesDeadTextIntoACurrentItem)
{
    ASSERT_TRUE(start({"-glorn", "-dev", "-help"}));
    const wxString dead = g_helpManager.scopePath("\\Old.xml");
    ASSERT_TRUE(safeReplace(dead, R"(<c><items><item id="Old"><bodyTD>Rescued</bodyTD></item></items></c>)"));
    user.willHandle([&](wxDialog& editor) {
        user.willHandle([&](wxDialog& overview) {
            click(find<wxCheckListBox>(overview), wxPoint(150, 12));
            find<eHelpOutlineTree>(overview).select(kTimer);
            clickButton(overview, ">>");
            screenshot(overview, "help-dead-items");
            user.willAnswer(eAnswer::Ok);
            clickButton(overview, "OK");
        });
        clickTool(editor, "Remove dead items");
        editor.Close();
    });
    choose(eCommandId::HelpEditor);
    EXPECT_FALSE(wxFileExists(dead));
    EXPECT_TRUE(readHelpDraft(kTimer).body.Contains("Rescued"));
}

TEST_F(HelpEditor, TheSymbolPickerWorksOverTheModalEditor)
{
    ASSERT_TRUE(start({"-glorn", "-dev", "-help"}));
    user.willHandle([&](wxDialog& editor) {
        find<eHelpOutlineTree>(editor).select(kTimer);
        clickTool(editor, "Insert symbol");
        auto& picker = find<wxFrame>(editor);
        screenshot(picker, "help-symbols");
        doubleClick(find<wxListCtrl>(picker), wxPoint(30, 10));
        auto& text = find<eHelpMarkupText>(editor, "text");
        EXPECT_TRUE(waitUntil([&] { return text.GetText().StartsWith("&#xb0;"); }));

        picker.Close();
        text.SetSelection(0, 6);
        clickTool(editor, "Bold (Ctrl + B)");
        EXPECT_TRUE(text.GetText().StartsWith("**&#xb0;**"));
        user.willAnswer(eAnswer::Ok);
        editor.Close();
    });
    choose(eCommandId::HelpEditor);
    EXPECT_TRUE(readHelpDraft(kTimer).body.StartsWith("**&#xb0;**"));
}

} // namespace
