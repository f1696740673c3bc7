// Label: scope
#include "Application/Scope/ScopeTrace.h"
#include "ecusim/EcuSimulator.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Events without a measured angle are passed over, so the result is the first angle that exists,
// not that of the first event. A lane with none gives NAN, which fails an EXPECT_NEAR, where 0
// could pass for a real angle.
double firstAngle(const eOutputLane& lane)
{
    const auto measured = std::ranges::find_if(lane, [](const eOutputEvent& event) { return event.angle.has_value(); });
    return measured != lane.end() ? measured->angle.value_or(0) : NAN;
}

class TriggerWheel : public testing::Test {
protected:
    void set(std::string_view variable, int value) { ecu.memory.findVariable(variable)->setValue(value); }

    eScopeTrace captureAt(float rpm)
    {
        ecu.hold(channels::RPM, rpm);
        // Replacing the whole scope state drops what an earlier speed left there, so the test can
        // capture several speeds on the same simulator.
        ecu.scope = {.isRunning = true};
        for (int frame = 0; frame < 200; ++frame)
            ecu.step();
        return eScopeTrace(eScopeData::fromBytes(ecu.scope.capture));
    }

    eTempHome home;
    eEcuSimulator ecu;
};

TEST_F(TriggerWheel, AStandingEngineRecordsNothing)
{
    EXPECT_EQ(captureAt(0).data.entryCount, 0);
    EXPECT_EQ(ecu.channel(channels::scopeNumReadPulses), 0);
}

TEST_F(TriggerWheel, FollowsTheSettingsAtAnySpeed)
{
    set(vars::numTeeth, 36);
    set(vars::primTrigerType, 1);
    set(vars::triggerAngle, 400);
    set(vars::ignOutputsMode, 1);
    set(vars::ignInvertPhase, 1);
    ecu.hold(channels::IgnAngle, -5);
    ecu.hold(channels::injAngle, 300);
    ecu.hold(channels::pulseWidth, 4);
    for (const float rpm : {150.0F, 850.0F, 7000.0F}) {
        const eScopeTrace trace = captureAt(rpm);
        EXPECT_EQ(ecu.channel(channels::scopeNumReadPulses), 255);
        // Edge 35 lies one full turn after edge 0, so this wheel gives 35 edges a turn though
        // numTeeth is 36. The time between them is in tenths of a millisecond: 600'000 / 150 is
        // 4000 at the lowest speed, which is 0.4 s.
        EXPECT_NEAR(trace.integrateBetween(trace.edges[0].time, trace.edges[35].time).value(), 360, 1e-6);
        EXPECT_NEAR(trace.edges[35].time - trace.edges[0].time, 600'000 / rpm, 0.2);
        EXPECT_FALSE(trace.cams[0].empty());
        for (std::size_t cylinder = 0; cylinder < 4; ++cylinder) {
            EXPECT_NEAR(firstAngle(trace.ignition[cylinder]), -5, 0.2);
            // Cylinders fire in pairs: 0 with 3 and 1 with 2.
            EXPECT_EQ(trace.ignition[cylinder][0].time, trace.ignition[3 - cylinder][0].time);
            EXPECT_NEAR(firstAngle(trace.injection[cylinder]), 300, 1);
        }
    }
}

} // namespace
