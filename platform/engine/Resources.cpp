/*
 * Turns a resource name into a file under the data roots and reads it. The loaders for text, JSON
 * and bytes all go through Find, which checks the name before it touches the disk. LoadAsync only
 * queues a request; CompleteAsyncLoads does the reading and calls back. They share s_resources,
 * which Reset replaces whole, so loads still queued then are dropped without their callbacks
 * running.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/engine/FileReader.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string path;
    Resources::BytesCallback done;
};

struct ResourcesState {
    std::vector<std::filesystem::path> roots;
    std::vector<PendingLoad> pending;
};
ResourcesState s_resources;
// Kept outside ResourcesState so that Reset raises it instead of starting it over.
std::uint64_t s_rootsVersion = 1;

constexpr const char* kExtensions[] = {".txt", ".json", ".bytes", ".csv"};

bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: "ui/" gives "ui", then an empty
    // part at 3, which is refused. "ui/PanelMain" ends with start at 13, past its size of 12.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Unlike a missing resource, a file that was found but cannot be read is logged.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::optional<std::string> contents = FileReader::ReadAll(file);
    if (!contents) Log::Error("Resources: cannot read " + file.string());
    return contents;
}

}  // namespace

void Resources::Reset(std::vector<std::filesystem::path> dataRoots) {
    s_resources = ResourcesState{};
    s_resources.roots = std::move(dataRoots);
    ++s_rootsVersion;
}

std::uint64_t Resources::rootsVersion() { return s_rootsVersion; }

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused the path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // The root order outranks the extension order: a .csv in the first root wins over a .txt of
    // the same name in the second.
    for (const std::filesystem::path& root : s_resources.roots) {
        for (const char* extension : kExtensions) {
            std::filesystem::path file = root / "resources" / path;
            // Appends to the file name, so a name with a dot keeps it: "map.v2" becomes
            // "map.v2.txt".
            file += extension;
            // With the error code, a failed file check counts as not found instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = Find(path);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    std::string error;
    Json json = ParseJson(*text, &error);
    if (!json.is_discarded()) return json;
    Log::Error(std::string(path) + ": not valid JSON (" + error + ")");
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

void Resources::LoadAsync(std::string_view path, BytesCallback done) {
    s_resources.pending.push_back({std::string(path), std::move(done)});
}

void Resources::CompleteAsyncLoads() {
    if (s_resources.pending.empty()) return;
    std::vector<PendingLoad> batch;
    // Callbacks may call LoadAsync; those requests go into the emptied list and wait for the next
    // call, and the loop's batch does not change under it.
    batch.swap(s_resources.pending);
    for (PendingLoad& load : batch)
        if (load.done) load.done(LoadBytes(load.path));
}

}  // namespace engine
