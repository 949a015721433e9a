// Stored times: the runner's "clock.txt" as the next run resumes it, a time kept in a
// preference ("LastPlayTime") as the game reads it back, and the round-trip text itself,
// which must read back to the same moment it was written from.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/RunClock.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/EngineServices.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"
#include "core/formatting/StoredTime.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "whisk-fuzz-clock-XXXXXX").string();
        const std::filesystem::path made = ::mkdtemp(pattern.data()) ? pattern : ".";
        engine::ServicesOptions options;
        options.dataFolder = made;
        engine::EngineServices::Start(options);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::filesystem::path folder = Folder();
    const std::string text(fuzz::Text(data, size));
    if (std::FILE* out = std::fopen((folder / RunClock::FileName).c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    const engine::DateTime start = RunClock::StartFor(folder, size % 7 == 0 ? 0 : 86400.5 * static_cast<double>(size));
    (void)start.ToRoundTripString();

    engine::PlayerPrefs::SetString("LastPlayTime", text);
    (void)StoredTime::Read("LastPlayTime");
    (void)StoredTime::ReadFixed("LastPlayTime");
    (void)StoredTime::MinutesSince("LastPlayTime");

    if (const auto parsed = engine::DateTime::ParseRoundTrip(text)) {
        const auto again = engine::DateTime::ParseRoundTrip(parsed->ToRoundTripString());
        if (!again || again->ticks() != parsed->ticks() || again->kind() != parsed->kind()) std::abort();
    }
    return 0;
}
