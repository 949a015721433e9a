/*
 * Turns the bytes of a zip into a bundle whose contents are asked for by kind and name. Open
 * checks the entries against the caps, sorts them into scenes and assets, and hands out a bundle
 * only after the header and the listed scenes have parsed. LoadAsset goes from name to entry index
 * to parsed asset, using one shared read buffer and keeping each success in m_loadedAssets. A
 * request from LoadAssetAsync holds the bundle weakly and calls LoadAsset when its result is first
 * asked for. After Unload, LoadAsset answers nullptr.
 */
#include "platform/bundles/AssetBundle.h"

#include <cmath>
#include <limits>

#include "platform/bundles/ZipArchive.h"
#include "platform/engine/Log.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Time.h"

namespace bundles {
namespace {

// AssetOfEntry tries these in turn, so a kind left out of this list would never be found in a
// bundle.
constexpr AssetKind kKinds[] = {AssetKind::Texture,   AssetKind::Template,      AssetKind::Text,
                                AssetKind::AudioClip, AssetKind::AnimationClip, AssetKind::Material};

// The kind and asset name of an entry path "<kind folder>/<name><extension>".
std::optional<std::pair<AssetKind, std::string>> AssetOfEntry(std::string_view path) {
    for (AssetKind kind : kKinds) {
        const std::string prefix = std::string(KindFolder(kind)) + "/";
        const std::string_view ext = KindExtension(kind);
        // The strict comparison demands a name of at least one character: "textures/.json" has 14,
        // exactly prefix 9 plus extension 5, and is refused. A name may hold slashes:
        // "textures/ui/icon.json" gives Texture and "ui/icon".
        if (path.size() > prefix.size() + ext.size() && path.starts_with(prefix) && path.ends_with(ext))
            return std::pair{kind, std::string(path.substr(prefix.size(), path.size() - prefix.size() - ext.size()))};
    }
    return std::nullopt;
}

// A member that may be absent but, when present, must be a non-negative finite number.
bool ReadLength(const engine::Json& json, float& length, std::string& error) {
    length = 0;
    auto it = json.find("length");
    if (it == json.end()) return true;
    // The type test comes first, so get<double>() runs on numbers only. The range is checked
    // before narrowing: 1e39 is finite as a double but over the float maximum, about 3.4e38.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 ||
        it->get<double>() > std::numeric_limits<float>::max()) {
        error = "\"length\" is not a number of seconds";
        return false;
    }
    length = it->get<float>();
    return true;
}

}  // namespace

// Defined here, where ZipArchive is a complete type: the unique_ptr member needs that to delete
// the archive.
AssetBundle::~AssetBundle() = default;

bool AssetBundle::ReadHeader(std::string_view text, Header& header, std::string& error) {
    const engine::Json json = engine::ParseJson(text);
    if (!json.is_object()) {
        error = "bundle.json is not a JSON object";
        return false;
    }
    auto format = json.find("format");
    if (format == json.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
        error = "bundle.json: \"format\" is not 1";
        return false;
    }
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) {
        error = "bundle.json: \"name\" is not a text";
        return false;
    }
    header.name = name->get<std::string>();
    header.scenes.clear();
    auto scenes = json.find("scenes");
    // A bundle without "scenes" is a plain asset bundle; a "scenes" that is present but not a
    // list, null included, is an error.
    if (scenes == json.end()) return true;
    if (!scenes->is_array()) {
        error = "bundle.json: \"scenes\" is not a list";
        return false;
    }
    for (const engine::Json& scene : *scenes) {
        if (!scene.is_string()) {
            error = "bundle.json: a scene path is not a text";
            return false;
        }
        header.scenes.push_back(scene.get<std::string>());
    }
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string bytes, std::string& error) {
    return Open(std::make_shared<const std::string>(std::move(bytes)), error);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    std::unique_ptr<ZipArchive> archive = ZipArchive::Open(std::move(bytes), error);
    if (!archive) {
        error = "not a bundle archive";
        return nullptr;
    }
    if (archive->entryCount() > kMaxEntries) {
        error = std::to_string(archive->entryCount()) + " entries, over the cap of " + std::to_string(kMaxEntries);
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it. Ownership by a shared_ptr is
    // what lets LoadAssetAsync use weak_from_this().
    auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle());
    std::optional<size_t> headerEntry;
    // Holds every scene file by its full path, because bundle.json may come after them in the
    // archive; only the scenes it lists move on to m_sceneEntries.
    std::map<std::string, size_t, std::less<>> sceneEntries;
    uint64_t total = 0;
    for (size_t i = 0; i < archive->entryCount(); ++i) {
        std::string path;
        uint64_t size = 0;
        if (!archive->Stat(i, path, size)) {
            error = "unreadable entry " + std::to_string(i);
            return nullptr;
        }
        if (path.ends_with("/")) continue;
        if (size > kMaxEntryBytes) {
            error = "entry " + path + " is over the " + DescribeBytes(kMaxEntryBytes) + " cap of one entry";
            return nullptr;
        }
        // Checked after each addition of at most 64 MiB, so total never passes 576 MiB and cannot
        // overflow.
        total += size;
        if (total > kMaxTotalBytes) {
            error = "the entries are over the " + DescribeBytes(kMaxTotalBytes) + " cap of a bundle";
            return nullptr;
        }
        if (path == "bundle.json") {
            headerEntry = i;
        } else if (path.starts_with("scenes/") && path.ends_with(".json")) {
            sceneEntries.emplace(path, i);
        } else if (auto asset = AssetOfEntry(path)) {
            // When a path occurs twice the first entry wins, and m_order gets the key only once,
            // so GetAllAssetNames repeats no name. Paths of no known form are skipped without an
            // error.
            Key key{asset->first, asset->second};
            if (bundle->m_entries.emplace(key, i).second) bundle->m_order.push_back(key);
        }
    }
    if (!headerEntry) {
        error = "bundle.json missing";
        return nullptr;
    }
    std::optional<std::string> headerText = archive->Read(*headerEntry, kMaxEntryBytes, error);
    Header header;
    if (!headerText || !ReadHeader(*headerText, header, error)) return nullptr;
    for (const std::string& scene : header.scenes) {
        auto it = sceneEntries.find(scene);
        if (it == sceneEntries.end()) {
            error = "scene " + scene + " missing";
            return nullptr;
        }
        bundle->m_sceneEntries.emplace(scene, it->second);
    }
    bundle->m_name = std::move(header.name);
    bundle->m_scenes = std::move(header.scenes);
    // ReadScene reads through m_archive and m_sceneEntries, so both must be in place before the
    // loop below.
    bundle->m_archive = std::move(archive);
    // A scene bundle is loaded whole, so its scenes are read (and kept) now.
    for (const std::string& scene : bundle->m_scenes)
        if (!bundle->ReadScene(scene, error)) return nullptr;
    return bundle;
}

// A scene listed twice is parsed once. The pointer stays valid while other scenes are added, since
// map nodes do not move, and ends when Unload clears the map.
const engine::Json* AssetBundle::ReadScene(std::string_view path, std::string& error) {
    if (auto parsed = m_sceneTrees.find(path); parsed != m_sceneTrees.end()) return &parsed->second;
    auto entry = m_sceneEntries.find(path);
    if (entry == m_sceneEntries.end()) {
        error = "scene " + std::string(path) + " missing";
        return nullptr;
    }
    ++s_entriesRead;
    std::optional<std::string> text = m_archive->Read(entry->second, kMaxEntryBytes, error);
    if (!text) return nullptr;
    engine::Json tree = engine::ParseJson(*text);
    if (!tree.is_object()) {
        error = "scene " + std::string(path) + " is not a JSON object";
        return nullptr;
    }
    return &m_sceneTrees.emplace(std::string(path), std::move(tree)).first->second;
}

const engine::Json* AssetBundle::SceneTree(std::string_view path) const {
    auto parsed = m_sceneTrees.find(path);
    return parsed == m_sceneTrees.end() ? nullptr : &parsed->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames(AssetKind kind) const {
    std::vector<std::string> names;
    for (const Key& key : m_order)
        if (key.kind == kind) names.push_back(key.name);
    return names;
}

// Takes the exact asset name, without stripping TemplateExtension as LoadAsset does. The content
// is not read, so an asset found here may still fail to load.
bool AssetBundle::Contains(std::string_view name, AssetKind kind) const {
    return m_entries.contains(KeyView{kind, name});
}

// A failure is not remembered: asking again for a malformed asset reads, fails and logs again. A
// name the bundle lacks gives nullptr without a log.
AssetPtr AssetBundle::LoadAsset(std::string_view name, AssetKind kind) {
    if (!m_loaded) return nullptr;
    // Asking for the template "panel.prefab" looks up "panel".
    if (kind == AssetKind::Template && name.ends_with(TemplateExtension))
        name.remove_suffix(std::string_view(TemplateExtension).size());
    const KeyView wanted{kind, name};
    if (auto it = m_loadedAssets.find(wanted); it != m_loadedAssets.end()) return it->second;
    auto entry = m_entries.find(wanted);
    if (entry == m_entries.end()) return nullptr;
    const Key& key = entry->first;
    std::string error;
    ++s_entriesRead;
    // The next load overwrites m_readBuffer, so ReadAsset must leave nothing in the asset that
    // points into it; text is copied out for this reason.
    AssetPtr parsed = m_archive->Read(entry->second, kMaxEntryBytes, m_readBuffer, error)
                          ? ReadAsset(kind, m_name, key.name, m_readBuffer, error)
                          : nullptr;
    if (!parsed) {
        engine::Log::Error("bundle " + m_name + ": " + std::string(KindFolder(kind)) + "/" + key.name + ": " + error);
        return nullptr;
    }
    // ReadAsset creates the object non-const, so casting the const away is allowed. Unload needs
    // the mutable pointer to set m_unloaded.
    auto asset = std::const_pointer_cast<BundleAsset>(parsed);
    m_loadedAssets.emplace(key, asset);
    return asset;
}

AssetPtr AssetBundle::ReadAsset(AssetKind kind, std::string_view bundle_name, const std::string& name,
                               std::string_view bytes, std::string& error) {
    auto asset = std::make_shared<BundleAsset>();
    asset->kind = kind;
    asset->name = name;
    if (kind == AssetKind::Text) {
        asset->text = std::string(bytes);
        return asset;
    }
    engine::Json json = engine::ParseJson(bytes);
    if (!json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    float length = 0;
    switch (kind) {
        case AssetKind::Texture: {
            auto width = json.find("width");
            auto height = json.find("height");
            // Compared as 64-bit values before the cast to int, which would turn 4294967296 into
            // 0. Zero itself is accepted.
            if (width == json.end() || height == json.end() || !width->is_number_integer() ||
                !height->is_number_integer() || width->get<int64_t>() < 0 || height->get<int64_t>() < 0 ||
                width->get<int64_t>() > INT32_MAX || height->get<int64_t>() > INT32_MAX) {
                error = "a texture needs whole-number width and height";
                return nullptr;
            }
            asset->width = static_cast<int>(width->get<int64_t>());
            asset->height = static_cast<int>(height->get<int64_t>());
            break;
        }
        // The template's name carries its bundle: "panel" from bundle "ui" becomes "ui/panel". The
        // JSON is moved away here, so nothing after the switch may use it.
        case AssetKind::Template: asset->objectTemplate = std::make_shared<engine::Template>(std::string(bundle_name) + "/" + name, std::move(json)); break;
        case AssetKind::AudioClip:
            if (!ReadLength(json, length, error)) return nullptr;
            asset->audioClip = engine::AudioClip::Create(name, length);
            break;
        case AssetKind::AnimationClip: {
            if (!ReadLength(json, length, error)) return nullptr;
            auto loop = json.find("loop");
            if (loop != json.end() && !loop->is_boolean()) {
                error = "\"loop\" is not true or false";
                return nullptr;
            }
            asset->animationClip.name = name;
            asset->animationClip.length = length;
            asset->animationClip.loop = loop != json.end() && loop->get<bool>();
            break;
        }
        case AssetKind::Material: asset->material = std::make_shared<const engine::Json>(std::move(json)); break;
        case AssetKind::Text: break;
    }
    return asset;
}

// Loads nothing yet, so a missing asset shows only as a null asset(). A request made in frame 10
// is done from frame 11.
std::shared_ptr<AssetLoadRequest> AssetBundle::LoadAssetAsync(std::string_view name, AssetKind kind) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->m_bundle = weak_from_this();
    request->m_name = name;
    request->m_kind = kind;
    request->m_readyFrame = engine::Time::frameCount() + 1;
    return request;
}

// Marking comes before the clear, since m_loadedAssets is the only list of what was handed out.
// Only the first call acts: Unload(true) after Unload(false) marks nothing. Assets held elsewhere
// live on through their shared_ptr.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!m_loaded) return;
    m_loaded = false;
    if (unloadAllLoadedObjects)
        for (auto& [key, asset] : m_loadedAssets) asset->m_unloaded = true;
    m_loadedAssets.clear();
    m_entries.clear();
    m_sceneTrees.clear();
    // clear() could keep the capacity of the largest entry read; the swap gives the storage back.
    std::string().swap(m_readBuffer);
    m_archive.reset();
}

bool AssetLoadRequest::isDone() const { return m_result.has_value() || engine::Time::frameCount() >= m_readyFrame; }

// The first call from the ready frame on does the load itself, inside the call, and keeps the
// answer, null included, so the bundle is asked only once. A bundle destroyed or unloaded before
// that call gives null.
AssetPtr AssetLoadRequest::asset() const {
    if (!isDone()) return nullptr;
    if (!m_result) {
        std::shared_ptr<AssetBundle> bundle = m_bundle.lock();
        m_result = bundle ? bundle->LoadAsset(m_name, m_kind) : nullptr;
    }
    return *m_result;
}

}  // namespace bundles
