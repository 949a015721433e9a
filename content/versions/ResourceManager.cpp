/*
 * Hands out assets by name, answering from what it holds or passing the request to AssetManager.
 * Each request leaves an entry with its callbacks in one of two maps; OnCompleteAssetBundleLoad
 * finds the entries by name, stores the object and calls the callbacks. The lasting map keeps a
 * loaded object for later requests, while the volatile map forgets its entry with the final
 * answer. An answer flagged as default is provisional, and its callbacks stay listed for the next
 * one. Separately, GetCacheData and DiscardCacheData supply DataManager with the table archive,
 * cached or built in.
 */
#include "content/versions/ResourceManager.h"

#include <algorithm>
#include <filesystem>

#include "content/bundles/AssetManager.h"
#include "content/versions/ClientVersion.h"
#include "content/versions/VersionManager.h"
#include "core/numbers/IntegerText.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "refdata/DataManager.h"

using YARQAssets::AssetManager;

namespace {

// The table loader reads the archive of the current version through this front.
[[maybe_unused]] const bool kCacheDataSourceInstalled =
    (DataManager::SetCacheDataSource(&ResourceManager::GetCacheData, &ResourceManager::DiscardCacheData), true);

// The stored file name goes into the path as it is, so both users check it with IsNumber first.
std::filesystem::path CachedArchivePath() {
    return VersionManager::GetVersionFilePath() + ClientVersion::RefVersionName + VersionManager::REFSFILE_EXTENTION;
}

// The name to report: r if it is set, else n. The result refers to one of the arguments and lives
// no longer than they do.
const std::string& Rn(const std::string& r, const std::string& n) { return r.empty() ? n : r; }

bool IsNumber(const std::string& text) { return static_cast<bool>(IntegerText::Read<int64_t>(text)); }

// Takes its own list, so a callback that requests or cancels an asset does not disturb the loop.
void CallAll(std::vector<ResourceManager::RequestCallback> callbacks, bool is_default, const std::string& name,
             AssetEnum kind, const ResourceManager::AssetPtr& obj) {
    for (const auto& callback : callbacks)
        if (callback) callback(is_default, name, kind, obj);
}

// A loaded asset with no answers waiting answers a request at once, without listing its callback.
bool AnswersAtOnce(const ResourceManager::AssetbundleInfos& entry) {
    return entry.m_Obj && !entry.m_isDefault && entry.m_CallBack.empty();
}

}  // namespace

// Each typed request completes the name, then loads without a default or a separate return name. A
// missing asset is therefore answered with null, and the shortcut for known missing names applies.
#define WHISK_TYPED_REQUEST(Operation, Kind)                                                                   \
    void ResourceManager::Operation(const std::string& name, const RequestCallback& callback) {              \
        AssetBundleLoad(AssetManager::Instance().FullAssetName(name), AssetEnum::Kind, callback, false, false, "", \
                        "", false);                                                                            \
    }
WHISK_TYPED_REQUEST(GetCatBody, CatBody)
WHISK_TYPED_REQUEST(GetCatHand, CatHand)
WHISK_TYPED_REQUEST(GetCatHead, CatHead)
WHISK_TYPED_REQUEST(GetCatNeck, CatNeck)
WHISK_TYPED_REQUEST(GetCatFace, CatFace)
WHISK_TYPED_REQUEST(GetCatCooking, CatCooking)
WHISK_TYPED_REQUEST(GetCookingIcon, CookingIcon)
WHISK_TYPED_REQUEST(GetStage, Stage)
WHISK_TYPED_REQUEST(GetRestUpgradeIcon, RestUpgradeIcon)
WHISK_TYPED_REQUEST(GetStageImage, StageImage)
#undef WHISK_TYPED_REQUEST

const ResourceManager::AssetPtr* ResourceManager::HeldAsset(const std::string& name) {
    // The map is keyed by full names, hence the completion before the search.
    auto it = m_AssetBundleLoadObject.find(AssetManager::Instance().FullAssetName(name));
    if (it == m_AssetBundleLoadObject.end()) return nullptr;
    const AssetbundleInfos& entry = it->second;
    // Points into the entry, so the result is valid only until that entry is dropped.
    return AnswersAtOnce(entry) ? &entry.m_Obj : nullptr;
}

bool ResourceManager::KnownMissing(const std::string& name) {
    // The empty test comes first and spares building the full name when nothing is known to be
    // missing.
    return !m_Missing.empty() && AnswersEmptyAtOnce(AssetManager::Instance().FullAssetName(name));
}

bool ResourceManager::AnswersEmptyAtOnce(const std::string& name) {
    // A remembered name alone is not enough: an entry for it in either map, or an AssetManager
    // that no longer holds nothing, sends the request down the normal path again.
    return m_Missing.contains(name) && !m_AssetBundleLoadObject.contains(name) &&
           !m_VolatileAssetBundleLoadObject.contains(name) && AssetManager::Instance().HoldsNothing();
}

// Answers from the lasting map or starts a load. The name must already be the full one, since it
// is used as the key unchanged. A callback may run before this method returns, and may run more
// than once: with a default, then with the asset.
void ResourceManager::AssetBundleLoad(const std::string& name, AssetEnum type, const RequestCallback& callback,
                                      bool is_first, bool parse_attached_script, const std::string& defaultID,
                                      const std::string& return_name, bool default_first) {
    // No name means nothing to load: the default is the whole answer, and without one the callback
    // is not called.
    if (name.empty()) {
        if (callback && !defaultID.empty()) callback(true, Rn(return_name, name), type, LoadDefault(defaultID));
        return;
    }
    // Sends the default ahead of the asset, for callers that want something to show while the load
    // runs.
    auto defaultFirst = [&] {
        if (default_first && callback && !defaultID.empty())
            callback(true, Rn(return_name, name), type, LoadDefault(defaultID));
    };
    // Requests with a default skip this shortcut, because their callers expect the default in
    // place of null.
    if (defaultID.empty() && !m_Missing.empty() && AnswersEmptyAtOnce(name)) {
        if (callback) callback(false, Rn(return_name, name), type, nullptr);
        return;
    }
    auto it = m_AssetBundleLoadObject.find(name);
    // An entry without an object is still waiting for its answer; the new request joins its
    // callbacks and asks the loader again.
    if (it == m_AssetBundleLoadObject.end() || !it->second.m_Obj) {
        // Must precede LoadAssetData, which may deliver the asset within the call; the default
        // would then arrive after it.
        defaultFirst();
        // Worked out before the entry is made, as it asks whether one existed. With none, no
        // default and nothing held by AssetManager, an entry gone after the load means an empty
        // answer, and the name is remembered as missing.
        const bool answeredAtOnce =
            defaultID.empty() && it == m_AssetBundleLoadObject.end() && AssetManager::Instance().HoldsNothing();
        // An existing entry keeps its listed callbacks, while its return name, default and kind
        // become those of the latest request.
        AssetbundleInfos& entry = m_AssetBundleLoadObject[name];
        entry.m_isDefault = true;
        entry.m_Name = name;
        entry.m_ReturnName = return_name;
        entry.m_DefaultName = defaultID;
        entry.m_AssetBundleType = type;
        // Listed before the load starts, or an answer given within LoadAssetData would miss it.
        // That answer may also erase the entry, so the reference is not used after the load.
        if (callback) entry.m_CallBack.push_back(callback);
        LoadAssetData(name, type, YARQAssets::SaveFlag::Global, is_first, parse_attached_script);
        // An empty answer drops the entry.
        if (answeredAtOnce && !m_AssetBundleLoadObject.contains(name)) m_Missing.insert(name);
        return;
    }
    AssetbundleInfos& entry = it->second;
    if (AnswersAtOnce(entry)) {
        // The name and kind reported are those stored in the entry, not those of this request.
        if (callback) callback(false, Rn(entry.m_ReturnName, name), entry.m_AssetBundleType, entry.m_Obj);
        return;
    }
    if (callback) entry.m_CallBack.push_back(callback);
    if (!entry.m_isDefault) {
        // The list is emptied before the first call, so a request for the same name made inside a
        // callback is answered at once.
        std::vector<RequestCallback> callbacks = std::move(entry.m_CallBack);
        entry.m_CallBack.clear();
        CallAll(std::move(callbacks), false, Rn(entry.m_ReturnName, name), entry.m_AssetBundleType, entry.m_Obj);
    } else if (callback) {
        // The entry holds only a default so far: the caller gets it now and stays listed for the
        // asset itself.
        callback(true, Rn(entry.m_ReturnName, name), entry.m_AssetBundleType, entry.m_Obj);
    }
}

void ResourceManager::LoadAssetData(const std::string& name, AssetEnum type, int32_t save_flag, bool load_first,
                                    bool parse_attached_script) {
    AssetManager& assets = AssetManager::Instance();
    // The kind decides which loader is used, and both report to the same completion function.
    // AssetBundleCancelReserve repeats this choice, so the two must stay in step.
    if (AssetType::GetType(type) == AssetRequestType::GameObject)
        assets.LoadGameObject(name, save_flag, YARQAssets::delegateGameObjectLoading::Of<&OnCompleteAssetBundleLoad>(),
                              parse_attached_script, load_first, true);
    else
        assets.LoadImage(name, save_flag, YARQAssets::delegateImageLoading::Of<&OnCompleteAssetBundleLoad>(), load_first, true);
}

// Receives the answers of both loaders. One answer can serve a volatile and a lasting entry of the
// same name, the volatile one first.
void ResourceManager::OnCompleteAssetBundleLoad(bool is_default, const std::string& name, const AssetPtr& loaded) {
    AssetPtr obj = loaded;
    if (auto it = m_VolatileAssetBundleLoadObject.find(name); it != m_VolatileAssetBundleLoadObject.end()) {
        AssetbundleInfos& entry = it->second;
        entry.m_isDefault = is_default;
        // Only an answer without an object is replaced by the request's own default.
        if (!obj && !entry.m_DefaultName.empty()) obj = LoadDefault(entry.m_DefaultName);
        entry.m_Obj = obj;
        // Callbacks, name and kind are copied out because the erase below destroys the entry.
        const std::vector<RequestCallback> callbacks = entry.m_CallBack;
        const std::string reported = Rn(entry.m_ReturnName, name);
        const AssetEnum kind = entry.m_AssetBundleType;
        // Erased before the callbacks run, so one that asks for the same name again starts a new
        // load instead of joining a finished entry.
        if (!is_default) m_VolatileAssetBundleLoadObject.erase(it);
        CallAll(callbacks, is_default, reported, kind, obj);
    }
    // Searched only now, since the volatile callbacks may have changed this map.
    auto it = m_AssetBundleLoadObject.find(name);
    // No entry means that nobody here waits any longer, for example after Clear.
    if (it == m_AssetBundleLoadObject.end()) return;
    AssetbundleInfos& entry = it->second;
    entry.m_isDefault = is_default;
    if (!obj && !entry.m_DefaultName.empty()) obj = LoadDefault(entry.m_DefaultName);
    entry.m_Obj = obj;
    // A default answer keeps the callbacks for the asset still to come.
    std::vector<RequestCallback> callbacks = is_default ? entry.m_CallBack : std::move(entry.m_CallBack);
    // Copied because the entry may be erased below or by a callback.
    const std::string reported = Rn(entry.m_ReturnName, name);
    const AssetEnum kind = entry.m_AssetBundleType;
    if (!is_default) {
        entry.m_CallBack.clear();
        // A final answer without an object is not kept, so a later request can try again.
        if (!obj) m_AssetBundleLoadObject.erase(it);
    }
    CallAll(std::move(callbacks), is_default, reported, kind, obj);
}

void ResourceManager::LoadVolatileAssetBundle(const std::string& name, AssetEnum type, int32_t save_type,
                                              const RequestCallback& callback, bool load_first,
                                              bool parse_attached_script, const std::string& defaultID,
                                              const std::string& return_name) {
    auto it = m_VolatileAssetBundleLoadObject.find(name);
    if (it == m_VolatileAssetBundleLoadObject.end()) {
        AssetbundleInfos& entry = m_VolatileAssetBundleLoadObject[name];
        entry.m_Name = name;
        entry.m_ReturnName = return_name;
        entry.m_DefaultName = defaultID;
        entry.m_AssetBundleType = type;
        if (callback) entry.m_CallBack.push_back(callback);
        // The entry is complete before this call, because the answer may come within it and erase
        // the entry.
        LoadAssetData(name, type, save_type, load_first, parse_attached_script);
        return;
    }
    AssetbundleInfos& entry = it->second;
    // The same callback is listed once, so repeated requests during one load bring it one final
    // answer. Joining an entry starts no second load, and the default and return name of the first
    // request stay in force.
    const bool known = std::find(entry.m_CallBack.begin(), entry.m_CallBack.end(), callback) != entry.m_CallBack.end();
    if (!known) entry.m_CallBack.push_back(callback);
    if (entry.m_isDefault && callback) callback(true, Rn(entry.m_ReturnName, name), entry.m_AssetBundleType, entry.m_Obj);
}

void ResourceManager::AssetBundleCancelReserve(const std::string& name, AssetEnum type,
                                               const RequestCallback& callback) {
    // The lasting entry stays even with no callbacks left; the volatile one goes with its last
    // callback.
    if (auto it = m_AssetBundleLoadObject.find(name); it != m_AssetBundleLoadObject.end())
        std::erase(it->second.m_CallBack, callback);
    if (auto it = m_VolatileAssetBundleLoadObject.find(name); it != m_VolatileAssetBundleLoadObject.end()) {
        std::erase(it->second.m_CallBack, callback);
        if (it->second.m_CallBack.empty()) m_VolatileAssetBundleLoadObject.erase(it);
    }
    // The kind must be the one the asset was requested with, as it selects the request type to
    // cancel.
    AssetManager& assets = AssetManager::Instance();
    if (AssetType::GetType(type) == AssetRequestType::GameObject)
        assets.CancelReserve<YARQAssets::GameObjectRequest>(
            name, YARQAssets::delegateGameObjectLoading::Of<&OnCompleteAssetBundleLoad>());
    else
        assets.CancelReserve<YARQAssets::ImageRequest>(name, YARQAssets::delegateImageLoading::Of<&OnCompleteAssetBundleLoad>());
}

// Reads a built-in resource. A copy held from an earlier saving call is used even when save is
// false, and a failed read is not remembered. The bytes are shared, so a caller's pointer outlasts
// Clear.
std::shared_ptr<const ResourceManager::Bytes> ResourceManager::Load(const std::string& path, bool save) {
    if (path.empty()) return nullptr;
    if (auto it = m_LoadObjects.find(path); it != m_LoadObjects.end()) return it->second;
    std::optional<Bytes> bytes = engine::Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    auto loaded = std::make_shared<const Bytes>(std::move(*bytes));
    if (save) m_LoadObjects.emplace(path, loaded);
    return loaded;
}

ResourceManager::AssetPtr ResourceManager::LoadDefault(const std::string& path) {
    std::shared_ptr<const engine::Template> tree = path.empty() ? nullptr : engine::Template::Load(path);
    if (!tree) return nullptr;
    // Wrapped as a bundle asset, so callbacks handle a default like any loaded template.
    auto asset = std::make_shared<bundles::BundleAsset>();
    asset->kind = bundles::AssetKind::Template;
    asset->name = path;
    asset->objectTemplate = std::move(tree);
    return asset;
}

std::optional<ResourceManager::Bytes> ResourceManager::GetCacheData() {
    // The stored name must be a version number: it names a file of the cache folder.
    if (ClientVersion::CurrRefVersion > ClientVersion::BuiltInRefVersion && IsNumber(ClientVersion::RefVersionName)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(CachedArchivePath(), ec))
            if (std::optional<std::string> text = engine::FileReader::ReadAll(CachedArchivePath()))
                return Bytes(text->begin(), text->end());
    }
    // Also reached when the cached archive is absent or unreadable. Not saved in m_LoadObjects, as
    // the caller gets its own copy.
    if (auto builtIn = Load("Data/table", false)) return *builtIn;
    return std::nullopt;
}

// Callbacks still waiting are dropped without being called.
void ResourceManager::Clear() {
    m_LoadObjects.clear();
    m_AssetBundleLoadObject.clear();
    m_VolatileAssetBundleLoadObject.clear();
    m_Missing.clear();
    // Does not create an AssetManager merely to clear it.
    if (AssetManager* assets = AssetManager::Instance_noneCreate()) assets->Clear();
}

void ResourceManager::ClearOutgameAssets(const std::vector<std::string>& list_assets) {
    AssetManager& assets = AssetManager::Instance();
    std::optional<std::vector<std::string>> keep = assets.GetBundleListsToPass(list_assets);
    // Without a list of bundles to keep, every lasting entry goes. AssetManager gets the optional
    // itself and can tell no list from an empty one.
    ClearAssets(keep.value_or(std::vector<std::string>{}));
    assets.ClearAssets(keep);
}

void ResourceManager::ClearAssets(const std::vector<std::string>& list_using_bundles) {
    // An entry stays only if its bundle is listed; a dropped one takes its waiting callbacks
    // along. The volatile entries and saved bytes are not touched.
    std::erase_if(m_AssetBundleLoadObject, [&](const auto& entry) {
        const std::string bundle = AssetManager::GetBundleFileName(entry.first);
        return std::find(list_using_bundles.begin(), list_using_bundles.end(), bundle) == list_using_bundles.end();
    });
}
void ResourceManager::DiscardCacheData() {
    // The built-in archive is in use, so there is no cached one to discard.
    if (ClientVersion::CurrRefVersion <= ClientVersion::BuiltInRefVersion) return;
    std::error_code ec;
    // The number test comes first, so no file is removed under another kind of name. The warning
    // appears only if a file was really deleted.
    if (IsNumber(ClientVersion::RefVersionName) && std::filesystem::remove(CachedArchivePath(), ec))
        engine::Log::Warning("the cached table archive " + CachedArchivePath().filename().string() +
                             " does not load; it was removed and is downloaded again at the next start");
    // Reset even when no file was removed, so GetCacheData turns to the built-in archive, in later
    // runs too because the setter stores the value.
    ClientVersion::SetRefVersion(ClientVersion::BuiltInRefVersion);
}
