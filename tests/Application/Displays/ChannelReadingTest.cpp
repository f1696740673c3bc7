// Label: displays
#include "Application/Displays/GaugeView.h"
#include "Application/Displays/ValueList.h"
#include "Application/Settings/AppConfig.h"
#include "support/ShippedDefinitions.h"

namespace {

// Holds one channel and one frame that read() fills, so a test only has to set the channel's
// fields and pass a raw number.
class ChannelReading : public testing::Test {
protected:
    // The storage has to be signed, because the format cases include the raw value -1234.
    ChannelReading() { channel.setStorage("sword"); }
    // The unit option lives in a global, so it is put back to its defaults before the next test
    // runs.
    ~ChannelReading() override { g_appConfig = {}; }

    // The reading is made from pointers to the fixture's own channel and frame, and each call
    // overwrites the raw value that the previous one stored.
    eChannelReading read(int raw)
    {
        channel.setValue(frame, raw);
        return {&channel, &frame};
    }

    eLogMapEntry channel;
    eLogFrame frame;
};

TEST_F(ChannelReading, EachDisplayHasItsOwnNumberFormat)
{
    // The shown value is raw divided by divider, and a negative divider multiplies instead: 12
    // with -10 gives 120. Box and list differ in decimals: 1234 / 10000 is 0.12 in the box but
    // 0.1234 in the list. In imperial units 100 kPa and 1 bar (100 / 100) both become 14.5 psi,
    // while 3 km/h is 1.86 mph and shows as 1, so the number is cut and not rounded.
    const struct {
        float divider;
        const char* unit;
        bool imperial;
        int raw;
        const char* box;
        const char* list;
    } cases[] = {
        {1, "RPM", false, 1234, "1234 RPM", "1234"},    {10, "%", false, 123, "12.3 %", "12.30"},
        {100, "V", false, -1234, "-12.34 V", "-12.34"}, {10000, "", false, 1234, "0.12", "0.1234"},
        {-10, "", false, 12, "120.0", "120"},           {1, "kPa", true, 100, "14.5 psi a", "14.50"},
        {100, "bar", true, 100, "14.5 psi a", "14.50"}, {1, "km/h", true, 3, "1 mph", "1"},
    };
    for (const auto& [divider, unit, imperial, raw, box, list] : cases) {
        channel.divider = divider;
        channel.setUnit(unit);
        g_appConfig.setOption(eOption::UsedUnits, imperial);
        // Both sides are lowered, so a difference in the case of the unit does not count.
        EXPECT_EQ(read(raw).boxText().Lower(), wxString(box).Lower());
        EXPECT_EQ(read(raw).listText(), list);
        // The value gauge shows the box's wording, the bar its number with the unit, and the dial its own number.
        const eChannelReading reading = read(raw);
        EXPECT_EQ(eGaugeView::of(eGaugeType::Value, reading).readout.text, reading.boxText());
        EXPECT_EQ(eGaugeView::of(eGaugeType::Bar, reading).readout.text, reading.numberText());
        const eGaugeView dial = eGaugeView::of(eGaugeType::Round, reading);
        // The dial formats the plain value with the decimals of its own scale, so its text can
        // differ from the box and the list for the same reading.
        EXPECT_EQ(dial.readout.text, formatGaugeNumber(*reading.value(), dial.scale.decimals));
        EXPECT_EQ(dial.readout.name, reading.name());
    }
}

TEST_F(ChannelReading, NamedValuesAndMissingOnes)
{
    // An entry without a name reads "None" for value 0 and "Unknown" for value 2, while
    // numberText() ignores the names altogether.
    channel.paramList.items = {{0, ""}, {1, "Running"}, {2, ""}};
    EXPECT_EQ(read(1).boxText(), "Running");
    EXPECT_EQ(read(1).listText(), "Running");
    EXPECT_EQ(read(1).numberText(), "1");
    EXPECT_EQ(read(0).boxText(), "None");
    EXPECT_EQ(read(2).boxText(), "Unknown");
    // The channel now belongs to the other model, so even raw value 1, which has a name, reads as
    // missing. This relies on g_fernlowModel being false here.
    channel.fernlowOnly = true;
    EXPECT_EQ(read(1).listText(), "---");

    for (const eGaugeType type : {eGaugeType::Round, eGaugeType::Value, eGaugeType::Bar}) {
        EXPECT_EQ(eGaugeView::of(type, {&channel, nullptr}).readout.text, "---");
        // No channel has so high an index. The whole readout is compared, so the name must be
        // "None" and the alarm must be dark as well.
        EXPECT_EQ(eGaugeView::of(type, eChannelReading::displayed(100000)).readout, (eReadout{"None", "---"}));
    }
}

TEST_F(ChannelReading, AlarmsBlinkOnlyWhileTheyAreOnAndHold)
{
    using enum eAlarmCondition;
    // Both comparisons are strict, so a raw value equal to the alarm of 100 lights nothing. The
    // box and the bar light up at tick 7 and the dial one tick later, at 8. All are dark at 6 and
    // 16 and lit at 31, so the blinking repeats.
    const struct {
        eAlarmCondition condition;
        bool enabled;
        int raw;
        int counter;
        bool dial;
        bool box;
    } cases[] = {
        {Greater, true, 101, 8, true, true},     {Greater, true, 101, 7, false, true},
        {Greater, true, 101, 6, false, false},   {Greater, true, 101, 16, false, false},
        {Greater, true, 100, 15, false, false},  {Lower, true, 99, 31, true, true},
        {Lower, true, 100, 15, false, false},    {None, true, 101, 15, false, false},
        {Greater, false, 101, 15, false, false},
    };
    channel.alarm = 100;
    for (const auto& [condition, enabled, raw, counter, dial, box] : cases) {
        SCOPED_TRACE(testing::Message() << raw << " at tick " << counter);
        channel.alarmCond = condition;
        channel.alarmEnabled = enabled;
        // The gauges take the blink phase from this global, so it has to be set before the views
        // are made.
        g_alarmBlinkCounter = static_cast<std::uint16_t>(counter);
        EXPECT_EQ(eGaugeView::of(eGaugeType::Round, read(raw)).readout.alarmLit, dial);
        EXPECT_EQ(eGaugeView::of(eGaugeType::Value, read(raw)).readout.alarmLit, box);
        EXPECT_EQ(eGaugeView::of(eGaugeType::Bar, read(raw)).readout.alarmLit, box);
    }
}

TEST(ValueColumns, GiveUpTheValuesRoomFirstAndGrowInTheValueColumn)
{
    // Without any unit text the unit column gets no width at all, whereas a short text of 30 still
    // gets 50.
    EXPECT_EQ(eValueColumns::forTexts(120, 0, 1), (eValueColumns{150, 100, 0}));
    EXPECT_EQ(eValueColumns::forTexts(120, 30, 1).unit, 50);
    EXPECT_EQ(eValueColumns::forTexts(120, 60, 1).unit, 70);
    const eValueColumns columns{249, 100, 51};
    // The 200 that are left over all go to the values. The sum is 599, so one unit of the width
    // stays free.
    EXPECT_EQ(columns.fittedTo(600), (eValueColumns{249, 299, 51}));
    // Names and units stay whole while the values keep half their room.
    EXPECT_EQ(columns.fittedTo(400), (eValueColumns{249, 99, 51}));
    // This is the narrowest width at which names and units stay whole: the values are down to 50,
    // half of their 100, and 249 + 50 + 51 leaves one free.
    EXPECT_EQ(columns.fittedTo(351), (eValueColumns{249, 50, 51}));
    // Below that all three shrink in proportion. 175 is half of 350, so 249, 50 and 51 become
    // 124.5, 25 and 25.5, which round to 125, 25 and 26.
    EXPECT_EQ(columns.fittedTo(175), (eValueColumns{125, 25, 26}));
}

TEST(ValueColumns, ADraggedDividerTradesWidthBetweenItsTwoColumns)
{
    // The dividers lie at 150 and 250, and the second argument of dividerAt() is how far off a
    // point may be: 152 is 2 away from the first, 247 is 3 away from the second.
    const eValueColumns columns{150, 100, 50};
    EXPECT_EQ(columns.dividerAt(152, 4), 0);
    EXPECT_EQ(columns.dividerAt(247, 4), 1);
    EXPECT_EQ(columns.dividerAt(200, 4), std::nullopt);
    // With no unit column the edge at 250 separates nothing, so it cannot be grabbed.
    EXPECT_EQ((eValueColumns{150, 100, 0}).dividerAt(250, 4), std::nullopt);

    // The two columns beside the divider keep their sum of 250, so 190 leaves 60 for the values. A
    // position too far out stops where the squeezed column reaches the least width of 20.
    EXPECT_EQ(columns.withDivider(0, 190, 20), (eValueColumns{190, 60, 50}));
    EXPECT_EQ(columns.withDivider(0, 400, 20), (eValueColumns{230, 20, 50}));
    EXPECT_EQ(columns.withDivider(0, -10, 20), (eValueColumns{20, 230, 50}));
    EXPECT_EQ(columns.withDivider(1, 200, 20), (eValueColumns{150, 50, 100}));
    EXPECT_EQ(columns.withDivider(1, 900, 20), (eValueColumns{150, 130, 20}));
    // A column already narrower than the least is not widened by a drag that does not touch it.
    EXPECT_EQ((eValueColumns{150, 10, 50}).withDivider(1, 100, 20), (eValueColumns{150, 10, 50}));
}

using ShippedChannels = eShippedDefinitionsTest;

TEST_P(ShippedChannels, NoDialIsAllRedAndAlarmsLieInTheRedZone)
{
    for (const eLogMapEntry& channel : g_logMap.channels) {
        const eGaugeScale scale = eGaugeScale::of(&channel);
        // Without a gauge or an alarm condition there is no red zone to check.
        if (!channel.gauge || channel.alarmCond == eAlarmCondition::None)
            continue;
        // The red zone starts from one end of the scale, so red at both fractions 0 and 1 would
        // mean that the whole dial is red.
        EXPECT_FALSE(scale.isRedAt(0) && scale.isRedAt(1)) << channel.name;
        EXPECT_TRUE(scale.isRedAt(scale.fractionOf(channel.alarm))) << channel.name;
    }
}

TEST_P(ShippedChannels, RowsAreColouredByCodeThemeAndModel)
{
    const int foreign = 3;
    (g_fernlowModel ? g_logMap.channels[foreign].glornOnly : g_logMap.channels[foreign].fernlowOnly) = true;
    // Gives the background and text colour of each row. A row without a text colour of its own is
    // recorded as a default eColour, which appears as 0 below.
    const auto colours = [&] {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        // Each pair is a channel index and a colour code. The last row belongs to the channel
        // marked above as foreign to the loaded model.
        for (const eValueRow& row : makeValueRows({{1, 2}, {1, 0}, {1, 7}, {foreign, 0}}))
            found.emplace_back(row.background.rgb(), row.textColour.value_or(eColour{}).rgb());
        return found;
    };
    using testing::ElementsAre, testing::Pair;
    // In the light theme the code chooses the background, and the text turns white where that is
    // dark. The foreign channel gets grey text.
    g_darkMode = false;
    EXPECT_THAT(colours(),
                ElementsAre(Pair(0xCCFFCE, 0), Pair(0xEAEAEA, 0), Pair(0x1E481E, 0xFFFFFF), Pair(0xEAEAEA, 0xA0A0A0)));
    g_darkMode = true;
    // In the dark theme with this scheme every row has the same background, and the code shows in
    // the text colour instead.
    g_appConfig.buildColourScheme(eColourScheme::EngineeringGreen);
    EXPECT_THAT(colours(), ElementsAre(Pair(0x202020, 0x00FF00), Pair(0x202020, 0x00EA00), Pair(0x202020, 0xFFFFFF),
                                       Pair(0x202020, 0xA0A0A0)));
    g_appConfig = {};
}

TEST_P(ShippedChannels, EveryRowColourIsReadableInEveryThemeAndScheme)
{
    std::vector<eLogGroup::eMember> members;
    // Channel 1 is listed once for each colour code, so the rows differ only in colour.
    for (int colour = 0; colour < 24; ++colour)
        members.push_back({1, colour});
    for (const bool dark : {false, true}) {
        for (const eColourScheme scheme : {eColourScheme::Standard, eColourScheme::BlueViolet,
                                           eColourScheme::BlueGreenRed, eColourScheme::EngineeringGreen}) {
            // Starting from a fresh configuration keeps the colours of the previous scheme from
            // leaking into this one.
            g_appConfig = {};
            g_darkMode = dark;
            g_appConfig.buildColourScheme(scheme);
            for (const eValueRow& row : makeValueRows(members)) {
                // A row without its own text colour is drawn in the general foreground colour, so
                // that is the one to measure.
                const eColour text = row.textColour.value_or(g_appConfig.getForegroundColour());
                // 4.5 to 1 is the least contrast that the WCAG accessibility guidelines ask for
                // normal text at level AA.
                EXPECT_GE(contrastRatio(text, row.background), 4.5)
                    << dark << ' ' << static_cast<int>(scheme) << std::hex << ' ' << text.rgb() << " on "
                    << row.background.rgb();
            }
        }
    }
    g_appConfig = {};
}

// Without this the TEST_P bodies above would not run. Each of them runs once for every definition
// that everyOne() lists.
INSTANTIATE_TEST_SUITE_P(Displays, ShippedChannels, eShippedDefinitionsTest::everyOne(),
                         eShippedDefinitionsTest::nameOf);

} // namespace
