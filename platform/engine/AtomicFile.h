#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file's contents all at once: the bytes go to "<path>.tmp", are flushed to
// disk, and the temporary file is then renamed over path. A crash at any moment leaves
// either the old file or the new one, never a part of either.
class AtomicFile {
public:
    // Answers false with a reason in error when the file could not be written; the old
    // file is then untouched.
    // After the player deleted the game's local data (Application::SealLocalData) a path in the
    // data folder is refused.
    static bool Write(const std::filesystem::path& path, std::string_view contents, std::string& error);
    // The same for the device's own files (the clock of a headless run), which a deletion of the
    // game's data leaves.
    static bool WriteDeviceFile(const std::filesystem::path& path, std::string_view contents, std::string& error);
    // Appends the bytes to path (created when missing) and syncs them to disk before it
    // answers. False with a reason in error when they could not be written (a sealed data
    // folder too).
    static bool AppendSynced(const std::filesystem::path& path, std::string_view contents, std::string& error);
    // The same without the sync: the bytes outlive the process being killed, not a power loss.
    static bool Append(const std::filesystem::path& path, std::string_view contents, std::string& error);

private:
    static bool AppendTo(const std::filesystem::path& path, std::string_view contents, bool sync, std::string& error);
};

}  // namespace engine
