// Label: projects
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/BaseMaps.h"
#include "Application/Projects/OpenProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Settings/DeviceManager.h"
#include "Common/Texts.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace {

using enum eCommandId;
using enum eAnswer;
using testing::HasSubstr;

// Drives the running program through its menu commands, with the user's answers scripted, and
// checks what opening, saving and converting a project do to the model, the file, the window title
// and the simulated ECU. A test queues file choices and answers first and gives the command
// afterwards, because the questions come up while the command runs. The helpers write a small XML
// project, open it and hand back the messages shown. The rpmLimit value serves as the marker: 6100
// comes from a written file, other values from an edit made in the test.
class Projects : public eAppFixture {
protected:
    static int limit() { return g_memoryMap.getVariableValue(vars::rpmLimit); }

    // Goes through a committed eModelEdit, so the change counts as a user's edit: it can be undone
    // and makes the project ask before it is dropped.
    static void setLimit(int rpm)
    {
        eModelEdit edit(g_memoryMap, "Rev limit");
        g_memoryMap.setVariableValue(vars::rpmLimit, rpm);
        edit.commit();
    }

    wxString writeProject(const std::string& version, const std::string& tables = {}) const
    {
        // There is one path for all versions, so a second call replaces the file of the first.
        // Open a project before writing the next one.
        const wxString file = home.path("written.qyxg3");
        // A trim in the older firmware's form: 110 is 10 % there, and beyond the limits of the newest.
        const std::string trim = version == "3.073" ? "" : "<symbol name='fuelTrim1' value='110'/>";
        writeTestFile(file, "<project version='" + version + "'><variables><symbol name='rpmLimit' value='6100'/>" +
                                trim + "</variables><tables>" + tables + "</tables></project>");
        return file;
    }

    /// Returns what the user was told and asked.
    std::string answering(std::initializer_list<eAnswer> answers, eCommandId command)
    {
        // Answers are used in the order given, so a list such as {No, Yes} must follow the order
        // in which the command asks.
        for (const eAnswer answer : answers)
            user.willAnswer(answer);
        choose(command);
        return user.takeMessages();
    }

    std::string open(const wxString& file, std::initializer_list<eAnswer> answers = {})
    {
        user.willChoose(file);
        return answering(answers, OpenProject);
    }

    static std::string title() { return frame().GetTitle().utf8_string(); }

    // The name with its extension. Tests choose plain "tune" in the save dialog and expect this
    // path, so saving has to add the extension.
    const wxString path = home.path("tune.qyxg3");
};

TEST_F(Projects, EditSaveStartAgainAndOpenGivesTheEcuTheSameBytes)
{
    start();
    g_memoryMap.findTable(tables::veTable)->setCell(3, 4, 1234);
    g_memoryMap.findVariable("cltWizard")->bytes()[9] = 77;
    setLimit(6500);
    // Taken before saving, as the reference for the whole round trip: a table cell, a raw byte of
    // a variable and a plain value all have to come back.
    const eImageCopy tuned = g_memoryMap.copyImages();
    user.willChoose(home.path("tune"));
    choose(SaveProject);
    EXPECT_THAT(title(), HasSubstr('[' + path.utf8_string() + ']'));
    quit();

    startConnected();
    setLimit(5000);
    // The edit to 5000 is unsaved, so the first No declines saving it and the second declines
    // writing to the ECU. Refusing the write cancels the opening, and 5000 stays.
    EXPECT_THAT(open(path, {No, No}), HasSubstr("will be written to the connected ECU"));
    EXPECT_EQ(limit(), 5000);
    open(path, {No, Yes});
    EXPECT_TRUE(ecu()->memory.copyImages() == tuned);
    // After a complete project is written, the last mask the ECU received must have all 16 bits
    // set.
    EXPECT_EQ(ecu()->initMasks().back(), 0xFFFFU);
    EXPECT_THAT(title(), HasSubstr("tune.qyxg3  FV: 3.073]"));
    // Opening starts a new history; otherwise Undo could mix values of the former project into
    // this one.
    EXPECT_FALSE(canChoose(Undo));

    // No file choice is queued here: the opened project already has its file, and saving must go
    // there without a dialog.
    setLimit(6600);
    choose(SaveProject);
    quit();
    start({path});
    EXPECT_EQ(limit(), 6600);
}

TEST_F(Projects, TheXmlFormStaysXmlAndTheOlderModelHasItsOwnExtension)
{
    start({"-fernlow"});
    user.willChoose(home.path("tune"));
    choose(SaveProjectAsXml);
    setLimit(6500);
    // A plain save keeps the form chosen before. Readable XML text in the file proves that it did
    // not turn into an archive.
    choose(SaveProject);
    EXPECT_THAT(readTestFile(home.path("tune.xml.qyxg3")), HasSubstr(R"(name="rpmLimit" value="6500")"));

    user.willChoose(home.path("tune"));
    choose(SaveProjectAs);
    // The requested name is built from the current tune.xml.qyxg3, so both endings have to go
    // before the model's own is added.
    EXPECT_EQ(user.fileRequests.back().name, "tune.qyx3");
    // A ZIP file begins with the letters PK, which tells the archive form from XML.
    EXPECT_THAT(readTestFile(home.path("tune.qyx3")), testing::StartsWith("PK"));
}

TEST_F(Projects, ABadFileGetsAMessageAndLeavesProjectTitleAndEcuAlone)
{
    startConnected();
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::Archive));
    // A ZIP archive keeps its directory at the end, so the first 5000 bytes of a longer one cannot
    // be opened as an archive.
    writeTestFile(path, readTestFile(path).substr(0, 5000));
    setLimit(5000);
    const std::string titleBefore = title();

    // No answers are queued for this file and the next two, although an edit is unsaved: an
    // unreadable or unsupported file is refused before any question.
    EXPECT_THAT(open(path), HasSubstr("not a valid V3 project"));
    EXPECT_THAT(open(writeProject("2.174")), HasSubstr("V2 projects"));
    EXPECT_THAT(open(writeProject("3.999")), HasSubstr("definition for the selected FW version is unavailable"));
    // The table claims 16 by 20 cells, which is 320 values, but carries two. Such a file can still
    // be opened with defaults for that table, so here it is the user who declines.
    EXPECT_THAT(open(writeProject("3.073", "<symbol name='veTable' width='16' height='20' data='1 2'/>"), {No, No}),
                HasSubstr("default values:\nFueling/VE table 1\n\n"));
    EXPECT_EQ(limit(), 5000);
    EXPECT_EQ(title(), titleBefore);
    EXPECT_TRUE(ecuHoldsProject());
    // The edit to 5000 must still be undoable, since a refused opening may not clear the history.
    EXPECT_TRUE(canChoose(Undo));
}

TEST_F(Projects, AValueThatCannotBeReadIsNamedWithTheDefaultThatTakesItsPlace)
{
    startConnected();
    const wxString file = home.path("injectors.qyxg3");
    const std::string where = g_configTree.pathOf("injectorsSize").utf8_string();
    // No number, beyond the limits, and a number of which a word would keep 700.
    for (const char* value : {"abc", "99999999", "-5", "66236"}) {
        // The last value is the treacherous one: 66236 - 65536 = 700, so cutting it to 16 bits
        // would give a believable injector size instead of an error.
        SCOPED_TRACE(value);
        writeTestFile(file, "<project version='3.073'><variables><symbol name='rpmLimit' value='6100'/>"
                            "<symbol name='injectorsSize' value='" +
                                std::string(value) + "'/></variables><tables/></project>");
        EXPECT_THAT(open(file, {Yes}),
                    HasSubstr("take their defaults. Check them before the project goes to an ECU:\n" + where + ": \"" +
                              value + "\" in the file, 440 cc/min used"));
        EXPECT_EQ(g_memoryMap.getVariableValue(vars::injectorsSize), 440);
        // Only the unreadable value is replaced; its neighbour in the same file still loads.
        EXPECT_EQ(limit(), 6100);
        EXPECT_TRUE(ecuHoldsProject());
    }
}

TEST_F(Projects, OfflineTheUserChoosesBetweenConvertingAndTheProjectsOwnDefinition)
{
    start();
    const wxString old = writeProject("3.016");
    EXPECT_THAT(open(old, {Cancel}), HasSubstr("created for FW 3.016. The loaded definition is FW 3.073"));
    EXPECT_NE(limit(), 6100);

    // Yes converts to the loaded definition. The trim of 110 in the old form becomes 110 - 100 =
    // 10.
    open(old, {Yes});
    EXPECT_EQ(loadedDefinitionVersion(), 3073);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::fuelTrim1), 10);
    // Saving has to ask for a file after a conversion, so that the old project is not overwritten
    // in the new form. The user cancels that dialog.
    user.willChoose(std::nullopt);
    choose(SaveProject);

    // No loads the definition of the file's own version instead, and the trim keeps its stored
    // 110.
    open(old, {No});
    EXPECT_EQ(loadedDefinitionVersion(), 3016);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::fuelTrim1), 110);

    EXPECT_THAT(open(writeProject("3.020"), {Yes}), HasSubstr("has no definition"));
    // Version 3.020 has no definition of its own, so the project is converted to 3.073, even
    // though 3.016 was loaded just before.
    EXPECT_EQ(loadedDefinitionVersion(), 3073);
}

TEST_F(Projects, AProjectOfAnotherFirmwareIsConvertedForTheEcu)
{
    // Queued before start() because the file on the command line raises its question during
    // startup. No keeps the 3.016 definition.
    user.willAnswer(No);
    start({"-glorn", writeProject("3.016")});
    setLimit(6200);
    user.willAnswer(Yes);
    user.willAnswer(Yes); // Written over the ECU's data, which is confirmed once more.
    plugIn();
    waitForConnection();
    const std::string asked = user.takeMessages();
    EXPECT_THAT(asked, HasSubstr("The PC project is for FW 3.016"));
    EXPECT_THAT(asked, HasSubstr(getText(eText::AskWriteProjectToEcu).utf8_string()));
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::fuelTrim1), 10);
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::rpmLimit), 6200);
    EXPECT_TRUE(hasUnsavedChanges());

    // No leaves the converted project unsaved, Yes writes the file's data to the ECU. The limit
    // going from 6200 back to 6100 shows that the file was really taken.
    EXPECT_THAT(open(writeProject("3.016"), {No, Yes}), HasSubstr("created for older FW 3.016"));
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::rpmLimit), 6100);
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::fuelTrim1), 10);
}

TEST_F(Projects, WhatAnOlderEcuCannotTakeIsNamedByItsPathInTheTree)
{
    start();
    setLimit(6200);
    user.willAnswer(Yes); // Convert the project for the ECU,
    user.willAnswer(Yes); // write it over the ECU's data,
    user.willAnswer(Ok);  // though some values are not converted.
    // The ECU is older than the project this time, so the conversion runs backwards and some
    // values have no place in the older limits.
    plugIn({.firmwareVersion = 3016});
    waitForConnection();
    const std::string asked = user.takeMessages();
    EXPECT_THAT(asked, HasSubstr("not converted. Check them before starting the engine:\n"));
    for (const char* name : {"diffCtrlTPSBin", "lambdaTrimKP", "tcMinRPM"}) {
        // The path is looked up with the model as it is after the conversion. The internal name
        // must not appear, as the user finds a value only by its place in the tree.
        EXPECT_THAT(asked, HasSubstr(g_configTree.pathOf(name, &g_memoryMap).utf8_string()));
        EXPECT_THAT(asked, Not(HasSubstr(name)));
    }
    EXPECT_THAT(asked, HasSubstr("Outputs/Differential/Differential lock/Y axis"));
    // A value that is not converted lies beyond the older limits, which is no damage of the file.
    EXPECT_THAT(asked, Not(HasSubstr("damaged")));
    EXPECT_EQ(ecu()->memory.getVariableValue(vars::rpmLimit), 6200);
}

TEST_F(Projects, AFailedUploadIsReportedAndTheProjectStaysOpen)
{
    startConnected();
    // The ECU is connected but no longer replies, so the upload fails after the user has agreed to
    // it.
    ecu().setSilent(true);
    EXPECT_THAT(open(writeProject("3.073"), {Yes}), HasSubstr("writing it to the ECU failed"));
    EXPECT_EQ(limit(), 6100);
}

TEST_F(Projects, UnsavedChangesAreNeverDroppedWithoutAQuestion)
{
    start();
    // User names are changed without an eModelEdit, yet they count as unsaved changes too.
    g_memoryMap.userNames.setUserName(0, "Fan");
    EXPECT_THAT(answering({Cancel}, Exit), HasSubstr("unsaved changes"));
    // Yes followed by a cancelled file dialog saves nothing, so the program must stay open. The
    // same holds below when the file cannot be created.
    user.willChoose(std::nullopt);
    answering({Yes}, Exit);
    user.willChoose(home.path("no such folder/tune"));
    EXPECT_THAT(answering({Yes}, Exit), HasSubstr("Failed to create file"));
    open(writeProject("3.073"), {Cancel});
    // For a new project, No refuses the command itself, so the edited project stays.
    answering({No}, NewProject);
    EXPECT_EQ(g_memoryMap.userNames.getUserName(0), "Fan");

    user.willChoose(path);
    answering({Yes}, Exit);
    // Exit closes the window with a delay, so wait until the frame is gone before starting again.
    EXPECT_TRUE(waitUntil([] { return g_mainFrame == nullptr; }));
    quit();
    start({path});
    EXPECT_EQ(g_memoryMap.userNames.getUserName(0), "Fan");
}

TEST_F(Projects, OpeningAndExitingSpeakTheUsersLanguage)
{
    constexpr int kGerman = 4;
    g_appConfig.setOption(eOption::UiLanguage, kGerman);
    start();
    // Fetches the German text by its language number, independent of the language the program has
    // actually taken on.
    const auto german = [](eText id) { return getTextForLanguage(id, kGerman).utf8_string(); };
    // A previous-generation project is refused with the command that reads it, as the menu names it.
    const std::string refused = open(writeProject("2.174"));
    EXPECT_THAT(refused, HasSubstr(german(eText::V2ProjectsUnsupported)));
    EXPECT_THAT(refused, HasSubstr("Datei > QYX GLORN V2-Projekt importieren."));
    g_memoryMap.userNames.setUserName(0, "Fan");
    EXPECT_THAT(answering({Cancel}, Exit), HasSubstr(german(eText::AskSaveProjectChanges)));
}

TEST_F(Projects, TakingTheEcusDataLetsGoOfTheFile)
{
    start({"-glorn", writeProject("3.073")});
    // No rejects the PC's project in favour of the ECU's data. From then on written.qyxg3 no
    // longer belongs to the model, and saving must ask for a file.
    user.willAnswer(No);
    plugIn();
    waitForConnection();
    EXPECT_THAT(title(), testing::Not(HasSubstr("written")));
    EXPECT_FALSE(hasUnsavedChanges());
    user.willChoose(std::nullopt);
    choose(SaveProject);
}

TEST_F(Projects, ANewProjectHasTheChosenFirmwareOrThatOfTheEcu)
{
    start({"-glorn", writeProject("3.073")});
    user.willHandle([](wxDialog& dialog) {
        find<wxListBox>(dialog).SetStringSelection("FW 3.016");
        screenshot(dialog, "new-project");
        clickButton(dialog, "OK");
    });
    answering({Yes}, NewProject);
    EXPECT_EQ(loadedDefinitionVersion(), 3016);
    EXPECT_EQ(title(), "QYX GLORN V3");
    EXPECT_TRUE(g_memoryMap.flashTables == g_memoryMap.tablesImage) << "no cell is marked as changed";

    // No answer is queued: the new project has neither a file nor edits, so it gives way to the
    // ECU's data without a question.
    plugIn();
    waitForConnection();
    setLimit(5000);
    // While connected, no firmware list is handled: the ECU decides the version, and the user only
    // confirms the overwriting.
    EXPECT_THAT(answering({Yes}, NewProject), HasSubstr("written to the connected ECU"));
    EXPECT_NE(limit(), 5000);
    EXPECT_TRUE(ecuHoldsProject());
}

TEST_F(Projects, MakingTheMapsPermanentKeepsACopy)
{
    startConnected();
    setLimit(5000);
    choose(MakePermanent);
    const std::vector<eBaseMap> copies = findBaseMaps(g_deviceManager.getDeviceFolder() + "QuickSave");
    ASSERT_EQ(copies.size(), 1U);
    // The copy is opened into a separate model, so the comparison does not disturb the running
    // one.
    eMemoryMap copy(g_memoryMap);
    ASSERT_TRUE(openProject(copy, copies[0].path));
    EXPECT_TRUE(copy.copyImages() == g_memoryMap.copyImages());
    // The quick copy must not become the project's file, or the next save would go into the
    // QuickSave folder.
    EXPECT_EQ(g_memoryMap.projectFileName, "");
}

TEST_F(Projects, AStarterProjectIsPickedByItsDescriptionAndNeverOverwritten)
{
    start();
    // Placed without a description beside it, which gives the fallback text expected below.
    writeTestFile(userBaseMapsFolder() + "/1.6 track day.qyxg3", readTestFile(writeProject("3.073")));
    user.willHandle([](wxDialog& dialog) {
        auto& list = find<wxListBox>(dialog);
        EXPECT_EQ(list.GetStringSelection(), "1.6 track day.qyxg3");
        EXPECT_EQ(find<wxTextCtrl>(dialog).GetValue(), "No description file found.");
        focus(list);
        press("End");
        // The description follows the selection with a delay, so it has to be waited for.
        EXPECT_TRUE(waitUntil([&] { return find<wxTextCtrl>(dialog).GetValue().Contains("turbocharged"); }));
        screenshot(dialog, "base-maps");
        clickButton(dialog, "Load");
    });
    choose(OpenBaseMap);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::injectorsSize), 650);

    user.willHandle([](wxDialog& dialog) { doubleClick(find<wxListBox>(dialog), wxPoint(20, 10)); });
    choose(OpenBaseMap);
    EXPECT_EQ(limit(), 6100);
    // A starter project is loaded without its file name, so saving asks for one and leaves the
    // starter as it was.
    user.willChoose(std::nullopt);
    choose(SaveProject);
}

} // namespace
