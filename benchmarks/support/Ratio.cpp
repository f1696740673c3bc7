/*
 * Collects pairs of measurements at static initialisation, runs them all in several rounds, and
 * prints each pair's ratio beside its limit. The two halves of a pair are separate benchmarks,
 * tied together only by the suffixes "/ours" and "/floor", which registration and the final lookup
 * must spell alike.
 */
#include "support/Ratio.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr double kSecondsPerRound = 0.1;

struct eLimit {
    std::string name;
    double ratio;
};

// A static inside the function exists from the first call on, so benchmark objects in other files
// can register whatever the order of static initialisation.
std::vector<eLimit>& limits()
{
    static std::vector<eLimit> list;
    return list;
}

/// Keeps the best round of each measurement: noise only ever adds time.
class eBestCosts : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                continue;
            }
            const auto stated = run.counters.find("cost");
            const double cost = stated != run.counters.end()
                                    ? stated->second.value
                                    : run.real_accumulated_time / static_cast<double>(run.iterations);
            // The first round inserts its cost and later ones can only lower it: 0.04, 0.03, 0.05
            // leaves 0.03. The function name is the key because the full name also carries
            // suffixes for the time settings.
            double& best = costs.try_emplace(run.run_name.function_name, cost).first->second;
            best = std::min(best, cost);
        }
    }

    std::map<std::string, double> costs;
};

void registerMeasurement(const std::string& name, const eMeasurement& measurement)
{
    benchmark::RegisterBenchmark(name.c_str(), measurement)->UseRealTime()->MinTime(kSecondsPerRound);
}

} // namespace

eRatioBenchmark::eRatioBenchmark(const std::string& name, double limit, const eMeasurement& ours,
                                 const eMeasurement& floor)
{
    limits().push_back({name, limit});
    registerMeasurement(name + "/ours", ours);
    registerMeasurement(name + "/floor", floor);
}

void setCost(benchmark::State& state, double cost)
{
    state.counters["cost"] = cost;
}

eMeasurement fixedCost(double cost)
{
    return [cost](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state)
            benchmark::ClobberMemory();
        setCost(state, cost);
    };
}

int runRatioBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    eBestCosts best;
    for (int round = 0; round < kRounds; ++round)
        benchmark::RunSpecifiedBenchmarks(&best);

    int exitCode = 0;
    for (const eLimit& limit : limits()) {
        const auto ours = best.costs.find(limit.name + "/ours");
        const auto floor = best.costs.find(limit.name + "/floor");
        // A half that failed in every round has no cost, which makes the exit code 1. A ratio
        // above its limit does not: 0.08 against 0.05 is just printed.
        if (ours == best.costs.end() || floor == best.costs.end())
            exitCode = 1;
        else
            std::printf("%s %.2f %.2f\n", limit.name.c_str(), ours->second / floor->second, limit.ratio);
    }
    return exitCode;
}
