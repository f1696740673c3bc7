// Label: helpeditor
#include "Application/Help/HelpItemText.h"
#include "Application/Help/HelpManager.h"
#include "Common/Texts.h"
#include "Platform/Files.h"
#include "UI/Help/HelpDescriptionGrid.h"
#include "UI/Help/HelpEditor.h"
#include "UI/Help/HelpFeature.h"
#include "UI/Help/HelpMarkupText.h"
#include "UI/Help/HelpOutlineTree.h"
#include "UI/Help/HelpPageView.h"
#include "UI/Help/HelpViewer.h"
#include "support/gui/AppFixture.h"
#include "support/gui/WindowManager.h"

#include <wx/checklst.h>
#include <wx/clipbrd.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>

namespace {

// Drives the help editor in the running application with real clicks and keys. Each test queues a
// handler for the dialog and only then chooses the command that opens it, so the body of the test
// runs inside that handler, which also has to close the editor. Answers and file choices are
// likewise queued before the step that asks for them. The tests edit this one topic and read the
// result back from the side panel or the stored draft.
const eHelpTopic kTimer{"\\Timers.xml", "Timer1"};

using HelpEditor = eAppFixture;

TEST_F(HelpEditor, WhatIsTypedIsPreviewedSavedAndShownInTheSidePanel)
{
    ASSERT_TRUE(start({"-glorn", "-dev", "-help"}));
    // The side panel shows the topic before it is edited, so the last check proves that a save
    // refreshes a page already open.
    sidePanelHelpViewer()->showHelp(kTimer);
    user.willHandle([&](wxDialog& editor) {
        auto& tree = find<eHelpOutlineTree>(editor);
        tree.select(kTimer);
        auto& text = find<eHelpMarkupText>(editor, "text");
        focus(text);
        text.GotoPos(0);
        clickTool(editor, "Insert glorn");
        type("zebra ");
        // The preview follows the typing with a delay, so the test waits for it.
        EXPECT_TRUE(waitUntil([&] { return find<eHelpPageView>(editor).ToText().Contains("zebra"); }));
        // The star marks a topic with unsaved changes and goes away once it is saved.
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "Timer 1*");
        screenshot(editor, "help-editor");
        press("Ctrl+S");
        EXPECT_TRUE(waitUntil([&] { return tree.GetItemText(tree.GetSelection()) == "Timer 1"; }));

        auto& grid = find<eHelpDescriptionGrid>(editor);
        // Takes a copy of the rows, to compare with after the revert.
        const auto stored = grid.rows();
        grid.SetGridCursor(0, eHelpDescriptionGrid::kDescription);
        grid.EnableCellEditControl();
        // The new text is still in the open cell editor and not yet in the grid. Closing must
        // count it as a change all the same.
        find<wxTextCtrl>(grid).SetValue("Changed");
        // Cancelling the question about unsaved changes keeps the editor open, so Close returns
        // false.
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
    // The current outline has no such file or item, which makes its text dead.
    ASSERT_TRUE(safeReplace(dead, R"(<c><items><item id="Old"><bodyTD>Rescued</bodyTD></item></items></c>)"));
    user.willHandle([&](wxDialog& editor) {
        // The second dialog opens from within the first one's handler, so its own handler has to
        // be queued before the tool is clicked.
        user.willHandle([&](wxDialog& overview) {
            // The point lies in the first row of the list, which holds the dead item.
            click(find<wxCheckListBox>(overview), wxPoint(150, 12));
            find<eHelpOutlineTree>(overview).select(kTimer);
            // Moves the text into the topic selected in the tree, so both selections have to be
            // made first.
            clickButton(overview, ">>");
            screenshot(overview, "help-dead-items");
            user.willAnswer(eAnswer::Ok);
            clickButton(overview, "OK");
        });
        clickTool(editor, "Remove dead items");
        editor.Close();
    });
    choose(eCommandId::HelpEditor);
    // With its only item moved away, the old file is deleted.
    EXPECT_FALSE(wxFileExists(dead));
    EXPECT_TRUE(readHelpDraft(kTimer).body.Contains("Rescued"));
}

TEST_F(HelpEditor, TheSymbolPickerLeavesTheEditorFreeAndClosesEveryUsualWay)
{
    ASSERT_TRUE(start({"-glorn", "-dev", "-help"}));
    // Lives until the end of the test, because close boxes and Alt+F4 are the work of a window
    // manager.
    const eWindowManager windowManager;
    user.willHandle([&](wxDialog& editor) {
        find<eHelpOutlineTree>(editor).select(kTimer);
        auto& text = find<eHelpMarkupText>(editor, "text");
        // Looks the picker up afresh at each call, as every round opens a new one. A closed frame
        // stays among the children until wxWidgets destroys it later, so frames already due for
        // destruction do not count.
        const auto picker = [&]() -> wxFrame* {
            const wxWindowList& children = editor.GetChildren();
            const auto frame = std::ranges::find_if(children, [](wxWindow* child) {
                return dynamic_cast<wxFrame*>(child) && !wxTheApp->IsScheduledForDestruction(child);
            });
            return frame == children.end() ? nullptr : dynamic_cast<wxFrame*>(*frame);
        };
        // Each way of closing is tried on a picker of its own.
        const std::function<void(wxFrame&)> closings[] = {
            [](wxFrame& frame) {
                activate(frame);
                press("Escape");
            },
            [](wxFrame& frame) {
                activate(frame);
                press("Alt+F4");
            },
            [](wxFrame& frame) { eWindowManager::clickCloseBox(frame); },
        };
        for (const auto& close : closings) {
            clickTool(editor, "Insert symbol");
            ASSERT_TRUE(waitUntil([&] { return picker() && picker()->IsShown(); }));
            screenshot(*picker(), "help-symbols");
            // A double click on a row inserts its symbol into the text as a character reference.
            doubleClick(find<wxListCtrl>(*picker()), wxPoint(30, 10));
            EXPECT_TRUE(waitUntil([&] { return text.GetText().StartsWith("&#xb0;"); }));

            // The editor takes clicks and keys while the picker is open.
            click(text, wxPoint(text.GetClientSize().x - 20, text.GetClientSize().y - 20));
            // Puts the caret ahead of the symbol, so the q has to arrive in front of it.
            text.DocumentStart();
            type("q");
            EXPECT_TRUE(waitUntil([&] { return text.GetText().StartsWith("q&#xb0;"); })) << text.GetText();
            // Removes the q and the six characters of the reference, 7 in all, so the next round
            // starts from the original text.
            text.SetText(text.GetText().Mid(7));

            close(*picker());
            EXPECT_TRUE(waitUntil([&] { return !picker(); }));
        }

        // The editor's own close box ends it, the picker with it.
        clickTool(editor, "Insert symbol");
        ASSERT_TRUE(waitUntil([&] { return picker() != nullptr; }));
        doubleClick(find<wxListCtrl>(*picker()), wxPoint(30, 10));
        // Agrees to the question about unsaved changes, so the symbol is saved as the editor
        // closes.
        user.willAnswer(eAnswer::Ok);
        eWindowManager::clickCloseBox(editor);
    });
    choose(eCommandId::HelpEditor);
    // A click on the close box goes through the window manager and takes effect later, so the
    // draft may be read only once the dialogs are gone.
    ASSERT_TRUE(waitUntil([&] { return user.isDone() && !frontModalDialog(); }));
    EXPECT_TRUE(readHelpDraft(kTimer).body.StartsWith("&#xb0;"));
}

TEST_F(HelpEditor, EveryToolAndKeyActsOnTheMarkup)
{
    ASSERT_TRUE(start({"-glorn", "-dev", "-help"}));
    user.willHandle([&](wxDialog& editor) {
        auto& tree = find<eHelpOutlineTree>(editor);
        tree.select(kTimer);
        auto& text = find<eHelpMarkupText>(editor, "text");
        const wxString stored = text.GetText();
        focus(text);
        text.SetText("a b");
        // Selects the b. Both keys act on it, so the selection has to survive the first one.
        text.SetSelection(2, 3);
        press("Ctrl+I");
        press("Ctrl+Alt+B");
        EXPECT_EQ(text.GetText().utf8_string(), "a __b__");

        // The link goes in at the start with a line break after it. The next tool leaves the caret
        // inside its braces, so the x lands there and gives {{fernlow:x}}.
        text.GotoPos(0);
        clickTool(editor, "Insert link");
        clickTool(editor, "Insert fernlow");
        type("x");
        text.GotoPos(text.GetLength());
        // A picture below the images folder is inserted by its relative path, wiring/w.png. The
        // one chosen next lies elsewhere, so it brings a message and leaves the text as it is.
        user.willChoose(g_helpManager.imagesFolder() + "/wiring/w.png");
        clickTool(editor, "Insert image");
        user.willChoose(home.path("elsewhere/w.png"));
        clickTool(editor, "Insert image");
        EXPECT_THAT(user.takeMessages(), testing::HasSubstr("only show images from its own folder"));
        const wxString typed =
            "[Auto](help://scope ID/item ID)\n{{fernlow:x}}a __b__![](wiring/w.png width x height)\n";
        EXPECT_EQ(text.GetText().utf8_string(), typed.utf8_string());

        wxRect row;
        // Passing true asks for the rectangle of the label alone, so the click at its centre hits
        // the item's text.
        ASSERT_TRUE(tree.GetBoundingRect(tree.GetSelection(), row, true));
        rightClick(tree, row.GetPosition() + row.GetSize() / 2);
        wxTextDataObject link;
        {
            // The locker holds the clipboard open only until the end of this block.
            const wxClipboardLocker clipboard;
            EXPECT_TRUE(!!clipboard && wxTheClipboard->GetData(link));
        }
        EXPECT_EQ(link.GetText(), "[Auto](help://Timers/Timer1)");

        auto& fontSize = find<wxSpinCtrl>(editor);
        fontSize.SetValue(fontSize.GetMax());
        // SetValue changes the number without sending an event, so the test builds the event and
        // delivers it itself.
        wxSpinEvent spun(wxEVT_SPINCTRL, fontSize.GetId());
        spun.SetPosition(fontSize.GetMax());
        spun.SetEventObject(&fontSize);
        fontSize.ProcessWindowEvent(spun);
        EXPECT_EQ(text.StyleGetSize(wxSTC_STYLE_DEFAULT), fontSize.GetMax());

        clickTool(editor, getText(eText::HelpMarkupSummary));
        clickTool(editor, "Show help report");
        const std::string messages = user.takeMessages();
        EXPECT_THAT(messages, testing::HasSubstr("## header"));
        // Matches the report line for Timers: a percentage followed by two counts, as in 50%  3 /
        // 6.
        EXPECT_THAT(messages, testing::ContainsRegex(R"(\]   Timers  [0-9]+%  [0-9]+ / [0-9]+)"));

        user.willAnswer(eAnswer::Ok);
        press("Ctrl+Shift+S");
        EXPECT_THAT(user.takeMessages(), testing::HasSubstr("Timer 1*"));
        EXPECT_EQ(readHelpDraft(kTimer).body.utf8_string(), typed.utf8_string());

        // Makes an unsaved change again. Reverting has to return to the text just saved, not to
        // the one the test started with.
        text.SetText(stored);
        user.willAnswer(eAnswer::Ok);
        clickTool(editor, "Revert all changes");
        EXPECT_EQ(text.GetText().utf8_string(), typed.utf8_string());
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "Timer 1");

        // Unsaved work is never thrown away with the dead items.
        text.SetText(stored);
        // Refusing the question stops the tool, so both the star and the edited text stay.
        user.willAnswer(eAnswer::Cancel);
        clickTool(editor, "Remove dead items");
        EXPECT_EQ(tree.GetItemText(tree.GetSelection()), "Timer 1*");
        EXPECT_EQ(text.GetText(), stored);
        user.willAnswer(eAnswer::Ok);
        clickTool(editor, "Revert changes in file");
        // Discards the messages collected so far.
        user.takeMessages();

        clickTool(editor, "Upgrade help");
        // The upgrade writes its result into a separate UpdatedHelp folder, where the item must
        // have text.
        EXPECT_FALSE(
            readItemText(g_helpManager.languageFolder() + "/UpdatedHelp/Timers.xml", kTimer.item, {}).isEmpty());
        editor.Close();
    });
    choose(eCommandId::HelpEditor);
}

} // namespace
