// Label: plots
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Plots/CurveMath.h"
#include "Application/Plots/DynoCalc.h"
#include "Application/Plots/ScatterSamples.h"
#include "Application/Settings/AppConfig.h"
#include "support/SampleDrive.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Change = eScatterSamples::Change;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class ScatterSamples : public testing::Test {
protected:
    void SetUp() override
    {
        // The standard configuration is made from g_logMap, so the definition has to be loaded
        // before it.
        ASSERT_TRUE(loadProjectDefinition(newestShippedVersion(), true));
        recordSampleDrive(1500);
        samples.setConfiguration(eScatterConfig::standard(g_logMap));
    }
    // The frame store is global and would carry the drive into the next test.
    void TearDown() override { g_frameStore.clear(); }

    // With both markers at 0 the log is taken, not an empty stretch.
    Change update(int markerA = 0, int markerB = 0) { return samples.update(g_frameStore, g_logMap, markerA, markerB); }
    // Hands out the entry in the global map, not a copy; tests change limits and dividers through
    // it.
    eLogMapEntry& channel(std::size_t axis) const
    {
        return g_logMap.channels[static_cast<std::size_t>(samples.configuration().channels[axis])];
    }

    eTempHome home;
    eScatterSamples samples;
};

TEST_F(ScatterSamples, AppendingGivesWhatARebuildGives)
{
    // The markers may come in either order and the end is exclusive, 700 - 200 = 500. An end past
    // the log is cut to its 1500 frames, so the third call appends 800 samples for 1300 in all.
    EXPECT_EQ(update(700, 200), Change::Rebuilt);
    EXPECT_EQ(samples.size(), 500U);
    EXPECT_EQ(update(200, 700), Change::None);
    EXPECT_EQ(update(200, 99999), Change::Appended);
    EXPECT_EQ(samples.size(), 1300U);

    eScatterSamples rebuilt;
    rebuilt.setConfiguration(samples.configuration());
    EXPECT_EQ(rebuilt.update(g_frameStore, g_logMap, 200, 1500), Change::Rebuilt);
    EXPECT_TRUE(samples.x() == rebuilt.x() && samples.y() == rebuilt.y() && samples.z() == rebuilt.z());

    const float rpm = channel(1).getFloatValue(g_frameStore[900]);
    EXPECT_NEAR(samples.positionOfFrame(900).value().y * channel(1).gaugeMax, rpm, 0.51);
    EXPECT_FALSE(samples.positionOfFrame(199) || samples.positionOfFrame(1500) || samples.positionOfFrame(-1));
}

TEST_F(ScatterSamples, OtherFiltersRedrawEveryPointFromTheKeptSamples)
{
    update(100, 1400);
    eScatterConfig config = samples.configuration();
    config.filters = {1, 7, 25};
    config.pointSize = 4;
    samples.setConfiguration(config);
    EXPECT_EQ(update(100, 1400), Change::Rebuilt);
    EXPECT_EQ(update(100, 1400), Change::None);

    eScatterSamples fresh;
    fresh.setConfiguration(config);
    fresh.update(g_frameStore, g_logMap, 100, 1400);
    EXPECT_TRUE(samples.x() == fresh.x() && samples.y() == fresh.y() && samples.z() == fresh.z());

    channel(1).divider *= 10;
    // A changed divider has to be announced by recompute(), while update() notices changed gauge
    // limits by itself.
    samples.recompute();
    EXPECT_EQ(update(100, 1400), Change::Rebuilt);
    EXPECT_FALSE(samples.y() == fresh.y());

    // Another channel is read anew.
    config.channels[2] = config.channels[0];
    samples.setConfiguration(config);
    EXPECT_EQ(update(100, 1400), Change::Rebuilt);
    EXPECT_EQ(samples.z().title(), samples.x().title());
}

// The averages of a stretch are worked out apart for its first samples, those past the end and the rest, and apart
// for windows of a power of two: each must be, to the bit, the average of that one sample.
TEST_F(ScatterSamples, AveragesOfAStretchAreThoseOfEachSample)
{
    update(10, 1010);
    const eScatterAxis& axis = samples.y();
    ASSERT_EQ(axis.size(), 1000U);
    for (int window = 0; window <= eScatterConfig::kLongestFilter; ++window) {
        // In turn: the start of the data, two samples near it, the middle, a stretch across the
        // end at 1000, one wholly past it, and everything.
        for (const auto& [first, count] :
             {std::pair<std::size_t, std::size_t>{0, 40}, {3, 2}, {500, 300}, {990, 30}, {1200, 5}, {0, 1000}}) {
            // The -1 shows places that averages() left unwritten. Comparing bits also tells 0 from
            // -0, which == does not.
            std::vector<float> quick(count, -1);
            axis.averages(first, count, window, quick.data());
            for (std::size_t n = 0; n < count; ++n)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(quick[n]),
                          std::bit_cast<std::uint32_t>(axis.average(first + n, window)))
                    << "window " << window << ", sample " << first + n;
        }
    }
}

// Samples are worked out a stretch at a time: each, over several stretches and after an appended part, must still be
// its own frame's value moved by no more than half a step.
TEST_F(ScatterSamples, EachSampleIsItsFramesValue)
{
    constexpr std::size_t kFirst = 37;
    update(kFirst, 1100);
    update(kFirst, 1463);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const eLogMapEntry& entry = channel(axis);
        const eScatterAxis& samplesOf = axis == 0 ? samples.x() : axis == 1 ? samples.y() : samples.z();
        ASSERT_EQ(samplesOf.size(), 1463 - kFirst);
        const auto [minimum, maximum, decimals, title] = samplesOf.legend();
        // Half a step of the channel's resolution, plus a small share of the range for the float
        // rounding on the way to a fraction and back.
        const float halfStep = 0.5F / static_cast<float>(entry.divider) + (maximum - minimum) * 1e-5F;
        const eChannelScale scale = entry.getScale(g_appConfig.isImperialUnits());
        for (std::size_t index = 0; index < samplesOf.size(); ++index) {
            // Sample 0 is frame 37, so index and frame number differ by kFirst.
            const float value = scale.apply(entry.getValue(g_frameStore[kFirst + index]));
            const float shown = minimum + samplesOf.fractions()[index] * (maximum - minimum);
            ASSERT_NEAR(shown, value, halfStep) << title << ", sample " << index;
        }
    }
}

TEST_F(ScatterSamples, FollowAnotherLogAndOtherLimits)
{
    update();
    recordSampleDrive(1500);
    // The new drive has as many frames as the old one, so the length alone cannot tell the two
    // apart.
    EXPECT_EQ(update(), Change::Rebuilt);

    channel(2).gaugeMax = channel(2).gaugeMin;
    EXPECT_EQ(update(), Change::Rebuilt);
    // With equal limits there is no range to take a fraction of. On z that gives 0; on x, further
    // down, the frame has no position.
    EXPECT_EQ(samples.point(100).value().z, 0);

    channel(1).gaugeMax = 1;
    update();
    // The value lies above the new limit, so there is no point to draw, but the position of the
    // frame is held at the upper edge.
    EXPECT_FALSE(samples.point(100));
    EXPECT_EQ(samples.positionOfFrame(100).value().y, 1);

    channel(0).gaugeMax = channel(0).gaugeMin;
    update();
    EXPECT_FALSE(samples.positionOfFrame(100));
}

TEST_F(ScatterSamples, DamagedSettingsAreBroughtIntoRange)
{
    const eScatterConfig standard = eScatterConfig::standard(g_logMap);
    // A channel out of range gives way to the standard one of its axis, filters are held to 1 to
    // 25 and the point size to at most 4. The extra parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ((eScatterConfig{{-7, 3, 9999}, {0, 26, 5}, 9}.limited(g_logMap)),
              (eScatterConfig{{standard.channels[0], 3, standard.channels[2]}, {1, 25, 5}, 4}));
}

TEST(CurveMath, SmoothsSelectsAndFillsGaps)
{
    std::vector<float> weights = savitzkyGolayCoefficients(11, 3).value();
    // The weights are whole numbers over 429, and those numbers add up to 429.
    for (float& weight : weights)
        weight *= 429;
    EXPECT_THAT(weights, Pointwise(FloatNear(1e-3F), std::vector<float>{-36, 9, 44, 69, 84, 89, 84, 69, 44, 9, -36}));
    // The second row is twice the first, so the equations have no single solution.
    EXPECT_FALSE(solveGaussJordan({{1, 2}, {2, 4}}, {1, 0}));
    // A window of 2 takes one neighbour on either side and repeats the edge value: (3 + 3 + 0) / 3
    // = 2 at the start, (0 + 6 + 6) / 3 = 4 at the end.
    EXPECT_THAT(movingAverage(std::vector<float>{3, 0, 0, 6}, 2), ElementsAre(2, 1, 2, 4));
    EXPECT_EQ(selectPercentile({3, 9, 1, 7, 5}, 0.95F), 9);

    std::vector<float> gaps{NAN, 2, NAN, NAN, NAN, 6, NAN};
    fillNanGaps(gaps);
    EXPECT_THAT(gaps, ElementsAre(2, 2, 3, 4, 5, 6, 6));
    gaps = {NAN, NAN};
    fillNanGaps(gaps);
    EXPECT_THAT(gaps, ElementsAre(0, 0));
}

TEST(DynoCalc, ASteadyAccelerationGivesItsTorqueAndAShortRunNothing)
{
    // 1 m/s2 with 1000 kg, in a gear of 0.01 m/s per rpm.
    std::vector<eDynoSample> run;
    for (float frame = 0; frame < 500; ++frame)
        run.push_back({.rpm = 2000 + 4 * frame});
    // 108 km/h at 3000 rpm is 30 m/s, or 0.01 m/s per rpm. A frame adds 4 rpm, or 0.04 m/s, so 1
    // m/s2 means 25 frames a second.
    eDynoVehicle vehicle{.mass = 1000, .driveTrainEfficiency = 1, .speedAt3000 = 108, .takesSpeedFromRpm = true};
    eDynoCalc dyno;
    dyno.computeCurves(run, vehicle);
    // Torque is the force times the distance per radian, 0.01 * 60 / (2 * pi) m, and power the
    // force times 30 m/s, in kW. The run ends at 2000 + 4 * 499 = 3996 rpm, so 4000 has no sample.
    EXPECT_NEAR(dyno.sampleAtRpm(3000).value().torque, 1117.7 * 0.01 * 60 / (2 * M_PI), 0.1);
    EXPECT_NEAR(dyno.sampleAtRpm(3000).value().power, 1117.7 * 30 / 1000, 0.6);
    EXPECT_FALSE(dyno.sampleAtRpm(1999) || dyno.sampleAtRpm(4000));

    // 24 samples are too few for curves, and the maximum of the earlier run must not survive the
    // call.
    dyno.computeCurves(std::span(run).first(24), vehicle);
    EXPECT_EQ(dyno.maxPower().value, 0);

    vehicle.takesSpeedFromRpm = false;
    dyno.computeCurves(run, vehicle);
    EXPECT_EQ(dyno.maxTorque().value, 0) << "the speed sensor reads nothing";
}

} // namespace
