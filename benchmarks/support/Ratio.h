#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using eMeasurement = std::function<void(benchmark::State&)>;

/// Registers a benchmark that is reported as the cost of `ours` over the cost of `floor`, both measured in this run.
/// The cost is the time of an iteration, unless the measurement calls setCost. Define one at namespace scope.
struct eRatioBenchmark {
    eRatioBenchmark(const std::string& name, double limit, const eMeasurement& ours, const eMeasurement& floor);
};

/// For a cost that is not a time, such as bytes of memory. Both sides of a ratio must use the same unit.
void setCost(benchmark::State& state, double cost);

/// A floor that is known beforehand, such as the period of a timer in seconds.
eMeasurement fixedCost(double cost);

/// Runs all registered benchmarks and prints "name ratio limit" for each. Returns the exit code.
int runRatioBenchmarks(int argc, char** argv);
