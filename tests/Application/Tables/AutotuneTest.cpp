// Label: autotune
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/Autotune.h"
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/RealTimeAutotune.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Texts.h"
#include "support/ConnectedEcu.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

namespace {

using eValues = std::initializer_list<std::pair<std::string_view, float>>;

/// The engine runs 10 % lean in cell (4, 9), whose VE is 80.
class AutotuneLogic : public testing::Test {
protected:
    AutotuneLogic()
    {
        view.setTable(*g_memoryMap.findTable(tables::veTable));
        view.setCellValue(4, 9, 80);
    }

    static eLogFrame frame(eValues changes = {})
    {
        const eValues steady = {{channels::RPM, 3200}, {channels::MAP, 60},         {channels::CLT, 90},
                                {channels::VE, 80},    {channels::wboLambda, 1.1F}, {channels::lambdaTarget, 1}};
        eLogFrame result;
        for (const eValues& values : {steady, changes}) {
            for (const auto& [name, value] : values)
                g_logMap.findEntry(name)->setFloatValue(result, value);
        }
        return result;
    }

    void record(int count, eValues changes = {})
    {
        for (int i = 0; i < count; ++i)
            log.append(frame(changes));
    }

    /// The verdicts of a run over so many frames that begin with a changed one, a digit each.
    std::string verdicts(int count, eValues first)
    {
        log.clear();
        record(1, first);
        record(count - 1);
        EXPECT_TRUE(autotune.run(g_memoryMap, log, g_logMap));
        std::string digits;
        for (std::size_t i = 0; i < log.size(); ++i)
            digits += std::to_string(g_logMap.findEntry(channels::autoTuneRejectionReason)->getValue(log[i]));
        return digits;
    }

    eConnectedEcu ecu;
    eTable3DCfg view;
    eFrameStore log;
    eAutotune autotune;
};

TEST_F(AutotuneLogic, WritesEveryVerdictIntoTheLog)
{
    autotune.settings.maxTps = 90;
    EXPECT_EQ(verdicts(2, {{channels::lambdaTarget, 0.3F}}), "10");
    EXPECT_EQ(verdicts(2, {{channels::MAP, 10}}), "20");
    EXPECT_EQ(verdicts(2, {{channels::MAP, 10}, {channels::TPS, 95}}), "30");
    EXPECT_EQ(verdicts(11, {{channels::overrunFuelCorrection, -5}}), "54444444440");
    EXPECT_EQ(verdicts(2, {{channels::fuelCut, 1}}), "64");
    EXPECT_EQ(verdicts(2, {{channels::sparkCutPercent, 1}}), "74");
    EXPECT_EQ(verdicts(21, {{channels::TPSRate, -51}, {channels::RPM, 1200}}), "8" + std::string(19, '4') + "0");
    EXPECT_EQ(verdicts(3, {{channels::wboRI, 0.3F}}), "940");
}

TEST_F(AutotuneLogic, TrimsWeighsAndAppliesToTheTableOfTheRun)
{
    record(8);
    record(1, {{channels::wboLambda, 2}});
    record(1, {{channels::wboLambda, 0.5F}});
    ASSERT_TRUE(autotune.run(g_memoryMap, log, g_logMap));
    EXPECT_EQ(autotune.cell(4, 9).sampleCount, 8);
    EXPECT_NEAR(autotune.cell(4, 9).proposedVe, 864, 1);
    EXPECT_EQ(autotune.cell(4, 9).lambdaDifference, -100);
    EXPECT_FALSE(autotune.cell(5, 9).hasResult);

    autotune.settings.veTableNumber = 2;
    ASSERT_TRUE(autotune.applyProposedVe(view, view.allCells(), 50));
    EXPECT_NEAR(view.cellValue(4, 9), 83.2, 0.11);
    EXPECT_TRUE(autotune.cell(4, 9).applied);
    EXPECT_FALSE(autotune.cell(5, 9).applied);

    EXPECT_THAT(autotune.run(g_memoryMap, log, eLogMap()).reason().utf8_string(), testing::HasSubstr("\"RPM\""));
    EXPECT_TRUE(autotune.cell(4, 9).hasResult);
}

TEST_F(AutotuneLogic, RealTimeStepsArePacedAcrossTheWrapAndEndInALock)
{
    eRealTimeAutotune tuner(view);
    const auto stepAt = [&](std::uint8_t stamp, eValues changes = {}) {
        eLogFrame now = frame(changes);
        now.payload[0] = stamp;
        return tuner.step(now).has_value();
    };
    EXPECT_EQ(tuner.obstacle(frame({{channels::RPM, 599}})), eText::AutotuneRpmTooLow);
    EXPECT_EQ(tuner.obstacle(frame({{channels::CLT, 69}})), eText::AutotuneCltTooLow);

    EXPECT_TRUE(stepAt(250));
    EXPECT_FLOAT_EQ(view.cellValue(4, 9), 82);
    EXPECT_EQ(tuner.grade({4, 9}), eCellGrade::Far);
    EXPECT_FALSE(stepAt(8));
    EXPECT_FALSE(stepAt(20, {{channels::lambdaTarget, 0}}));

    const int algorithm = g_appConfig.getOption(eOption::RealTimeAutotuneAlgorithm);
    g_appConfig.setOption(eOption::RealTimeAutotuneAlgorithm, 2);
    EXPECT_TRUE(stepAt(40, {{channels::wboLambda, 1}}));
    g_appConfig.setOption(eOption::RealTimeAutotuneAlgorithm, algorithm);
    EXPECT_FLOAT_EQ(view.cellValue(5, 10), 82.8F);
    EXPECT_TRUE(eCellLocks(view).isCellLocked({4, 9}));
    EXPECT_TRUE(stepAt(60));
    EXPECT_FLOAT_EQ(view.cellValue(4, 9), 82);
}

} // namespace
