/*
 * Locates the content folders by climbing from the program's folder until a marker file is found,
 * whose text leads to the source folder. The search and each resulting folder are held in function
 * statics, so they are worked out once, on first use, and later changes to the environment or the
 * marker have no effect.
 */
#include "platform/engine/DataFolders.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/engine/FileReader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Counts the folders above the program's own, which is level 0, so up to five are looked at.
constexpr int kLevelsSearched = 4;

fs::path ProgramFolder() {
    std::error_code ec;
    // On Linux this link names the running executable; if it cannot be read, the working directory
    // stands in.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : program.parent_path();
}

struct Found {
    fs::path buildRoot;
    fs::path sourceRoot;
};

const Found& Find() {
    static const Found found = [] {
        Found result;
        fs::path folder = ProgramFolder();
        for (int level = 0; level <= kLevelsSearched && !folder.empty(); ++level) {
            if (std::optional<std::string> text = FileReader::ReadAll(folder / DataFolders::MarkerFile)) {
                while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
                result.buildRoot = folder;
                // The marker's path is relative to the folder holding it: ".." in /a/build leads
                // to /a. Normalising works on the text alone and does not follow links.
                result.sourceRoot = (folder / *text).lexically_normal();
                return result;
            }
            // The root is its own parent, so climbing stops there.
            if (folder == folder.parent_path()) break;
            folder = folder.parent_path();
        }
        // Outside a build: the content sits next to the program.
        result.sourceRoot = ProgramFolder();
        return result;
    }();
    return found;
}

fs::path FromEnvironment(const char* name, fs::path fallback) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value ? fs::path(value) : std::move(fallback);
}

}  // namespace

const fs::path& DataFolders::BuiltIn() {
    static const fs::path folder = FromEnvironment("WHISK_DATA_DIR", Find().sourceRoot / "data");
    return folder;
}

const fs::path& DataFolders::Generated() {
    static const fs::path folder = FromEnvironment(
        "WHISK_GENERATED_DATA_DIR", (Find().buildRoot.empty() ? Find().sourceRoot : Find().buildRoot) / "generated-data");
    return folder;
}

const fs::path& DataFolders::BuildRoot() { return Find().buildRoot; }

}  // namespace engine
