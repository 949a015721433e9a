/*
 * Deletes folders and their contents, treating a path that is not a folder as already done.
 * Failures do not stop the work; they turn the result false.
 */
#include <filesystem>
#include <system_error>

#include "core/helpers/Utility.h"

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// Takes a full list before the caller deletes, so no directory is changed while being iterated. An
// unreadable folder gives an empty list.
std::vector<fs::path> Entries(const std::string& path, bool folders) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
        std::error_code kindError;
        // A link to a folder counts as a file, so the link is removed and its target is not
        // entered.
        const bool isFolder = entry.is_directory(kindError) && !entry.is_symlink(kindError);
        if (isFolder == folders) out.push_back(entry.path());
    }
    return out;
}

}  // namespace

bool Utility::DeleteFolderFile(const std::string& path) {
    if (!IsFolder(path)) return true;
    bool ok = true;
    std::error_code ec;
    // The removal stands left of && so that it still runs after an earlier failure.
    for (const fs::path& file : Entries(path, false)) ok = fs::remove(file, ec) && ok;
    return fs::remove(path, ec) && ok;
}

// Works depth first, because fs::remove only deletes a folder once it is empty.
bool Utility::DeleteFolderOpt(const std::string& path) {
    if (!IsFolder(path)) return true;
    bool ok = true;
    for (const fs::path& folder : Entries(path, true)) ok = DeleteFolderOpt(folder.string()) && ok;
    return DeleteFolderFile(path) && ok;
}

bool Utility::DeleteFolder(const std::string& path) {
    if (!IsFolder(path)) return true;
    const std::vector<fs::path> folders = Entries(path, true);
    if (folders.empty()) return DeleteFolderFile(path);
    bool ok = true;
    for (const fs::path& folder : folders) ok = DeleteFolder(folder.string()) && ok;
    return ok;
}

bool Utility::DeleteFolderAndFilesOpt(const std::string& path) { return DeleteFolderFile(path); }
