// Label: definitions
#include "Application/Definitions/Names.h"
#include "support/ShippedDefinitions.h"

#include <map>
#include <set>

namespace {

using ShippedMemoryMap = eShippedDefinitionsTest;
// GoogleTest matches this line to the tests by the suite's name, so the TEST_P lines below must
// use the same alias and not the name of the class behind it.
INSTANTIATE_TEST_SUITE_P(, ShippedMemoryMap, ShippedMemoryMap::everyOne(), ShippedMemoryMap::nameOf);

// One pair of macros serves the three lists below, turning each entry into the text of its name.
#define QYX_NAME_AS(identifier, name) name,
#define QYX_NAME(name) #name,
constexpr std::string_view kVariableNames[] = {
#include "Application/Definitions/Names/Variables.def"
};
constexpr std::string_view kTableNames[] = {
#include "Application/Definitions/Names/Tables.def"
};
constexpr std::string_view kChannelNames[] = {
#include "Application/Definitions/Names/Channels.def"
};

// The ASSERT ends this helper before a missing axis is dereferenced, and the calling test goes on
// to its next table. An axis is a single row, so its width is compared with the length, even when
// that is the height of the table.
void expectAxis(const eMemoryMapTblEntry& table, const wxString& axisName, int length)
{
    const eMemoryMapTblEntry* axis = g_memoryMap.findTable(axisName);
    ASSERT_TRUE(axis) << table.name << " lacks its axis " << axisName;
    EXPECT_TRUE(axis->bins) << axisName;
    EXPECT_EQ(axis->width, length) << table.name << " on " << axisName;
}

} // namespace

TEST(ShippedVersions, AreTheOnesThatTheseTestsCover)
{
    // A version that is added to or removed from the folder fails here, as a reminder that the
    // tests name these versions in their exceptions.
    EXPECT_THAT(shippedVersions(), testing::ElementsAre(3016, 3073));
}

TEST_P(ShippedMemoryMap, HoldsEveryNameThatTheCodeUses)
{
    // These names exist in one of the versions and not in the other.
    const std::set<std::string_view> onlyOld = {vars::dbwEnable, vars::dbwBMWITB};
    const std::set<std::string_view> onlyNew = {
        vars::dbwMode,           tables::commentData,         tables::rpmBins2,
        tables::vvtiRpmBins10_2, tables::idleInactiveAirFlow, tables::idleDBWBlendPointTbl};
    // Names that begin with dyno are also expected to be absent from 3016. The comparisons below
    // work both ways, so a name that turns up where it is not expected fails as well.
    const auto isExpected = [&](std::string_view name) {
        return version() == 3016 ? !onlyNew.contains(name) && !name.starts_with("dyno") : !onlyOld.contains(name);
    };

    for (const std::string_view name : kVariableNames)
        EXPECT_EQ(g_memoryMap.findVariable(name) != nullptr, isExpected(name)) << "variable " << name;
    for (const std::string_view name : kTableNames)
        EXPECT_EQ(g_memoryMap.findTable(name) != nullptr, isExpected(name)) << "table " << name;
    // Channel names are compared with the newest version alone.
    if (version() == newestShippedVersion()) {
        for (const std::string_view name : kChannelNames)
            EXPECT_TRUE(g_logMap.findEntry(name)) << "channel " << name;
    }
}

TEST_P(ShippedMemoryMap, FitsItsImagesWithTheChecksumsFirst)
{
    EXPECT_LE(g_memoryMap.variablesUsedSize, g_memoryMap.variableSize);
    EXPECT_LE(g_memoryMap.getTablesDataSize(), g_memoryMap.tablesSize);
    EXPECT_EQ(g_memoryMap.variableSize % 16, 0);
    EXPECT_EQ(g_memoryMap.tablesSize % 16, 0);
    // The checksums take the first places in the image: the one of the variables at byte 0, and
    // the one of the tables at byte 2.
    EXPECT_EQ(g_memoryMap.findVariable(vars::variablesChecksum)->byteOffset, 0);
    EXPECT_EQ(g_memoryMap.findVariable(vars::tablesChecksum)->byteOffset, 2);
}

TEST_P(ShippedMemoryMap, VariablesCanHoldTheirLimitsAndStartAtTheirDefaults)
{
    std::set<wxString> names;
    for (const eMemoryMapEntry& variable : g_memoryMap.variables) {
        SCOPED_TRACE(variable.name);
        // Names are checked before the skip below, so strings, structs and checksums must have
        // unique names too.
        EXPECT_TRUE(names.insert(variable.name).second);
        if (variable.isString() || variable.isStruct() || variable.name.EndsWith("Checksum"))
            continue;

        // Holds because the definitions have just been loaded and nothing has changed the tune.
        EXPECT_EQ(variable.getValue(), variable.defaultValue);
        std::vector<int> values;
        // A list variable is tested with each key that it offers, and a number with its two
        // limits.
        if (variable.type == eEntryType::ParamList) {
            EXPECT_TRUE(variable.paramList.isKeyAvailable(variable.defaultValue));
            for (const eParamListItem& item : variable.paramList.items)
                values.push_back(item.key);
        } else {
            EXPECT_LE(variable.minValue, variable.defaultValue);
            EXPECT_GE(variable.maxValue, variable.defaultValue);
            values = {variable.minValue, variable.maxValue};
        }

        // Values go into a separate image, which leaves the loaded tune alone. Reading back the
        // same value shows that the storage is wide enough and keeps the sign.
        eVariablesImage scratch{};
        for (const int value : values) {
            variable.setValueIn(scratch, value);
            EXPECT_EQ(variable.getValueFrom(scratch), value);
        }
    }
}

TEST_P(ShippedMemoryMap, TablesStartAtTheirDefaultsOnAxesOfTheirSize)
{
    std::set<wxString> names;
    for (const eMemoryMapTblEntry& table : g_memoryMap.tables) {
        EXPECT_TRUE(names.insert(table.name).second) << table.name;
        EXPECT_FALSE(table.desc.empty()) << table.name;

        // A default beyond the limits would have been clamped on its way into the image.
        std::vector<int> cells;
        // Cells are collected row by row, x first: in a table 16 wide, i = 17 is x 1 in row 1. The
        // hex default must list its cells in the same order.
        for (int i = 0; i < table.width * table.height; ++i)
            cells.push_back(table.getRawCell(i % table.width, i / table.width));
        // A table has either a hex text with a value for each cell or one default that fills it.
        if (table.defHex)
            EXPECT_EQ(cells, parseHexCells(table.defaultHex)) << table.name;
        else
            EXPECT_THAT(cells, testing::Each(table.defaultValue)) << table.name;

        // A table without a named x axis is accepted, but one with more than one row must have a y
        // axis.
        if (!table.xBins.empty())
            expectAxis(table, table.xBins, table.width);
        if (table.height > 1)
            expectAxis(table, table.yBins, table.height);
    }
}

TEST_P(ShippedMemoryMap, AxesRiseAndFollowAChannelOfTheirUnit)
{
    for (const eMemoryMapTblEntry& axis : g_memoryMap.tables) {
        if (!axis.bins)
            continue;
        // Neighbouring cells must differ, not merely be in order, so equal cells fail too. The
        // loop starts at 1 because each cell is compared with the one before it.
        for (int x = 1; x < axis.width; ++x)
            EXPECT_LT(axis.getRawCell(x - 1), axis.getRawCell(x)) << axis.name << " at " << x;
        if (axis.logdep.empty())
            continue;
        const eLogMapEntry* channel = g_logMap.findEntry(axis.logdep);
        ASSERT_TRUE(channel) << axis.name << " follows " << axis.logdep;
        // An axis without a unit may follow any channel; otherwise the two units must be spelt the
        // same.
        EXPECT_TRUE(axis.unit.empty() || axis.unit == channel->unit) << axis.name << " is not in " << channel->unit;
    }
}

TEST_P(ShippedMemoryMap, HasTheShapesThatTheEditorsRelyOn)
{
    // Width comes first: 16 columns and 20 rows for the VE tables. A change in the shipped files
    // to one of these sizes fails here.
    const struct {
        std::string_view table;
        int width;
        int height;
    } shapes[] = {
        {tables::veTable, 16, 20},           {tables::veTable2, 16, 20},
        {tables::lambdaTable, 8, 10},        {tables::lambdaTable2, 8, 10},
        {tables::autotuneDirtyFlags, 40, 1}, {tables::userFunctions, 380, 1},
        {tables::userCANStream, 320, 1},     {tables::dwellTime, 12, 1},
        {tables::injOpeningTimeTbl, 12, 4},  {tables::cltTbl, 14, 1},
        {tables::oilTempCal, 10, 1},         {tables::springDCRef, 5, 1},
        {tables::gearSensorCalLower, 9, 1},  {tables::fprDelta, 16, 1},
    };
    for (const auto& shape : shapes) {
        const eMemoryMapTblEntry& table = *g_memoryMap.findTable(shape.table);
        // Comparing pairs shows both dimensions in the message when one is wrong.
        EXPECT_EQ(std::pair(table.width, table.height), std::pair(shape.width, shape.height)) << table.name;
    }
}

TEST_P(ShippedMemoryMap, GivesEachUsedOutputPinOneDuty)
{
    std::map<wxString, wxString> duties;
    for (const eMemoryMapEntry& variable : g_memoryMap.variables) {
        const wxString& list = variable.paramListName;
        // An output is recognised by the list that its values come from, not by the name of the
        // variable.
        const bool isOutput = list.StartsWith("auxOutputs") || list == "ignitionOutputs" || list == "injectorIdx";
        // The value 0 means that no pin is assigned, and many variables may have it.
        if (!isOutput || variable.getValue() == 0)
            continue;
        // If the pin is already in the map, emplace leaves the first entry in place and returns
        // it. The message can therefore name both variables that claim the pin.
        const auto [duty, isFirst] = duties.emplace(variable.getListValueLabel(), variable.name);
        EXPECT_TRUE(isFirst) << variable.name << " and " << duty->second << " share " << duty->first;
    }
    // Two pins are checked by their full label, so the test cannot pass with an empty map. An
    // absent label would yield an empty name and fail.
    EXPECT_EQ(duties["Injector 4 (5A, G6)"], "injCyl4");
    EXPECT_EQ(duties["Ignition output 4 (15A, B14)"], "ignCyl4");
}

TEST_P(ShippedMemoryMap, LogGroupsPresetsAndCustomSensorsResolve)
{
    for (const eLogGroup& group : g_logMap.logGroups)
        EXPECT_FALSE(group.members.empty()) << group.name;
    for (const eUserLogPreset& preset : g_logMap.presets) {
        // Presets keep names that match no channel, so each is looked up here. An empty name is an
        // unused place.
        for (const wxString& channel : preset.channels)
            EXPECT_TRUE(channel.empty() || g_logMap.findEntry(channel)) << preset.name << ": " << channel;
    }
    for (const eLogMapEntry& channel : g_logMap.channels) {
        if (!channel.isAnalogInput())
            continue;
        // The index completes the variable's name, as in ainMin2. These three variables give the
        // input its range and unit.
        for (const char* stem : {"ainMin", "ainMax", "ainUnit"})
            EXPECT_TRUE(g_memoryMap.findVariable(wxString(stem) << channel.evaluatorIndex)) << channel.name;
    }
}
