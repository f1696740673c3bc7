// Label: loggraph
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/ChannelSettings.h"
#include "Application/Logging/CsvSettings.h"
#include "Application/Logging/LogPresets.h"
#include "Application/Logging/PageChannels.h"
#include "Application/Settings/AppConfig.h"
#include "Platform/Files.h"
#include "support/FileFaults.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

namespace {

// Saves channel settings and presets and checks what comes back. The temporary home keeps the
// files apart from those of the user. `reload` loads the definition anew, which discards changes
// made in memory, so whatever survives it was read from the saved file. `g_logMap` and
// `g_appConfig` are global: the first is renewed before each test of the fixture and the second
// reset after it. The CSV estimates need neither.
class LogSettings : public testing::Test {
protected:
    void SetUp() override { reload(); }
    void TearDown() override { g_appConfig = {}; }

    static void reload() { ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true)); }
    // The loaded definition must have a channel of this name.
    static eLogMapEntry& channel(std::string_view name)
    {
        return g_logMap.channels[static_cast<std::size_t>(g_logMap.findIndex(name))];
    }

    eTempHome home;
};

TEST_F(LogSettings, ComeBackExactlyAndInMetricUnits)
{
    g_appConfig.setOption(eOption::UsedUnits, 1);
    // This limit has no exact counterpart in Fahrenheit. It must come back bit for bit, which it
    // would not if it were converted on the way to the file and back.
    const float redline = channel(channels::CLT).redStart = 104.7F;
    eChannelSettings coolant = eChannelSettings::of(channel(channels::CLT));
    // Settings are in the units shown, so 212 °F is kept as 100 °C in the channel.
    coolant.alarm = 212;
    coolant.alarmEnabled = coolant.autoscale = true;
    coolant.applyTo(channel(channels::CLT));
    channel(channels::wboLambda).alarm = 0.995F;
    ASSERT_TRUE(saveLogChannelsConfig());

    reload();
    EXPECT_EQ(eChannelSettings::of(channel(channels::CLT)), coolant);
    EXPECT_EQ(channel(channels::CLT).alarm, 100);
    EXPECT_EQ(channel(channels::CLT).redStart, redline);
    EXPECT_EQ(channel(channels::wboLambda).alarm, 0.995F);

    // Writing fails while this object exists, and the save must report it.
    const eFileFault fullDisk(eFileOperation::Write);
    EXPECT_FALSE(saveLogChannelsConfig());
}

TEST_F(LogSettings, WhatCannotBeReadIsSkipped)
{
    ASSERT_TRUE(saveLogChannelsConfig());
    // Values are judged one by one: a number with a unit and one too large for a float are
    // skipped, while the rest of the element counts. The later element for RPM wins, so its
    // maximum is 6500. Channel names are case-sensitive, and the frame stamp keeps its own range.
    ASSERT_TRUE(safeReplace(logChannelsConfigPath(), R"(<Other>
        <Channel Name="RPM" Min="5 rpm" Max="6000" Alarm="1e300" AlarmEnabled="2" AlarmCondition="7"/>
        <Channel Name="RPM" Max="6500"/> <Channel Name="rpm" Max="1"/> <Channel Name="frameStamp" Max="1"/></Other>)"));
    const eChannelSettings defined = eChannelSettings::of(channel(channels::RPM));
    eChannelSettings expected = defined;
    expected.maximum = 6500;
    expected.alarmEnabled = true;
    expected.condition = 7;
    reload();
    EXPECT_EQ(eChannelSettings::of(channel(channels::RPM)), expected);
    EXPECT_EQ(channel(channels::frameStamp).gaugeMax, 255);

    // A file that is not XML leaves the channels as the definition has them.
    ASSERT_TRUE(safeReplace(logChannelsConfigPath(), "<broken"));
    reload();
    EXPECT_EQ(eChannelSettings::of(channel(channels::RPM)), defined);
}

wxString describe(const std::vector<ePresetNode>& nodes)
{
    wxString text;
    // A preset is written as label and index, a submenu as label and its entries in braces.
    for (const ePresetNode& node : nodes)
        text << node.label
             << (node.children.empty() ? wxString() << '=' << node.preset : '{' + describe(node.children) + '}') << ' ';
    return text.Trim();
}

TEST_F(LogSettings, PresetsAreSortedIntoSubmenus)
{
    std::vector<eUserLogPreset> presets;
    for (const char* name : {"Race", "Race/Wet", "/Top", "race\\Dry/Hot", "End/", "Race//x"})
        presets.push_back({name, {}});
    // Either slash opens a submenu, and `race` joins `Race` whatever the case. A preset and a
    // submenu may share a name. A slash at the start or end of a name does not split it, and of
    // two slashes the second belongs to the label.
    EXPECT_EQ(describe(buildPresetTree(presets)), "Race=0 Race{Wet=1 Dry{Hot=3} /x=5} /Top=2 End/=4");
    presets.resize(150, {"More", {}});
    // Only the first 100 of the 150 presets get into the menu.
    EXPECT_EQ(buildPresetTree(presets).back().preset, 99U);
}

TEST_F(LogSettings, PresetHoldsAPagesChannelsByName)
{
    eLogPage page("Page");
    setSlotChannel(page, 5, g_logMap.findIndex(channels::MAP), g_logMap);
    ASSERT_TRUE(saveAsPreset("Mine", page, g_logMap));
    // The name is taken and the call refused. The first preset keeps its channels, as the
    // comparison below shows.
    EXPECT_FALSE(saveAsPreset("Mine", eLogPage("Empty"), g_logMap));

    eUserLogPreset preset = g_appConfig.userLogPresets.at(0);
    preset.channels[0] = "noSuchChannel";
    // Starts from a page that has channels, so that applying the preset must also clear the slots
    // it leaves empty. The unknown name counts as an empty slot.
    eLogPage other = eLogPage::withDefaultChannels("Page");
    applyPreset(preset, other, g_logMap);
    EXPECT_EQ(other, page);
}

TEST(CsvSettings, EstimatesTheFileSize)
{
    EXPECT_EQ(estimateCsvSize(1200, {}), " 2 MB");
    EXPECT_EQ(estimateCsvSize(1200, {eCsvSettings::kAllChannels, 4}), " 4 MB");
    // A size below one megabyte is shown as a bound and not as zero.
    EXPECT_EQ(estimateCsvSize(1200, {eCsvSettings::kVisibleChannels, 1}), " < 1 MB");
    EXPECT_EQ(roughCsvSize(2499, 4), "9 MB");
}

} // namespace
