// Label: autotune
#include "Application/Definitions/LogMap.h"
#include "Application/Definitions/Names.h"
#include "Application/Logging/FrameStore.h"
#include "Application/Parameters/MemoryMap.h"
#include "Application/Parameters/ModelEdit.h"
#include "Application/Settings/AppConfig.h"
#include "Application/Tables/Autotune.h"
#include "Application/Tables/AutotuneBlend.h"
#include "Application/Tables/AutotunePass.h"
#include "Application/Tables/CellLocks.h"
#include "Application/Tables/RealTimeAutotune.h"
#include "Application/Tables/Table3DCfg.h"
#include "Common/Texts.h"
#include "ecusim/Plant.h"
#include "support/ConnectedEcu.h"
#include "support/SampleFrames.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <thread>

namespace {

using eValues = std::vector<std::pair<std::string_view, float>>;

/// The engine runs 10 % lean in cell (4, 9), whose VE is 80.
class AutotuneLogic : public testing::Test {
protected:
    AutotuneLogic()
    {
        view.setTable(*g_memoryMap.findTable(tables::veTable));
        view.setCellValue(4, 9, 80);
    }

    // The changes are written after the steady values, so a channel named in both ends up changed.
    // The steady lambda of 1.1 against a target of 1 is what makes the engine 10 % lean.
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

    /// The verdicts of the first frames of a run, a character each ('A' for 10), over one frame before them, so many
    /// frames of which the first is changed, and enough steady ones after them for every exhaust to be read.
    std::string verdicts(int count, eValues first, eValues before = {}, eValues rest = {})
    {
        log.clear();
        record(1, before);
        record(1, first);
        record(count - 1, rest);
        record(20, rest);
        // The run writes its verdict into each frame, which is why the codes are read back from
        // the log afterwards.
        EXPECT_TRUE(autotune.run(g_memoryMap, log, g_logMap));
        std::string codes;
        // The frame before the run is log[0], so the text has count + 1 characters: "0100" is the
        // frame before, the changed one and two steady ones.
        for (std::size_t i = 0; i <= static_cast<std::size_t>(count); ++i)
            codes += "0123456789A"[g_logMap.findEntry(channels::autoTuneRejectionReason)->getValue(log[i])];
        return codes;
    }

    eConnectedEcu ecu;
    eTable3DCfg view;
    eFrameStore log;
    eAutotune autotune;
};

TEST_F(AutotuneLogic, WritesEveryVerdictIntoTheLog)
{
    // Set below the 95 of the TPS case, so that this frame is out of range.
    autotune.settings.maxTps = 90;
    struct eCase {
        const char* what;
        eValues first;
        eValues before;
        eValues rest;
        std::string expected;
    };
    // A verdict can spread to neighbours: 4 marks frames that are sound themselves but whose
    // exhaust was read in, or too soon after, a disturbance. A slower engine settles later, over
    // 19 frames at 1200 rpm against 9 at 3600. The low target and the warm-up disturb no frame
    // after them.
    const std::vector<eCase> cases = {
        {"a low target, then steady", {{channels::lambdaTarget, 0.3F}}, {}, {}, "0100"},
        {"MAP out of range", {{channels::MAP, 10}}, {{channels::MAP, 10}}, {{channels::MAP, 10}}, "222"},
        {"TPS out of range", {{channels::TPS, 95}}, {}, {}, "0300"},
        {"overrun, and the frame before it read through it",
         {{channels::overrunFuelCorrection, -5}},
         {},
         {},
         "454444444440"},
        {"fuel cut", {{channels::fuelCut, 1}}, {}, {}, "464"},
        {"spark cut", {{channels::sparkCutPercent, 1}}, {}, {}, "474"},
        {"a throttle transient at a slow engine speed",
         {{channels::TPSRate, -51}, {channels::RPM, 1200}},
         {{channels::RPM, 1200}},
         {{channels::RPM, 1200}},
         "48" + std::string(19, '4') + "0"},
        {"a step in engine speed",
         {{channels::RPM, 3600}},
         {},
         {{channels::RPM, 3600}},
         "48" + std::string(9, '4') + "0"},
        {"a faulty wideband", {{channels::wboRI, 0.3F}}, {}, {}, "4940"},
        {"a step in manifold pressure",
         {{channels::MAP, 70}},
         {},
         {{channels::MAP, 70}},
         "48" + std::string(9, '4') + "0"},
        {"warm-up", {{channels::engineState, 3}}, {}, {}, "4A00"},
    };
    for (const eCase& test : cases) {
        const auto count = static_cast<int>(test.expected.size()) - 1;
        EXPECT_EQ(verdicts(count, test.first, test.before, test.rest), test.expected) << test.what;
    }
    // The summary covers the last case alone: 1 + 1 + 2 + 20 = 24 frames, which is 17 + 6 + 1. One
    // settling frame is the leading 4 of "4A00"; the other five are at the end of the log, where
    // no later frames hold their exhaust.
    EXPECT_EQ(autotuneSummary(autotune).utf8_string(), "17 frames used; left out: 6 settling, 1 warm-up");
}

TEST_F(AutotuneLogic, TrimsWeighsAndAppliesToTheTableOfTheRun)
{
    // Each exhaust is read a few frames later: the spikes fall on frames whose cycles are within the log.
    record(20);
    record(1, {{channels::wboLambda, 2}});
    record(1, {{channels::wboLambda, 0.5F}});
    record(8);
    ASSERT_TRUE(autotune.run(g_memoryMap, log, g_logMap));
    // Of the 30 frames 21 count. Without the trimming the spikes of 2 and 0.5, whose mean is 1.25,
    // would pull the result above 1.1.
    EXPECT_EQ(autotune.cell(4, 9).sampleCount, 21);
    // In tenths: 80 * 1.1 = 88.0. The lambda difference is in thousandths, target less reading: 1
    // - 1.1 = -0.1.
    EXPECT_EQ(autotune.cell(4, 9).proposedVe, 880);
    EXPECT_EQ(autotune.cell(4, 9).lambdaDifference, -100);
    EXPECT_FALSE(autotune.cell(5, 9).hasResult);

    // Changed after the run on purpose: the proposals belong to the table that was evaluated, and
    // applying them must not follow the setting to another one.
    autotune.settings.veTableNumber = 2;
    ASSERT_TRUE(autotune.applyProposedVe(view, view.allCells(), 50));
    // Half of the way from 80 to 88; the margin allows for the step in which the cell is stored.
    EXPECT_NEAR(view.cellValue(4, 9), 84, 0.11);
    EXPECT_TRUE(autotune.cell(4, 9).applied);
    EXPECT_FALSE(autotune.cell(5, 9).applied);

    // An empty log map lacks the channels that a run needs. The failure names the channel and
    // leaves the earlier results standing.
    EXPECT_THAT(autotune.run(g_memoryMap, log, eLogMap()).reason().utf8_string(), testing::HasSubstr("\"RPM\""));
    EXPECT_TRUE(autotune.cell(4, 9).hasResult);
}

/// A log of a drive that dwells on scattered points of the table, fuelled from the tune and measured against the truth,
/// each reading a delay after its fuelling.
class AutotuneFit : public AutotuneLogic {
protected:
    /// Anywhere on the table, unless `map` holds the engine at one pressure.
    void driveOver(const std::vector<float>& truth, int points, std::optional<float> map = {})
    {
        eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
        const eMemoryMapTblEntry& loads = *g_memoryMap.findTable(tables::mapBins);
        const eMemoryMapTblEntry& speeds = *g_memoryMap.findTable(tables::rpmBins);
        // Turns a fractional position on an axis into its value: 2.5 is midway between bins 2 and
        // 3. It reads the bin above as well, so a position must lie below the last bin.
        const auto bin = [](const eMemoryMapTblEntry& bins, float at) {
            const int below = static_cast<int>(at);
            return std::lerp(bins.getCellDisplayValue(below, 0, false), bins.getCellDisplayValue(below + 1, 0, false),
                             at - static_cast<float>(below));
        };
        const std::vector<int> tune = rawCells(table);
        // Puts the truth into the shared table for the time of one lookup, so that truth and tune
        // are blended by the same code. The tune is put back from raw values, which spares it a
        // conversion through display units; a caller sees the table unchanged.
        const auto veAt = [&](const std::vector<float>* cells, float map, float rpm) {
            if (cells) {
                for (int index = 0; index < std::ssize(*cells); ++index)
                    table.setCellFloat(index % table.width, index / table.width, (*cells)[index]);
            }
            const float ve = lookUp(g_memoryMap, tables::veTable, map, rpm);
            for (int index = 0; index < std::ssize(tune); ++index)
                table.setCell(index % table.width, index / table.width, tune[index]);
            return ve;
        };

        // A fixed seed, so that a failing drive can be repeated.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(0, 1);
        std::vector<float> lambdas;
        log.clear();
        for (int point = 0; point < points; ++point) {
            // Columns 2 to 9 and rows 5 to 12 at most, anywhere between their centres.
            const float pressure = map.value_or(bin(loads, 2 + 7 * across(random)));
            const float rpm = bin(speeds, 5 + 7 * across(random));
            const float fuelled = veAt(nullptr, pressure, rpm);
            // Too little fuel gives a lambda above 1: a true VE of 88 fuelled as 80 reads 1.1.
            const float lambda = veAt(&truth, pressure, rpm) / fuelled;
            const int delay = exhaustDelayFrames(rpm);
            for (int frame = 0; frame < kDwell; ++frame) {
                // The loop variable hides the method of the same name, hence this->.
                log.append(this->frame({{channels::MAP, pressure}, {channels::RPM, rpm}, {channels::VE, fuelled}}));
                lambdas.push_back(lambda);
                // The first frames of a dwell have no exhaust of this point yet and keep the 1.1
                // that frame() gave them, a reading that matches no fuelling. A run that used them
                // would find a true tune lean.
                if (frame >= delay) {
                    // The log and the list of lambdas are filled in step from empty, so one index
                    // serves both. The reading in frame 50 with a delay of 5 comes from the
                    // fuelling of frame 45.
                    const std::size_t read = log.size() - 1;
                    g_logMap.findEntry(channels::wboLambda)->setFloatValue(log.modify(read), lambdas[read - delay]);
                }
            }
        }
    }

    // Must stay above the delay at the slowest speed driven, or the points there would record no
    // exhaust of their own.
    static constexpr int kDwell = 40;
};

TEST_F(AutotuneFit, PutsEachReadingDownToTheBlendedCellsAndLeavesTheRestAlone)
{
    const eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    const std::vector<int> tune = rawCells(table);
    const auto truthOf = [&](const std::function<float(int, int)>& factor) {
        std::vector<float> truth;
        for (int index = 0; index < std::ssize(tune); ++index) {
            const int x = index % table.width;
            const int y = index / table.width;
            truth.push_back(table.getCellDisplayValue(x, y, false) * factor(x, y));
        }
        return truth;
    };
    struct eCase {
        const char* what;
        std::function<float(int, int)> factor;
        /// How far a proposal may lie from the truth.
        double tolerance;
    };
    // The factors turn the tune into the truth: at 1 / 0.85 the engine needs about 1.18 times the
    // VE it is given. A tolerance of 0 also marks the case in which nothing at all may change.
    const std::vector<eCase> cases = {
        {"a true tune", [](int, int) { return 1.0F; }, 0},
        {"a tune 15 % lean", [](int, int) { return 1 / 0.85F; }, 0.005},
        {"a tune off by up to 12 % either way, cell by cell",
         [](int x, int y) { return 1 + 0.12F * std::sin(1.3F * x) * std::cos(0.9F * y); }, 0.01},
    };
    for (const eCase& test : cases) {
        const std::vector<float> truth = truthOf(test.factor);
        driveOver(truth, 300);
        ASSERT_TRUE(autotune.run(g_memoryMap, log, g_logMap)) << test.what;
        int results = 0;
        for (int index = 0; index < std::ssize(tune); ++index) {
            const int x = index % table.width;
            const int y = index / table.width;
            const eAutotuneCell cell = autotune.cell(x, y);
            const float current = table.getCellDisplayValue(x, y, false);
            // The drive blends columns 2 to 9 and rows 5 to 12; this bound leaves one cell more on
            // every side. Beyond it a cell must have neither a result nor samples.
            if (x > 10 || y > 13 || x < 1 || y < 4) {
                EXPECT_FALSE(cell.hasResult) << test.what << " " << x << "," << y;
                EXPECT_EQ(cell.sampleCount, 0) << test.what << " " << x << "," << y;
            }
            if (!cell.hasResult)
                continue;
            ++results;
            const float truthHere = truth[static_cast<std::size_t>(index)];
            if (test.tolerance == 0) {
                EXPECT_TRUE(cell.onTarget) << test.what << " " << x << "," << y;
            }
            // A cell on target proposes no change, so its current value is checked against the
            // truth, with the tuning tolerance on top. Other cells are judged by what they
            // propose.
            if (cell.onTarget) {
                EXPECT_EQ(cell.veDifference, 0) << test.what;
                EXPECT_NEAR(truthHere / current, 1, kAutotuneTolerance + test.tolerance)
                    << test.what << " " << x << "," << y;
            } else {
                // The proposal is in tenths of VE, and the extra 0.002 covers its rounding: at a
                // VE of 50 half a tenth is 0.001.
                EXPECT_NEAR(static_cast<float>(cell.proposedVe) / 10 / truthHere, 1, test.tolerance + 0.002)
                    << test.what << " " << x << "," << y;
            }
        }
        // Keeps the loop from passing for want of cells with results.
        EXPECT_GT(results, 30) << test.what;
        ASSERT_TRUE(autotune.applyProposedVe(view, view.allCells(), 100));
        if (test.tolerance == 0) {
            EXPECT_EQ(rawCells(table), tune) << test.what;
        }
        // Applying the proposals changed the shared table, so the tune is put back before the next
        // case builds its drive on it.
        eModelEdit restore(g_memoryMap, kWithoutUndo);
        for (int index = 0; index < std::ssize(tune); ++index)
            view.table->setCell(index % table.width, index / table.width, tune[index]);
        restore.commit();
    }
}

TEST_F(AutotuneFit, APassBesideTheWindowFindsWhatARunFindsAndWritesOnlyTheFramesThatItJudged)
{
    const eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    std::vector<float> truth;
    for (int index = 0; index < table.width * table.height; ++index)
        truth.push_back(table.getCellDisplayValue(index % table.width, index / table.width, false) *
                        (1 + 0.1F * std::sin(0.7F * static_cast<float>(index))));
    driveOver(truth, 200);
    const eLogMapEntry& throttleRate = *g_logMap.findEntry(channels::TPSRate);
    const eLogMapEntry& widebandRi = *g_logMap.findEntry(channels::wboRI);
    // A throttle transient every 97 frames and a wideband fault 41 frames after it. As 97 is no
    // multiple of the 40-frame dwell, they fall on different stages of the dwells and give the
    // passes rejected frames to agree on.
    for (std::size_t index = 0; index < log.size(); index += 97) {
        throttleRate.setFloatValue(log.modify(index), 60);
        if (index + 41 < log.size())
            widebandRi.setFloatValue(log.modify(index + 41), 0.3F);
    }
    // Taken before any run, because a run writes its verdicts into the frames; restore() goes back
    // to this state.
    const std::vector<eLogFrame> recorded = framesOf(log);

    eFrameStore straightLog;
    straightLog.append(log);
    eAutotune straight;
    ASSERT_TRUE(straight.run(g_memoryMap, straightLog, g_logMap));
    const std::vector<eLogFrame> straightFrames = framesOf(straightLog);
    // Index 0 counts the frames that were used. These two checks make sure that the log has plenty
    // of both kinds, so that the comparison below means something.
    ASSERT_GT(straight.verdicts()[0], 1000);
    ASSERT_GT(straight.verdicts()[static_cast<int>(eRejection::Wideband)], 10);
    const auto expectResultsOfTheRun = [&](const eAutotune& tuned, const char* what) {
        EXPECT_EQ(tuned.verdicts(), straight.verdicts()) << what;
        int results = 0;
        for (int y = 0; y < table.height; ++y) {
            for (int x = 0; x < table.width; ++x) {
                EXPECT_EQ(tuned.cell(x, y), straight.cell(x, y)) << what << " " << x << ", " << y;
                results += straight.cell(x, y).hasResult ? 1 : 0;
            }
        }
        EXPECT_GT(results, 10);
    };

    eLogFrame live = this->frame({{channels::RPM, 2000}});
    // The first payload byte is the frame's stamp. Counting on from the newest one, with the cast
    // wrapping 255 to 0, makes this the next frame rather than a repeat.
    live.payload[0] = static_cast<std::uint8_t>(log.newest().stamp() + 1);
    eFrameStore other;
    other.append(live);
    struct eCase {
        const char* what;
        std::function<void(eFrameStore&)> meanwhile;
        std::vector<eLogFrame> expected;
    };
    // Live frames are expected back exactly as they were recorded: the pass did not judge them, so
    // it must leave them alone, even where one has taken the place of a judged frame.
    std::vector<eLogFrame> appended = straightFrames;
    appended.insert(appended.end(), 30, live);
    std::vector<eLogFrame> replaced = straightFrames;
    replaced.back() = live;
    const std::vector<eCase> cases = {
        {"nothing", [](eFrameStore&) {}, straightFrames},
        {"live frames recorded",
         [&](eFrameStore& into) {
             for (int count = 0; count < 30; ++count)
                 into.append(live);
         },
         appended},
        {"the newest frame replaced by a live one", [&](eFrameStore& into) { into.add(live, false); }, replaced},
        {"another log opened",
         [&](eFrameStore& into) {
             eFrameStore opened;
             opened.append(other);
             into.replaceWith(std::move(opened));
         },
         {live}},
    };
    const auto restore = [&] {
        log.clear();
        for (const eLogFrame& frame : recorded)
            log.append(frame);
    };
    for (const eCase& test : cases) {
        restore();
        eAutotune tuned;
        eAutotuneJob job;
        ASSERT_TRUE(tuned.prepare(g_memoryMap, g_logMap, job));
        // Started before the log is touched, so whatever meanwhile() does may happen while the
        // pass is still at work. Its results have to depend on the log as it was here.
        eAutotunePass pass(std::move(job), log);
        test.meanwhile(log);
        // This is where the pass hands over: the results go to the autotune and the verdicts into
        // those judged frames that the log still holds.
        ASSERT_TRUE(pass.finish(tuned, log)) << test.what;
        expectResultsOfTheRun(tuned, test.what);
        EXPECT_TRUE(framesOf(log) == test.expected) << test.what;
    }

    // Cancelled, it changes no frame and keeps the results of the run before, however far it had come.
    eFrameStore empty;
    eAutotune kept;
    // A run over an empty log leaves results unlike those of the recorded drive, so anything that
    // a cancelled pass let through would show.
    ASSERT_TRUE(kept.run(g_memoryMap, empty, g_logMap));
    const eAutotune before = kept;
    // Cancelled at once, and again after the work is done. In the second round finish() has
    // complete results at hand and must still discard them.
    for (const bool waitsForTheEnd : {false, true}) {
        restore();
        eAutotuneJob job;
        ASSERT_TRUE(kept.prepare(g_memoryMap, g_logMap, job));
        eAutotunePass pass(std::move(job), log);
        while (waitsForTheEnd && !pass.isDone())
            std::this_thread::yield();
        pass.cancel();
        EXPECT_FALSE(pass.finish(kept, log));
        EXPECT_TRUE(framesOf(log) == recorded);
        EXPECT_EQ(kept.verdicts(), before.verdicts());
        EXPECT_EQ(kept.cell(5, 8), before.cell(5, 8));
    }
}

TEST_F(AutotuneFit, ACellThatTheEngineOnlyCameNearIsNotReached)
{
    // Full throttle stays a little above the 100 kPa column, whose cells are lean; those of 115 kPa are right.
    const eMemoryMapTblEntry& table = *g_memoryMap.findTable(tables::veTable);
    const eMemoryMapTblEntry& loads = *g_memoryMap.findTable(tables::mapBins);
    const int column = 8;
    const float below = loads.getCellDisplayValue(column, 0, false);
    const float above = loads.getCellDisplayValue(column + 1, 0, false);
    const std::vector<int> tune = rawCells(table);
    std::vector<float> truth;
    for (int index = 0; index < std::ssize(tune); ++index) {
        const int x = index % table.width;
        truth.push_back(table.getCellDisplayValue(x, index / table.width, false) * (x <= column ? 1 / 0.85F : 1));
    }
    // With columns at 100 and 115 kPa this holds the engine at 101 kPa, where the upper column has
    // a share of 1/15.
    driveOver(truth, 200, below + (above - below) / 15);
    ASSERT_TRUE(autotune.run(g_memoryMap, log, g_logMap));

    int corrected = 0;
    for (int y = 0; y < table.height; ++y) {
        // So small a share must count neither as a sample nor as a reason to change the cell,
        // though each reading is lean.
        EXPECT_FALSE(autotune.cell(column + 1, y).hasResult) << y;
        EXPECT_EQ(autotune.cell(column + 1, y).sampleCount, 0) << y;
        const eAutotuneCell reached = autotune.cell(column, y);
        if (!reached.hasResult)
            continue;
        ++corrected;
        // The wider tolerance is needed because the upper column's share dilutes the reading. With
        // equal VE in both columns it is 14/15 * 1.176 + 1/15 = 1.165, about 1 % short of the
        // truth.
        EXPECT_NEAR(static_cast<float>(reached.proposedVe) / 10 / truth[column + y * table.width], 1,
                    kAutotuneTolerance)
            << y;
    }
    EXPECT_GT(corrected, 5);
    ASSERT_TRUE(autotune.applyProposedVe(view, view.allCells(), 100));
    const std::vector<int> after = rawCells(table);
    for (int y = 0; y < table.height; ++y)
        EXPECT_EQ(after[column + 1 + y * table.width], tune[column + 1 + y * table.width]) << y;
}

/// A warm engine that the test moves from point to point, its readings a delay and a lag behind the fuelling, and its
/// ECU blending the tune that the session is changing. Every frame is shown to the session, as a fast window would.
class RealTimeSession : public AutotuneLogic {
protected:
    // The base class has already set cell (4, 9) to 80 when the map is copied, so truth and tune
    // differ only in the cells changed below.
    RealTimeSession() : truthMap(g_memoryMap)
    {
        // Lean by 15 % around (3, 5), right around (10, 13).
        eMemoryMapTblEntry& truth = *truthMap.findTable(tables::veTable);
        for (int x = 2; x <= 5; ++x) {
            for (int y = 4; y <= 7; ++y)
                truth.setCellFloat(x, y, truth.getCellDisplayValue(x, y, false) / 0.85F);
        }
    }

    static float binAt(std::string_view bins, float position)
    {
        const eMemoryMapTblEntry& table = *g_memoryMap.findTable(bins);
        const int below = static_cast<int>(position);
        return std::lerp(table.getCellDisplayValue(below, 0, false), table.getCellDisplayValue(below + 1, 0, false),
                         position - static_cast<float>(below));
    }

    /// At a point between bins; checks after each frame that every locked cell lies within 3 % of the truth.
    void run(int frames, float loadPosition, float rpmPosition)
    {
        const float map = binAt(tables::mapBins, loadPosition);
        const float rpm = binAt(tables::rpmBins, rpmPosition);
        for (int i = 0; i < frames; ++i) {
            // Looked up anew for each frame, since the session may have changed the tune in the
            // frame before.
            const float fuelled = lookUp(g_memoryMap, tables::veTable, map, rpm);
            exhaust.push_back(lookUp(truthMap, tables::veTable, map, rpm) / fuelled);
            // The engine's delay is not quite what the program reckons with.
            const auto delay = static_cast<std::size_t>(exhaustDelayFrames(rpm) + 1);
            // The history is kept from one run() to the next, so a new point first receives the
            // exhaust of the old one. Until there is enough of it the reading is 1.
            const float arriving = exhaust.size() > delay ? exhaust[exhaust.size() - 1 - delay] : 1;
            // The sensor closes a third of the gap per frame: from 1 towards 1.15 it reads 1.05,
            // then 1.083.
            sensor += (arriving - sensor) / 3;
            eLogFrame now = frame(
                {{channels::MAP, map}, {channels::RPM, rpm}, {channels::VE, fuelled}, {channels::wboLambda, sensor}});
            // Wraps from 255 to 0 during longer runs, as a stamp of one byte must.
            now.payload[0] = stamp++;
            tuner.step(now);
            lockedCellsAreRight();
        }
    }

    // Called after each frame because a cell locked too early could be put right later and look
    // fine at the end. The locks are read afresh each time, to see what the latest step did.
    void lockedCellsAreRight()
    {
        const eCellLocks locks(view);
        const eMemoryMapTblEntry& tune = *g_memoryMap.findTable(tables::veTable);
        const eMemoryMapTblEntry& truth = *truthMap.findTable(tables::veTable);
        for (int x = 0; x < tune.width; ++x) {
            for (int y = 0; y < tune.height; ++y) {
                if (locks.isCellLocked(view.toTable(x, y))) {
                    ASSERT_NEAR(tune.getCellDisplayValue(x, y, false) / truth.getCellDisplayValue(x, y, false), 1, 0.03)
                        << x << "," << y;
                }
            }
        }
    }

    // Negative where the tune is too low: 80 against a truth of 88 gives -0.09.
    static float error(const eMemoryMap& tuneMap, const eMemoryMap& truth, int x, int y)
    {
        return tuneMap.findTable(tables::veTable)->getCellDisplayValue(x, y, false) /
                   truth.findTable(tables::veTable)->getCellDisplayValue(x, y, false) -
               1;
    }

    eMemoryMap truthMap;
    eRealTimeAutotune tuner{view};
    std::deque<float> exhaust;
    float sensor = 1;
    std::uint8_t stamp = 0;
};

TEST_F(RealTimeSession, ACellThatANeighbourHidesIsNeitherLockedNorShownAsOnTarget)
{
    // Held on row 5, 70 % of the way from column 3 to column 4: column 3 is 5 % lean, column 4 rich by as much as
    // makes up for it there, so every reading is on target.
    const eMemoryMapTblEntry& tune = *g_memoryMap.findTable(tables::veTable);
    eMemoryMapTblEntry& truth = *truthMap.findTable(tables::veTable);
    const float hidden = tune.getCellDisplayValue(3, 5, false);
    truth.setCellFloat(3, 5, hidden * 1.05F);
    // Column 3 has a share of 0.3 and column 4 one of 0.7. At a VE of 70 the first is 3.5 short
    // and the second 1.5 too high, and 0.3 * 3.5 = 0.7 * 1.5 = 1.05, so the blend comes out right.
    truth.setCellFloat(4, 5, tune.getCellDisplayValue(4, 5, false) - 0.3F * 0.05F * hidden / 0.7F);
    run(400, 3.7F, 5);

    const eCellLocks locks(view);
    EXPECT_FALSE(locks.isCellLocked(view.toTable(3, 5)));
    // The cell has to show some grade, as the engine runs on it, but not the one that would tell
    // the user it is finished.
    EXPECT_NE(tuner.grade(view.toTable(3, 5)), eCellGrade::OnTarget);
    EXPECT_NE(tuner.grade(view.toTable(3, 5)), eCellGrade::None);
}

TEST_F(RealTimeSession, ReadingsOfThePointBeforeChangeNothingAtTheNextAndLocksWaitForTheTarget)
{
    const std::vector<int> before = rawCells(*view.table);
    // The ECU takes less than half of this cell here, and as much at every frame: the readings tell how the blend
    // runs, not the cell, which is neither changed nor locked.
    run(400, 3.4F, 5.3F);
    EXPECT_EQ(rawCells(*view.table), before);
    EXPECT_FALSE(eCellLocks(view).isCellLocked({3, 5}));
    EXPECT_EQ(tuner.grade({3, 5}), eCellGrade::Far);

    // The lean exhaust of the first point is still on its way when the engine reaches the second.
    const std::vector<int> atFirst = rawCells(*view.table);
    // Cell (10, 13) has a share of 0.8 * 0.9 = 0.72 here and is right from the start, so the
    // session should lock it without changing it. Leftover lean readings put down to it would
    // raise it.
    run(200, 10.2F, 13.1F);
    EXPECT_TRUE(eCellLocks(view).isCellLocked({10, 13}));
    EXPECT_EQ(tuner.grade({10, 13}), eCellGrade::OnTarget);
    EXPECT_EQ(rawCells(*view.table), atFirst);

    // Only cells that the first point's readings reached have changed.
    const std::vector<int> after = rawCells(*view.table);
    for (int index = 0; index < std::ssize(before); ++index) {
        const int x = index % view.table->width;
        const int y = index / view.table->width;
        if (x < 3 || x > 4 || y < 5 || y > 6) {
            EXPECT_EQ(after[index], before[index]) << x << "," << y;
        }
    }
}

TEST_F(RealTimeSession, AnIdlingEngineThatFeedsFourCellsBringsEachOneThatChangesNearTheTruth)
{
    // The engine idles between four lean cells, hunting enough to tell them apart; it first came in nearer to one of
    // them.
    const eMemoryMap start(g_memoryMap);
    run(150, 3.3F, 5.3F);
    // The load alternates with each swing and the speed with every second one, so four swings
    // visit four points, each nearest to a different cell. The changing shares are what lets the
    // readings tell the cells apart; 60 swings make 15 rounds.
    for (int swing = 0; swing < 60; ++swing)
        run(20, 3.35F + 0.3F * static_cast<float>(swing % 2), 5.3F + 0.4F * static_cast<float>(swing / 2 % 2));

    int changed = 0;
    for (int x = 2; x <= 5; ++x) {
        for (int y = 4; y <= 7; ++y) {
            const float was = error(start, truthMap, x, y);
            const float is = error(g_memoryMap, truthMap, x, y);
            // Both errors come from the same calculation, so an untouched cell compares exactly
            // equal and is left out of the count.
            if (is == was)
                continue;
            ++changed;
            EXPECT_LT(std::abs(is), 0.03) << x << "," << y << ": " << is;
            EXPECT_LE(std::abs(is), std::abs(was)) << x << "," << y;
        }
    }
    EXPECT_GE(changed, 4);
}

TEST_F(RealTimeSession, StepsArePacedByTheDelayAcrossTheWrapOfTheFrameStamp)
{
    EXPECT_EQ(tuner.obstacle(frame({{channels::RPM, 599}})), eText::AutotuneRpmTooLow);
    EXPECT_EQ(tuner.obstacle(frame({{channels::CLT, 69}})), eText::AutotuneCltTooLow);
    // Tells whether the session took a step on a frame with this stamp.
    const auto stepAt = [&](std::uint8_t at, eValues changes = {}) {
        eLogFrame now = frame(changes);
        now.payload[0] = at;
        return tuner.step(now).has_value();
    };
    // Stamp 250 again is the same frame. Stamp 8 is 14 frames on, (8 - 250) modulo 256, and too
    // soon; plain subtraction would give -242. At 20 the target of 0 rules the frame out, and at
    // 40, which is 46 frames after the first step, the next one is due.
    EXPECT_TRUE(stepAt(250));
    EXPECT_FALSE(stepAt(250));
    EXPECT_FALSE(stepAt(8));
    EXPECT_FALSE(stepAt(20, {{channels::lambdaTarget, 0}}));
    EXPECT_TRUE(stepAt(40));
}

} // namespace
