/*
 * Sets up an engine on the program's own assets, and times two pieces of work side by side within
 * one benchmark. Google Benchmark's own time for an iteration covers both, so the counters are
 * what to read.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/engine.h"

inline engine::Environment BenchEnvironment() {
    return {.assetFolders = {engine::ProgramFolder() + "/assets"}};
}

/// Runs the two by turns, so that a busy machine slows both alike, and reports their median times and the ratio.
void Compare(benchmark::State& state, auto&& ours, auto&& bare) {
    const auto microseconds = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    };
    // Sorts the list only as far as the middle element needs. With an even count it takes the
    // upper of the two: of 4 times, the third smallest.
    const auto median = [](std::vector<double>& times) {
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        return times[times.size() / 2];
    };

    std::vector<double> ourTimes, bareTimes;
    for (auto _ : state) {
        ourTimes.push_back(microseconds(ours));
        bareTimes.push_back(microseconds(bare));
    }
    state.counters["ours_us"] = median(ourTimes);
    state.counters["bare_us"] = median(bareTimes);
    state.counters["ratio"] = state.counters["ours_us"] / state.counters["bare_us"];
}
