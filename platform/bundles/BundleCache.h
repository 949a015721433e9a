#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bundles {

// The versioned disk cache of fetched bundles: "<temporary cache>/bundles/<name>/<hash>.bundle",
// one file per version (hash) of a bundle name. Files are written whole (AtomicFile); the
// least recently used versions are evicted once the cache grows past its maximum storage.
// A name is the bundle's key in the asset list; one that would leave its folder (empty, "."
// or "..", or holding a separator) is refused by every operation: nothing is read, written
// or removed for it.
class BundleCache {
public:
    // The cache works synchronously: it is ready as soon as the world runs.
    static bool ready() { return true; }
    static void SetCompression(bool on) { s_compression = on; }
    static bool compression() { return s_compression; }
    static void SetMaximumAvailableStorageSpace(int64_t bytes) { s_maximumStorage = bytes; }
    static int64_t maximumAvailableStorageSpace() { return s_maximumStorage; }

    // A name and a hash that stay inside the cache folder.
    static bool IsSafeName(std::string_view name);
    static std::filesystem::path Folder();
    // The file of a version; empty for a name or hash that is not safe.
    static std::filesystem::path PathOf(std::string_view name, std::string_view hash);
    // The hashes of the cached versions of a name, the most recently used first.
    static std::vector<std::string> CachedVersions(std::string_view name);
    static bool IsVersionCached(std::string_view name, std::string_view hash);
    static std::optional<std::string> Read(std::string_view name, std::string_view hash);
    // Stores one version; false with the reason when it could not be written.
    static bool Store(std::string_view name, std::string_view hash, std::string_view bytes, std::string& error);
    static void Remove(std::string_view name, std::string_view hash);
    // Marks a version as just used, so that eviction takes it last.
    static void MarkAsUsed(std::string_view name, std::string_view hash);
    // Removes every other cached version of the name.
    static void ClearOtherCachedVersions(std::string_view name, std::string_view hash);
    // Removes everything cached.
    static void ClearCache();

private:
    static void EvictPastMaximum(const std::filesystem::path& keep);
    static inline bool s_compression = true;
    static inline int64_t s_maximumStorage = int64_t{1} << 31;
};

}  // namespace bundles
