#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>

// Every benchmark program that links the allocation counter has its global operator new and
// delete replaced, so a benchmark can show that a frame, a tick or a search allocates nothing.
namespace bench {

// The number of allocations the program has made so far.
long long AllocationCount();
// The number of blocks the program has released so far.
long long ReleaseCount();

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

// Counting temporaries: once on, each frame started lists the blocks made in it, and the release
// of a listed block before the next frame starts counts as a temporary one. A frame lists at most
// kListedPerFrame blocks; the ones past it are counted as unlisted (and never as temporaries).
void CountTemporaries(bool on);
void StartCountedFrame();
// Blocks made and released within one counted frame, so far.
long long TemporaryCount();
// Blocks made in a counted frame past the frame's list, so far.
long long UnlistedCount();
inline constexpr std::size_t kListedPerFrame = 1 << 15;

// Finding the code that allocates: while tracing, every allocation records the call stack of
// its caller and whether its block was released since. A benchmark labels the records it made
// (say, by the kind of frame they came in) and writes them out grouped by label and stack,
// named by addr2line (a build with -g names the inlined callers and lines too). Slow; for
// looking, never for timing.
void TraceAllocations(bool on);
// Starts a frame: a block made from now on and released before the next frame starts is a
// temporary one. Returns the number of allocations recorded so far, from which the frame's
// records follow.
std::size_t StartTraceFrame();
// Labels the records from `from` on; `label` must outlive the trace (a literal, say).
void LabelAllocationTrace(std::size_t from, const char* label);
// Writes the records by label, then by stack, most frequent first, with how many of them were
// temporary and how many are still held; `labels` names the labels written, separated by
// commas (all when empty); each stack ends before the first caller whose name holds `stopAt`.
void WriteAllocationStacks(std::FILE* out, const char* labels, const char* stopAt);

}  // namespace bench
