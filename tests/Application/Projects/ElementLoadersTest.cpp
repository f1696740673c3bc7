// Label: projects
#include "Application/Projects/ElementLoaders.h"
#include "support/RecordingLink.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Loads variables and tables from XML into a small model and checks what is taken, refused,
// recorded for undo and sent. The constructor defines the model anew for each test, and the
// recording link keeps the byte ranges of uploads so that tests can also prove that nothing was
// sent. loaded() wraps one table symbol in a document, loads it and returns the raw cells that
// result.
class ElementLoaders : public testing::Test {
protected:
    ElementLoaders()
    {
        defineModel(map, R"(<symbol name="a" storage="ubyte" default="1"/> <symbol name="b" storage="word" default="2"/>
                            <symbol name="text" storage="string8"/> <symbol name="comment" storage="string8"/>
                            <symbol name="size" storage="word" min="50" max="5000" default="440"/>)",
                    R"(<symbol name="ve" storage="u12" width="4" height="3" max="4095"/>
                       <symbol name="axis" bins="1" storage="ubyte" width="4" max="255"/>)");
    }

    std::vector<int> loaded(const std::string& name, const std::string& attributes, bool upload = false)
    {
        const std::string symbol = "<symbol name='" + name + "' " + attributes + "/>";
        EXPECT_TRUE(loadTablesXML(map, parseTestXml("<x><tables>" + symbol + "</tables></x>"), upload));
        return rawCells(*map.findTable(name));
    }

    eMemoryMap map{eModelRole::Live};
    eRecordingLink link;
};

TEST_F(ElementLoaders, VariablesAreRecordedAndSentOneByOneOnlyWhenAsked)
{
    const wxXmlDocument document = parseTestXml(R"(<x><variables>
        <symbol name="text" value="1234"/> <symbol name="b" value="12.5"/> <symbol name="a" value="9"/>
        <symbol name="comment" value="no"/> <symbol name="stranger" value="1"/></variables></x>)");
    // A document without a tables section makes the table loader return false, although its
    // variables load.
    EXPECT_FALSE(loadTablesXML(map, document, true));
    EXPECT_TRUE(loadVariablesXML(map, document, false));
    EXPECT_EQ(map.findVariable("text")->getStringValue(), "1234");
    EXPECT_EQ(map.findVariable("comment")->getStringValue(), "");
    EXPECT_EQ(map.getVariableValue("a"), 9);
    // "12.5" is not a whole number, so b keeps its default of 2. The text variable takes "1234" as
    // it stands, while comment stays empty and the unknown name is skipped.
    EXPECT_EQ(map.getVariableValue("b"), 2);
    EXPECT_TRUE(link.sawNothing());
    EXPECT_EQ(map.undoList.count(), 0);

    loadVariablesXML(map, document, true);
    const auto range = [this](const char* name) { return map.findVariable(name)->byteRange(); };
    // Uploads follow the order of the file, not that of the model. All three are sent although the
    // first load already left these values in place, and each makes its own undo step.
    EXPECT_THAT(link.variableUploads, ElementsAre(range("text"), range("b"), range("a")));
    ASSERT_EQ(map.undoList.count(), 3);
    EXPECT_EQ(map.undoList.name(0), "Change value of  text");
}

TEST_F(ElementLoaders, AValueThatIsNoNumberOrBeyondTheLimitsLeavesTheVariableAndIsNamed)
{
    // 66236 would be 700 in a word.
    for (const char* value : {"abc", "99999999", "-5", "66236", "49", "5001"}) {
        SCOPED_TRACE(value);
        // 650 differs from the default of 440, so a fall back to the default would show as well.
        map.setVariableValue("size", 650);
        std::vector<eUnusedValue> unused;
        const wxXmlDocument document = parseTestXml("<x><variables><symbol name='size' value='" + std::string(value) +
                                                    "'/><symbol name='a' value='9'/></variables></x>");
        EXPECT_TRUE(loadVariablesXML(map, document, false, &unused));
        EXPECT_EQ(map.getVariableValue("size"), 650);
        // The bad value precedes this one in the file, so this proves that loading goes on after
        // it.
        EXPECT_EQ(map.getVariableValue("a"), 9);
        EXPECT_THAT(unused, ElementsAre(eUnusedValue{"size", value}));
    }
    // A byte without limits holds no more than its storage does.
    std::vector<eUnusedValue> unused;
    loadVariablesXML(map, parseTestXml("<x><variables><symbol name='a' value='256'/></variables></x>"), false, &unused);
    EXPECT_EQ(map.getVariableValue("a"), 9);
    EXPECT_THAT(unused, ElementsAre(eUnusedValue{"a", "256"}));
    unused.clear();
    loadVariablesXML(map, parseTestXml("<x><variables><symbol name='size' value='5000'/></variables></x>"), false,
                     &unused);
    // 5000 is the maximum itself and is accepted, while 5001 was refused above.
    EXPECT_EQ(map.getVariableValue("size"), 5000);
    EXPECT_TRUE(unused.empty());
}

TEST_F(ElementLoaders, TablesOfAnotherSizeAreContinuedOrCut)
{
    // Cells are hexadecimal, so A is 10. An axis continues by counting up from its last value,
    // which gives 11 and 12.
    EXPECT_THAT(loaded("axis", "width='2' data='5 A'"), ElementsAre(5, 10, 11, 12));
    // A table repeats its last column and then its last row: "1 2" becomes 1 2 2 2, and the
    // missing third row copies 3 4 4 4.
    EXPECT_THAT(loaded("ve", "width='2' height='2' data='1 2 3 4'"), ElementsAre(1, 2, 2, 2, 3, 4, 4, 4, 3, 4, 4, 4));
    // The file has five columns and the model four, so the F at the end of each row is dropped.
    EXPECT_THAT(loaded("ve", "width='5' height='3' data=' 1 2 3 4 F 5 6 7 8 F 9 A B C F '"),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_TRUE(link.sawNothing());

    loaded("ve", "width='1' data='FFF'", true);
    // The whole table goes out in one upload: 12 cells of 12 bits are 144 bits, or 18 bytes.
    EXPECT_THAT(link.tableUploads, ElementsAre(eByteRange{0, 18}));
}

TEST_F(ElementLoaders, ATableWithACellThatIsMissingOrNoNumberIsLeftAsItWasAndNamed)
{
    // In turn: a cell that is no hex number, 11 cells where 5 by 3 needs 15, no cells, a width of
    // zero and a width that is no number.
    for (const char* attributes :
         {"width='4' height='3' data='1 2 3 4 5 Z 7 8 9 A B C'", "width='5' height='3' data='1 2 3 4 F 5 6 7 8 F 9'",
          "width='4' height='3' data=''", "width='0' data='1'", "width='x' height='3' data='1 2 3'"}) {
        SCOPED_TRACE(attributes);
        eMemoryMapTblEntry& ve = *map.findTable("ve");
        // Fills the cells with 100 to 111, row by row. None of these values occurs in the files,
        // so even a partly written table would be noticed.
        for (int cell = 0; cell < 12; ++cell)
            ve.setCell(cell % 4, cell / 4, 100 + cell);
        const std::vector<int> own = rawCells(ve);
        std::vector<wxString> damaged;
        EXPECT_TRUE(loadTablesXML(map,
                                  parseTestXml("<x><tables><symbol name='ve' " + std::string(attributes) +
                                               "/><symbol name='axis' width='4' data='1 2 3 4'/></tables></x>"),
                                  false, &damaged));
        EXPECT_EQ(rawCells(ve), own);
        // The axis follows the damaged table in the file and still has to load.
        EXPECT_THAT(rawCells(*map.findTable("axis")), ElementsAre(1, 2, 3, 4));
        EXPECT_THAT(damaged, ElementsAre("ve"));
    }
}

} // namespace
