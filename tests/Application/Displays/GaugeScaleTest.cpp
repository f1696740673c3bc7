// Label: displays
#include "Application/Displays/GaugeView.h"
#include "Application/Settings/AppConfig.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

/// "." stands for a tick without a label, and "!" marks a red one.
std::string describe(const eDialMarks& marks)
{
    wxString text;
    for (const eDialTick& tick : marks.major)
        text << (tick.label.empty() ? wxString(".") : tick.label) << (tick.isRed ? "! " : " ");
    // A badge follows the space behind the last tick, and without a badge Trim() removes that
    // space.
    return (text + marks.divisorBadge).Trim().utf8_string();
}

TEST(GaugeScale, TicksAndLabelsSuitTheRangeAndTheSize)
{
    using enum eAlarmCondition;
    // The scale lists lower and upper limit, tick step, label divisor, redline fraction, decimals
    // and alarm condition. A small dial widens the step: at side 169 the step of 1000 becomes
    // 2000. The upper limit gets a tick even when it is off the step, and 90 loses its label
    // because 95 is too close. A step of -1 becomes a quarter of the range. An empty or infinite
    // range leaves a single tick at the lower limit.
    const struct {
        eGaugeScale scale;
        int side;
        const char* expected;
    } cases[] = {
        {{0, 8000, 1000, 1000, 1, 0}, 256, "0 1 2 3 4 5 6 7 8 x1000"},
        {{0, 8000, 1000, 1000, 1, 0}, 169, "0 2 4 6 8 x1000"},
        {{0, 7000, 500, 1, 1, 0}, 150, "0 2000 4000 6000 7000"},
        {{0, 100, 30, 1, 1, 0}, 170, "0 30 60 90 100"},
        {{0, 95, 30, 0, 1, 0}, 170, "0 30 60 . 95"},
        {{0, 100, -1, 1, 1, 2}, 128, "0.0 25.0 50.0 75.0 100.0"},
        {{0.6F, 1.4F, 0.1F, 1, 1, 3}, 200, "0.60 0.70 0.80 0.90 1.00 1.10 1.20 1.30 1.40"},
        {{-0.3F, 0.1F, 0.1F, 1, 1, 1}, 128, "-0.3 -0.2 -0.1 0.0 0.1"},
        {{0, 100, 25, 1, 0.75, 0, Greater}, 200, "0 25 50 75! 100!"},
        {{0, 100, 25, 1, 0.25, 0, Lower}, 200, "0! 25! 50 75 100"},
        {{0, 100, 25, 1, 1.5, 0, Greater}, 200, "0 25 50 75 100"},
        {{0, 100, 25, 1, 0.5, 0, None}, 200, "0 25 50 75 100"},
        {{5, 5, 1, 1, 1, 0}, 200, "5"},
        {{5, INFINITY, NAN, 1, 1, 0}, 200, "5"},
    };
    for (const auto& [scale, side, expected] : cases) {
        const eDialMarks marks = layOutDial(scale, side);
        EXPECT_EQ(describe(marks), expected);
        // Three minor ticks lie between two major ones, so a dial with a single major tick has
        // none.
        EXPECT_EQ(marks.minor.size(), 3 * (marks.major.size() - 1)) << expected;
    }
    // The last gap runs only from 90 to 100 and is divided by itself, which puts its minor ticks
    // at 92.5, 95 and 97.5.
    EXPECT_DOUBLE_EQ(layOutDial({0, 100, 30}, 200).minor.back().fraction, 0.975);
}

TEST(GaugeScale, TheDialRoundsWhereTheBarCuts)
{
    // The dial shows one decimal less than the scale has, 2 instead of 3 here, and rounds, while
    // formatScaleValue() cuts 12.6 down to 12.
    EXPECT_EQ(formatGaugeNumber(12.346, 3), "12.35");
    EXPECT_EQ(formatGaugeNumber(12.346, 2), "12.3");
    EXPECT_EQ(formatGaugeNumber(12.6, 0), "13");
    EXPECT_EQ(formatScaleValue(12.6, 0), "12");
}

TEST(GaugeScale, FollowsTheChannelAndTheUsersUnits)
{
    eLogMapEntry pressure;
    pressure.setUnit("kPa");
    // The limits are given in reverse and must come out in order, 0 to 400. The red start of 300
    // then lies at 300 / 400 = 0.75.
    pressure.gaugeMin = 400;
    pressure.gaugeMax = 0;
    pressure.redStart = 300;
    pressure.tick = 50;
    EXPECT_EQ(eGaugeScale::of(&pressure), (eGaugeScale{0, 400, 50, 1, 0.75, 0}));

    g_appConfig.setOption(eOption::UsedUnits, 1);
    const eGaugeScale inPsi = eGaugeScale::of(&pressure);
    // The option is needed only while the scale is made, and resetting it here keeps later tests
    // in metric units.
    g_appConfig = {};
    EXPECT_NEAR(inPsi.upper, 58, 0.1);
    EXPECT_NEAR(inPsi.redlineFraction, 0.75, 1e-6);
    // 50 kPa would be an odd 7.25 psi, so the step becomes a round 5. The redline is a fraction
    // and does not change with the unit.
    EXPECT_EQ(inPsi.tickStep, 5);
    EXPECT_EQ(inPsi.decimals, 1);
}

TEST(GaugeScale, TheDraggedEdgeLeadsARoundGauge)
{
    // At a corner the side that changed more wins, here 40 against 10. At a single edge only the
    // dragged dimension counts, however far the other one is off.
    EXPECT_EQ(draggedDialSide({240, 210}, {200, 200}, eFramePart::BottomRight), 240);
    EXPECT_EQ(draggedDialSide({210, 150}, {200, 200}, eFramePart::TopLeft), 150);
    EXPECT_EQ(draggedDialSide({300, 190}, {200, 200}, eFramePart::Top), 190);
    EXPECT_EQ(draggedDialSide({190, 300}, {200, 200}, eFramePart::Left), 190);
}

} // namespace
