// Label: compare
#include "Application/Definitions/Names.h"
#include "Application/Parameters/UserComment.h"
#include "Application/Projects/ProjectComparison.h"
#include "Application/Projects/ProjectFile.h"
#include "Application/Projects/ProjectLoader.h"
#include "Application/Projects/SelectionTree.h"
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Text.h"
#include "Common/Texts.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "support/ShippedDefinitions.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::IsEmpty;

// Exports parts of a project, imports them again and compares whole projects, for every shipped
// definition. Most import tests copy the memory images, disturb some values, import, and then
// compare the complete images, so a change to anything that was not asked for also fails. The
// tests work on the global memory map and user functions. nudge() makes a table differ in its
// first cell, and addOperators() fills a function with operators of distinct values.
void nudge(std::string_view name)
{
    eMemoryMapTblEntry& table = *g_memoryMap.findTable(name);
    const int before = table.getRawCell(0);
    table.setCell(0, 0, before + 1);
    // A cell at its upper limit does not move up, so it goes down by one instead. Either way the
    // table differs afterwards.
    if (table.getRawCell(0) == before)
        table.setCell(0, 0, before - 1);
}

void addOperators(int function, int count)
{
    for (int i = 0; i < count; ++i)
        g_userFunctions.insertOperator(function, i % 2, {.code = eUserOperatorCode::Greater, .value = i});
}

class PartialProject : public eShippedDefinitionsTest {
protected:
    // Loads the document and imports all that the source found in it. If loading fails, that
    // status is returned and the map is not written.
    static eStatus importAll(const wxXmlDocument& document)
    {
        eImportSource source;
        const eStatus status = source.load(document, g_memoryMap);
        return status ? source.importInto(g_memoryMap, source.contents()) : status;
    }

    eTempHome m_home;
};

TEST_P(PartialProject, ATableTravelsWithTheAxisItReallyUses)
{
    g_memoryMap.setVariableValue(vars::fuelingType, 1);
    const wxXmlDocument document = buildPartialProjectXML(g_memoryMap, {{"password"}, {"ignTable"}, {}});
    // The password was asked for by name, yet the export leaves it out.
    EXPECT_EQ(findXmlChild(document.GetRoot(), "variables")->GetChildren(), nullptr);

    // The file was written with fuelingType 1. Importing under 0 shows that the table brings the
    // axis it used at export, whatever the setting is now.
    g_memoryMap.setVariableValue(vars::fuelingType, 0);
    nudge(tables::veTable);
    // Copied after veTable was changed and before the other tables are. The import therefore has
    // to restore ignTable and its axes but leave the changed veTable alone.
    const eImageCopy expected = g_memoryMap.copyImages();
    for (const std::string_view table : {tables::ignTable, tables::tpsBins})
        nudge(table);
    nudge(g_memoryMap.findTable(tables::ignTable)->yBins.utf8_string());

    eImportSource source;
    ASSERT_TRUE(source.load(document, g_memoryMap));
    // rpmLimit and veTable are asked for but are not in the file; they are passed over without an
    // error.
    ASSERT_TRUE(source.importInto(g_memoryMap, {{"rpmLimit"}, {"ignTable", "veTable"}, {}}));
    EXPECT_TRUE(g_memoryMap.copyImages() == expected);
}

TEST_P(PartialProject, FunctionsThatDoNotFitChangeNothing)
{
    addOperators(0, 20);
    const wxXmlDocument document = buildPartialProjectXML(g_memoryMap, {{"rpmLimit"}, {}, {0}});
    g_userFunctions.removeAllOperators(0);
    // The file brings 20 operators for function 0. With 13 in function 1 that makes 33, which is
    // refused; once one is removed, 32 fit.
    addOperators(1, 13);
    // A value unlike the exported one, so an import that wrote variables before finding that the
    // functions do not fit would show.
    g_memoryMap.setVariableValue(vars::rpmLimit, 5000);
    const eImageCopy before = g_memoryMap.copyImages();
    EXPECT_FALSE(importAll(document));
    EXPECT_TRUE(g_memoryMap.copyImages() == before);

    g_userFunctions.removeOperator(1, 0);
    EXPECT_TRUE(importAll(document));
    // The imported operators fill function 0, and those of function 1, which the file does not
    // hold, are kept.
    EXPECT_EQ(g_userFunctions.getNumOps(0), 20);
    EXPECT_EQ(g_userFunctions.getNumOps(1), 12);
}

TEST_P(PartialProject, AnOlderFileIsConvertedAndChangesNothingElse)
{
    const wxString path = m_home.path("old.qyxg3part");
    wxXmlDocument document;
    writeTestFile(path, "<project version='3.016'><variables/></project>");
    ASSERT_TRUE(readProjectDocument(path, document));
    // A file with an empty variables section and no tables is refused even though its version can
    // be converted.
    EXPECT_FALSE(importAll(document));

    writeTestFile(path, "<project version='3.016'><variables><symbol name='lambdaTrimKP' value='80'/></variables>"
                        "<tables/></project>");
    ASSERT_TRUE(readProjectDocument(path, document));
    // Changes a table that is not in the file, so an import that reset the rest to defaults would
    // fail the comparison.
    nudge(tables::rpmBins);
    // Under the 3.016 definition the value stays 80; under a newer one the conversion turns it
    // into 10.
    g_memoryMap.setVariableValue(vars::lambdaTrimKP, version() == 3016 ? 80 : 10);
    const eImageCopy expected = g_memoryMap.copyImages();
    // Moves the value away from the expected one after the copy, so that only a real import can
    // bring it back.
    g_memoryMap.setVariableValue(vars::lambdaTrimKP, 1);
    ASSERT_TRUE(importAll(document));
    EXPECT_TRUE(g_memoryMap.copyImages() == expected);
}

TEST_P(PartialProject, AFileOfOnlyUnknownNamesIsRefusedWithAReason)
{
    const eImageCopy before = g_memoryMap.copyImages();
    // One file has names that no definition knows, the other has empty sections. Both end with the
    // same reason.
    const char* files[] = {
        "<project version='3.073'><variables><symbol name='noSuchVariable' value='1'/></variables>"
        "<tables><symbol name='noSuchTable' width='1' height='1' data='1'/></tables></project>",
        "<project version='3.073'><variables/><tables/></project>",
    };
    for (const char* text : files) {
        eImportSource source;
        const eStatus status = source.load(parseTestXml(text), g_memoryMap);
        EXPECT_THAT(status.reason().utf8_string(), testing::HasSubstr("no variable, table or function")) << text;
    }
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
}

TEST_P(PartialProject, APreviousGenerationFileIsRefusedWithTheCommandThatReadsIt)
{
    const eImageCopy before = g_memoryMap.copyImages();
    const wxXmlDocument document = parseTestXml("<project version='2.174'><variables><symbol name='numCylinders' "
                                                "value='4'/></variables><tables/></project>");
    eImportSource source;
    const eStatus imported = source.load(document, g_memoryMap);
    // Opening is tried on a copy, so the comparison of the live map at the end covers the import
    // alone.
    eMemoryMap opened(g_memoryMap);
    const eStatus loaded = applyProjectXML(opened, document).status;
    for (const eStatus& status : {imported, loaded}) {
        ASSERT_FALSE(status);
        EXPECT_THAT(status.reason().utf8_string(), testing::HasSubstr("File > Import QYX GLORN V2 project"));
    }
    // Both ways of reading name the menu command, but this wording is checked for the import only.
    EXPECT_THAT(imported.reason().utf8_string(), testing::HasSubstr("piece by piece"));
    EXPECT_TRUE(g_memoryMap.copyImages() == before);
}

TEST_P(PartialProject, CheckMarksSpreadDownAndUp)
{
    eSelectionTree tree(g_memoryMap);
    EXPECT_TRUE(tree.selection().empty());
    const eDataSelection one{{}, {"veTable"}, {}};
    // select() returns an optional; value() throws if nothing was selected, so a wrong name cannot
    // pass unnoticed.
    const int leaf = tree.select(one).value();
    EXPECT_EQ(tree.selection(), one);
    EXPECT_EQ(tree.items()[tree.items()[leaf].parent].state, eCheckState::Partly);

    // Item 0 is the root, and toggling it from partly checked marks everything below it, including
    // all 12 functions. The password is not offered even then.
    tree.toggle(0);
    EXPECT_EQ(tree.selection().functions.size(), 12U);
    EXPECT_FALSE(tree.selection().variables.contains("password"));
    // Clearing a single leaf takes the root from checked back to partly checked.
    tree.toggle(leaf);
    EXPECT_EQ(tree.items()[0].state, eCheckState::Partly);

    // Limited to one table, the tree starts out fully checked and ends with that table as its last
    // item.
    const eSelectionTree offered(g_memoryMap, &one);
    EXPECT_EQ(offered.items()[0].state, eCheckState::Checked);
    EXPECT_EQ(offered.items().back().name, "veTable");
}

TEST_P(PartialProject, TheComparisonListsOneRowForEachChange)
{
    const wxString path = m_home.path("a.qyxg3");
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::Archive));
    eMemoryMap file(eModelRole::Comparison);
    eProjectComparison comparison(g_memoryMap, file);
    ASSERT_TRUE(comparison.open(path));
    // A project compared with a file just written from it has no differences, which gives the
    // later counts a clean start.
    EXPECT_THAT(comparison.parameterDifferences(), IsEmpty());
    EXPECT_THAT(comparison.tableDifferences(), IsEmpty());

    g_memoryMap.setVariableValue(vars::rpmLimit, 5000);
    g_memoryMap.findVariable("vehicleName")->setStringValue("Coupe");
    g_memoryMap.findVariable(vars::password)->setStringValue("secret");
    g_userFunctions.setFunction(2, {.invert = true});
    nudge(tables::userCANStream);
    nudge(tables::veTable);
    writeUserComment(g_memoryMap, "Dyno day");
    // A failed open keeps the comparison that was already there, including its path and rows.
    EXPECT_FALSE(comparison.open(m_home.path("missing.qyxg3")));
    EXPECT_EQ(comparison.filePath(), path);
    EXPECT_EQ(comparison.parameterDifferences().size(), 4U);
    // Not every definition has room for a user comment. Where it has, the comment adds one table
    // row, and that row comes last.
    const bool hasComment = readUserComment(g_memoryMap).has_value();
    ASSERT_EQ(comparison.tableDifferences().size(), hasComment ? 2U : 1U);
    EXPECT_EQ(comparison.tableDifferences()[0].cells[3], "Cell values 1");
    EXPECT_EQ(comparison.tableDifferences().back().cells[3], hasComment ? "Dyno day" : "Cell values 1");

    for (const eDifference& row : comparison.parameterDifferences())
        comparison.takeOver(row);
    // What was taken over stays listed, marked, until the file is opened again or an undo takes it back.
    const std::vector<eDifference> marked = comparison.parameterDifferences();
    ASSERT_EQ(marked.size(), 4U);
    for (const eDifference& row : marked) {
        EXPECT_EQ(row.isTakenOver, row.canBeTakenOver()) << row.label();
        if (row.kind == eDifference::Kind::Variable) {
            // Once a variable is taken over, both value columns of its row agree.
            EXPECT_EQ(row.cells[2], row.cells[3]) << row.label();
        }
    }
    g_memoryMap.undoList.undo();
    // Three of the four rows could be taken over, so one undo leaves two marked. After the redo
    // and a new open, just the function row remains, since it cannot be taken over.
    EXPECT_EQ(std::ranges::count(comparison.parameterDifferences(), true, &eDifference::isTakenOver), 2);
    g_memoryMap.undoList.redo();
    ASSERT_TRUE(comparison.open(path));
    ASSERT_EQ(comparison.parameterDifferences().size(), 1U);
    EXPECT_EQ(comparison.parameterDifferences()[0].label(), "FN 3 ()");

    nudge(g_memoryMap.findTable(tables::ignTable)->xBins.utf8_string());
    // Only the axis was changed, so the row counts 0 differing cell values and names the X axis.
    EXPECT_THAT(comparison.tableDifferences(),
                Contains(testing::Field(&eDifference::cells, Contains("Cell values 0 , X Axis"))));

    // Switches the live map to another definition while the comparison stays open. Rows are still
    // found, by name.
    ASSERT_TRUE(loadProjectDefinition(version() == 3016 ? 3073 : 3016, true));
    g_memoryMap.setVariableValue(vars::rpmLimit, 5000);
    EXPECT_THAT(comparison.parameterDifferences(), Contains(testing::Field(&eDifference::name, "rpmLimit")));
}

TEST_P(PartialProject, TheComparisonCannotTakeOverACanStreamThatCannotBeRead)
{
    const wxString path = m_home.path("a.qyxg3");
    // Plain XML, because the file is parsed and edited as text below.
    ASSERT_TRUE(writeProjectFile(g_memoryMap, path, eProjectForm::PlainXml));
    wxXmlDocument document = parseTestXml(readTestFile(path));
    const wxString stream = fromUtf8(tables::userCANStream);
    for (wxXmlNode* symbol : xmlChildren(findXmlChild(document.GetRoot(), "tables"), "symbol")) {
        if (getXmlAttribute(symbol, "name") == stream)
            setXmlAttribute(symbol, "data", "0 zz");
    }
    ASSERT_TRUE(safeReplace(path, xmlToBytes(document)));
    // Makes the own stream differ from the default that the file falls back to; without a
    // difference there would be no row to test.
    nudge(tables::userCANStream);
    const eImageCopy own = g_memoryMap.copyImages();

    eMemoryMap file(eModelRole::Comparison);
    eProjectComparison comparison(g_memoryMap, file);
    ASSERT_TRUE(comparison.open(path));
    EXPECT_THAT(m_prompts.shown(), testing::HasSubstr("missing or unreadable cells, and take their default values:\n" +
                                                      g_configTree.pathOf(stream, &g_memoryMap).utf8_string()));
    const std::vector<eDifference> rows = comparison.parameterDifferences();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].kind, eDifference::Kind::CanStream);
    EXPECT_FALSE(rows[0].canBeTakenOver());
    // Called although the row cannot be taken over: it has to leave the images alone and add no
    // undo step.
    comparison.takeOver(rows[0]);
    EXPECT_TRUE(g_memoryMap.copyImages() == own);
    EXPECT_EQ(g_memoryMap.undoList.count(), 0);
}

TEST_P(PartialProject, WhatTheEcuHoldsOtherwiseIsCountedInTheUsersLanguage)
{
    constexpr int kGerman = 4;
    // Copies the project into the device images, so the two start out equal and each later change
    // counts as exactly one difference.
    g_memoryMap.deviceVariables = g_memoryMap.variablesImage;
    g_memoryMap.deviceTables = g_memoryMap.tablesImage;
    g_memoryMap.setVariableValue(vars::rpmLimit, g_memoryMap.getVariableValue(vars::rpmLimit) + 100);
    setUiLanguage(kGerman);
    const wxString one = describeDeviceDifferences(g_memoryMap, 5);
    // Flips the value between 0 and 1, which makes the second difference and moves the text from
    // its singular to its plural form.
    g_memoryMap.setVariableValue(vars::fuelingType, 1 - g_memoryMap.getVariableValue(vars::fuelingType));
    const wxString two = describeDeviceDifferences(g_memoryMap, 5);
    // The language is global, so it is put back before the checks; both texts were already built
    // in German.
    setUiLanguage(kLanguageEnglish);
    EXPECT_TRUE(one.StartsWith(getTextForLanguage(eText::OneValueDiffers, kGerman) + "\n")) << one;
    EXPECT_TRUE(two.StartsWith(
        wxString::Format(getTextForLanguage(eText::ValuesDifferAmongThem, kGerman), std::size_t{2}) + "\n"))
        << two;
    // No English wording may be left in the German text.
    EXPECT_EQ(two.Find("values differ"), wxNOT_FOUND);
}

// Runs each TEST_P above once per shipped definition, which is why several expectations depend on
// version().
INSTANTIATE_TEST_SUITE_P(Shipped, PartialProject, eShippedDefinitionsTest::everyOne(), eShippedDefinitionsTest::nameOf);

} // namespace
