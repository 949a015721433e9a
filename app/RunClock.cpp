/*
 * Reads and writes the one moment kept in the data folder. StartFor gives the start of a run from
 * it and Store replaces it, both in the same round-trip text.
 */
#include "RunClock.h"

#include <optional>
#include <string>
#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

engine::DateTime RunClock::FirstStart() { return engine::DateTime(2024, 1, 1, engine::DateTimeKind::Utc); }

engine::DateTime RunClock::StartFor(const std::filesystem::path& dataDir, double awaySeconds) {
    const std::filesystem::path file = dataDir / FileName;
    engine::DateTime start = FirstStart();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        const std::optional<std::string> text = engine::FileReader::ReadAll(file);
        std::optional<engine::DateTime> stored;
        if (text) stored = engine::DateTime::ParseRoundTrip(*text);
        // Text that parses but is not marked as UTC is treated like unreadable text.
        if (stored && stored->kind() == engine::DateTimeKind::Utc) {
            start = *stored;
        } else {
            engine::Log::Error("the clock file " + file.string() + " cannot be read; the clock starts at " +
                               FirstStart().ToRoundTripString());
        }
    }
    // The time away also counts from the fallback: with no file and 3600 seconds away, the clock
    // starts at 01:00 on 1 January 2024.
    return start.AddSeconds(awaySeconds);
}

void RunClock::Store(const std::filesystem::path& dataDir, engine::DateTime now) {
    std::string error;
    // SpecifyKind only marks the value as UTC and converts nothing; without the mark StartFor
    // would reject the text.
    if (!engine::AtomicFile::WriteDeviceFile(dataDir / FileName, engine::DateTime::SpecifyKind(now, engine::DateTimeKind::Utc).ToRoundTripString(), error))
        engine::Log::Error("the clock file could not be written: " + error);
}
