#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The game-side front of the resources: built-in resources by path (optionally kept), the
// bytes of the table archive to load, and the clearing of everything kept.
class ResourceManager {
public:
    using Bytes = std::vector<uint8_t>;

    // The built-in resource at path: a kept one when there is one, else loaded (and kept when
    // save is true); nothing for an empty path or a missing resource.
    static std::shared_ptr<const Bytes> Load(const std::string& path, bool save);
    // The table archive: the cached download of the current archive version when the version
    // is above the built-in one and its file exists, else the built-in "Data/table", else nothing.
    static std::optional<Bytes> GetCacheData();
    // The cached archive did not load: its file is removed and the archive version goes back
    // to the built-in one, so the next start downloads it again.
    static void DiscardCacheData();
    // Drops every kept resource.
    static void Clear();

private:
    static inline std::unordered_map<std::string, std::shared_ptr<const Bytes>> m_LoadObjects;
};
