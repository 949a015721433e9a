#include "platform/bundles/AssetBundle.h"

#include <zip.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace bundles {
namespace {

constexpr AssetKind kKinds[] = {AssetKind::Texture,   AssetKind::Template,      AssetKind::Text,
                                AssetKind::AudioClip, AssetKind::AnimationClip, AssetKind::Material};

// The kind and asset name of an entry path "<kind folder>/<name><extension>".
std::optional<std::pair<AssetKind, std::string>> AssetOfEntry(std::string_view path) {
    for (AssetKind kind : kKinds) {
        const std::string prefix = std::string(KindFolder(kind)) + "/";
        const std::string_view ext = KindExtension(kind);
        if (path.size() > prefix.size() + ext.size() && path.starts_with(prefix) && path.ends_with(ext))
            return std::pair{kind, std::string(path.substr(prefix.size(), path.size() - prefix.size() - ext.size()))};
    }
    return std::nullopt;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view bytes, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (!source) {
        error = "not a bundle archive";
        zip_error_fini(&zipError);
        return nullptr;
    }
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &zipError));
    zip_error_fini(&zipError);
    if (!archive) {
        zip_source_free(source);
        error = "not a bundle archive";
        return nullptr;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<uint64_t>(count) > kMaxEntries) {
        error = "too many entries";
        return nullptr;
    }
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    std::optional<engine::Json> header;
    std::map<std::string, std::string> scenesByPath;
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            error = "unreadable entry " + std::to_string(i);
            return nullptr;
        }
        const std::string path = stat.name;
        if (path.ends_with("/")) continue;
        total += stat.size;
        if (stat.size > kMaxEntryBytes || total > kMaxTotalBytes) {
            error = "entry " + path + " too large";
            return nullptr;
        }
        zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
        if (!file) {
            error = "entry " + path + " cannot be opened";
            return nullptr;
        }
        std::string content(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t read = content.empty() ? 0 : zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size)) {
            error = "entry " + path + " is damaged";
            return nullptr;
        }
        if (path == "bundle.json") {
            header = engine::Json::parse(content, nullptr, false);
        } else if (path.starts_with("scenes/") && path.ends_with(".json")) {
            scenesByPath[path] = std::move(content);
        } else if (auto asset = AssetOfEntry(path)) {
            Key key{asset->first, asset->second};
            if (bundle->m_entries.emplace(key, std::move(content)).second) bundle->m_order.push_back(key);
        }
    }
    if (!header || !header->is_object() || header->value("format", 0) != kFormat || !(*header)["name"].is_string()) {
        error = "bundle.json missing or not of format 1";
        return nullptr;
    }
    bundle->m_name = (*header)["name"].get<std::string>();
    const engine::Json& scenes = header->value("scenes", engine::Json::array());
    if (!scenes.is_array()) {
        error = "bundle.json: scenes is not a list";
        return nullptr;
    }
    for (const engine::Json& scene : scenes) {
        auto it = scene.is_string() ? scenesByPath.find(scene.get<std::string>()) : scenesByPath.end();
        engine::Json tree = it == scenesByPath.end() ? engine::Json() : engine::Json::parse(it->second, nullptr, false);
        if (!tree.is_object()) {
            error = "scene " + (scene.is_string() ? scene.get<std::string>() : scene.dump()) + " missing or malformed";
            return nullptr;
        }
        bundle->m_scenes.push_back(scene.get<std::string>());
        bundle->m_sceneTrees.emplace(scene.get<std::string>(), std::move(tree));
    }
    return bundle;
}

const engine::Json* AssetBundle::SceneTree(std::string_view path) const {
    auto it = m_sceneTrees.find(path);
    return it == m_sceneTrees.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames(AssetKind kind) const {
    std::vector<std::string> names;
    for (const Key& key : m_order)
        if (key.kind == kind) names.push_back(key.name);
    return names;
}

bool AssetBundle::Contains(std::string_view name, AssetKind kind) const {
    return m_entries.contains(Key{kind, std::string(name)});
}

AssetPtr AssetBundle::LoadAsset(std::string_view name, AssetKind kind) {
    if (!m_loaded) return nullptr;
    if (kind == AssetKind::Template && name.ends_with(TemplateExtension))
        name.remove_suffix(std::string_view(TemplateExtension).size());
    Key key{kind, std::string(name)};
    if (auto it = m_loadedAssets.find(key); it != m_loadedAssets.end()) return it->second;
    auto entry = m_entries.find(key);
    if (entry == m_entries.end()) return nullptr;
    AssetPtr parsed = Parse(key, entry->second);
    if (!parsed) return nullptr;
    auto asset = std::const_pointer_cast<BundleAsset>(parsed);
    m_loadedAssets.emplace(key, asset);
    return asset;
}

AssetPtr AssetBundle::Parse(const Key& key, const std::string& bytes) const {
    auto asset = std::make_shared<BundleAsset>();
    asset->kind = key.kind;
    asset->name = key.name;
    const std::string where = "bundle " + m_name + ": " + std::string(KindFolder(key.kind)) + "/" + key.name;
    if (key.kind == AssetKind::Text) {
        asset->text = bytes;
        return asset;
    }
    engine::Json json = engine::Json::parse(bytes, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error(where + " is not a JSON object");
        return nullptr;
    }
    switch (key.kind) {
        case AssetKind::Texture:
            if (!json["width"].is_number_integer() || !json["height"].is_number_integer()) {
                engine::Log::Error(where + ": a texture needs whole-number width and height");
                return nullptr;
            }
            asset->width = json["width"].get<int>();
            asset->height = json["height"].get<int>();
            break;
        case AssetKind::Template:
            asset->objectTemplate = std::make_shared<engine::Template>(m_name + "/" + key.name, std::move(json));
            break;
        case AssetKind::AudioClip:
            asset->audioClip = engine::AudioClip::Create(key.name, json.value("length", 0.0f));
            break;
        case AssetKind::AnimationClip:
            asset->animationClip.name = key.name;
            asset->animationClip.length = json.value("length", 0.0f);
            asset->animationClip.loop = json.value("loop", false);
            break;
        case AssetKind::Material: asset->material = std::move(json); break;
        case AssetKind::Text: break;
    }
    return asset;
}

std::shared_ptr<AssetLoadRequest> AssetBundle::LoadAssetAsync(std::string_view name, AssetKind kind) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->m_bundle = weak_from_this();
    request->m_name = name;
    request->m_kind = kind;
    request->m_readyFrame = engine::Time::frameCount() + 1;
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_loaded) return;
    m_loaded = false;
    if (unloadAllLoadedObjects)
        for (auto& [key, asset] : m_loadedAssets) asset->m_unloaded = true;
    m_loadedAssets.clear();
    m_entries.clear();
    m_sceneTrees.clear();
}

bool AssetLoadRequest::isDone() const { return m_result.has_value() || engine::Time::frameCount() >= m_readyFrame; }

AssetPtr AssetLoadRequest::asset() const {
    if (!isDone()) return nullptr;
    if (!m_result) {
        std::shared_ptr<AssetBundle> bundle = m_bundle.lock();
        m_result = bundle ? bundle->LoadAsset(m_name, m_kind) : nullptr;
    }
    return *m_result;
}

}  // namespace bundles
