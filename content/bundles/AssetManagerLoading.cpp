// The load side of the asset-bundle manager: fetched or held bundles are loaded one entry at a
// time, at once in the foreground or over frames in the background, and every loaded asset is
// delivered to the callbacks waiting for it. Scene bundles load their scene additively.
#include <algorithm>

#include "content/bundles/AssetManager.h"
#include "platform/bundles/BundleScenes.h"

namespace YARQAssets {
namespace {

// The asset name and kind a recorded resource is loaded as (an atlas is its template).
std::pair<std::string, bundles::AssetKind> FileInfoToLoad(const std::string& res_name, ResType type) {
    switch (type) {
        case ResType::Texture: return {res_name, bundles::AssetKind::Texture};
        case ResType::AudioClip: return {res_name, bundles::AssetKind::AudioClip};
        case ResType::AnimationClip: return {res_name, bundles::AssetKind::AnimationClip};
        case ResType::Text: return {res_name, bundles::AssetKind::Text};
        case ResType::Material: return {res_name, bundles::AssetKind::Material};
        case ResType::Atlas: return {res_name + bundles::AssetBundle::TemplateExtension, bundles::AssetKind::Template};
        case ResType::GameObject:
        case ResType::Scene: return {res_name, bundles::AssetKind::Template};
    }
    return {res_name, bundles::AssetKind::Template};
}

}  // namespace

// Gives a bundle to the entry waiting under its name and queues that entry for loading. It ends in
// SetNextLoad, so when no load is active, foreground entries can be loaded and their callbacks run
// before this returns.
void AssetManager::AddLoadData(const std::shared_ptr<bundles::AssetBundle>& bundle, const std::string& bundle_name,
                               int32_t /*save_flag*/, bool load_first) {
    auto it = m_dicCallbackData.find(bundle_name);
    if (it != m_dicCallbackData.end()) {
        std::shared_ptr<ProcessData> data = it->second;
        // The entry being loaded now is neither given the bundle again nor queued a second time.
        if (data != m_activatedLoadData) {
            data->SetData(bundle);
            auto inList = [&](const std::vector<std::shared_ptr<ProcessData>>& l) {
                return std::find(l.begin(), l.end(), data) != l.end();
            };
            if (load_first) {
                // An entry waits in one queue only: load_first moves it up from the normal queue,
                // and a later call without load_first does not move it back.
                std::erase(m_listBundlesToLoad, data);
                if (!inList(m_listBundlesToLoadFirst)) m_listBundlesToLoadFirst.push_back(data);
            } else if (!inList(m_listBundlesToLoadFirst) && !inList(m_listBundlesToLoad)) {
                m_listBundlesToLoad.push_back(data);
            }
        }
    } else if (!m_dicLoadedAssetBundles.contains(bundle_name) && !m_dicSourceAssetBundles.contains(bundle_name)) {
        // No entry waits for this bundle and neither map holds its name, so it is let go here; a
        // held bundle has to stay loaded.
        bundle->Unload(false);
    }
    SetNextLoad();
}

void AssetManager::SetNextLoad() {
    // An active entry means LoadAssets is running and will reach the queues itself, so a second
    // coroutine is not started beside it.
    if (m_activatedLoadData || (m_listBundlesToLoad.empty() && m_listBundlesToLoadFirst.empty())) return;
    CheckSyncLoad();
    if (!m_listBundlesToLoad.empty() || !m_listBundlesToLoadFirst.empty())
        StartCoroutine("LoadAssets", LoadAssets());
}

// Loads the foreground entries of both queues, the priority queue first. Background entries and
// scene bundles stay queued for LoadAssets.
void AssetManager::CheckSyncLoad() {
    for (auto* list : {&m_listBundlesToLoadFirst, &m_listBundlesToLoad}) {
        for (size_t i = 0; i < list->size();) {
            std::shared_ptr<ProcessData> entry = (*list)[i];
            if (!entry->useAsyncLoad && LoadAssetsDirect(entry)) {
                // The entry is erased by value and the scan starts over, because callbacks run
                // during the load may have changed the queue and made the index stale.
                std::erase(*list, entry);
                i = 0;
            } else {
                ++i;
            }
        }
    }
}

// Loads and delivers all the entry's resources within this call. False means that nothing was
// done, as the bundle is absent or holds scenes, and the entry must stay queued.
bool AssetManager::LoadAssetsDirect(const std::shared_ptr<ProcessData>& entry) {
    if (!entry->assetBundle || entry->assetBundle->isStreamedSceneAssetBundle()) return false;
    const bool held = m_dicLoadedAssetBundles.contains(entry->bundleName);
    // This reference keeps the bundle object alive through the loop even if a callback clears the
    // entry's own.
    std::shared_ptr<bundles::AssetBundle> bundle = entry->assetBundle;
    for (size_t i = 0; i < entry->listResNames.size(); ++i) {
        // The pair is copied and the size is read again each round, so a callback that adds a name
        // to this entry cannot leave the loop with a dangling reference.
        const auto [res, type] = entry->listResNames[i];
        auto [file, kind] = FileInfoToLoad(res, type);
        entry->Execute(res, bundle->LoadAsset(file, kind));
    }
    if (!held) entry->ClearBundle();
    // A callback may have released this entry and a new request stored another under the same
    // name; only this entry's own record may be erased.
    if (auto it = m_dicCallbackData.find(entry->bundleName); it != m_dicCallbackData.end() && it->second == entry)
        m_dicCallbackData.erase(it);
    return true;
}

engine::Routine AssetManager::LoadAssets() {
    for (bool first_pass = true;; first_pass = false) {
        // SetNextLoad has run CheckSyncLoad just before the first pass; later passes repeat it for
        // foreground entries queued in the meantime.
        if (!first_pass) CheckSyncLoad();
        if (m_listBundlesToLoad.empty() && m_listBundlesToLoadFirst.empty()) {
            m_activatedLoadData.reset();
            co_return;
        }
        auto& list = m_listBundlesToLoadFirst.empty() ? m_listBundlesToLoad : m_listBundlesToLoadFirst;
        m_activatedLoadData = list.front();
        // Once off the queue, the entry is tracked through m_activatedLoadData, which AddLoadData
        // and ReleaseProcess compare against.
        list.erase(list.begin());
        m_loadBundleRoutine = StartCoroutine("LoadAssetbundle", LoadAssetbundle());
        co_await engine::WaitWhile([this] { return IsCoroutineRunning(m_loadBundleRoutine); });
    }
}

engine::Routine AssetManager::LoadAssetbundle() {
    std::shared_ptr<ProcessData> entry = m_activatedLoadData;
    if (!entry || !entry->assetBundle) co_return;
    std::shared_ptr<bundles::AssetBundle> bundle = entry->assetBundle;
    auto finish = [this, entry] {
        if (auto it = m_dicCallbackData.find(entry->bundleName); it != m_dicCallbackData.end() && it->second == entry)
            m_dicCallbackData.erase(it);
    };
    if (!bundle->isStreamedSceneAssetBundle()) {
        // Decided before the first wait: a bundle held at this point is not cleared at the end,
        // even if its record goes away meanwhile.
        const bool unload_at_end = !m_dicLoadedAssetBundles.contains(entry->bundleName);
        for (size_t i = 0; i < entry->listResNames.size(); ++i) {
            // The bundle can be unloaded while this coroutine waits for a frame, so it is checked
            // before each new request.
            if (!bundle->loaded()) break;
            const auto [res, type] = entry->listResNames[i];
            auto [file, kind] = FileInfoToLoad(res, type);
            std::shared_ptr<bundles::AssetLoadRequest> request = bundle->LoadAssetAsync(file, kind);
            while (!request->isDone()) co_await engine::NextFrame();
            AssetPtr asset = request->asset();
            // The record is looked up again for each asset, since the map can change during the
            // waits.
            if (auto held = m_dicLoadedAssetBundles.find(entry->bundleName); asset && held != m_dicLoadedAssetBundles.end()) {
                AssetPtr prepared = held->second->CheckParsingScript(res, asset, &transform());
                // A different pointer means a prepared clone takes the template's place; its
                // delivery is put off by one frame.
                if (prepared != asset) {
                    co_await engine::NextFrame();
                    asset = prepared;
                }
            }
            entry->Execute(res, asset);
        }
        if (unload_at_end) entry->ClearBundle();
        finish();
        co_return;
    }
    const std::string path = bundle->GetAllScenePaths().front();
    const std::string scene = bundles::BundleScenes::SceneName(path);
    if (entry->useAsyncLoad) co_await engine::NextFrame();
    bundles::BundleScenes::LoadAdditive(*bundle, path);
    entry->Execute(scene, nullptr);
    // When the bundle is not held, the scene lasts only for the callbacks: it is unloaded right
    // after them, and the bundle is cleared a frame later.
    if (!m_dicLoadedAssetBundles.contains(entry->bundleName)) {
        bundles::BundleScenes::Unload(path);
        co_await engine::NextFrame();
        entry->ClearBundle();
    }
    finish();
}

// Several calls within one frame lead to a single SetNextLoad, because the pending routine is
// reused.
void AssetManager::ScheduleSetNextLoad() {
    if (IsCoroutineRunning(m_setNextLoadRoutine)) return;
    m_setNextLoadRoutine = StartCoroutine("IvkSetNextLoad", IvkSetNextLoad());
}

engine::Routine AssetManager::IvkSetNextLoad() {
    co_await engine::NextFrame();
    SetNextLoad();
}

}  // namespace YARQAssets
