// Label: model
#include "Application/Definitions/ChannelChoices.h"
#include "Application/Definitions/ChannelRanges.h"
#include "Common/Text.h"
#include "DefinitionFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Tests hand short XML texts to the global g_logMap and then look at its channels, lookups and
// texts. Since the map is shared state, a test that reads twice sees the result of the latest
// accepted read.
class LogMapTest : public eDefinitionFixture {
protected:
    // The ASSERT needs a void function and leaves just this helper when it fails, so the calling
    // test carries on with whatever map is there.
    void read(const std::string& content)
    {
        const eStatus status = g_logMap.read(parse(content));
        ASSERT_TRUE(status) << status.reason();
    }

    /// A map whose channel 1 has these attributes.
    const eLogMapEntry& channelWith(const std::string& attributes)
    {
        // The stamp takes byte 0 of the frame, so the channel under test starts at byte 1. The
        // entry returned belongs to g_logMap: finish with it before the next read.
        read(frameData({"name='stamp'", attributes}));
        return g_logMap.getEntry(1);
    }

    // Joins label and value as "label=value", so that one ElementsAre checks the order, the text
    // and the channel index together.
    static std::vector<wxString> labelsOf(const ePropertyChoices& choices)
    {
        std::vector<wxString> labels;
        for (const ePropertyChoice& choice : choices)
            labels.push_back(wxString::Format("%s=%d", choice.label, choice.value));
        return labels;
    }
};

TEST_F(LogMapTest, ChannelsArePackedInFileOrder)
{
    // Three ubyte:1 channels share byte 0 at shifts 0, 1 and 2. The word:1 opens new storage at
    // byte 1, the four word samples fill bytes 3 to 10, and the sbyte:6 takes byte 11. The last
    // three bits do not fit in the two left there, so they start byte 12.
    read(frameData({"storage='ubyte:1'", "storage='ubyte:1'", "storage='ubyte:1'", "storage='word:1'",
                    "storage='word' logFreqMult='4'", "storage='sbyte:6'", "storage='ubyte:3'"}));
    std::vector<std::array<int, 3>> layout;
    for (const eLogMapEntry& channel : g_logMap.channels)
        layout.push_back({channel.byteOffset, channel.bitShift, channel.spareBits});
    // Each triple is byte offset, bit shift and spare bits. The unused bits are counted on the
    // last channel that shares a storage unit: after three single bits in a ubyte, the third has 5
    // and the first two have 0.
    const std::vector<std::array<int, 3>> expected{{0, 0, 0}, {0, 1, 0},  {0, 2, 5}, {1, 0, 15},
                                                   {3, 0, 0}, {11, 0, 2}, {12, 0, 5}};
    EXPECT_EQ(layout, expected);
    EXPECT_EQ(g_logMap.frameSize, 13);
}

TEST_F(LogMapTest, ValuesAreDecodedFromTheFrameThatIsGiven)
{
    // Byte 0 is the stamp and the last byte lies beyond the widest channel. 0xFE is 254 as a
    // ubyte, -2 as an sbyte, and still -2 when just its low three bits (110) are sign-extended.
    // The offset loses its fraction: 254 - 40 = 214. Words are little-endian, so FE FF is 65534,
    // and a negative divider multiplies: 65534 * 10 = 655340. Sample 3 of a channel with two
    // samples gives the value of sample 1.
    const eLogFrame frame{{0x07, 0xFE, 0xFF, 0x34, 0x12, 0x99}};
    const struct {
        const char* attributes;
        int sample;
        float value;
    } cases[] = {
        {"offset='-40.9'", 0, 214},
        {"storage='sbyte' divider='2'", 0, -1},
        {"storage='sbyte:3'", 0, -2},
        {"storage='word' divider='-10'", 0, 655340},
        {"storage='sword' logFreqMult='2'", 0, -2},
        {"storage='sword' logFreqMult='2'", 1, 0x1234},
        {"storage='sword' logFreqMult='2'", 3, 0x1234},
    };
    for (const auto& [attributes, sample, value] : cases)
        EXPECT_FLOAT_EQ(channelWith(attributes).getFloatValue(frame, sample), value) << attributes;
}

TEST_F(LogMapTest, WritingFillsEverySampleAndNothingElse)
{
    // 25.8 with divider 10 is stored as 258, or 0x0102, which is the bytes 2, 1 in each of the two
    // samples. The nines are sentinels on either side of the channel and must survive.
    eLogFrame frame{{9, 0, 0, 0, 0, 9}};
    channelWith("storage='word' divider='10' logFreqMult='2'").setFloatValue(frame, 25.8F);
    EXPECT_EQ(frame, (eLogFrame{{9, 2, 1, 2, 1, 9}}));
}

TEST_F(LogMapTest, MissingAndUnreadableAttributesTakeTheirDefaults)
{
    // An empty userName falls back to the name and an unreadable divider to 1. The limits come
    // from the gauge range, and redStart, which is absent, from gaugeMax.
    const eLogMapEntry& channel = channelWith(
        "name='oil' userName='' divider='x' gaugeMin='-5' gaugeMax='7.5' alarm='6' alarmCond='GT' unit='C'");
    EXPECT_EQ(channel.userName, "oil");
    EXPECT_EQ(channel.divider, 1);
    EXPECT_EQ(channel.unit, fromUtf8("°C"));
    EXPECT_EQ(channel.minLimit, -5);
    EXPECT_EQ(channel.maxLimit, 7.5);
    EXPECT_EQ(channel.redStart, 7.5);
    EXPECT_EQ(channel.alarm, 6);
    // The condition 'GT' in capitals is not recognised and counts as none, while 'lt' below is.
    EXPECT_EQ(channel.alarmCond, eAlarmCondition::None);
    EXPECT_TRUE(channel.interpolate);
    // A channel that names no group is put in the group "unknown".
    EXPECT_NE(channel.findGroup("unknown"), nullptr);
    EXPECT_EQ(channelWith("alarmCond='lt'").alarmCond, eAlarmCondition::Lower);
}

TEST_F(LogMapTest, ARefusedFileIsExplainedAndChangesNothing)
{
    // Each case is a whole file, with one string of attributes per channel. Guids must be unique
    // and leave no gap: 0, 1 and 3 are refused because 2 is missing. Both 65535 and an empty guid
    // count as undefined, unlike 1000 or -1, which are invalid. The word channel with 258 samples
    // needs 1 + 516 = 517 bytes.
    const struct {
        std::vector<std::string> symbols;
        const char* reason;
    } cases[] = {
        {{"", "name='rpm' guid='0'"}, "Log channel rpm has duplicated guid! (0)"},
        {{"", "name='rpm' guid='1000'"}, "Log channel rpm guid value invalid! (1000)"},
        {{"", "name='rpm' guid='-1'"}, "Log channel rpm guid value invalid! (-1)"},
        {{"", "name='rpm' guid='65535'"}, "Log channel rpm guid undefined!"},
        {{"", "name='rpm' guid=''"}, "Log channel rpm guid undefined!"},
        {{"", "", "guid='3'"}, "Log channels missing guid 2 "},
        {{""}, "fewer than two channels"},
        {{"", "divider='0'"}, "divider of 0"},
        {{"", "logFreqMult='0'"}, "number of samples"},
        {{"", "storage='word' logFreqMult='258'"}, "take 517 bytes"},
        {{"", "storage='ubyte:6' logFreqMult='2'", "storage='ubyte:6' logFreqMult='2'"}, "more bits than its storage"},
        {{"", "storage='uword'"}, "unknown storage"},
    };
    // This map has a frame of 1 + 515 = 516 bytes, the largest that is accepted, as 517 is refused
    // above. It has to be read first, because each refusal is then checked against it.
    read(frameData({"name='stamp'", "name='kept' logFreqMult='515'"}));
    for (const auto& [symbols, reason] : cases) {
        const eStatus status = g_logMap.read(parse(frameData(symbols)));
        EXPECT_FALSE(status) << reason;
        EXPECT_THAT(status.reason().utf8_string(), HasSubstr(reason));
        // A refusal must leave the former map whole, so a reader may not write into it before the
        // new file has passed.
        EXPECT_EQ(g_logMap.findIndex("kept"), 1);
        EXPECT_EQ(g_logMap.frameSize, 516);
    }
    EXPECT_FALSE(g_logMap.parseXMLFile("/no/such/file.xml"));
    EXPECT_EQ(g_logMap.channelCount(), 2);
}

TEST_F(LogMapTest, TheMapOfThePreviousGenerationNeedsNoGuids)
{
    // An empty guid is refused in an ordinary read, but NamesOnly accepts it, even on two
    // channels. The guids then lead nowhere, so looking up guid 0 gives -1.
    ASSERT_TRUE(g_logMapV2.read(parse(frameData({"guid=''", "name='RPM' guid=''"})), eLogMapKind::NamesOnly));
    EXPECT_EQ(g_logMapV2.getEntry(1).name, "RPM");
    EXPECT_EQ(g_logMapV2.getIndexByGuid(0), -1);
}

TEST_F(LogMapTest, LookupsFallBackToChannelOne)
{
    // No file has been read in this test yet. Even then getEntry gives a usable entry, which reads
    // 0 from a frame with other bytes in it.
    EXPECT_EQ(g_logMap.getEntry(0).getValue(eLogFrame{{1, 2}}), 0);
    // The name 'a' occurs twice, and the guids differ from the indexes, so a lookup that confuses
    // the two is noticed.
    read(frameData({"name='a' guid='1'", "name='b' userName='Bee' guid='2'", "name='a' guid='0'"}));
    // Of two channels with one name the first is found, and letter case counts.
    EXPECT_EQ(g_logMap.findEntry("a"), g_logMap.channels.data());
    EXPECT_EQ(g_logMap.findEntry("A"), nullptr);
    // Indexes outside 0 to 2 are answered with channel 1, whose guid is 2 and whose user name is
    // Bee.
    EXPECT_EQ(g_logMap.getGuid(3), 2);
    EXPECT_EQ(g_logMap.getGuid(-1), 2);
    EXPECT_EQ(g_logMap.getUserName(3), "Bee");
    // Index 0 has no user name to show, although a channel is there.
    EXPECT_EQ(g_logMap.getUserName(0), "");
    EXPECT_EQ(g_logMap.getIndexByGuid(0), 2);
    for (const int guid : {-1, 3, 1023, 0xFFFF})
        EXPECT_EQ(g_logMap.getIndexByGuid(guid), -1);
    // With the second argument set, the undefined guid 0xFFFF leads to channel 0 and not to -1.
    EXPECT_EQ(g_logMap.getIndexByGuid(0xFFFF, true), 0);

    wxString error;
    // Just the user name is compared, so the plain name 'b' is not found. An unknown name gives -2
    // and a message, whereas an empty one means no channel: it gives -1 and clears the message
    // left by the call before.
    EXPECT_EQ(g_logMap.findIndexByUserName("b", error), -2);
    EXPECT_EQ(error, "Channel 'b' not found");
    EXPECT_EQ(g_logMap.findIndexByUserName("", error), -1);
    EXPECT_EQ(error, "");
    EXPECT_EQ(g_logMap.findIndexByUserName("Bee", error), 1);
}

TEST_F(LogMapTest, AListReachesOnlyTheChannelsBeforeIt)
{
    // The list stands between the first two channels and the third, which names it too but comes
    // later and so gets no items.
    read(frameData(
        {"type='paramList:errors'", "type='paramList:errors'"},
        R"(<paramlist name="errors" bitfield="1"><list name="A" value="1"/><list name="C" value="3"/></paramlist>
                      <symbol guid="2" storage="ubyte" type="paramList:errors"/>)"));
    // A bitfield list numbers its bits from 1. The value 5 has bits 1 and 3 set, which are A and
    // C.
    EXPECT_EQ(g_logMap.getEntry(1).getListValueLabel(eLogFrame{{0, 5}}), "A,C");
    EXPECT_TRUE(g_logMap.getEntry(2).paramList.empty());
}

TEST_F(LogMapTest, GroupsComeFromTheFileOrElseFromTheChannels)
{
    using eMember = eLogGroup::eMember;
    // A channel may name several groups, separated by commas. Spaces around a name and a leading
    // exclamation mark do not become part of it.
    const std::string symbols = frameData(
        {"name='a' group='Debug'", "name='b' group='Sensors' color='2'", "name='c' group=' engine , !Sensors'"});
    read(symbols);
    // Names are kept in the order of their first mention. Debug is left out of this list and of
    // the groups, yet isGroupName still knows it.
    EXPECT_THAT(g_logMap.groupNames, ElementsAre("Sensors", "engine"));
    ASSERT_EQ(g_logMap.logGroups.size(), 2U);
    EXPECT_EQ(g_logMap.logGroups[0].name, "engine");
    // A member is a channel index and a colour. Channel c gives no colour and gets 7.
    EXPECT_THAT(g_logMap.findLogGroup("Sensors")->members, ElementsAre(eMember{1, 2}, eMember{2, 7}));
    EXPECT_TRUE(g_logMap.isGroupName("Debug"));

    // Groups written in the file replace those derived from the channels. A group item with an
    // unknown channel is dropped, but a preset keeps the name, so users of a preset must expect
    // names that lead nowhere.
    read(symbols + R"(<logGroups><group name="Own"><item name="c" color="4"/><item name="gone"/></group></logGroups>
                      <presets><preset name="P"><symbol name="gone"/></preset></presets>)");
    ASSERT_EQ(g_logMap.logGroups.size(), 1U);
    EXPECT_THAT(g_logMap.logGroups[0].members, ElementsAre(eMember{2, 4}));
    EXPECT_EQ(g_logMap.presets.at(0).channels[0], "gone");
}

TEST_F(LogMapTest, ChoicesAreSortedAndLeaveOutWhatMeansNothing)
{
    read(frameData({"name='Z'", "name='a'", "name='B'"}));
    // Sorting goes by character code, which puts capitals before small letters. The values remain
    // channel indexes.
    EXPECT_THAT(labelsOf(channelPickerChoices(g_logMap, false)), ElementsAre("B=2", "Z=0", "a=1"));

    // Left out are names that begin with placeholder, the exact name deleted, and the user name
    // None. The name deleted2 stays, as just the exact word is dropped.
    read(frameData({"name='placeholder2'", "name='deleted'", "name='deleted2'", "userName='None'", "name='1'"}));
    EXPECT_THAT(labelsOf(channelPickerChoices(g_logMap, true)), ElementsAre("<None>=-1", "1=4", "deleted2=2"));
    EXPECT_EQ(channelPickerChoices(g_logMap, false).size(), 2U);
}

TEST_F(LogMapTest, TheScaleAgreesWithTheDisplayValue)
{
    // The raw 200 with divider 2 is 100 in metric units, so the expected values are conversions of
    // 100. The hysteresis is a temperature difference and gets no offset of 32: 100 * 1.8 = 180.
    const eLogFrame frame{{0, 200}};
    const struct {
        const char* attributes;
        float imperial;
    } cases[] = {
        {"unit='C'", 212},         {"unit='C' name='coolantFanHyst'", 180},
        {"unit='kPa'", 14.503774}, {"unit='bar'", 1450.3774},
        {"unit='km/h'", 62.13712}, {"unit='Nm'", 73.7561},
        {"unit='kW'", 73756.1},    {"unit='V'", 100},
    };
    for (const auto& [attributes, imperial] : cases) {
        SCOPED_TRACE(attributes);
        const eLogMapEntry& channel = channelWith(std::string("divider='2' ") + attributes);
        // The previous case ended in imperial units, so they are switched back before the metric
        // checks.
        useImperialUnits(false);
        EXPECT_EQ(channel.getDisplayValue(frame), 100);
        // A scale is applied to the raw value and includes the divider, so it gets 200 here and
        // not 100.
        EXPECT_EQ(channel.getScale(false).apply(200), 100);
        EXPECT_FLOAT_EQ(channel.getScale(true).apply(200), imperial);
        useImperialUnits(true);
        EXPECT_FLOAT_EQ(channel.getDisplayValue(frame), imperial);
    }
}

TEST_F(LogMapTest, ValueTextsFollowDividerAndUnits)
{
    // The raw value is 57 in each case. Decimals depend on the divider: 57 km/h is shown as 35
    // mph, but with divider 2 the 28.5 km/h become 17.71 mph. Pressure in psi gets three decimals
    // even with divider 1.
    const struct {
        const char* attributes;
        bool imperial;
        const char* text;
    } cases[] = {
        {"divider='10' unit='V'", false, "5.70 V"},
        {"unit='kPa'", false, "57 kPa"},
        {"divider='-10' unit='RPM'", false, "570 RPM"},
        {"unit='kPa'", true, "8.267 psi a"},
        {"unit='km/h'", true, "35 mph"},
        {"divider='2' unit='km/h'", true, "17.71 mph"},
    };
    for (const auto& [attributes, imperial, text] : cases) {
        channelWith(attributes);
        useImperialUnits(imperial);
        EXPECT_EQ(g_logMap.formatChannelValue(1, 57), text);
    }
}

TEST_F(LogMapTest, AnAnalogInputTakesRangeAndUnitFromTheProject)
{
    loadSmallModel();
    useImperialUnits(true);
    // The project's range is -20 to 60 in mm, and imperial units do not convert it. The number of
    // steps comes from the file, where 100 / 24 gives 4 whole ones, so the project's span of 80 is
    // divided into steps of 20.
    const eLogMapEntry& input = channelWith("evaluatorIndex='2' unit='C' gaugeMax='100' tick='24' redStart='50'");
    // The alarm ends at the project's maximum of 60, while redStart, which lies inside the range,
    // stays at 50.
    g_logMap.alignAnalogInputAlarms();
    EXPECT_EQ(input.getGaugeMin(true), -20);
    EXPECT_EQ(input.getDefaultGaugeMax(true), 60);
    EXPECT_EQ(input.getTickStep(), 20);
    EXPECT_EQ(input.alarm, 60);
    EXPECT_EQ(input.redStart, 50);
    EXPECT_EQ(input.getUnit(), "mm");
    // The unit is looked up when it is asked for, so a changed variable shows without another
    // read.
    g_memoryMap.setVariableValue("ainUnit2", 2);
    EXPECT_EQ(input.getUnit(), "Invalid");

    // A tick wider than the file's range still makes one step, which then covers the whole span of
    // 80.
    EXPECT_EQ(channelWith("evaluatorIndex='2' gaugeMax='10' tick='20'").getTickStep(), 80);
    // The small model has no variables for input 3, so the range and unit of the file apply.
    const eLogMapEntry& withoutVariables = channelWith("evaluatorIndex='3' unit='V' gaugeMax='5'");
    EXPECT_EQ(withoutVariables.getGaugeMax(true), 5);
    EXPECT_EQ(withoutVariables.getUnit(), "V");
}

TEST_F(LogMapTest, AutoscaleRangesStartEmptyAtTheUsersLowerLimit)
{
    channelWith("unit='C' gaugeMin='-40' gaugeMax='120'");
    // This stands for a limit changed by the user, which must not alter the default of -40 from
    // the file.
    g_logMap.channels[1].gaugeMin = 10;
    useImperialUnits(true);
    // Units are chosen before this call because the ranges are filled in display units: 10 °C
    // becomes 50. Lower equals upper, so a range is empty until values widen it.
    fillLogChannelRanges();
    ASSERT_EQ(g_logChannelRanges.size(), 2U);
    EXPECT_EQ(g_logChannelRanges[1].lower, 50);
    EXPECT_EQ(g_logChannelRanges[1].upper, 50);
    EXPECT_EQ(g_logMap.getEntry(1).getDefaultGaugeMin(false), -40);
}

} // namespace
