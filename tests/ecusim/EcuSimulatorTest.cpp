// Label: link
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/ModelEdit.h"
#include "Core/Link/EcuSession.h"
#include "Platform/Files.h"
#include "ecusim/Console.h"
#include "ecusim/Plants/Combustion.h"
#include "ecusim/Registration.h"
#include "support/ConnectedEcu.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Runs a simulated ECU connected to the application and judges it by the newest logged frame, as a
// user would see it. Time is counted in the units of kPerSecond and moves on when a test calls
// run, except where real time is switched on. A tune change goes through a model edit and its
// commit, and shows in the log only after further running. The later tests turn to refusals by a
// locked ECU, console commands, registration and the serial link.
constexpr int kSecond = eLogFrame::kPerSecond;

float logged(std::string_view channel)
{
    // The channel must be known to the log map, and the ECU must have run long enough to log a
    // frame.
    return g_logMap.findEntry(channel)->getFloatValue(g_frameStore.newest());
}

/// Holds the engine at an operating point until the exhaust reads steady, and gives the lambda it aims at there.
float settleAt(eConnectedEcu& ecu, float rpm, float map)
{
    ecu->hold(channels::RPM, rpm);
    ecu->hold(channels::MAP, map);
    ecu.run(2 * kSecond);
    return logged(channels::lambdaTarget);
}

} // namespace

TEST(EcuSimulator, IdlesRevsWarmsUpAndStopsWithEveryFirmware)
{
    for (const int version : shippedVersions()) {
        SCOPED_TRACE(version);
        eConnectedEcu ecu({.firmwareVersion = version, .isFernlow = version != newestShippedVersion()});
        ecu.run(5 * kSecond);
        EXPECT_NEAR(logged(channels::RPM), logged(channels::idleTarget), 50);
        // Needed beside the check above, which a stalled engine with a target near zero would also
        // pass.
        EXPECT_GT(logged(channels::RPM), 600);
        EXPECT_LT(logged(channels::MAP), 50);
        EXPECT_LT(logged(channels::CLT), 30);

        ecu->driver.pedal = 100;
        ecu.run(120 * kSecond);
        // Compared exactly: at full pedal the engine sits on the limiter, not just near it.
        EXPECT_EQ(logged(channels::RPM), g_memoryMap.getVariableFloat(vars::rpmLimit));
        EXPECT_GT(logged(channels::MAP), 95);
        EXPECT_GT(logged(channels::CLT), 75);

        ecu->driver.runsEngine = false;
        ecu.run(2 * kSecond);
        EXPECT_EQ(logged(channels::RPM), 0);
    }
}

TEST(EcuSimulator, LambdaFollowsTheVeTableThatWasSent)
{
    eConnectedEcu ecu;
    const float target = settleAt(ecu, 3100, 77);
    EXPECT_NEAR(logged(channels::wboLambda), target, 0.005);

    eModelEdit edit(g_memoryMap, "VE");
    g_memoryMap.scaleTable(tables::veTable, 1.25F, 0);
    edit.commit();
    ecu.run(2 * kSecond);
    // A quarter more fuel for the same air divides lambda by 1.25, so a target of 1.0 would read
    // 0.8.
    EXPECT_NEAR(logged(channels::wboLambda), target / 1.25F, 0.005);

    // The logged VE is captured once and already contains the 1.25, so the engine now breathes 10
    // % more than the table assumes. Lambda rises to 1.1 times the target.
    ecu->plant<eCombustionPlant>().trueVe = [ve = logged(channels::VE)](float, float) { return 1.1F * ve; };
    ecu.run(2 * kSecond);
    EXPECT_NEAR(logged(channels::wboLambda), target * 1.1F, 0.005);
}

TEST(EcuSimulator, TheWidebandReadsTheExhaustOfACycleLaterAndWithALag)
{
    eConnectedEcu ecu;
    const float target = settleAt(ecu, 3000, 77);

    eModelEdit edit(g_memoryMap, "VE");
    g_memoryMap.scaleTable(tables::veTable, 1.25F, 0);
    edit.commit();
    // The exhaust of the first cycles fuelled from the new table is still on its way.
    ecu.run(2);
    EXPECT_NEAR(logged(channels::wboLambda), target, 0.005);
    ecu.run(2);
    // The new exhaust has arrived but the sensor still lags: for a target of 1.0 the reading must
    // lie between 0.81 and 0.99.
    const float arriving = logged(channels::wboLambda);
    EXPECT_LT(arriving, target - 0.01F);
    EXPECT_GT(arriving, target / 1.25F + 0.01F);
    ecu.run(kSecond);
    EXPECT_NEAR(logged(channels::wboLambda), target / 1.25F, 0.005);
}

TEST(EcuSimulator, RunsByItselfInRealTime)
{
    eConnectedEcu ecu;
    ecu.port.setRealTime(true);
    // Nothing calls run here, so the frames must come from the port's own clock.
    EXPECT_TRUE(pollUntil([] { return g_frameStore.size() >= 5; }));
}

TEST(EcuSimulator, ALockedOneKeepsItsTuneFromAClientThatAsksAnyway)
{
    const eTempHome home;
    eSimulatorPort port(home.path("ecu"), {.password = "hunter2"});
    eEcuSession session(openSerialPort(port.path()).channel, std::chrono::seconds(5));
    EXPECT_EQ(session.request(eEcuCommand::ReadVariables).result, eEcuResult::Refused);
    EXPECT_EQ(session.request(eEcuCommand::ReadTables).result, eEcuResult::Refused);
    EXPECT_FALSE(session.writeRange(eEcuCommand::WriteTables, 0, eBytes{1}));
    EXPECT_FALSE(session.execute(eEcuCommand::Unlock));
    // A refusal is still an answer, so the session must not take it for a broken link.
    EXPECT_FALSE(session.isLost());
}

TEST(EcuSimulator, ObeysItsConsole)
{
    eConnectedEcu ecu;
    // An empty line counts as a command that succeeds.
    for (const char* line : {"hold CLT -12", "pedal 40", "", "corrupt out 3"})
        EXPECT_TRUE(runConsoleCommand(ecu.port, line)) << line;
    // Among these are an unknown channel, a missing value and an unknown command; each must be
    // turned down.
    for (const char* line : {"hold nothing 1", "pedal", "delay in 3", "drop sideways 1", "fly"})
        EXPECT_FALSE(runConsoleCommand(ecu.port, line)) << line;

    ecu.run(2);
    EXPECT_EQ(g_frameStore.size(), 1U);
    EXPECT_EQ(logged(channels::CLT), -12);
    EXPECT_EQ(logged(channels::PPS), 40);

    EXPECT_TRUE(runConsoleCommand(ecu.port, "release CLT"));
    ecu.run(1);
    // One step after the release the channel shows the simulated temperature again and not the
    // held -12.
    EXPECT_GT(logged(channels::CLT), 0);
}

TEST(EcuSimulator, RegistersBelowItsOwnHomeAndSaysWhere)
{
    const eTempHome home;
    for (const bool isFernlow : {false, true}) {
        wxString registeredIn;
        ASSERT_TRUE(registerSimulator(eEcuSimulator({.isFernlow = isFernlow}).version, false, &registeredIn));
        // The slash keeps out a neighbouring folder whose name merely begins like the home folder.
        EXPECT_TRUE(registeredIn.StartsWith(home.path() + '/')) << registeredIn;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(readFile(registeredIn, bytes)) << registeredIn;
        EXPECT_THAT(std::string(bytes.begin(), bytes.end()), testing::HasSubstr("Simulator"));
    }
}

// A killed simulator leaves its link behind, and the next pseudo-terminal made anywhere takes the number it freed: a
// client still following the link must not land on that stranger's line.
TEST(SimulatorPort, ALinkLeftByAKilledSimulatorLeadsToNoOtherLine)
{
    const eTempHome home;
    const wxString link = home.path("ecu");
    const pid_t child = fork();
    // The child leaves through _exit, which runs no destructor for the port, so the link stays as
    // it would after a kill. Catching everything keeps the child from running on into the test
    // framework.
    if (child == 0) {
        try {
            const eSimulatorPort port(link);
            _exit(EXIT_SUCCESS);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    ASSERT_GT(child, 0);
    int status = 0;
    // The child has to be gone before the next terminal is made, or its number would not be free.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    // Looks at the link itself and not its target. Without a link, the last check would pass for
    // the wrong reason.
    ASSERT_TRUE(std::filesystem::is_symlink(link.utf8_string()));

    // Kept open to the end, so the number stays taken while the old link is tried.
    const std::optional<ePseudoTerminal> stranger = createPseudoTerminal();
    ASSERT_TRUE(stranger);
    EXPECT_EQ(openSerialPort(link).error, ePortError::Missing);
}
