/*
 * Keeps bundle versions as files and uses each file's last write time as its record of use. PathOf
 * is the gate for names: it answers an empty path for an unsafe name or hash, and its callers stop
 * there. Store writes a file and then evicts, oldest first. Read leaves the time alone, so a
 * caller that wants a version kept longer also calls MarkAsUsed. Removals take an error_code and
 * do not report a failure.
 */
#include "platform/bundles/BundleCache.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

namespace bundles {
namespace fs = std::filesystem;

// The NUL test matters because a system call would end the path at that character and reach
// another file than the one named.
bool BundleCache::IsSafeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

fs::path BundleCache::Folder() { return fs::path(engine::Application::temporaryCachePath()) / "bundles"; }

fs::path BundleCache::PathOf(std::string_view name, std::string_view hash) {
    if (!IsSafeName(name) || !IsSafeName(hash)) return {};
    return Folder() / std::string(name) / (std::string(hash) + ".bundle");
}

std::vector<std::string> BundleCache::CachedVersions(std::string_view name) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    if (!IsSafeName(name)) return {};
    // For a name never stored the iterator fails into ec and the loop has no steps, giving an
    // empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder() / std::string(name), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".bundle")
            found.emplace_back(entry.last_write_time(ec), entry.path().stem().string());
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> hashes;
    for (auto& [time, hash] : found) hashes.push_back(std::move(hash));
    return hashes;
}

bool BundleCache::IsVersionCached(std::string_view name, std::string_view hash) {
    std::error_code ec;
    const fs::path path = PathOf(name, hash);
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> BundleCache::Read(std::string_view name, std::string_view hash) {
    if (!IsVersionCached(name, hash)) return std::nullopt;
    return engine::FileReader::ReadAll(PathOf(name, hash));
}

bool BundleCache::Store(std::string_view name, std::string_view hash, std::string_view bytes, std::string& error) {
    const fs::path path = PathOf(name, hash);
    if (path.empty()) {
        error = "\"" + std::string(name) + "\" is not a cache name";
        return false;
    }
    std::error_code ec;
    // ec is not looked at here: the Write below decides whether storing worked.
    fs::create_directories(path.parent_path(), ec);
    if (!engine::AtomicFile::Write(path, bytes, error)) return false;
    // Runs after the write, so the total includes the new file, whose path is passed to be spared.
    EvictPastMaximum(path);
    return true;
}

void BundleCache::Remove(std::string_view name, std::string_view hash) {
    std::error_code ec;
    if (const fs::path path = PathOf(name, hash); !path.empty()) fs::remove(path, ec);
}

void BundleCache::MarkAsUsed(std::string_view name, std::string_view hash) {
    std::error_code ec;
    if (IsVersionCached(name, hash)) fs::last_write_time(PathOf(name, hash), fs::file_time_type::clock::now(), ec);
}

void BundleCache::ClearOtherCachedVersions(std::string_view name, std::string_view hash) {
    std::error_code ec;
    const fs::path keep = PathOf(name, hash);
    if (keep.empty()) return;
    // Both paths are built from Folder() and the name, so they compare equal as spelled. The
    // version to keep need not exist.
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder() / std::string(name), ec))
        if (entry.path() != keep) fs::remove(entry.path(), ec);
}

void BundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
}

// Counts the files of every bundle name, not just the stored one. With a maximum of 100 and files
// of 60 (oldest), 30 and 50 (just stored), the total is 140; removing the 60 leaves 80 and stops.
void BundleCache::EvictPastMaximum(const fs::path& keep) {
    struct Version {
        fs::path path;
        fs::file_time_type used;
        uintmax_t size;
    };
    std::vector<Version> versions;
    int64_t total = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder(), ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".bundle") continue;
        Version v{entry.path(), entry.last_write_time(ec), entry.file_size(ec)};
        total += static_cast<int64_t>(v.size);
        versions.push_back(std::move(v));
    }
    std::sort(versions.begin(), versions.end(), [](const Version& a, const Version& b) { return a.used < b.used; });
    for (const Version& v : versions) {
        if (total <= s_maximumStorage) break;
        // The file just stored stays even when it alone is over the maximum, so the cache can end
        // above it.
        if (v.path == keep) continue;
        fs::remove(v.path, ec);
        total -= static_cast<int64_t>(v.size);
        engine::Log::Info("bundle cache: evicted " + v.path.parent_path().filename().string() + " " +
                          v.path.stem().string());
    }
}

}  // namespace bundles
