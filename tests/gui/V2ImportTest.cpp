// Label: import
#include "Application/Parameters/MemoryMap.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

#include <wx/textctrl.h>

using testing::HasSubstr;

namespace {

// Runs the import of a V2 project through its menu command and checks what reaches the model, the
// ECU and the files on disk. The tests queue a handler for the log dialog, then let import() queue
// the other answers and start the command.
class V2ImportCommand : public eAppFixture {
protected:
    // The order follows the questions: go on, which file, send to the ECU. A handler for the log
    // dialog must be queued before this call.
    void import(const wxString& path)
    {
        user.willAnswer(eAnswer::Yes);
        user.willChoose(path);
        user.willAnswer(eAnswer::Yes);
        choose(eCommandId::ImportV2Project);
    }
};

} // namespace

TEST_F(V2ImportCommand, TheTuneReachesTheEcuAndSurvivesSavingAndOpening)
{
    startConnected();
    user.willHandle([&](wxDialog& dialog) {
        screenshot(dialog, "v2-import-log");
        // Queued inside the handler, when the import has already taken its own path. Queued
        // earlier, this path would be handed to the import as the project to read.
        user.willChoose(home.path("import.txt"));
        clickButton(dialog, "Save log...");
        clickButton(dialog, "OK");
    });
    import(fixturePath("v2/turbo.qyxg"));
    EXPECT_THAT(user.takeMessages(), HasSubstr("File saved"));
    EXPECT_THAT(readTestFile(home.path("import.txt")), HasSubstr("\nBoost\nWARNING: V3 firmware uses Boost target"));
    EXPECT_EQ(g_memoryMap.getVariableValue("engineDisplacement"), 1781);
    EXPECT_TRUE(ecuHoldsProject());
    EXPECT_FALSE(g_memoryMap.undoList.canUndo());

    const eTablesImage imported = g_memoryMap.tablesImage;
    user.willChoose(home.path("imported.qyxg3"));
    choose(eCommandId::SaveProjectAs);
    // Wipes the model, so that equal tables afterwards must have come from the file.
    g_memoryMap.resetToDefaults();
    user.willChoose(home.path("imported.qyxg3"));
    user.willAnswer(eAnswer::Yes);
    choose(eCommandId::OpenProject);
    EXPECT_TRUE(g_memoryMap.tablesImage == imported);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(V2ImportCommand, AnotherFileLeavesTheEcuAlone)
{
    startConnected();
    const eImageCopy before = g_memoryMap.copyImages();
    writeTestFile(home.path("notes.qyxg"), "not a project");
    // A marker that differs from the empty string, so the check below also proves that the log
    // dialog appeared.
    wxString logShown = "no importer";
    user.willHandle([&](wxDialog& dialog) {
        logShown = find<wxTextCtrl>(dialog).GetValue();
        press("Escape");
    });
    import(home.path("notes.qyxg"));
    EXPECT_THAT(user.takeMessages(), HasSubstr("Cannot load selected project"));
    EXPECT_EQ(logShown, "");
    EXPECT_TRUE(g_memoryMap.tablesImage == before.tables);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(V2ImportCommand, SavingAfterwardsAsksForANameAndLeavesTheOpenFileAlone)
{
    start();
    const wxString open = home.path("own.qyxg3");
    user.willChoose(open);
    choose(eCommandId::SaveProject);
    const std::string own = readTestFile(open);
    ASSERT_THAT(frame().GetTitle().utf8_string(), HasSubstr("own.qyxg3"));

    user.willHandle([&](wxDialog& dialog) { clickButton(dialog, "OK"); });
    // import() is not used here: without an ECU there is no question about sending, and its second
    // Yes would be left over.
    user.willAnswer(eAnswer::Yes);
    user.willChoose(fixturePath("v2/turbo.qyxg"));
    choose(eCommandId::ImportV2Project);
    EXPECT_THAT(frame().GetTitle().utf8_string(), testing::Not(HasSubstr("own.qyxg3")));

    const wxString other = home.path("imported.qyxg3");
    user.willChoose(other);
    choose(eCommandId::SaveProject);
    // Had the import kept the old path, this save would have overwritten the user's own file.
    EXPECT_TRUE(readTestFile(open) == own);
    EXPECT_TRUE(readTestFile(other) != own);
    EXPECT_EQ(g_memoryMap.projectPath, other);
}
