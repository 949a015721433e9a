#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Moves a file that failed to load out of the way, keeping it for inspection: the first goes
// to "<file>.damaged", later ones to "<file>.damaged.2" up to ".damaged.<MaxKept>", so a
// second damaged file never replaces the first kept copy. Once every name is taken, the last
// one is replaced.
class DamagedFile {
public:
    static constexpr int MaxKept = 5;

    // The name the file was kept under, or nothing with the reason in error.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
