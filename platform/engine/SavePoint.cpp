#include "platform/engine/SavePoint.h"

#include <time.h>

#include <map>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/PlayerPrefs.h"

namespace engine {
namespace {

struct SavePointState {
    std::map<int, SavePoint::Part> parts;  // in the order they were added
    bool roundDone = false;
    double lastRound = 0;  // wall seconds
};
SavePointState s_state;
SavePoint::Pacing s_pacing;
// Never reused, not even by a new run: a part removed late cannot remove another.
int s_nextId = 1;
std::uint64_t s_rounds = 0;

double WallSeconds() {
    if (s_pacing.wallSeconds) return s_pacing.wallSeconds();
    // Read at every frame end: the coarse monotonic clock costs a fifth of the fine one, and its
    // resolution (a few milliseconds) is far below the spacing of the rounds.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool AnyChanged() {
    if (PlayerPrefs::HasUnsavedChanges()) return true;
    for (const auto& [id, part] : s_state.parts)
        if (part.changed()) return true;
    return false;
}

void Round(double now) {
    // A process ended at once by a second signal waits for the round (AtomicFile::HoldWrites).
    const auto hold = AtomicFile::HoldWrites();
    s_state.roundDone = true;
    s_state.lastRound = now;
    ++s_rounds;
    if (s_pacing.record) s_pacing.record();
    PlayerPrefs::WriteChanges();
    for (const auto& [id, part] : s_state.parts)
        if (part.changed()) part.write();
}

}  // namespace

void SavePoint::SetPacing(Pacing pacing) {
    s_pacing = std::move(pacing);
    // Times of another wall clock do not compare: the next due round comes at once.
    s_state.roundDone = false;
}

void SavePoint::Reset() { s_state = SavePointState{}; }

int SavePoint::Add(Part part) {
    const int id = s_nextId++;
    s_state.parts.emplace(id, std::move(part));
    return id;
}

void SavePoint::Remove(int id) { s_state.parts.erase(id); }

void SavePoint::EndFrame() {
    const double now = WallSeconds();
    const double since = now - s_state.lastRound;
    const bool changeDue = !s_state.roundDone || since >= s_pacing.spacing;
    const bool recordDue = s_pacing.record && (!s_state.roundDone || since >= RecordSpacing);
    if (recordDue || (changeDue && AnyChanged())) Round(now);
}

void SavePoint::WriteNow() { Round(WallSeconds()); }

std::uint64_t SavePoint::Rounds() { return s_rounds; }

}  // namespace engine
