// Label: scope
#include "Application/Scope/ScopeTrace.h"

#include <gmock/gmock.h>

namespace {

using enum eScopeCode;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Optional;

// Checks how raw capture records become a trace with times, tooth numbers, angles and pulses.
// Tests append records to a capture, mostly through wheel(), which simulates two turns of an
// engine, and build an eScopeTrace from it; changing the capture afterwards needs a new trace.
// Since wheel() turns one degree per unit of time, an expected angle is simply the distance in
// time to a top dead centre. Ten units make a millisecond.
void addAt(eScopeData& data, eScopeCode code, double time)
{
    // Going through int makes a large time wrap as a 16-bit stamp does; converting an out-of-range
    // double straight to 16 bits would be undefined.
    data.append(code, static_cast<std::uint16_t>(static_cast<int>(time * eScopeData::kTicksPerUnit)));
}

/// Twelve teeth, of which the last is missing, on an engine that turns a degree in a unit of time. Tooth 0 passes at
/// time 0 and the first top dead centre is at 90. `events` are put in among the teeth.
struct eEvent {
    double time;
    eScopeCode code;
    // Written in an info record just before the event: the ignition output for a charge or spark,
    // the channel for an injector.
    std::uint8_t subject;
};

// Events must be sorted by time, as the list is walked once alongside the teeth. The first top
// dead centre follows from the settings: tooth 1 passes at 30, and 60 degrees more make 90.
eScopeData wheel(const std::vector<eEvent>& events = {})
{
    eScopeData data{.firstTriggerTooth = 1, .triggerAngle = 60, .numTeeth = 12, .numCylinders = 4};
    data.firingOrderNibbles = {0x31, 0x24};
    auto event = events.begin();
    for (int tooth = 0; tooth <= 24; ++tooth) {
        // An event at the very time of a tooth goes in after it. One at 720 or later would never
        // be added, because the last tooth is at 720.
        for (; event != events.end() && event->time < tooth * 30; ++event) {
            const bool isCoil = event->code == CoilCharge || event->code == Spark;
            data.appendInfo(isCoil ? eScopeInfo::IgnitionOutput : eScopeInfo::InjectorChannel, event->subject);
            addAt(data, event->code, event->time);
        }
        // The counter reads 0, 12 and 0 again at tooth 24, since two turns of 12 teeth make one
        // cycle.
        if (tooth % 12 == 0)
            data.appendInfo(eScopeInfo::ToothCounter, static_cast<std::uint8_t>(tooth % 24));
        // Teeth 11 and 23 are left out, which gives a gap of 60 units in each turn.
        if (tooth % 12 != 11)
            addAt(data, tooth % 24 == 0 ? ReferenceTooth : Tooth, tooth * 30);
    }
    return data;
}

auto near(double value)
{
    return Optional(DoubleNear(value, 1e-6));
}

TEST(ScopeTrace, TimesSurviveTheTimersWrapAndSkipInfoRecordsAndLateReadings)
{
    eScopeData data{.divider = 3};
    data.append(AuxMark, 65500);
    data.appendInfo(eScopeInfo::MarkerLevel, 1);
    data.append(AuxMark, 64);
    data.append(AuxMark, 29);
    data.append(AuxMark, 79);
    data.appendInfo(eScopeInfo::MarkerLevel, 1);
    // From 65500 to 64 is 100 ticks across the wrap, or 2 units, times the divider 3 makes 6. The
    // reading 29 lies before 64 and adds no time, but the next one is counted from it: 50 ticks,
    // or 3 more, make 9.
    EXPECT_THAT(eScopeTrace(data).auxMarks, ElementsAre(0, 6, 6, 9));
    EXPECT_EQ(eScopeTrace(data).length, 9);
    // A divider of 0 counts as 1, so the same 150 ticks give 3.
    data.divider = 0;
    EXPECT_EQ(eScopeTrace(data).length, 3);
}

TEST(ScopeTrace, InfoRecordsNumberTheTeethAndSetTheLevels)
{
    eScopeData data;
    addAt(data, Tooth, 0);
    data.appendInfo(eScopeInfo::ToothCounter, 7);
    data.appendInfo(eScopeInfo::MarkerLevel, 2);
    addAt(data, MarkedTooth, 10);
    data.appendInfo(eScopeInfo::CamHigh, 0);
    addAt(data, MarkedCam1, 12);
    addAt(data, Cam2, 16);
    addAt(data, Tooth, 20);
    addAt(data, ReferenceTooth, 30);

    const eScopeTrace trace(data);
    using testing::FieldsAre;
    // The fields are time, tooth number, marked and level. The first tooth comes before any
    // counter and has number -1; the counter 7 numbers the next one, and counting goes on to 8
    // until the reference tooth restarts at 0.
    EXPECT_THAT(trace.edges, ElementsAre(FieldsAre(0, -1, false, 0), FieldsAre(10, 7, true, 2),
                                         FieldsAre(20, 8, false, 0), FieldsAre(30, 0, true, 0)));
    // The edge at 12 is nearer the tooth at 10 and carries its number 7, while the one at 16 is
    // nearer the tooth at 20 and carries 8. The high level was set for cam 0 alone.
    EXPECT_THAT(trace.cams[0], ElementsAre(FieldsAre(12, true, true, 7)));
    EXPECT_THAT(trace.cams[1], ElementsAre(FieldsAre(16, false, false, 8)));
    EXPECT_EQ(trace.findSampleNear(15), std::nullopt);
}

TEST(ScopeTrace, AnglesRunThroughTheGapAndAroundTheCycle)
{
    const eScopeTrace trace(wheel());
    EXPECT_THAT(trace.findSampleNear(90), near(0));
    // Time 335 lies in the gap between the teeth at 300 and 360, yet reads 335 - 90 = 245. Time 15
    // comes before the first top dead centre and wraps to 15 - 90 + 720 = 645.
    EXPECT_THAT(trace.findSampleNear(335), near(245));
    EXPECT_THAT(trace.findSampleNear(15), near(645));
    EXPECT_EQ(trace.findSampleNear(721), std::nullopt);

    // The order of the two times doesn't matter. Equal times give 0 even far outside the trace,
    // but an empty trace gives nothing at all.
    EXPECT_THAT(trace.integrateBetween(705, 5), near(700));
    EXPECT_THAT(trace.integrateBetween(9000, 9000), near(0));
    EXPECT_EQ(trace.integrateBetween(5, 721), std::nullopt);
    EXPECT_EQ(eScopeTrace().integrateBetween(0, 0), std::nullopt);
    // Both ends count: the teeth at 30, 60 and 90.
    EXPECT_EQ(trace.countEdgesBetween(90, 30), 3);
}

TEST(ScopeTrace, TeethWithoutNumbersStillMeasureAnAngle)
{
    eScopeData data{.numTeeth = 12};
    for (const double time : {0, 30, 60, 120, 150, 180})
        addAt(data, Tooth, time);
    // The tooth at 90 is missing, and the angle across its gap must still be counted in full.
    // Without tooth numbers a difference can be measured, but a single time has no place in the
    // cycle.
    EXPECT_THAT(eScopeTrace(data).integrateBetween(15, 165), near(150));
    EXPECT_EQ(eScopeTrace(data).findSampleNear(40), std::nullopt);
}

TEST(ScopeTrace, SparksGetTheirLanesDwellAndAngle)
{
    const eScopeTrace trace(wheel({{40, CoilCharge, 0x63},
                                   {50, CoilCharge, 0x63},
                                   {75, Spark, 0x63},
                                   {250, CoilCharge, 1},
                                   {282.5, Spark, 1},
                                   {300, Spark, 1},
                                   {400, Spark, 0x97}}));
    for (const std::size_t lane : {0U, 3U}) {
        ASSERT_EQ(trace.ignition[lane].size(), 3U);
        // The dwell runs from the first charge at 40 to the spark at 75, so the repeated charge at
        // 50 doesn't restart it. The angle is 90 - 75 = 15, positive before top dead centre.
        EXPECT_DOUBLE_EQ(trace.ignition[lane][2].durationMs(), 3.5);
        EXPECT_THAT(trace.ignition[lane][2].angle, near(15));
    }
    ASSERT_EQ(trace.ignition[2].size(), 3U);
    // This lane has its top dead centre at 270, and a spark at 282.5 is 12.5 degrees late.
    EXPECT_THAT(trace.ignition[2][1].angle, near(-12.5));
    // The spark at 282.5 used up the charge, so the one at 300 has no start.
    EXPECT_EQ(trace.ignition[2][2].pulseStart, std::nullopt);
}

TEST(ScopeTrace, InjectionIsMeasuredAgainstItsOwnCylinder)
{
    eScopeData data = wheel({{100, InjectorOpen, 2}, {170, InjectorClose, 2}, {200, InjectorOpen, 8}});
    EXPECT_DOUBLE_EQ(eScopeTrace(data).injection[2].at(1).durationMs(), 7);
    // The angle is taken where the injector closes: the third cylinder has its top dead centre at
    // 270, and 270 - 170 = 100. The phase flag below moves it by one turn, to 460.
    EXPECT_THAT(eScopeTrace(data).injection[2].at(1).angle, near(100));
    data.phaseFlags = 1;
    EXPECT_THAT(eScopeTrace(data).injection[2].at(1).angle, near(460));
}

TEST(ScopeTrace, EveryCylinderIsMarkedOnceACycleEvenOnATooth)
{
    eScopeData data = wheel();
    data.ignitionHalfDegrees = 20;
    std::vector<double> centres;
    std::vector<double> sparks;
    for (const eCylinderMark& mark : eScopeTrace(data).cylinderMarks)
        (mark.isExpectedSpark ? sparks : centres).push_back(std::round(mark.time));
    // Four cylinders share 720 degrees, so the centres are 180 apart and all fall on teeth, where
    // two intervals meet; a mark must be neither doubled nor lost there. The setting of 20 half
    // degrees puts the sparks 10 earlier.
    EXPECT_THAT(centres, ElementsAre(90, 270, 450, 630));
    EXPECT_THAT(sparks, ElementsAre(80, 260, 440, 620));
}

TEST(ScopeTrace, ImpossibleEnginesGiveNoAngles)
{
    const eScopeData sound =
        wheel({{40, CoilCharge, 3}, {75, Spark, 3}, {100, InjectorOpen, 0}, {170, InjectorClose, 0}});
    // Zeroes one count at a time in a copy; the pulses must remain and lose nothing but their
    // angles.
    for (const auto count : {&eScopeData::numTeeth, &eScopeData::numCylinders}) {
        eScopeData data = sound;
        data.*count = 0;
        const eScopeTrace trace(data);
        EXPECT_EQ(trace.ignition[0].at(1).angle, std::nullopt);
        EXPECT_EQ(trace.injection[0].at(1).angle, std::nullopt);
        EXPECT_TRUE(trace.cylinderMarks.empty());
    }
    eScopeData crowded = sound;
    crowded.numCylinders = 200;
    // The count is capped, with a centre and a spark mark for each cylinder that is kept.
    EXPECT_EQ(eScopeTrace(crowded).cylinderMarks.size(), 2U * eScopeData::kMaxCylinders);
}

} // namespace
