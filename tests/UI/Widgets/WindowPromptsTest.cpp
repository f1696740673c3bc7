// Label: shell
#include "support/gui/WindowFixture.h"

#include <wx/file.h>

namespace {

using WindowPrompts = eWindowFixture;

TEST_F(WindowPrompts, ANameToSaveUnderGetsItsExtensionBeforeTheOverwriteQuestion)
{
    const eFileRequest request{eFileRequest::Purpose::Save, "Save", {}, {}, "Project|*.qyxg3;*.qyx3|All|*"};
    wxFile().Create(home.path("tune 1.5.qyxg3"));

    user.willChoose(home.path("tune 1.5"));
    user.willAnswer(eAnswer::No);
    user.willChoose(home.path("Other.QYX3"));
    EXPECT_EQ(userPrompts().askFile(request), home.path("Other.QYX3"));
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("tune 1.5.qyxg3"));

    user.willChoose(home.path("tune 1.5"));
    user.willAnswer(eAnswer::Yes);
    EXPECT_EQ(userPrompts().askFile(request), home.path("tune 1.5.qyxg3"));
}

TEST_F(WindowPrompts, ClosingAQuestionIsNeverAYes)
{
    for (const eButtons buttons : {eButtons::Ok, eButtons::OkCancel, eButtons::YesNo, eButtons::YesNoCancel}) {
        const eMessage message{.text = "100% sure?", .buttons = buttons, .defaultsToNo = true};
        user.willAnswer(eAnswer::Cancel);
        EXPECT_EQ(userPrompts().showMessage(message), message.dismissal());
    }
}

TEST_F(WindowPrompts, ALongTaskShowsItsProgressAndCanBeCancelled)
{
    const std::unique_ptr<eProgress> progress = userPrompts().startProgress("Export", "Please wait", true);
    wxWindow* window = nullptr;
    ASSERT_TRUE(waitUntil([&] { return progress->update(1) && (window = wxWindow::FindWindowByLabel("Export")); }));
    clickButton(*window, "Cancel");
    EXPECT_TRUE(waitUntil([&] { return !progress->update(1); }));
}

} // namespace
