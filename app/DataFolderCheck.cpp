/*
 * Tests the folder by using it: makes it, writes an empty probe file and removes that again. The
 * first step that fails gives the reason.
 */
#include "DataFolderCheck.h"

#include <system_error>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/PlayerPrefs.h"

std::optional<std::string> DataFolderProblem(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(folder, ec);
    if (ec) return "the data folder " + folder.string() + " cannot be made: " + ec.message();
    if (!fs::is_directory(folder, ec)) return "the data folder " + folder.string() + " is not a folder";
    const fs::path probe = folder / ".write-check";
    std::string error;
    if (!engine::AtomicFile::Write(probe, "", error))
        return "the data folder " + folder.string() + " cannot be written: " + error;
    // The result is not looked at: a probe that stays behind does not refuse the folder.
    fs::remove(probe, ec);
    const fs::path prefs = folder / engine::PlayerPrefs::FileName;
    if (fs::is_directory(prefs, ec))
        return "the preferences file " + prefs.string() + " is a folder; move it away to play on this data folder";
    return std::nullopt;
}
