#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// When the game's stored state reaches the disk. Everything kept (the preferences, the parts
// added here, such as the running stage's save, and the host's own record beside them, the
// runner's clock) is written in one round at the end of a frame in which any of it changed:
// the host's record first, then the preferences, then the parts, so that the record is never
// behind a time stored in the others. A host may space the rounds out in wall time (the runner
// does while fast-forwarding); with a record, a round also comes at least every RecordSpacing
// of wall time. A kill therefore loses at most the last spacing of wall time. A pause and the
// quit write at once (WriteNow). Main thread only.
class SavePoint {
public:
    // Something kept: whether it changed since its last write, and the write.
    struct Part {
        std::function<bool()> changed;
        std::function<void()> write;
    };
    // How the host paces the rounds; process-wide, kept across runs. The next round after a
    // change of pacing is not held back.
    struct Pacing {
        double spacing = 0;                 // seconds of wall time between rounds; 0: every frame end with a change
        std::function<void()> record;       // the host's record; none: no record
        std::function<double()> wallSeconds;  // the wall clock; none: the coarse monotonic clock
    };
    static constexpr double RecordSpacing = 0.1;
    // The spacing of a fast-forwarded run (the runner's, and the benchmarks that measure a run
    // as it plays): an hour of play does not spend its time writing files, and a kill loses at
    // most this window.
    static constexpr double FastForwardSpacing = 0.1;

    static void SetPacing(Pacing pacing);
    // A new run: no parts, no round yet.
    static void Reset();
    // The id to remove the part with.
    static int Add(Part part);
    static void Remove(int id);

    // The end of a frame: a round when one is due.
    static void EndFrame();
    // A round now: the record and every changed part.
    static void WriteNow();
    // The rounds done so far in the process: a frame in which it grew wrote the game's state.
    static std::uint64_t Rounds();
};

}  // namespace engine
