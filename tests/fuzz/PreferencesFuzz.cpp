// The preferences file, read from a data folder as at the start of a run.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("whisk-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    // Gives up when the write fails, since the file of an earlier input could be read in its
    // place.
    if (!engine::AtomicFile::Write(folder / engine::PlayerPrefs::FileName, fuzz::Text(data, size), error)) return 0;
    // Comes after the write, so that the reads below see this input.
    engine::PlayerPrefs::Reset(folder);
    (void)engine::PlayerPrefs::GetInt("Stage");
    (void)engine::PlayerPrefs::GetFloat("SoundBGValue");
    (void)engine::PlayerPrefs::GetString("Name");
    return 0;
}
