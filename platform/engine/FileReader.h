#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file at once, the counterpart of AtomicFile's writing.
class FileReader {
public:
    // The file's bytes, or nothing when it cannot be opened or read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
};

}  // namespace engine
