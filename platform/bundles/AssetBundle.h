#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/BundleAsset.h"

namespace bundles {

class AssetLoadRequest;

// One opened bundle: a zip holding "bundle.json" {"format": 1, "name", "scenes": [paths]} and
// one entry per asset, "<kind folder>/<asset name><extension>" (docs/bundles.md). Assets are
// read on first load and kept until the bundle is unloaded.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr int kFormat = 1;
    // Caps on what one bundle may hold, so a hostile file cannot exhaust memory.
    static constexpr size_t kMaxEntries = 20000;
    static constexpr uint64_t kMaxEntryBytes = 64ull * 1024 * 1024;
    static constexpr uint64_t kMaxTotalBytes = 512ull * 1024 * 1024;
    // The extension under which an object template is asked for by file name (atlases).
    static constexpr const char* TemplateExtension = ".prefab";

    // The bundle in these bytes, or nullptr with the reason in error.
    static std::shared_ptr<AssetBundle> Open(std::string_view bytes, std::string& error);

    const std::string& name() const { return m_name; }
    bool isStreamedSceneAssetBundle() const { return !m_scenes.empty(); }
    const std::vector<std::string>& GetAllScenePaths() const { return m_scenes; }
    // The scene tree stored at a scene path, or nullptr.
    const engine::Json* SceneTree(std::string_view path) const;
    // Asset names of a kind, in entry order.
    std::vector<std::string> GetAllAssetNames(AssetKind kind) const;
    bool Contains(std::string_view name, AssetKind kind) const;

    // The asset at once; nullptr when the bundle lacks it, it is malformed (logged), or the
    // bundle is unloaded. A template may be asked for with TemplateExtension after its name.
    AssetPtr LoadAsset(std::string_view name, AssetKind kind);
    // The same, completed at the asynchronous step of a later frame.
    std::shared_ptr<AssetLoadRequest> LoadAssetAsync(std::string_view name, AssetKind kind);

    // Releases the bundle; with unloadAllLoadedObjects every asset loaded from it reads as
    // missing from then on.
    void Unload(bool unloadAllLoadedObjects);
    bool loaded() const { return m_loaded; }

private:
    struct Key {
        AssetKind kind;
        std::string name;
        bool operator<(const Key& o) const { return kind != o.kind ? kind < o.kind : name < o.name; }
    };
    AssetPtr Parse(const Key& key, const std::string& bytes) const;

    std::string m_name;
    std::vector<std::string> m_scenes;
    std::map<std::string, engine::Json, std::less<>> m_sceneTrees;
    std::map<Key, std::string> m_entries;
    std::vector<Key> m_order;
    std::map<Key, std::shared_ptr<BundleAsset>> m_loadedAssets;
    bool m_loaded = true;
};

// A background asset load: done at the asynchronous step of a frame after it was asked for.
class AssetLoadRequest {
public:
    bool isDone() const;
    AssetPtr asset() const;

private:
    friend class AssetBundle;
    std::weak_ptr<AssetBundle> m_bundle;
    std::string m_name;
    AssetKind m_kind = AssetKind::Texture;
    int m_readyFrame = 0;
    mutable std::optional<AssetPtr> m_result;
};

}  // namespace bundles
