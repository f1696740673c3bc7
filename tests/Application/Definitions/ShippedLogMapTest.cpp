// Label: definitions
#include "Application/Definitions/ProjectDefinition.h"
#include "DefinitionFixture.h"

#include <set>

namespace {

// The list of names is included inside the array initialiser, where these macros turn each entry
// into a string: the second argument if there is one, or else the identifier itself. They are
// undefined again afterwards, so the list can be included elsewhere with another meaning.
#define QYX_NAME_AS(identifier, name) name,
#define QYX_NAME(name) #name,
constexpr const char* kChannelsNamedInCode[] = {
#include "Application/Definitions/Names/Channels.def"
};
#undef QYX_NAME
#undef QYX_NAME_AS

/// Channels that code names by a stem and a number from 1, with the guids that user functions rely on.
struct eSeries {
    const char* stem;
    const char* userStem;
    // Position decides the number: the first guid belongs to number 1.
    std::vector<int> guids;
};

// The guids must stay in this order and not be sorted, since they do not always rise with the
// number: analogIn4 has guid 6 and analogIn5 has 4.
const eSeries kInputSeries[] = {
    {"analogIn", "Analog input ", {1, 2, 3, 6, 4, 5}},
    {"CANain", "Analog input CAN ", {7, 8, 9, 10, 11, 12, 13, 14, 495, 496, 497, 498}},
    {"switch", "Switch ", {272, 273, 274}},
    {"muxSwitch", "MUX switch ", {222, 223, 224}},
    {"userSwitch", "User switch ", {472, 473, 474, 475, 476, 477, 478, 479}},
    {"latchingSwitch", "Latching switch ", {213, 214, 215, 216}},
    {"rotarySwitch", "Rotary switch ", {169, 170, 171, 172, 444}},
    {"canSwitch", "CAN switch ", {182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
                                  192, 193, 194, 195, 196, 197, 499, 500, 501, 502}},
    {"rotarySwitchCAN", "Rotary switch CAN ", {445, 446, 447, 448}},
    {"fn", "Fn ", {282, 283, 284, 285, 286, 287, 288, 289, 465, 466, 467, 468}},
};

// Placeholders share user names and are exempt from the checks on lasting names and guids.
bool isPlaceholder(const eLogMapEntry& channel)
{
    return channel.name.StartsWith("placeholder");
}

/// Whether a frame can carry the value, to within one step of the channel.
bool canCarry(const eLogMapEntry& channel, float value)
{
    // The value is written to a frame and read back. One that does not fit the storage returns as
    // something else: a plain ubyte cannot give back 300. One step is allowed for rounding, which
    // is 0.1 with divider 10.
    eLogFrame frame;
    channel.setFloatValue(frame, value);
    return std::abs(channel.getFloatValue(frame) - value) <= 1 / channel.divider;
}

// Runs each test for a pair of firmware version and model flag, with the definitions loaded into
// the globals.
class ShippedLogMapTest : public eDefinitionFixture, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override
    {
        const auto [version, fernlow] = GetParam();
        // Set before the load, so that the definitions are loaded under the chosen model.
        g_fernlowModel = fernlow;
        const eStatus status = loadProjectDefinition(version);
        ASSERT_TRUE(status) << status.reason();
        // A load can succeed and still report rule errors in a window, so silence is checked
        // separately. A failure here keeps the test body from running.
        ASSERT_EQ(m_prompts.shown(), "");
    }

    // Throws for an unknown name because an ASSERT cannot be used in a function that returns a
    // value. The exception fails the test that asked.
    static const eLogMapEntry& channel(const wxString& name)
    {
        const eLogMapEntry* found = g_logMap.findEntry(name);
        if (!found)
            throw std::invalid_argument("no channel " + name.utf8_string());
        return *found;
    }
};

TEST_P(ShippedLogMapTest, HasTheShapeThatTheCodeReliesOn)
{
    for (const char* name : kChannelsNamedInCode)
        EXPECT_NE(g_logMap.findEntry(name), nullptr) << name;
    EXPECT_LT(g_logMap.frameSize, 512);
    EXPECT_EQ(g_logMap.findIndex("frameStamp"), 0);
    // The stamp is a single unsigned byte. Read as a word, the same frame would give 200 + 256 =
    // 456.
    EXPECT_EQ(channel("frameStamp").getValue(eLogFrame{{200, 1}}), 200);
    for (const auto& [name, divider] : {std::pair{"RPM", 1}, {"MAP", 1}, {"TPS", 10}}) {
        EXPECT_EQ(channel(name).divider, divider) << name;
        // These channels are sampled at least twice per frame.
        EXPECT_GE(channel(name).elementCount, 2) << name;
    }
    // A new item of a received CAN message starts with this guid.
    EXPECT_EQ(channel("gpsSpeed").guid, 144);
    for (const auto& [stem, userStem, guids] : kInputSeries) {
        int number = 0;
        for (const int guid : guids) {
            // The number is raised before it is used, so the first guid is checked against number
            // 1, and the user name below gets the same number.
            const eLogMapEntry& input = channel(wxString(stem) << ++number);
            EXPECT_EQ(input.guid, guid) << input.name;
            EXPECT_EQ(input.userName, wxString(userStem) << number);
        }
    }
}

TEST_P(ShippedLogMapTest, EveryChannelIsDistinctAndFitsItsGauge)
{
    std::set<wxString> names;
    std::set<wxString> userNames;
    std::set<int> loggerNumbers;
    for (const eLogMapEntry& entry : g_logMap.channels) {
        SCOPED_TRACE(entry.name.utf8_string());
        // The insertion reports false for a name that is already in the set, which is how
        // duplicates are found.
        EXPECT_TRUE(names.insert(entry.name).second);
        // Placeholders must be debug channels, and their user names do not enter the set.
        EXPECT_TRUE(isPlaceholder(entry) ? entry.isDebug() : userNames.insert(entry.userName).second);
        // Channel number 0 may occur many times; other numbers must be unique.
        EXPECT_TRUE(entry.channel == 0 || loggerNumbers.insert(entry.channel).second);
        EXPECT_EQ(entry.type == eEntryType::ParamList, !entry.paramList.empty());

        EXPECT_LT(entry.gaugeMin, entry.gaugeMax);
        EXPECT_LE(entry.minLimit, entry.gaugeMin);
        EXPECT_GE(entry.maxLimit, entry.gaugeMax);
        EXPECT_TRUE(canCarry(entry, entry.minLimit) && canCarry(entry, entry.maxLimit));
        // An analog input takes its range from the project's variables, so those must exist. Its
        // thresholds are not compared with the gauge range of the file, as is done for the other
        // channels.
        if (entry.isAnalogInput()) {
            for (const char* stem : {"ainMin", "ainMax", "ainUnit"})
                EXPECT_NE(g_memoryMap.findVariable(stem + std::to_string(entry.evaluatorIndex)), nullptr) << stem;
        } else {
            for (const float threshold : {entry.alarm, entry.redStart})
                EXPECT_TRUE(threshold >= entry.gaugeMin && threshold <= entry.gaugeMax) << threshold;
        }
        if (entry.gauge && entry.paramList.empty()) {
            // The ticks must divide the gauge evenly into at most 12 parts. A gauge from 0 to 120
            // passes with a tick of 10, but a tick of 50 would give 2.4 parts. The small tolerance
            // absorbs float division.
            const float marks = (entry.gaugeMax - entry.gaugeMin) / entry.tick;
            EXPECT_NEAR(marks, std::round(marks), 0.001);
            EXPECT_LE(marks, 12);
        }
    }
}

TEST_P(ShippedLogMapTest, EveryReferenceToAChannelOrGroupResolves)
{
    ASSERT_FALSE(g_logMap.presets.empty());
    for (const eUserLogPreset& preset : g_logMap.presets) {
        for (const wxString& name : preset.channels)
            EXPECT_TRUE(name.empty() || g_logMap.findEntry(name)) << preset.name << ": " << name;
    }
    // A misspelt group name makes a group of its own.
    for (const eLogGroup& group : g_logMap.logGroups)
        EXPECT_GE(group.members.size(), 3U) << group.name;
    for (const eMemoryMapTblEntry& table : g_memoryMap.tables)
        EXPECT_TRUE(table.logdep.empty() || g_logMap.findEntry(table.logdep)) << table.name << ": " << table.logdep;
    g_configTree.forEachBlock([](const eParamBlock& block) {
        EXPECT_TRUE(block.kind != eNodeKind::LogGroup || g_logMap.findLogGroup(block.name)) << block.name;
    });
}

// Two versions and two models make four runs of each test.
INSTANTIATE_TEST_SUITE_P(Versions, ShippedLogMapTest, testing::Combine(testing::Values(3016, 3073), testing::Bool()));

// Stored guids must keep their meaning when the firmware changes. The maps are read into local
// objects, so the global definitions are not touched.
TEST(ShippedLogMapsTest, AGuidNamesTheSameChannelInEveryVersion)
{
    eLogMap newest;
    ASSERT_TRUE(readLogMap(newestShippedVersion(), newest));
    for (const int version : shippedVersions()) {
        eLogMap map;
        ASSERT_TRUE(readLogMap(version, map));
        // Both lookups are made in the newest map, so a channel may move to another index between
        // versions. What fails is a guid that has passed to another name.
        for (const eLogMapEntry& entry : map.channels)
            EXPECT_TRUE(isPlaceholder(entry) || newest.getIndexByGuid(entry.guid) == newest.findIndex(entry.name))
                << entry.name;
    }
}

} // namespace
