/*
 * Loads the definitions for one pair of firmware version and device model before the test body
 * runs. A load that is refused, or that shows the user anything, fails in the set-up, and
 * GoogleTest then skips the body.
 */
#pragma once

#include "Application/Definitions/ConfigTreeStructure.h"
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/ProjectDefinition.h"
#include "Application/Parameters/MemoryMap.h"
#include "Common/AppIdentity.h"
#include "support/RecordingPrompts.h"

#include <gmock/gmock.h>

/// Runs a test on every shipped firmware version for both device models, with its definitions in the globals.
/// Instantiate with `eShippedDefinitionsTest::everyOne()` and `eShippedDefinitionsTest::nameOf`.
class eShippedDefinitionsTest : public testing::TestWithParam<std::tuple<int, bool>> {
public:
    // Two versions by two models give four runs of each test.
    static auto everyOne() { return testing::Combine(testing::Values(3016, 3073), testing::Bool()); }
    static std::string nameOf(const testing::TestParamInfo<ParamType>& info)
    {
        return (std::get<bool>(info.param) ? "Fernlow" : "Glorn") + std::to_string(std::get<int>(info.param));
    }

protected:
    void SetUp() override
    {
        g_fernlowModel = std::get<bool>(GetParam());
        const eStatus loaded = loadProjectDefinition(version(), true);
        ASSERT_TRUE(loaded) << loaded.reason();
        ASSERT_EQ(m_prompts.shown(), "");
    }
    // The model flag is global, so it is put back for tests that run later in the same process.
    void TearDown() override { g_fernlowModel = false; }

    static int version() { return std::get<int>(GetParam()); }

    // Built with the fixture, before `SetUp`, so it also catches messages that the load itself
    // shows.
    eRecordingPrompts m_prompts;
};
