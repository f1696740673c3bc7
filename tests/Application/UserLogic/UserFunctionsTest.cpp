// Label: model
#include "Application/UserLogic/UserFunctions.h"
#include "Common/Xml.h"
#include "support/RecordingPrompts.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Pins the byte layout, the editing rules and the project format of the user functions. The block
// holds twelve function records of 13 bytes, then a pool of 32 operator entries of 7 bytes: 12 *
// 13 + 32 * 7 = 380. A function owns one run of the pool, given by a start index and a count, and
// the runs lie packed in function order. The tests edit through eUserFunctions and then look at
// the raw block, a copy of the images or the XML. Loading replaces the former contents and returns
// a warning that names the elements it skipped.
constexpr const char* kTables = "<symbol name='before' storage='ubyte' width='3'/>"
                                "<symbol name='userFunctions' storage='ubyte' width='380'/>";

// Gives each test a new map with the block defined, and readers that decode the raw bytes by
// themselves, so that a matching error in the getters and setters cannot hide.
class UserFunctions : public testing::Test {
protected:
    UserFunctions() { defineModel(map, "", kTables); }

    // Looked up on each call because a test may define the model anew, after which an older span
    // would no longer be valid.
    std::span<std::uint8_t> block() { return map.findTable("userFunctions")->bytes(); }

    std::vector<int> bytesAt(int offset, int count)
    {
        return {block().begin() + offset, block().begin() + offset + count};
    }

    /// The low byte of each pool entry's value, up to the first entry that is not in use.
    std::vector<int> pool()
    {
        std::vector<int> values;
        // Bit 0x40 of an entry's sixth byte marks it as in use. The pool starts at 12 * 13 = 156.
        for (int offset = 156; offset < 380 && (block()[offset + 5] & 0x40) != 0; offset += 7)
            values.push_back(block()[offset]);
        const int end = 156 + 7 * static_cast<int>(values.size());
        // Also checks on each call that everything behind the used entries is zero.
        EXPECT_THAT(bytesAt(end, 380 - end), testing::Each(0));
        return values;
    }

    std::vector<int> starts()
    {
        // The start index is byte 11 of each 13-byte function record.
        std::vector<int> result;
        for (int function = 0; function < 12; ++function)
            result.push_back(block()[13 * function + 11]);
        return result;
    }

    /// Returns the warning.
    std::string load(const std::string& elements)
    {
        const wxXmlDocument document = parseTestXml("<p><userFunctions>" + elements + "</userFunctions></p>");
        return functions.loadXML(document.GetRoot()).warning.utf8_string();
    }

    eRecordingPrompts prompts;
    eMemoryMap map;
    // Built on map and so declared after it. It follows later changes of the model, which the last
    // test relies on.
    eUserFunctions functions{map};
};

TEST_F(UserFunctions, RecordsHaveTheFirmwaresLayout)
{
    const eUserFunction settings{L"Kühler 1", 22, true, eUserFunctionAction::IgnitionCorrection, -2};
    functions.setFunction(1, settings);
    // Flags 2 are passed in and 3 come back: the insert adds the in-use bit. The group is the
    // second argument, not a part of the record.
    functions.insertOperator(1, 5, {eUserOperatorCode::Hysteresis, 0x301, -300, 0x155, 0x2AA, 2});

    // The name takes 8 Latin-1 bytes without a terminator. 0x96 is output 22 with the invert bit
    // 0x80, 0xFE 0xFF is -2, then come the start index 0 and a byte that holds the action above
    // the count of 1.
    EXPECT_THAT(bytesAt(13, 13), ElementsAre('K', 0xFC, 'h', 'l', 'e', 'r', ' ', '1', 0x96, 0xFE, 0xFF, 0, 0x41));
    // The value -300 is 0xFED4, low byte first. Channel and both times are 10-bit fields that run
    // on across bytes: 0x57 holds the channel's upper bits 3 below the low six bits of 0x155, and
    // 0xA5 the rest of 0x155 below the low four bits of 0x2AA. The flags are the top two bits of
    // 0xEA, the group the top three of 0xB2.
    EXPECT_THAT(bytesAt(156, 7), ElementsAre(0xD4, 0xFE, 0x01, 0x57, 0xA5, 0xEA, 0xB2));
    EXPECT_EQ(functions.getFunction(1), settings);
    EXPECT_EQ(functions.getOperator(1, 0),
              (eUserFunctionOperator{eUserOperatorCode::Hysteresis, 0x301, -300, 0x155, 0x2AA, 3, 5}));

    // A character outside Latin-1 becomes a question mark, and the name is cut to 8 characters
    // without running into the output byte behind it.
    functions.setFunctionName(1, L"Łong function");
    EXPECT_EQ(functions.getFunctionName(1), "?ong fun");
    EXPECT_EQ(functions.getFunction(1).output, 22);
}

TEST_F(UserFunctions, ThePoolStaysPackedInFunctionOrder)
{
    // Inserted out of function order on purpose, so that later runs have to move up to make room.
    for (const auto& [function, value] : {std::pair{5, 51}, {0, 1}, {5, 52}, {5, 53}, {3, 31}})
        functions.insertOperator(function, 0, {.value = value});
    EXPECT_THAT(pool(), ElementsAre(1, 31, 51, 52, 53));
    // A function without operators still has a start, the place where its first one would go.
    // Function 4 starts at 2, behind the entries of functions 0 and 3, and function 6 at 2 + 3 =
    // 5.
    EXPECT_THAT(starts(), ElementsAre(0, 1, 1, 1, 2, 2, 5, 5, 5, 5, 5, 5));

    functions.removeOperator(5, 1);
    // Removing function 3's only entry moves function 5's run from 2 to 1, so the starts of the
    // functions behind must drop too.
    functions.removeAllOperators(3);
    EXPECT_THAT(pool(), ElementsAre(1, 51, 53));
    EXPECT_THAT(starts(), ElementsAre(0, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3));
    EXPECT_EQ(functions.countFreeOperators(), 29);
}

TEST_F(UserFunctions, AFullFunctionOrPoolRefusesAnotherOperator)
{
    // 31 is the most one function can own. That leaves a single entry of the pool, which function
    // 0 takes next, so the two refusals below have different causes.
    for (int i = 0; i < 31; ++i)
        ASSERT_TRUE(functions.insertOperator(2, 0, {}));
    EXPECT_FALSE(functions.insertOperator(2, 0, {}));
    EXPECT_TRUE(functions.insertOperator(0, 0, {}));
    const eImageCopy full = map.copyImages();
    EXPECT_FALSE(functions.insertOperator(0, 0, {}));
    // A refused insert must not have moved any runs before it gave up.
    EXPECT_EQ(map.copyImages(), full);
    EXPECT_EQ(functions.getNumOps(2), 31);
    EXPECT_EQ(prompts.shown(), "No free operators available!\n\nNo free operators available!\n\n");
}

TEST_F(UserFunctions, GroupsAreRenumberedWithoutGaps)
{
    for (const int group : {7, 3, 5, 3})
        functions.insertOperator(4, group, {});
    // The count is the highest group number plus one, gaps included: 7 + 1 = 8.
    EXPECT_EQ(functions.getOrGroupCount(4), 8);
    functions.compactOrGroups(4);
    // The groups keep their order while the gaps close: 3, 5 and 7 become 0, 1 and 2. The
    // operators themselves stay in place.
    for (int index = 0; const int group : {2, 0, 1, 0})
        EXPECT_EQ(functions.getOrGroup(4, index++), group);
    EXPECT_EQ(functions.countOperatorsInGroup(4, 0), 2);
}

TEST_F(UserFunctions, SearchesGoOnFromTheStartIndex)
{
    for (const int function : {2, 9}) {
        // The output must be found although the invert bit shares its byte.
        functions.setFunction(function, {.output = 7, .invert = true});
        functions.insertOperator(function, 0, {.code = eUserOperatorCode::And, .channelIdx = 600, .value = 601});
    }
    // The start index itself is searched too, and a start behind the last function finds nothing.
    for (const auto& [start, found] : {std::pair{0, 2}, {3, 9}, {10, -1}, {12, -1}}) {
        EXPECT_EQ(functions.findFunctionByOutput(start, 7), found);
        EXPECT_EQ(functions.findFunctionUsingChannel(start, 600), found);
    }
    // And takes its value 601 as a constant, so it does not count as a use of channel 601.
    EXPECT_EQ(functions.findFunctionUsingChannel(0, 601), -1);
    // Labels count from 1 and indexes from 0. Text after the number is ignored, but the number has
    // to follow a word.
    for (const auto& [label, index] :
         {std::pair{"Fn 1", 0}, {"Fn 10", 9}, {"Fn 12", 11}, {"Fn 3 (x)", 2}, {"Fn", -1}, {"1x", -1}})
        EXPECT_EQ(parseFunctionNumber(label), index) << label;
}

TEST_F(UserFunctions, TheProjectElementRestoresEveryByte)
{
    functions.setFunction(7, {"A<B", 3, true, eUserFunctionAction::RevLimiter, 4500});
    // The channel and both times are at 1023, the largest 10-bit value, so a bit lost in the XML
    // would show.
    functions.insertOperator(7, 1, {eUserOperatorCode::Toggle, 1023, -1, 1023, 1023, 2});
    functions.insertOperator(2, 0, {eUserOperatorCode::Less, 5, 900});
    const eImageCopy before = map.copyImages();
    wxXmlDocument whole = parseTestXml("<project/>");
    functions.saveAllXML(whole.GetRoot());

    wxXmlDocument partial = parseTestXml("<project/>");
    // An empty selection must not even create the userFunctions element.
    functions.saveXML(partial.GetRoot(), {});
    EXPECT_EQ(partial.GetRoot()->GetChildren(), nullptr);
    // The selection is written in ascending order, and the index 12, which does not exist, is
    // dropped. Each function brings along the pool entries of its run.
    functions.saveXML(partial.GetRoot(), {7, 2, 12});
    wxString order;
    for (const wxXmlNode* element : xmlChildren(findXmlChild(partial.GetRoot(), "userFunctions")))
        order += element->GetName() + getXmlAttribute(element, "id") + ' ';
    EXPECT_EQ(order, "function2 function7 operator0 operator1 ");

    // A project without the element clears the block. This also proves that the next load restores
    // the bytes, rather than finding them still there.
    ASSERT_EQ(functions.loadXML(parseTestXml("<project/>").GetRoot()).warning, "");
    EXPECT_EQ(map.copyImages(), eImageCopy{});
    ASSERT_EQ(functions.loadXML(whole.GetRoot()).warning, "");
    EXPECT_EQ(map.copyImages(), before);
}

TEST_F(UserFunctions, AnElementWhoseIdOrOperatorsDoNotFitIsSkippedAndNamed)
{
    // A missing id counts as 0, an unreadable count as 0, and an unknown element is passed over,
    // all without a warning.
    ASSERT_EQ(load("<function name='Kept' numOps='many'/><operator value='9'/><other/>"), "");
    EXPECT_EQ(std::tuple(functions.getFunctionName(0), functions.getNumOps(0), block()[156]), std::tuple("Kept", 0, 9));
    // Function 5 owns pool entry 0. It is put before each bad element and must come through
    // untouched.
    const std::string kept = "<function id='5' name='Kept' opStartIdx='0' numOps='1'/><operator id='0' value='9'/>";
    // The pool has 32 entries, so 33 operators, or 2 from index 31, go beyond its end. 256 would
    // turn into 0 if it were cut to a byte before the check. Two functions with 20 operators each
    // fit one by one, but not together. Messages number the functions from 1, elements from 0.
    const std::pair<const char*, const char*> kCases[] = {
        {"<function id='12' name='Far'/>", "function element with the id 12 (\"Far\")"},
        {"<function id='-1'/>", "function element with the id -1"},
        {"<operator id='32'/>", "operator element with the id 32"},
        {"<function name='Big' numOps='33'/>", "User function 1 (\"Big\")"},
        {"<function id='2' opStartIdx='31' numOps='2'/>", "User function 3 claims operators beyond"},
        {"<function id='2' opStartIdx='256' numOps='1'/>", "User function 3 claims"},
        {"<function id='0' numOps='20'/><function id='1' name='Late' numOps='20'/>", "User function 2 (\"Late\")"},
    };
    for (const auto& [elements, named] : kCases) {
        EXPECT_THAT(load(kept + elements), testing::HasSubstr(named)) << elements;
        EXPECT_EQ(std::tuple(functions.getFunctionName(5), functions.getNumOps(5)), std::tuple("Kept", 1)) << elements;
        EXPECT_EQ(functions.getOperator(5, 0).value, 9) << elements;
        for (const int function : {1, 2})
            EXPECT_EQ(functions.getNumOps(function), 0) << elements;
    }

    // The pool entries that only the skipped function claimed are not left behind as orphans.
    load(kept + "<function id='3' opStartIdx='30' numOps='4'/><operator id='30' value='7'/>");
    EXPECT_THAT(bytesAt(156 + 30 * 7, 7), testing::Each(0));
    EXPECT_THAT(bytesAt(156, 7), testing::Contains(9));
}

TEST_F(UserFunctions, ABlankImageHasNoOperatorsAndCanBeSavedAndEdited)
{
    // In a block full of 0xFF the start and count bytes make no sense and must be read as no
    // operators.
    std::ranges::fill(block(), 0xFF);
    EXPECT_EQ(functions.getNumOps(11), 0);
    wxXmlDocument project = parseTestXml("<project/>");
    functions.saveAllXML(project.GetRoot());
    EXPECT_TRUE(functions.insertOperator(11, 0, {.value = 4}));
    // pool() also demands zeros behind the entry, so the first insert has to clear the 0xFF bytes.
    EXPECT_THAT(pool(), ElementsAre(4));
    EXPECT_EQ(functions.loadXML(project.GetRoot()).warning, "");
}

TEST_F(UserFunctions, NothingIsWrittenWithoutABlockOrWithAWrongIndex)
{
    // Runs the editing calls one after another and expects the images to stay blank.
    const auto writeEverything = [this](int function) {
        functions.setFunctionName(function, "Name");
        functions.insertOperator(function, 0, {.value = 1});
        functions.setOperator(function, 0, {.value = 1});
        functions.removeOperator(function, 0);
        functions.removeAllOperators(function);
        functions.compactOrGroups(function);
        EXPECT_EQ(map.copyImages(), eImageCopy{});
    };
    writeEverything(-1);
    writeEverything(12);
    // Three ways to have no usable block: a firmware version below the supported ones, no such
    // table, and a table one byte short.
    for (const auto& [tables, version] : {std::pair{kTables, 2999},
                                          {"<symbol name='other' storage='word' width='400'/>", 3073},
                                          {"<symbol name='userFunctions' storage='ubyte' width='379'/>", 3073}}) {
        defineModel(map, "", tables, version);
        EXPECT_EQ(load("<function name='Name'/>"), "");
        writeEverything(0);
        // Without a block the getter makes up a name from the index instead of failing.
        EXPECT_EQ(functions.getFunctionName(4), " (user f 4)");
    }
}

} // namespace
