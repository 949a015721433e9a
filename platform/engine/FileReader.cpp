/*
 * Loads a file into a string in one call.
 */
#include "platform/engine/FileReader.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> FileReader::ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged, with no newline translation; an empty file gives an
    // empty string, not nullopt.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return contents;
}

}  // namespace engine
