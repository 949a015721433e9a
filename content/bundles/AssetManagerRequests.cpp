// The request side of the asset-bundle manager: the typed load operations, the lookup of an
// asset in a held bundle, the queuing of a request and its withdrawal.
#include "content/bundles/AssetManager.h"

namespace YARQAssets {
namespace {

// Has to give the same kinds as FileInfoToLoad on the load side, so that an asset is asked for
// alike in a held bundle and in a newly loaded one.
bundles::AssetKind KindOf(ResType type) {
    switch (type) {
        case ResType::Texture: return bundles::AssetKind::Texture;
        case ResType::GameObject:
        case ResType::Atlas:
        case ResType::Scene: return bundles::AssetKind::Template;
        case ResType::AudioClip: return bundles::AssetKind::AudioClip;
        case ResType::AnimationClip: return bundles::AssetKind::AnimationClip;
        case ResType::Text: return bundles::AssetKind::Text;
        case ResType::Material: return bundles::AssetKind::Material;
    }
    return bundles::AssetKind::Template;
}

}  // namespace

// Looks an asset up without starting a fetch. Null sends the caller on to the download route; a
// hit also adds save_flag to the record's retention flags.
AssetPtr AssetManager::GetLoadedData(const std::string& img_name, ResType type, int32_t save_flag, bool get_cloned) {
    std::string bundle, res, base;
    if (!GetBundleNames(img_name, bundle, res, base)) return nullptr;
    // A bundle that depends on a base bundle counts as available only while that base is held too.
    if (!base.empty() && !m_dicSourceAssetBundles.contains(base)) return nullptr;
    auto it = m_dicLoadedAssetBundles.find(bundle);
    if (it == m_dicLoadedAssetBundles.end()) return nullptr;
    // A record whose bundle has been unloaded is dropped here, so it no longer passes for a held
    // one.
    if (!it->second->live()) {
        m_dicLoadedAssetBundles.erase(it);
        return nullptr;
    }
    const std::shared_ptr<AssetbundleData> held = it->second;
    // An atlas is asked for by its file name; any other asset by its name as it stands.
    AssetPtr asset = type == ResType::Atlas
                         ? held->GetAsset(res + bundles::AssetBundle::TemplateExtension, KindOf(type), save_flag)
                         : held->GetAsset(res, KindOf(type), save_flag);
    if (get_cloned) {
        // This must come first: without the clone map it creates, CheckParsingScript returns the
        // asset unchanged.
        held->ReadyToParseScript();
        return held->CheckParsingScript(res, asset, &transform());
    }
    return asset;
}

// The common path of the typed operations; Tag supplies the resource type, the callback type and
// the delivery. With a held asset the callback runs before this returns, otherwise the request is
// queued.
template <class Tag>
void AssetManager::Request(const std::string& name, int32_t save_type, const typename Tag::Cb& callback,
                           bool load_first, bool use_async_load, bool parse_attached_script,
                           const delegateProgress& callback_progress, bool answer_from_memory) {
    if (answer_from_memory) {
        if (AssetPtr asset = GetLoadedData(name, Tag::type, save_type, parse_attached_script)) {
            // Compiled only for tags that define Accepts. An asset the tag refuses is handled as
            // if it were not in memory.
            if constexpr (requires { Tag::Accepts(asset); }) {
                if (!Tag::Accepts(asset)) return AddToDownload<Tag>(callback, name, save_type, use_async_load,
                                                                    load_first, parse_attached_script,
                                                                    callback_progress);
            }
            if (callback) Tag::Deliver(callback, name, asset);
            return;
        }
    }
    AddToDownload<Tag>(callback, name, save_type, use_async_load, load_first, parse_attached_script, callback_progress);
}

// Registers the callback under its bundle, then asks for the bundle. If ProcessDownLoad answers
// false, the waiting callbacks of this resource are executed with a null asset.
template <class Tag>
void AssetManager::AddToDownload(const typename Tag::Cb& callback, const std::string& file_name, int32_t save_type,
                                 bool use_async_load, bool load_first, bool parse_attached_script,
                                 const delegateProgress& callback_progress) {
    std::string bundle, res, base;
    if (!GetBundleNames(file_name, bundle, res, base)) return;
    if (callback) {
        // Requests for one bundle share one entry. use_async_load is used only when the entry is
        // created, so if the first request passes false and a second passes true, the entry keeps
        // false.
        auto it = m_dicCallbackData.find(bundle);
        if (it == m_dicCallbackData.end())
            it = m_dicCallbackData.emplace(bundle, ProcessData::GetEmpty(bundle, base, use_async_load)).first;
        it->second->template AddCallback<Tag>(callback, res, file_name);
    }
    // The callback has to be registered before this call, because AddLoadData unloads an unheld
    // bundle that has no entry waiting.
    if (ProcessDownLoad(bundle, base, save_type, load_first, parse_attached_script, callback_progress)) return;
    auto it = m_dicCallbackData.find(bundle);
    if (it == m_dicCallbackData.end()) return;
    std::shared_ptr<ProcessData> data = it->second;
    data->Execute(res, nullptr);
    // Other resources of the same bundle may still have callbacks here, so the entry goes only
    // when none is left.
    if (!data->IsExistDelegate()) {
        // Looked up afresh, since the callbacks just run may have removed the entry or put a new
        // one under this name.
        auto again = m_dicCallbackData.find(bundle);
        if (again != m_dicCallbackData.end() && again->second == data) m_dicCallbackData.erase(again);
    }
}

void AssetManager::LoadImage(const std::string& img_name, int32_t save_type, const delegateImageLoading& callback,
                             bool load_first, bool use_async_load, const delegateProgress& callback_progress) {
    Request<ImageRequest>(img_name, save_type, callback, load_first, use_async_load, false, callback_progress, true);
}

void AssetManager::LoadGameObject(const std::string& name, int32_t save_type,
                                  const delegateGameObjectLoading& callback, bool parse_attached_script,
                                  bool load_first, bool use_async_load, const delegateProgress& callback_progress) {
    Request<GameObjectRequest>(name, save_type, callback, load_first, use_async_load, parse_attached_script,
                               callback_progress, true);
}

// Sounds have no background option: use_async_load is passed as false, so CheckSyncLoad loads them
// in the foreground.
void AssetManager::LoadSound(const std::string& name, int32_t save_type, const delegateSoundLoading& callback,
                             bool load_first, const delegateProgress& callback_progress) {
    Request<SoundRequest>(name, save_type, callback, load_first, false, false, callback_progress, true);
}

// Loaded in the foreground like sounds, with use_async_load fixed to false.
void AssetManager::LoadAni(const std::string& name, int32_t save_type, const delegateAniLoading& callback,
                           bool load_first, const delegateProgress& callback_progress) {
    Request<AniRequest>(name, save_type, callback, load_first, false, false, callback_progress, true);
}

void AssetManager::LoadAtlas(const std::string& img_name, int32_t save_type, const delegateAtlasLoading& callback,
                             bool load_first, bool use_async_load, const delegateProgress& callback_progress) {
    Request<AtlasRequest>(img_name, save_type, callback, load_first, use_async_load, false, callback_progress, true);
}

// The last argument turns off the answer from memory: even with its bundle held, a scene must pass
// through the queue, where LoadAssetbundle loads it additively. Here use_async_load comes before
// load_first, the reverse of the order in Request.
void AssetManager::LoadScene(const std::string& img_name, int32_t save_type, const delegateSceneLoading& callback,
                             bool use_async_load, bool load_first, bool parse_attached_script,
                             const delegateProgress& callback_progress) {
    Request<SceneRequest>(img_name, save_type, callback, load_first, use_async_load, parse_attached_script,
                          callback_progress, false);
}

// Takes use_async_load before load_first, while Request expects them the other way round; both are
// bool, so a swap would compile unnoticed.
void AssetManager::LoadScriptInfo(const std::string& name, int32_t save_type, const delegateTextLoading& callback,
                                  bool use_async_load, bool load_first, const delegateProgress& callback_progress) {
    Request<TextRequest>(name, save_type, callback, load_first, use_async_load, false, callback_progress, true);
}

void AssetManager::LoadMaterial(const std::string& img_name, int32_t save_type,
                                const delegateMaterialLoading& callback, bool load_first, bool use_async_load,
                                const delegateProgress& callback_progress) {
    Request<MaterialRequest>(img_name, save_type, callback, load_first, use_async_load, false, callback_progress,
                             true);
}

// Takes the first matching fetch out of each download queue, then clears the data of the running
// download if it is for the same bundle.
void AssetManager::WithdrawFetches(const std::string& bundle_name, const delegateProgress& progress) {
    for (auto* queue : {&m_listBundlesToDownload, &m_listBundlesToDownloadFirst, &m_listBundlesToDownloadLate}) {
        auto it = std::find_if(queue->begin(), queue->end(),
                               [&](const std::shared_ptr<DownloadData>& d) { return d->bundleName == bundle_name; });
        // A copy of the pointer is passed, so the data stays alive even if its queue element is
        // removed during the call.
        if (it != queue->end()) ClearDownloadData(std::shared_ptr<DownloadData>(*it), progress);
    }
    if (m_activatedDownloadData && m_activatedDownloadData->bundleName == bundle_name)
        m_activatedDownloadData->ClearData(progress);
}

// Drops the entry waiting for a bundle wherever it stands: in the callback map, in a load queue or
// in the middle of loading.
void AssetManager::ReleaseProcess(const std::string& bundle_name) {
    auto it = m_dicCallbackData.find(bundle_name);
    if (it == m_dicCallbackData.end()) return;
    std::shared_ptr<ProcessData> data = it->second;
    // The local pointer keeps the entry alive after this erase, for the comparisons and
    // ClearBundle calls below.
    m_dicCallbackData.erase(it);
    for (auto* list : {&m_listBundlesToLoad, &m_listBundlesToLoadFirst}) {
        if (std::find(list->begin(), list->end(), data) != list->end()) data->ClearBundle();
        std::erase(*list, data);
    }
    if (m_activatedLoadData == data) {
        data->ClearBundle();
        // Both coroutines are stopped, the inner one first; LoadAssets would otherwise see its
        // wait end and go on by itself.
        StopCoroutine("LoadAssetbundle");
        StopCoroutine("LoadAssets");
        // SetNextLoad returns at once while an active entry is set, so this reset is needed for
        // the scheduled restart to take up the remaining queues.
        m_activatedLoadData.reset();
        ScheduleSetNextLoad();
    }
}

}  // namespace YARQAssets
