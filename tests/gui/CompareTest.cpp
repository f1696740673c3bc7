// Label: compare
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Projects/PartialProject.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "UI/Projects/ExportSelectedDataDialog.h"
#include "UI/Projects/ProjectCompare.h"
#include "UI/Widgets/ReportList.h"
#include "support/TestFiles.h"
#include "support/gui/AppFixture.h"

namespace {

using enum eCommandId;

// Drives the export and import of partial projects and the project comparator through menus, tools
// and dialogs, and checks what reaches the project, the ECU and the messages. A typical test
// connects, writes a file, makes file and project differ, and then imports or compares. Answers to
// dialogs are queued on `user` before the action that opens them, so that order must be kept.
// Expected values are noted before an import, because it changes the shared g_memoryMap.
class Compare : public eAppFixture {
protected:
    /// File > Compare current project, and the file given to its open tool.
    eProjectCompare& compareWith(const wxString& path)
    {
        choose(CompareProject);
        auto& comparator = window<eProjectCompare>();
        user.willChoose(path);
        clickTool(comparator, "Open project to compare");
        return comparator;
    }

    // Changes two variables, a function name, one VE table cell and one cell of its x axis. A
    // single eModelEdit holds the five, so one Undo takes them back together. The comparator's
    // parameters page lists the first three as rows and leaves out the two table changes.
    static void changeEverything()
    {
        eModelEdit edit(g_memoryMap, "Change");
        g_memoryMap.setVariableValue(vars::rpmLimit, 5000);
        g_memoryMap.findVariable("vehicleName")->setStringValue("Coupe");
        g_userFunctions.setFunctionName(0, "Fan");
        eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
        table.setCell(0, 0, table.getRawCell(0) + 1);
        eMemoryMapTblEntry& axis = *g_memoryMap.findTable(table.xBins);
        axis.setCell(0, 0, axis.getRawCell(0) + 1);
        edit.commit();
    }
};

// Two snapshots of the tables prove the round trip: the one from before the export must be back
// after the import, and the one taken after changeEverything() must be back after a single Undo.
TEST_F(Compare, ExportedItemsComeBackAsOneUndoStep)
{
    startConnected();
    const wxString path = home.path("part.qyxg3part");
    const eImageCopy exported = g_memoryMap.copyImages();
    const int limit = g_memoryMap.getVariableValue(vars::rpmLimit);
    // Runs while the dialog that clickTool() opens further down is up. It captures locals by
    // reference, so they have to outlive the export.
    user.willHandle([&](wxDialog& dialog) {
        auto& chooser = dynamic_cast<eExportSelectedDataDialog&>(dialog);
        EXPECT_EQ(chooser.selection(), (eDataSelection{{}, {"veTable"}, {}}));
        focus(find<wxTreeCtrl>(dialog));
        press("Space");
        EXPECT_TRUE(chooser.selection().empty());
        auto& tree = find<wxTreeCtrl>(dialog);
        // With true as its last argument, GetBoundingRect() covers just the label, and the tick
        // box lies to its left. The scan starts at x 0, halfway down the label, and asks HitTest()
        // in steps of two pixels until it reports the state icon. The step runs once more after
        // the hit, so the click lands two pixels beyond the first point found.
        wxRect label;
        tree.GetBoundingRect(tree.GetFocusedItem(), label, true);
        wxPoint mark(0, label.y + label.height / 2);
        for (int flags = 0; mark.x < label.GetRight() && !(flags & wxTREE_HITTEST_ONITEMSTATEICON); mark.x += 2)
            tree.HitTest(mark, flags);
        click(tree, mark);
        EXPECT_FALSE(chooser.selection().empty());
        chooser.preselect({{"rpmLimit", "vehicleName"}, {"veTable"}, {0}});
        screenshot(dialog, "export-selected");
        clickButton(dialog, "OK");
    });
    user.willChoose(path);
    clickTool(openFromTree<eChildFrame>("Fueling|VE table 1"), "Export partial project");
    ASSERT_TRUE(waitUntil([&] { return wxFileExists(path); }));

    changeEverything();
    const eImageCopy changed = g_memoryMap.copyImages();
    user.willChoose(path);
    user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
    choose(ImportSelectedData);
    // The whole image is compared, so the x axis must be back as well, although just veTable was
    // picked: the table has to bring its axis along.
    EXPECT_TRUE(g_memoryMap.tablesImage == exported.tables);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::rpmLimit), limit);
    EXPECT_TRUE(ecuHoldsProject());

    choose(Undo);
    EXPECT_TRUE(g_memoryMap.tablesImage == changed.tables);
    EXPECT_EQ(g_memoryMap.getVariableValue(vars::rpmLimit), 5000);
}

std::vector<std::uint8_t> bytesOf(const eMemoryMap& map, const char* table)
{
    const auto bytes = map.findTable(table)->bytes();
    return {bytes.begin(), bytes.end()};
}

// Each round has the user's own tables, the file's and the defaults, which can be told apart by
// their bytes. After the import a table in `leftOut` must hold the user's and the others the
// file's, so one damaged table must not keep its neighbours out.
TEST_F(Compare, ATableThatCannotBeReadFromAPartialFileLeavesTheUsersOwn)
{
    struct eCase {
        const char* damaged;
        const char* data;
        std::vector<const char*> leftOut;
    };
    // A token that is no number, too few values, and a broken axis. With the axis both fuel trim
    // tables must stay behind, while veTable is damaged in no case and must come in each time.
    const std::vector<eCase> cases = {
        {"fuelTrimTbl1", "0 1 zz 3 4 5 6 7 8 9 a b c d e f", {"fuelTrimTbl1"}},
        {"fuelTrimTbl1", "0 1 2", {"fuelTrimTbl1"}},
        {"fuelTrimLoad", "0 -", {"fuelTrimLoad", "fuelTrimTbl1", "fuelTrimTbl2"}},
    };
    const std::vector<const char*> all = {"fuelTrimLoad", "fuelTrimTbl1", "fuelTrimTbl2", "veTable"};
    startConnected();
    const wxString path = home.path("trims.qyxg3part");
    for (const eCase& test : cases) {
        SCOPED_TRACE(test.damaged + std::string(" ") + test.data);
        // The user's own differ from the defaults that an unreadable element leaves.
        eModelEdit edit(g_memoryMap, "Own tables");
        for (const char* name : all) {
            eMemoryMapTblEntry& table = *g_memoryMap.findTable(name);
            table.setCell(1, 0, table.getCell(1, 0) + 2);
        }
        edit.commit();
        // A copy that already has the user's change in it. The user's edit raises cell 1,0 by 2
        // and the file's raises cell 0,0 by 3, so own and file differ in the latter. The project
        // is not reset between rounds, so the changes build on each other.
        eMemoryMap file(g_memoryMap);
        for (const char* name : all) {
            eMemoryMapTblEntry& table = *file.findTable(name);
            table.setCell(0, 0, table.getCell(0, 0) + 3);
        }
        // The load axis is not asked for by name, yet the third case needs its symbol here: it is
        // written along with the tables that use it.
        wxXmlDocument document = buildPartialProjectXML(file, {{}, {"fuelTrimTbl1", "fuelTrimTbl2", "veTable"}, {}});
        for (wxXmlNode* symbol : xmlChildren(findXmlChild(document.GetRoot(), "tables"), "symbol")) {
            if (getXmlAttribute(symbol, "name") == test.damaged)
                setXmlAttribute(symbol, "data", test.data);
        }
        ASSERT_TRUE(safeReplace(path, xmlToBytes(document)));

        const eMemoryMap own(g_memoryMap);
        user.willChoose(path);
        user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
        choose(ImportSelectedData);
        const std::string told = user.takeMessages();
        EXPECT_THAT(told, testing::HasSubstr("not imported"));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("default values")));
        for (const char* name : all) {
            // Searching for a string_view compares the text; looking for the bare const char*
            // would compare addresses.
            const bool isLeftOut = std::ranges::find(test.leftOut, std::string_view(name)) != test.leftOut.end();
            EXPECT_EQ(bytesOf(g_memoryMap, name), bytesOf(isLeftOut ? own : file, name)) << name;
            if (isLeftOut) {
                EXPECT_THAT(told, testing::HasSubstr(g_configTree.pathOf(name, &g_memoryMap).utf8_string()));
            }
        }
        EXPECT_TRUE(ecuHoldsProject());
    }
}

TEST_F(Compare, TheComparatorFollowsEditsAndTakesValuesOver)
{
    startConnected();
    const wxString path = home.path("before.qyxg3");
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::Archive));
    auto& comparator = compareWith(path);
    auto& list = find<eReportList>(comparator);
    EXPECT_EQ(comparator.title(), "Project comparator:  Parameters      " + path);
    EXPECT_TRUE(list.rows().empty());
    choose(CompareProject);
    EXPECT_EQ(findAll<eProjectCompare>(frame()).size(), 1U);

    changeEverything();
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 3; }));
    screenshot(comparator, "comparator");
    wxRect row;
    list.GetItemRect(2, row);
    pickFromContextMenu(list, row.GetPosition() + wxPoint(20, row.height / 2),
                        "Use file value: " + list.rows()[2].cells[0]);
    // The row stays, yellow and bold, showing the value that it took.
    ASSERT_TRUE(waitUntil([&] { return list.rows()[2].isBold; }));
    EXPECT_EQ(list.rows().size(), 3U);
    EXPECT_EQ(list.rows()[2].background, wxColour(255, 255, 0));
    // Cell 2 is the project's value and cell 3 the file's, so they agree once the value is taken
    // over.
    EXPECT_EQ(list.rows()[2].cells[2], list.rows()[2].cells[3]);
    screenshot(comparator, "comparator-taken-over");
    EXPECT_TRUE(ecuHoldsProject());

    clickTool(comparator, "View tables");
    EXPECT_FALSE(list.rows().empty());
    screenshot(comparator, "comparator-tables");

    // The first takes back the value taken over, the second the edit of changeEverything(). The
    // tables page is showing by now, so the empty list means that the tables match the file again.
    choose(Undo);
    choose(Undo);
    ASSERT_TRUE(waitUntil([&] { return list.rows().empty(); }));
    restart();
    // Nothing opens the comparator here; the restarted program has to bring it back by itself, on
    // its parameters page.
    EXPECT_TRUE(window<eProjectCompare>().title().StartsWith("Project comparator:  Parameters"));
}

/// A partial file of the user's own project, in which one variable holds `value` as it is written.
void writeWithValue(const wxString& path, const eMemoryMap& map, const std::set<wxString>& variables, const char* name,
                    const char* value)
{
    wxXmlDocument document = buildPartialProjectXML(map, {variables, {}, {}});
    for (wxXmlNode* symbol : xmlChildren(findXmlChild(document.GetRoot(), "variables"), "symbol")) {
        if (getXmlAttribute(symbol, "name") == name)
            setXmlAttribute(symbol, "value", value);
    }
    ASSERT_TRUE(safeReplace(path, xmlToBytes(document)));
}

/// Each is no number, beyond the limits, or a number that a word would keep only the low bits of: 66236 is 700.
constexpr const char* kUnusableSizes[] = {"abc", "99999999", "-5", "66236"};

TEST_F(Compare, AValueThatCannotBeUsedFromAPartialFileLeavesTheUsersOwn)
{
    startConnected();
    {
        eModelEdit edit(g_memoryMap, "Own injectors");
        // Chosen apart from 700, which is what 66236 becomes in 16 bits (66236 - 65536), so a
        // truncated import would show.
        g_memoryMap.setVariableValue(vars::injectorsSize, 650);
        edit.commit();
    }
    const std::string where = g_configTree.pathOf("injectorsSize").utf8_string();
    const wxString path = home.path("injectors.qyxg3part");
    for (const char* value : kUnusableSizes) {
        SCOPED_TRACE(value);
        eMemoryMap file(g_memoryMap);
        // Counts on from the project's present limit. The import of one round raises it, so the
        // next file is 100 higher again and a limit left over from before cannot pass for an
        // imported one.
        file.setVariableValue(vars::rpmLimit, g_memoryMap.getVariableValue(vars::rpmLimit) + 100);
        const int limit = file.getVariableValue(vars::rpmLimit);

        // Alone, it leaves nothing to import.
        writeWithValue(path, file, {"injectorsSize"}, "injectorsSize", value);
        // No dialog handler is queued: with nothing left to import, just the message is expected.
        user.willChoose(path);
        choose(ImportSelectedData);
        std::string told = user.takeMessages();
        EXPECT_THAT(told, testing::HasSubstr("not imported. The project keeps its own:\n" + where + ": \"" + value));
        EXPECT_EQ(g_memoryMap.getVariableValue(vars::injectorsSize), 650);

        // Beside a sound value, that one comes, and the user's injectors stay.
        writeWithValue(path, file, {"injectorsSize", "rpmLimit"}, "injectorsSize", value);
        user.willChoose(path);
        user.willHandle([](wxDialog& dialog) { clickButton(dialog, "OK"); });
        choose(ImportSelectedData);
        told = user.takeMessages();
        EXPECT_THAT(told, testing::HasSubstr(where + ": \"" + value + "\" in the file"));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr("used")));
        EXPECT_EQ(g_memoryMap.getVariableValue(vars::injectorsSize), 650);
        EXPECT_EQ(g_memoryMap.getVariableValue(vars::rpmLimit), limit);
        EXPECT_TRUE(ecuHoldsProject());
    }
}

TEST_F(Compare, TheComparatorShowsAValueThatCannotBeUsedAsTheFileHasItAndCannotTakeItOver)
{
    startConnected();
    {
        eModelEdit edit(g_memoryMap, "Own injectors");
        g_memoryMap.setVariableValue(vars::injectorsSize, 650);
        edit.commit();
    }
    const wxString path = home.path("other.qyxg3");
    // Plain XML rather than an archive, so that the attribute can be found and replaced as text.
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::PlainXml));
    const std::string text = readTestFile(path);
    const std::string written = R"(name="injectorsSize" value="650")";
    // Stops here if the attribute is written differently; replace() would throw on a position of
    // npos.
    ASSERT_NE(text.find(written), std::string::npos);
    std::string damaged = text;
    damaged.replace(damaged.find(written), written.size(), R"(name="injectorsSize" value="abc")");
    writeTestFile(path, damaged);

    auto& comparator = compareWith(path);
    auto& list = find<eReportList>(comparator);
    const std::string where = g_configTree.pathOf("injectorsSize").utf8_string();
    EXPECT_THAT(user.takeMessages(), testing::HasSubstr("cannot be taken over. The project keeps its own:\n" + where +
                                                        ": \"abc\" in the file"));
    ASSERT_EQ(list.rows().size(), 1U);
    EXPECT_EQ(list.rows()[0].cells[2], "650");
    EXPECT_EQ(list.rows()[0].cells[3], "\"abc\"");
    screenshot(comparator, "comparator-damaged");
}

// Saving over the compared file makes both sides equal. The project keeps its changes, so the list
// can empty just by reading the file anew.
TEST_F(Compare, TheComparatorReadsItsFileAgainWhenTheProjectIsSavedIntoIt)
{
    startConnected();
    const wxString path = home.path("compared.qyxg3");
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::Archive));
    auto& comparator = compareWith(path);
    auto& list = find<eReportList>(comparator);
    changeEverything();
    ASSERT_TRUE(waitUntil([&] { return list.rows().size() == 3; }));

    user.willChoose(path);
    user.willAnswer(eAnswer::Yes); // to replace it
    choose(SaveProjectAs);
    user.takeMessages();
    ASSERT_TRUE(waitUntil([&] { return list.rows().empty(); }));
    clickTool(comparator, "View tables");
    EXPECT_TRUE(list.rows().empty());
}

TEST_F(Compare, AValueOfANewerFileThatIsNotConvertedIsNamedAsSuchNotAsDamaged)
{
    start();
    plugIn({.firmwareVersion = 3016});
    waitForConnection();
    user.takeMessages();
    // A newer fuel trim of 0 lies beyond the older limits; the injector size is damaged in any firmware.
    eMemoryMap newer;
    ASSERT_TRUE(newer.parseXMLFile(projectDefinitionPath(3073), 3073));
    newer.resetToDefaults();
    newer.setVariableValue("fuelTrim1", 0);
    const wxString path = home.path("newer.qyxg3");
    ASSERT_TRUE(writeProjectFile(newer, path, eProjectForm::PlainXml));
    std::string text = readTestFile(path);
    const std::string size = R"(name="injectorsSize" value=")";
    // The first character after the opening quote. The text up to the closing quote is replaced,
    // so the test need not know the default size.
    const std::size_t at = text.find(size) + size.size();
    text.replace(at, text.find('"', at) - at, "abc");
    writeTestFile(path, text);

    const int ownTrim = g_memoryMap.getVariableValue("fuelTrim1");
    compareWith(path);
    const std::string told = user.takeMessages();
    const std::string trim = g_configTree.pathOf("fuelTrim1").utf8_string();
    // From this part of the message on, the injectors must be named, and the trim must not appear
    // as an entry, which is written as its path and a colon.
    const std::size_t damaged = told.find("cannot be taken over");
    ASSERT_NE(damaged, std::string::npos);
    EXPECT_THAT(told.substr(damaged), testing::HasSubstr(g_configTree.pathOf("injectorsSize").utf8_string()));
    EXPECT_THAT(told.substr(damaged), testing::Not(testing::HasSubstr(trim + ":")));
    // Without this part find() returns npos, on which substr() throws, and the test fails.
    EXPECT_THAT(told.substr(told.find("not converted")), testing::HasSubstr(trim));
    EXPECT_EQ(g_memoryMap.getVariableValue("fuelTrim1"), ownTrim);
}

} // namespace
