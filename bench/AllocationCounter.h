#pragma once

#include <benchmark/benchmark.h>

// Every benchmark program that links the allocation counter has its global operator new and
// delete replaced, so a benchmark can show that a frame, a tick or a search allocates nothing.
namespace bench {

// The number of allocations the program has made so far.
long long AllocationCount();

// Runs `frame` once for each iteration of the benchmark and reports "allocs/frame": the
// allocations those frames made, on average.
template <typename Frame>
void TimeFrames(benchmark::State& state, Frame&& frame) {
    const long long before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(AllocationCount() - before) / static_cast<double>(frames) : 0.0;
}

}  // namespace bench
