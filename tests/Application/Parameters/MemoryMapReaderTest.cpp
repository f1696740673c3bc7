// Label: model
#include "support/RecordingPrompts.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reads memory map definitions from XML and checks where variables and tables land in the images,
// which defaults they take and which definitions are refused. Tests either build a definition in
// memory with defineModel or write a file into a temporary home and parse it, which is the way to
// see refusals as an eStatus. Both routes fill the same map, so a second definition in one test
// meets the state the first one left. The recorder shows what the reader told the user.
class MemoryMapReader : public testing::Test {
protected:
    // The section is pasted in as text, so it may close the memorymap element and open another
    // one. Parsing runs as firmware version 3073.
    eStatus readFile(const std::string& section)
    {
        writeTestFile(home.path("version.xml"), "<any><memorymap>" + section + "</memorymap></any>");
        return map.parseXMLFile(home.path("version.xml"), 3073);
    }

    /// "byte.bit", with "+spare bits" where there are any.
    std::vector<std::string> places() const
    {
        std::vector<std::string> result;
        for (const eMemoryMapEntry& variable : map.variables) {
            // In declaration order, whatever the order in the image. "0.3+2" means byte 0 from bit
            // 3, with 2 unused bits behind the field.
            result.push_back(std::to_string(variable.byteOffset) + '.' + std::to_string(variable.bitShift) +
                             (variable.spareBits != 0 ? '+' + std::to_string(variable.spareBits) : ""));
        }
        return result;
    }

    eTempHome home;
    eRecordingPrompts prompts;
    eMemoryMap map;
};

TEST_F(MemoryMapReader, BitFieldsMoveBehindTheOtherVariablesFromVersion2097)
{
    // Two 3-bit fields share a byte and leave 2 bits; the third does not fit there and starts the
    // next byte, leaving 5. Up to 2096 the plain ubyte follows in byte 2. From 2097 it takes byte
    // 0 and the fields move up by one, with 3 bytes in use.
    const std::string variables =
        "<symbol storage='ubyte:3'/><symbol storage='ubyte:3'/><symbol storage='ubyte:3'/><symbol storage='ubyte'/>";
    defineModel(map, variables, "", 2096);
    EXPECT_THAT(places(), ElementsAre("0.0", "0.3+2", "1.0+5", "2.0"));
    defineModel(map, variables, "", 2097);
    EXPECT_THAT(places(), ElementsAre("1.0", "1.3+2", "2.0+5", "0.0"));
    EXPECT_EQ(map.variablesUsedSize, 3);
}

TEST_F(MemoryMapReader, FieldsAreGroupedByWidthWithFlagsLast)
{
    defineModel(map, R"(<symbol storage="ubyte:1" type="bool"/> <symbol storage="ubyte:4"/> <symbol storage="word:4"/>
                        <symbol storage="ubyte:2" movable="0"/> <symbol storage="string8"/>)");
    // The field that may not move comes first in byte 0, then the string in bytes 1 to 8, then the
    // word field at 9 with 16 - 4 = 12 spare bits. The 4-bit field takes byte 11, and the flag
    // joins it at bit 4, although it was declared first.
    EXPECT_THAT(places(), ElementsAre("11.4+3", "11.0", "9.0+12", "0.0+6", "1.0"));
    EXPECT_THAT(map.layoutOrder, ElementsAre(3, 4, 2, 1, 0));
}

TEST_F(MemoryMapReader, SectionsAreReadInTheirOwnOrderAndAccumulate)
{
    // Structures stand behind the variables that use them, and an axis behind the table that names
    // it, so the reader cannot depend on the order in the file. A second variables section in the
    // same memorymap is ignored, while one in a further memorymap adds to the first.
    ASSERT_TRUE(readFile(R"(
        <tables>
          <symbol name="ve" storage="u12" width="16" height="16" xBins="axis" step="258" isReadOnly="1" default="1 2"/>
          <symbol name="axis" storage="word" width="2" bins="1" default="10 3E8"/>
        </tables>
        <variables><symbol name="sensor" type="struct" storage="Points"/><symbol name="after" storage="word"/></variables>
        <variables><symbol name="ignored" storage="word"/></variables>
        <structures><struct name="Points"><symbol storage="word"/><any storage="ubyte:1"/></struct></structures>
        <tablesSize value="100"/>
      </memorymap><memorymap>
        <variableSize value="64"/><variables><symbol name="later" storage="ubyte" default="7"/></variables>)"));

    // The structure takes 3 bytes, a word and one byte for the single bit, so "after" starts at 3
    // and "later" follows its two bytes at 5.
    EXPECT_THAT(places(), ElementsAre("0.0", "3.0", "5.0"));
    EXPECT_EQ(map.getVariableValue("later"), 7);
    EXPECT_EQ(std::pair(map.variableSize, map.tablesSize), std::pair(64, 6144));
    const eMemoryMapTblEntry& ve = *map.findTable("ve");
    // The step keeps only its low eight bits: 258 - 256 = 2. The coarse step is not given and
    // becomes 10.
    EXPECT_EQ(std::tuple(ve.xBins, ve.step, ve.stepCoarse, ve.isReadOnly), std::tuple("axis", 2, 10, true));
    EXPECT_THAT(rawCells(ve), testing::Each(0));
    // The 16 * 16 cells of 12 bits in front of it take 256 * 3 / 2 = 384 bytes. This table is
    // marked as bins and reads its default as hex cells, 10 as 16 and 3E8 as 1000, whereas the "1
    // 2" of the other leaves its cells at 0.
    EXPECT_EQ(map.findTable("axis")->byteOffset, 384);
    EXPECT_THAT(rawCells(*map.findTable("axis")), ElementsAre(16, 1000));
    EXPECT_EQ(prompts.shown(), "");
}

TEST_F(MemoryMapReader, AttributesThatAreMissingOrDoNotConvertTakeTheirDefaults)
{
    defineModel(map,
                R"(<symbol name="coolantFanHyst" storage="word" unit="C" divider="-10" min="" cylindersDependent="1"/>
                        <symbol storage="word:4" divider="1.5" movable="yes" cylindersDependent="yes" max="5x"/>
                        <symbol storage="u12" radix="16"/> <symbol name="last" storage="ubyte"/>)");
    const auto& v = map.variables;
    // A negative divider is kept as its reciprocal, -10 as 0.1, which makes division multiply by
    // 10.
    EXPECT_EQ(std::tuple(v[0].minValue, v[0].maxValue, v[0].divider), std::tuple(0, 32767, 0.1F));
    EXPECT_TRUE(v[0].unitKind == eUnitKind::Celsius && v[0].isHysteresis && v[0].cylindersDependent);
    // A bit field without usable limits gets the whole int range. The divider "1.5" and the
    // maximum "5x" are not whole numbers and count as missing, without a message.
    EXPECT_EQ(std::tuple(v[1].minValue, v[1].maxValue, v[1].divider), std::tuple(INT_MIN, INT_MAX, 1.F));
    EXPECT_TRUE(v[1].movable && !v[1].cylindersDependent && !v[1].isHysteresis);
    EXPECT_EQ(std::pair(v[2].maxValue, v[2].radix), std::pair(14, 16));
    EXPECT_EQ(prompts.shown(), "");
}

TEST_F(MemoryMapReader, AListFillsTheVariablesBeforeItAndReportsDuplicates)
{
    // A list reaches the variables in front of it and not those behind, so "late" stays without
    // items even though it names the same list. The default 9 of "a" is not a key of the list,
    // which makes the first item, "One", apply.
    defineModel(map, R"(<symbol name="a" type="paramList:modes" storage="ubyte" default="9"/>
                        <symbol name="modes" type="paramList" storage="ubyte" default="2"/>
                        <paramlist name="modes" export="0"><list name="One" value="1"/><list name="Two" value="2"/></paramlist>
                        <symbol name="late" type="paramList:modes" storage="ubyte"/>
                        <symbol name="b" type="paramList" storage="ubyte"/>
                        <paramlist name="b"><list name="X" value="3"/><list name="Y" value="3"/></paramlist>)");
    EXPECT_EQ(map.findVariable("a")->getListValueLabel(), "One");
    EXPECT_EQ(map.findVariable("modes")->getListValueLabel(), "Two");
    EXPECT_FALSE(map.findVariable("a")->paramList.isExported);
    EXPECT_TRUE(map.findVariable("late")->paramList.empty());
    // "late" is still found under the list name, at index 2, although its own list is empty.
    EXPECT_EQ(map.findVariableByParamList("modes", 2), 2);
    EXPECT_EQ(map.findVariableByParamList("modes", 3), -1);
    // The repeated key is reported but both items are kept.
    EXPECT_EQ(map.findVariable("b")->paramList.items.size(), 2U);
    EXPECT_EQ(prompts.shown(), "Duplicated param list id: 3  X in type b\n");
}

TEST_F(MemoryMapReader, ARefusedFileChangesNothing)
{
    defineModel(map, "<symbol name='kept' storage='word'/>", "", 3016);
    // Gives the map an undo step and a changed value, so a partial reset during a refused read
    // would show.
    map.undoList.add("Change");
    eMemoryMapEntry* kept = map.findVariable("kept");
    kept->setValue(1234);

    // Sizes must not be fooled by arithmetic: 65536 * 65536 wraps to 0 in 32 bits, and -2 * -2
    // gives a harmless looking 4. A word table of 64 * 64 takes 8192 bytes, more than the default
    // table area of 6144. The valid symbol behind the "uword" one shows that a later good entry
    // does not hide an earlier error.
    const std::pair<const char*, const char*> cases[] = {
        {"<variableSize value='4097'/>", "variableSize"},
        {"<tablesSize value='16385'/>", "tablesSize"},
        {"<tablesSize value='-1'/>", "tablesSize"},
        {"<variableSize value='1'/><variables><symbol storage='word'/></variables>", "2 bytes"},
        {"<variables><symbol name='v' storage='word' divider='0'/></variables>", "divider"},
        {"<variables><symbol name='v' storage='uword'/><symbol name='w' storage='word'/></variables>", "\"uword\""},
        {"<variables><symbol name='v' storage='ubyte:9'/></variables>", "\"v\" has an unknown storage"},
        {"<variables><symbol name='v'/></variables>", "\"unknown storage\""},
        {"<tables><symbol name='t' storage='dword' width='2'/></tables>", "\"t\" has an unknown storage"},
        {"<structures><struct name='s'><symbol name='m' storage='byte'/></struct></structures>", "\"m\""},
        {"<variables><symbol name='v' type='struct' storage='nothing'/></variables>", "\"nothing\""},
        {"<tables><symbol name='t' storage='u12' width='3'/></tables>", "even"},
        {"<tables><symbol name='t' storage='word' width='64' height='64'/></tables>", "8192"},
        {"<tables><symbol name='t' storage='word' width='65536' height='65536'/></tables>", "65536"},
        {"<tables><symbol name='t' storage='word' width='-2' height='-2'/></tables>", "-2"},
        {"<unclosed>", "version.xml"},
    };
    for (const auto& [section, reason] : cases) {
        const eStatus status = readFile(section);
        EXPECT_FALSE(status) << section;
        EXPECT_THAT(status.reason().utf8_string(), HasSubstr(reason));
    }
    EXPECT_FALSE(map.parseXMLFile(home.path("absent.xml"), 3073));

    // The same address means the variables were not even rebuilt, so pointers held elsewhere
    // survive a refused file. The firmware version also stays at 3016 and not the 3073 of the
    // attempt.
    EXPECT_EQ(map.findVariable("kept"), kept);
    EXPECT_EQ(std::tuple(kept->getValue(), map.firmwareVersion, map.undoList.count()), std::tuple(1234, 3016, 1));
}

TEST_F(MemoryMapReader, ANewDefinitionLeavesNothingOfTheOld)
{
    // The default -1 sets bits in the image, and the marked bit and the undo step add further
    // state that must not survive the next definition.
    defineModel(map, "<symbol name='old' storage='word' default='-1'/>");
    map.markBitUsage(map.variables[0], 4);
    map.undoList.add("Change");
    const unsigned oldId = map.definitionId();

    defineModel(map, "<symbol name='new' storage='ubyte'/>");
    EXPECT_EQ(map.findVariable("old"), nullptr);
    EXPECT_EQ(map.copyImages(), eImageCopy{});
    EXPECT_EQ(map.getChangedBitFlags(0, 0xFF), 0U);
    EXPECT_FALSE(map.undoList.canUndo());
    // The id changes with the definition, so a remembered id tells whether it still belongs to the
    // current one.
    EXPECT_NE(map.definitionId(), oldId);
}

} // namespace
