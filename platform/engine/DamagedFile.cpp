/*
 * Picks the first unused kept name for a damaged file and renames the file to it.
 */
#include "platform/engine/DamagedFile.h"

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> DamagedFile::KeepAside(const std::filesystem::path& file, std::string& error) {
    std::filesystem::path kept;
    std::error_code ec;
    for (int n = 1; n <= MaxKept; ++n) {
        kept = file;
        kept += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        // symlink_status does not follow links, so a dangling link also counts as a taken name. If
        // no name is free, kept still holds the last one tried.
        if (!std::filesystem::exists(std::filesystem::symlink_status(kept, ec))) break;
    }
    std::filesystem::rename(file, kept, ec);
    if (ec) {
        error = "cannot keep " + file.string() + " as " + kept.string() + ": " + ec.message();
        return std::nullopt;
    }
    return kept;
}

}  // namespace engine
