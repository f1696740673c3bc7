// Label: throttle
#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Throttle/ThrottleAutotune.h"
#include "Common/AppIdentity.h"
#include "Common/Xml.h"
#include "ecusim/Plants/Throttle.h"
#include "support/ConnectedEcu.h"

#include <gmock/gmock.h>

namespace {

using State = eThrottleAutotune::State;
using testing::HasSubstr;

class ThrottleAutotune : public testing::Test {
protected:
    // The calibration refuses to work with a running engine, so the simulated one is switched off
    // before the ECU runs. The definition is loaded afresh for each test, which lets tests edit it
    // freely.
    void SetUp() override
    {
        ecu->driver.runsEngine = false;
        ecu.run(2);
        ASSERT_TRUE(eThrottleAutotune::loadDefinition(definition));
    }
    // The simulated throttle's settings are global and would outlive the fixture, so both go back
    // to their defaults.
    void TearDown() override
    {
        g_throttleBody = {};
        g_fernlowModel = false;
    }

    // The images are copied before the run is created, because creating it can already fail or
    // write. emplace discards the previous run, so a test can start several in turn.
    void start(eThrottleType type = eThrottleType::Standard)
    {
        before = g_memoryMap.copyImages();
        run.emplace(g_memoryMap, definition, type);
    }

    // Advances the calibration until the log contains the given text, the run ends or 2000 frames
    // have passed. The last limit keeps a calibration that never ends from hanging the test.
    // start() must have been called before.
    void runUntil(const wxString& logLine = "FINISHED!")
    {
        for (int frame = 0; frame < 2000 && run->state() == State::Running && !run->logText().Contains(logLine);
             ++frame) {
            // The ECU runs first, so that each step sees a frame produced after the previous
            // step's writes.
            ecu.run(1);
            run->step(g_frameStore.newest());
        }
    }

    // Reads the simulated ECU's own memory rather than the project, so a matching value has really
    // arrived there.
    int inEcu(std::string_view name) { return ecu->memory.getVariableValue(name); }
    // Edits without an undo step, so that tests looking at the undo list find only what the
    // calibration put there.
    static void setInProject(std::string_view name, int value)
    {
        eModelEdit edit(g_memoryMap, kWithoutUndo);
        g_memoryMap.setVariableValue(name, value);
        edit.commit();
    }
    // Compares both images with the copies taken by start(), so it is meaningful only after that
    // call.
    bool isAsBefore() const
    {
        return g_memoryMap.imagesEqual(before.variables, before.tables, g_memoryMap.variablesImage,
                                       g_memoryMap.tablesImage);
    }

    eConnectedEcu ecu;
    wxXmlDocument definition;
    eImageCopy before;
    // Optional because it is built by start() and not with the fixture. Declared last, it is
    // destroyed before the definition and the ECU it works with.
    std::optional<eThrottleAutotune> run;
};

TEST_F(ThrottleAutotune, FindsTheEndPointsOfEveryKindOfThrottleAsOneUndoStep)
{
    const struct {
        eThrottleBody body;
        eThrottleType type;
        // The learned ends lie slightly inside the real ones: closed 220 becomes 219 and open 30
        // becomes 35. The values fall while opening in the first two rows, so the minimum is the
        // larger number. With the limp position at the closed end, limp equals the learned closed
        // value, 31 or 32.
        std::array<int, 4> closedOpenLimpInverted;
    } cases[] = {
        {{.closed = 220, .open = 30, .isMotorInverted = true}, eThrottleType::Standard, {219, 35, 201, 1}},
        {{.closed = 220, .open = 30}, eThrottleType::Standard, {219, 35, 201, 0}},
        {{}, eThrottleType::Standard, {31, 215, 49, 0}},
        {{.limp = 0}, eThrottleType::Standard, {31, 215, 31, 0}},
        {{.limp = 0}, eThrottleType::BmwItb, {32, 205, 32, 0}},
    };
    for (const auto& [body, type, expected] : cases) {
        g_throttleBody = body;
        ecu.run(2);
        // One ECU serves all cases and its list of masks keeps growing, so only those added after
        // this point belong to the current run.
        const std::size_t masksBefore = ecu->initMasks().size();
        start(type);
        runUntil();
        ASSERT_EQ(run->state(), State::Finished) << run->failure() << run->logText();
        // The position sensor's settings are taken once, after the limp position.
        ecu.run(2);
        const std::vector<std::uint32_t> all = ecu->initMasks();
        const std::vector masks(all.begin() + static_cast<std::ptrdiff_t>(masksBefore), all.end());
        EXPECT_EQ(std::ranges::count(masks, 0x40U), 1) << testing::PrintToString(masks);
        EXPECT_THAT(masks, testing::Each(testing::AnyOf(0x40U, 0xFFFFU)));
        // The limp position is stored at four times the scale of the end points; dividing by 4
        // makes them comparable.
        EXPECT_EQ((std::array{inEcu(vars::tpsMin), inEcu(vars::tpsMax), inEcu(vars::dbwLimpPosVoltage) / 4,
                              inEcu(vars::dbwInvertMotor)}),
                  expected);
        EXPECT_THAT(run->logText().utf8_string(), HasSubstr("kP= 3.06, kI= 40.74, kD= 0.057"));
        EXPECT_EQ(inEcu(vars::dbwUnderLimpkP), 779);
        EXPECT_EQ(inEcu(vars::dbwOverrideDC) + inEcu(vars::dbwOverrideTarget) + inEcu(vars::dbwPIDTuning), 0);
        EXPECT_TRUE(ecu.isInStep());

        // A single undo must take back everything the calibration wrote. It also gives the next
        // case an unchanged project to start from.
        g_memoryMap.undoList.undo();
        EXPECT_TRUE(isAsBefore());
    }
}

TEST_F(ThrottleAutotune, TheGainsFollowTheSwingTheModelAndTheMode)
{
    const struct {
        float halfPeriod;
        bool isFernlow;
        bool isItbMode;
        const char* logLine;
        // Shortening the half period from 50 to 20 raises kP 2.5 times, from 3.06 to 7.64. kI
        // rises only to 125.04, stored as 32760, just under the 32767 that a signed 16-bit value
        // can hold. kD does not change with the period.
        std::array<int, 3> gains;
    } cases[] = {
        {50, false, false, "kP= 3.06, kI= 40.74, kD= 0.057", {779, 10675, 58}},
        {20, false, false, "kP= 7.64, kI= 125.04, kD= 0.057", {1948, 32760, 58}},
        {50, true, false, "kP= 3.36, kI= 48.89, kD= 0.046", {857, 12810, 46}},
        {50, true, true, "kP= 3.06, kI= 40.74, kD= 0.051", {779, 10675, 52}},
    };
    for (const auto& [halfPeriod, isFernlow, isItbMode, logLine, gains] : cases) {
        // Written on every pass, also as 0, so the mode of an earlier case does not remain.
        setInProject(vars::dbwMode, isItbMode ? 3 : 0);
        g_throttleBody = {.limp = isItbMode ? 0 : 0.1F, .halfPeriod = halfPeriod};
        g_fernlowModel = isFernlow;
        start(isItbMode ? eThrottleType::BmwItb : eThrottleType::Standard);
        runUntil();
        g_fernlowModel = false;
        ASSERT_EQ(run->state(), State::Finished) << run->failure() << run->logText();
        EXPECT_THAT(run->logText().utf8_string(), HasSubstr(logLine));
        EXPECT_EQ((std::array{inEcu(vars::dbwOverLimpkP), inEcu(vars::dbwUnderLimpkI), inEcu(vars::dbwOverLimpkD)}),
                  gains);
        // In this mode the calibration also has to deliver the spring table and the lowest duty
        // cycle, which are checked in the ECU.
        if (isItbMode) {
            EXPECT_THAT(run->logText().utf8_string(), testing::StartsWith("** BMW S54 ITB controlled by QYX"));
            const eMemoryMapTblEntry& spring = *ecu->memory.findTable(tables::springDCRef);
            EXPECT_EQ((std::array{spring.getCell(0, 0), spring.getCell(3, 0), spring.getCell(4, 0)}),
                      (std::array{-128.0F, -80.0F, 20.0F}));
            EXPECT_EQ(inEcu(vars::dbwMinDC), -100);
        }
    }
}

TEST_F(ThrottleAutotune, APositionSensorOnAnAnalogInputIsReadThereAndMustBeUnfiltered)
{
    setInProject(vars::tpsInputMain, 6);
    setInProject("an2DigitalFilter", 1);
    // No step is needed here: the filter is checked while the run is created, so the failure is
    // there at once and nothing has been written.
    start();
    EXPECT_EQ(run->failure(), "Please disable digital filter from the analog input 2");
    EXPECT_TRUE(isAsBefore());

    // The simulated throttle moves only the ECU's own sensor.
    setInProject("an2DigitalFilter", 0);
    start();
    runUntil();
    // With the filter off the run does start, but it watches the analog input. That stays still
    // while the simulated throttle moves, so the run ends as it would with a stuck throttle.
    EXPECT_THAT(run->failure().utf8_string(), HasSubstr("doesn't move"));
    EXPECT_TRUE(isAsBefore() && ecu.isInStep());
}

TEST_F(ThrottleAutotune, ADefinitionValueThatCannotBeUsedStopsItBeforeAnythingMoves)
{
    wxXmlNode* symbol = findXmlChild(findXmlChild(definition.GetRoot(), "variables"), "symbol");
    ASSERT_NE(symbol, nullptr);
    const wxString name = getXmlAttribute(symbol, "name");
    // One value is no number at all, the other is a number too large to use. Both must be refused
    // as soon as the run is created, with the text from the file quoted in the message.
    for (const char* value : {"abc", "99999999"}) {
        setXmlAttribute(symbol, "value", value);
        start();
        EXPECT_EQ(run->state(), State::Failed);
        EXPECT_THAT(run->failure().utf8_string(), HasSubstr("the calibration was stopped"));
        EXPECT_THAT(run->failure().utf8_string(), HasSubstr(": \"" + std::string(value) + "\" in the file"));
        EXPECT_TRUE(isAsBefore()) << name;
    }
}

TEST_F(ThrottleAutotune, ADefinitionTableWithCellsThatCannotBeReadStopsItBeforeAnythingMoves)
{
    wxXmlNode* symbol = findXmlChild(findXmlChild(definition.GetRoot(), "tables"), "symbol");
    ASSERT_NE(symbol, nullptr);
    const wxString name = getXmlAttribute(symbol, "name");
    // The first row has one unreadable cell among good ones, the second has too few cells. Either
    // stops the run, and the message gives the table's place in the configuration tree.
    for (const char* data : {"0 0 zz 0 0", "0 0"}) {
        SCOPED_TRACE(data);
        setXmlAttribute(symbol, "data", data);
        start();
        EXPECT_EQ(run->state(), State::Failed);
        EXPECT_THAT(run->failure().utf8_string(),
                    testing::AllOf(HasSubstr("missing or unreadable cells, and the calibration was stopped"),
                                   HasSubstr(g_configTree.pathOf(name, &g_memoryMap).utf8_string())));
        EXPECT_TRUE(isAsBefore()) << name;
        EXPECT_TRUE(ecu.isInStep());
    }
}

TEST_F(ThrottleAutotune, EveryFailureLetsGoOfTheThrottleAndTakesEverythingBack)
{
    const auto jam = [] { g_throttleBody.isStuck = true; };
    // Each case waits for a piece of log text, causes its fault at that stage and lets the run
    // end. The case holding RPM comes last because, unlike the throttle and the sensor status, RPM
    // is not set back after a case.
    const struct {
        const char* after;
        std::function<void()> fault;
        const char* message;
    } cases[] = {
        {"1. Cal", jam, "doesn't move. Please"},
        {"1. Cal", [&] { ecu->hold(channels::tpsStatusMain, 3); }, "main signal as it is shorted to +5V"},
        {"2. Cal", jam, "from the limp position"},
        {"DC for 90", jam, "doesn't return to limp home position -"},
        {"3. PID", jam, "did not oscillate"},
        {"3. PID", [&] { run->abort("Exit"); }, "Exit"},
        {"", [&] { ecu->hold(channels::RPM, 800); }, "engine is not running"},
    };
    for (const auto& [after, fault, message] : cases) {
        start();
        runUntil(after);
        fault();
        // Returns at once if the fault was an abort, since the run is then no longer in the
        // running state.
        runUntil();
        EXPECT_THAT(run->failure().utf8_string(), HasSubstr(message));
        // While the link is up, a failed run restores the project and the ECU itself, so nothing
        // may remain owed. It must not leave an undo step either.
        EXPECT_TRUE(isAsBefore() && ecu.isInStep() && run->owedToTheEcu().empty()) << message;
        EXPECT_FALSE(g_memoryMap.undoList.canUndo());
        // Frees the throttle and sets the sensor status back, otherwise the next case would fail
        // for the reason of this one.
        g_throttleBody = {};
        ecu->hold(channels::tpsStatusMain, 1);
    }
}

TEST_F(ThrottleAutotune, WhatALostLinkLeavesOwedIsGivenBackInWholeValuesOnReconnecting)
{
    start();
    // Waiting for the first calibration stage means the ECU already holds temporary values when
    // the link goes.
    runUntil("1. Cal");
    ecu.port.unplug();
    // The abort has to come after the loss has been noticed. With the link still considered open,
    // the old values would be sent instead of being recorded as owed.
    ASSERT_TRUE(pollUntil([] { return !g_communication.isConnected(); }));
    run->abort("Exit");

    const eImagePatch owed = run->owedToTheEcu();
    ASSERT_FALSE(owed.variables.empty());
    for (const eByteRange range : owed.variables) {
        for (const eMemoryMapEntry& variable : g_memoryMap.variables) {
            const eByteRange place = variable.byteRange();
            // Ends are exclusive, so ranges that merely touch do not overlap. A variable at 10 to
            // 12 and a range from 11 to 14 do overlap, and the check fails because giving back
            // that range would restore only half of the value.
            const bool overlaps = place.end() > range.start && place.start < range.end();
            EXPECT_TRUE(!overlaps || (place.start >= range.start && place.end() <= range.end())) << variable.name;
        }
    }

    // Handed over before the port is plugged in, so that the values are waiting when connect()
    // succeeds.
    g_communication.giveBackOnReconnect(owed);
    ecu.port.plugIn();
    ASSERT_TRUE(ecu.connect());
    EXPECT_TRUE(isAsBefore() && ecu.isInStep());
}

} // namespace
