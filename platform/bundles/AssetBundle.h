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

class ZipArchive;

// One opened bundle: a zip holding "bundle.json" {"format": 1, "name", "scenes": [paths]} and
// one entry per asset, "<kind folder>/<asset name><extension>" (docs/bundles.md). Opening reads
// the entry list, "bundle.json" and the scenes it lists; an asset is inflated and read on its
// first load and kept until the bundle is unloaded. Nothing here throws: malformed content is an
// error (Open) or a missing asset (LoadAsset, logged).
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    struct Header {
        std::string name;
        std::vector<std::string> scenes;
    };

    static constexpr int kFormat = 1;
    // Caps on what one bundle may hold, so a hostile file cannot exhaust memory.
    static constexpr size_t kMaxEntries = 20000;
    static constexpr uint64_t kMaxEntryBytes = 64ull * 1024 * 1024;
    static constexpr uint64_t kMaxTotalBytes = 512ull * 1024 * 1024;
    // The extension under which an object template is asked for by file name (atlases).
    static constexpr const char* TemplateExtension = ".prefab";

    // The bundle in these bytes, or nullptr with the reason in error.
    static std::shared_ptr<AssetBundle> Open(std::string bytes, std::string& error);
    static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const std::string> bytes, std::string& error);
    // The readers of a bundle's parts, each false or nullptr with the reason in error.
    static bool ReadHeader(std::string_view text, Header& header, std::string& error);
    static AssetPtr ReadAsset(AssetKind kind, std::string_view bundle_name, const std::string& name,
                              std::string_view bytes, std::string& error);
    ~AssetBundle();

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

    // The assets and scenes read from any bundle's archive so far in the process (a first load
    // of each, and again after its bundle was unloaded): a frame that moved it loaded content.
    static uint64_t EntriesRead() { return s_entriesRead; }

private:
    struct Key {
        AssetKind kind;
        std::string name;
    };
    // Keys by kind, then name; a wanted asset is looked up by its name in place, with no key made.
    struct KeyView {
        AssetKind kind;
        std::string_view name;
    };
    struct KeyLess {
        using is_transparent = void;
        static KeyView View(const Key& key) { return {key.kind, key.name}; }
        static KeyView View(const KeyView& key) { return key; }
        bool operator()(const auto& a, const auto& b) const {
            const KeyView x = View(a), y = View(b);
            return x.kind != y.kind ? x.kind < y.kind : x.name < y.name;
        }
    };
    AssetBundle() = default;
    const engine::Json* ReadScene(std::string_view path, std::string& error);

    std::unique_ptr<ZipArchive> m_archive;
    std::string m_name;
    std::vector<std::string> m_scenes;
    std::map<std::string, size_t, std::less<>> m_sceneEntries;
    std::map<std::string, engine::Json, std::less<>> m_sceneTrees;  // filled at opening
    std::map<Key, size_t, KeyLess> m_entries;  // zip entry index of each asset
    std::vector<Key> m_order;
    std::map<Key, std::shared_ptr<BundleAsset>, KeyLess> m_loadedAssets;
    std::string m_readBuffer;  // the last entry read; its storage serves the next
    bool m_loaded = true;
    static inline uint64_t s_entriesRead = 0;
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
