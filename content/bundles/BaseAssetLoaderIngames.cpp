/*
 * Two lists carry the state: m_listPreDownload holds the full names still awaited, and
 * m_listCaching holds the scene and template requests that can be cancelled. LoadAsset lets
 * NeedCaching decide whether a name is awaited, then hands the request to the AssetManager. Each
 * OnLoaded method ends in Answered, which strikes the name off and lets ExecuteEnd schedule the
 * delayed end action once the list is empty. Clear withdraws the listed requests and resets the
 * lists and the end action.
 */
#include "content/bundles/BaseAssetLoaderIngames.h"

#include <algorithm>

#include "content/bundles/AssetManager.h"

namespace YARQAssets {

// Returns false for a name that does not split, is already awaited, or has its bundles cached. A
// true result has a side effect: the name is now awaited, so the caller must start a request that
// will answer it, or the list never empties.
bool BaseAssetLoaderIngames::NeedCaching(const std::string& full_name) {
    std::string bundle, res, base;
    if (!AssetManager::GetBundleNames(full_name, bundle, res, base)) return false;
    if (std::find(m_listPreDownload.begin(), m_listPreDownload.end(), full_name) != m_listPreDownload.end()) return false;
    const AssetManager& assets = AssetManager::Instance();
    if (assets.IsPreCached(bundle) && (base.empty() || assets.IsPreCached(base))) return false;
    m_listPreDownload.push_back(full_name);
    return true;
}

void BaseAssetLoaderIngames::LoadAsset(const std::string& res_name, IngameAssetType type, bool use_async,
                                       int32_t save_type, bool parse_attached_script) {
    // None is tested first because NeedCaching would otherwise register a name for which the
    // switch starts no request.
    if (type == IngameAssetType::None || !NeedCaching(res_name)) return;
    AssetManager& assets = AssetManager::Instance();
    switch (type) {
        case IngameAssetType::Scene:
            // Recorded before the request goes out, so an answer given inside the load call would
            // still find its entry.
            m_listCaching.emplace_back(type, res_name);
            assets.LoadScene(res_name, save_type, delegateSceneLoading::Of<&BaseAssetLoaderIngames::OnLoaded_Scene>(this),
                             use_async, false, parse_attached_script);
            break;
        case IngameAssetType::GameObject:
            m_listCaching.emplace_back(type, res_name);
            assets.LoadGameObject(res_name, save_type,
                                  delegateGameObjectLoading::Of<&BaseAssetLoaderIngames::OnLoaded_GameObj>(this),
                                  parse_attached_script, false, use_async);
            break;
        case IngameAssetType::Texture:
            assets.LoadImage(res_name, save_type, delegateImageLoading::Of<&BaseAssetLoaderIngames::OnLoaded_Tex>(this),
                             false, use_async);
            break;
        case IngameAssetType::None: break;
    }
}

// Runs ExecuteEnd even when the name was not in the list. With two names awaited, the first answer
// leaves one and ExecuteEnd returns; the second empties the list and schedules the end.
void BaseAssetLoaderIngames::Answered(const std::string& full_name) {
    std::erase(m_listPreDownload, full_name);
    ExecuteEnd();
}

void BaseAssetLoaderIngames::OnLoaded_Tex(bool, const std::string& res_name, const AssetPtr&) { Answered(res_name); }

void BaseAssetLoaderIngames::OnLoaded_GameObj(bool, const std::string& res_name, const AssetPtr&) {
    auto it = std::find(m_listCaching.begin(), m_listCaching.end(), std::pair{IngameAssetType::GameObject, res_name});
    if (it != m_listCaching.end()) m_listCaching.erase(it);
    Answered(res_name);
}

void BaseAssetLoaderIngames::OnLoaded_Scene(const std::string& name) {
    auto it = std::find(m_listCaching.begin(), m_listCaching.end(), std::pair{IngameAssetType::Scene, name});
    if (it != m_listCaching.end()) m_listCaching.erase(it);
    Answered(name);
}

// Calling this directly while nothing is awaited also schedules the end action, which covers a
// batch whose assets were all cached. The flag keeps a second call in the same frame from starting
// another coroutine.
void BaseAssetLoaderIngames::ExecuteEnd() {
    if (!m_listPreDownload.empty() || m_delayedRunning) return;
    m_delayedRunning = true;
    m_enumDelayed = AssetManager::Instance().StartCoroutine(DelayedFunc());
}

engine::Routine BaseAssetLoaderIngames::DelayedFunc() {
    co_await engine::NextFrame();
    // The flag and handle are reset before the action runs, so the action can start new requests
    // and have another end scheduled. The action stays set and runs again for a later batch.
    m_delayedRunning = false;
    m_enumDelayed = {};
    if (m_callbackEnd) m_callbackEnd();
}

// Covers the names awaited at the moment of the call.
void BaseAssetLoaderIngames::AttachProgress(const AssetDownloadChecker::ProgressObserver& callback_progress) {
    m_progress.CheckPreloadState(m_listPreDownload, callback_progress);
}

void BaseAssetLoaderIngames::Clear() {
    m_progress.Clear();
    // The manager may be absent, for instance when the destructor calls this late; there is then
    // nothing to cancel, and the local state is still reset.
    if (AssetManager* manager = AssetManager::Instance_noneCreate()) {
        AssetManager& assets = *manager;
        for (const auto& [type, name] : m_listCaching) {
            // LoadAsset lists only scenes and templates here, so the else branch means GameObject.
            // The delegates are rebuilt from the same method and object as in LoadAsset and must
            // stay in step with it to match.
            if (type == IngameAssetType::Scene)
                assets.CancelReserve<SceneRequest>(name, delegateSceneLoading::Of<&BaseAssetLoaderIngames::OnLoaded_Scene>(this));
            else
                assets.CancelReserve<GameObjectRequest>(
                    name, delegateGameObjectLoading::Of<&BaseAssetLoaderIngames::OnLoaded_GameObj>(this));
        }
        if (m_delayedRunning) assets.StopCoroutine(m_enumDelayed);
    }
    m_listCaching.clear();
    m_listPreDownload.clear();
    m_delayedRunning = false;
    m_enumDelayed = {};
    m_callbackEnd = nullptr;
}

}  // namespace YARQAssets
