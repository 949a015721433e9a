#pragma once

// Every benchmark program that links the allocation counter has its global operator new and
// delete replaced, so a benchmark can show that a frame, a tick or a search allocates nothing.
namespace bench {

// The number of allocations the program has made so far.
long long AllocationCount();

}  // namespace bench
