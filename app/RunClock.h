#pragma once
#include <filesystem>

#include "platform/engine/DateTime.h"

// The clock of a data folder: every run, fast-forwarded or paced, resumes where the last run in
// that folder stopped, so stored times ("LastPlayTime", save times) never lie in the future of
// the next run. Kept as the round-trip text of the UTC moment in "<data>/clock.txt", written
// first in every round of the game's writes (engine::SavePoint), so a kill never leaves it
// behind the other files.
class RunClock {
public:
    static constexpr const char* FileName = "clock.txt";

    // Where the clock of a first run starts.
    static engine::DateTime FirstStart();
    // The stored moment of the folder (FirstStart when there is none; an unreadable file is
    // reported and gives FirstStart), moved on by awaySeconds.
    static engine::DateTime StartFor(const std::filesystem::path& dataDir, double awaySeconds);
    // Stores the moment atomically; a failed write is reported.
    static void Store(const std::filesystem::path& dataDir, engine::DateTime now);
};
