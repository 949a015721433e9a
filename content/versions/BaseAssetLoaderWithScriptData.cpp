/*
 * Fills deferred asset fields in two stages: directly loaded ones at once inside LoadPostAsset,
 * then bundle ones as a chain of single requests. SetNextPostBundleLoad takes the next usable
 * entry and LoadAssetData requests it; the matching callback applies the result and calls
 * SetNextPostBundleLoad again, until the list is empty and CompletePostLoad runs. The active entry
 * and its file name describe the request in flight, and Clear uses both to cancel it.
 * CheckScriptData has to collect the entries before LoadPostAsset is called.
 */
#include "content/versions/BaseAssetLoaderWithScriptData.h"

#include "content/bundles/AssetManager.h"
#include "content/versions/AssetIOUtil.h"

namespace YARQAssets {

namespace {
// Kind and name must both match, so a texture and a sound sharing a name stay separate assets.
bool SameAsset(const PostLoadingAssetInfo& a, const PostLoadingAssetInfo& b) {
    return a.asset_type == b.asset_type && a.asset_name == b.asset_name;
}
}  // namespace

// Cancels a request still in flight, so that no callback reaches a destroyed object. An override
// of Clear in a derived class does not run from here.
BaseAssetLoaderWithScriptData::~BaseAssetLoaderWithScriptData() { BaseAssetLoaderWithScriptData::Clear(); }

bool BaseAssetLoaderWithScriptData::CheckScriptData(const std::vector<engine::GameObject*>& roots) {
    return AssetIOUtil::CheckScriptData(&m_listPostAssetInfo, roots);
}

void BaseAssetLoaderWithScriptData::LoadPostAsset(bool load_async, int32_t save_flag, bool load_first) {
    m_bPostAsyncLoad = load_async;
    m_nPostSaveFlag = save_flag;
    m_bPostLoadFirst = load_first;
    PostLoadingAssetList direct;
    std::erase_if(m_listPostAssetInfo, [&](PostLoadingAssetInfo& info) {
        if (!IsLoadFromResourcesDirectly(info.asset_type, info.asset_name)) return false;
        direct.push_back(std::move(info));
        return true;
    });
    while (!direct.empty()) {
        // Copied, not referenced, because the erase below removes this very element while still
        // comparing against it. Each pass removes at least the head, so the loop ends: for A, B, A
        // the first pass loads A once and fills both fields, and the second loads B.
        const PostLoadingAssetInfo head = direct.front();
        const AssetPtr asset = LoadFromResources(head.asset_type, head.asset_name);
        std::erase_if(direct, [&](const PostLoadingAssetInfo& info) {
            if (!SameAsset(info, head)) return false;
            AssetIOUtil::ApplyLoadedAsset(info, asset);
            return true;
        });
    }
    SetNextPostBundleLoad();
}

void BaseAssetLoaderWithScriptData::SetNextPostBundleLoad() {
    while (!m_listPostAssetInfo.empty()) {
        // Taken out before the erase, which destroys the front element. Entries skipped below are
        // therefore dropped for good, not retried.
        PostLoadingAssetInfo head = std::move(m_listPostAssetInfo.front());
        m_listPostAssetInfo.erase(m_listPostAssetInfo.begin());
        if (!AssetIOUtil::IsPostLoadingType(head.asset_type)) continue;  // fonts: skipped
        std::string name = GetPostAssetFileNameFormat(head.asset_type, head.asset_name);
        if (name.empty()) continue;
        m_post_asset_filename = std::move(name);
        m_activatedPostAssetInfo = std::move(head);
        LoadAssetData();
        // One request at a time: the callback resumes the chain. CompletePostLoad below is reached
        // only when no entry is left to request, which can be straight away for an empty list.
        return;
    }
    CompletePostLoad();
}

void BaseAssetLoaderWithScriptData::LoadAssetData() {
    if (!m_activatedPostAssetInfo) return;
    AssetManager& assets = AssetManager::Instance();
    switch (m_activatedPostAssetInfo->asset_type) {
        case engine::ScriptAssetKind::AudioClip:
            assets.LoadSound(m_post_asset_filename, m_nPostSaveFlag,
                             delegateSoundLoading::Of<&BaseAssetLoaderWithScriptData::OnResAudioCallback>(this), m_bPostLoadFirst);
            break;
        case engine::ScriptAssetKind::AnimationClip:
            assets.LoadAni(m_post_asset_filename, m_nPostSaveFlag,
                           delegateAniLoading::Of<&BaseAssetLoaderWithScriptData::OnResAnimationCallback>(this), m_bPostLoadFirst);
            break;
        case engine::ScriptAssetKind::Texture:
            // Only image requests pass on the async flag; sounds and animations have no such
            // argument here.
            assets.LoadImage(m_post_asset_filename, m_nPostSaveFlag,
                             delegateImageLoading::Of<&BaseAssetLoaderWithScriptData::OnResTextureCallback>(this),
                             m_bPostLoadFirst, m_bPostAsyncLoad);
            break;
        case engine::ScriptAssetKind::Font: break;
    }
}

// Requires an active entry, which the callbacks check first. With clip "a" active and clip "a",
// texture "a" and clip "b" pending, one load fills both clip "a" fields and leaves the other two
// queued.
void BaseAssetLoaderWithScriptData::ApplyToActive(const AssetPtr& asset) {
    const PostLoadingAssetInfo active = std::move(*m_activatedPostAssetInfo);
    m_activatedPostAssetInfo.reset();
    AssetIOUtil::ApplyLoadedAsset(active, asset);
    std::erase_if(m_listPostAssetInfo, [&](const PostLoadingAssetInfo& info) {
        if (!SameAsset(info, active)) return false;
        AssetIOUtil::ApplyLoadedAsset(info, asset);
        return true;
    });
}

void BaseAssetLoaderWithScriptData::OnResAudioCallback(const std::string&, const AssetPtr& clip) {
    if (m_activatedPostAssetInfo) ApplyToActive(clip);
    SetNextPostBundleLoad();
}

void BaseAssetLoaderWithScriptData::OnResAnimationCallback(const std::string&, const AssetPtr& clip) {
    if (m_activatedPostAssetInfo) ApplyToActive(clip);
    SetNextPostBundleLoad();
}

void BaseAssetLoaderWithScriptData::OnResTextureCallback(bool is_default, const std::string&, const AssetPtr& img) {
    // A default image is not written into the fields, yet the chain still moves on to the next
    // entry.
    if (m_activatedPostAssetInfo && !is_default) ApplyToActive(img);
    SetNextPostBundleLoad();
}

void BaseAssetLoaderWithScriptData::Clear() {
    if (m_activatedPostAssetInfo) {
        if (AssetManager* assets = AssetManager::Instance_noneCreate()) {
            switch (m_activatedPostAssetInfo->asset_type) {
                case engine::ScriptAssetKind::AudioClip:
                    // The name and delegate must be the same pair that LoadAssetData passed, so
                    // m_post_asset_filename may not change while a request is active.
                    assets->CancelReserve<SoundRequest>(
                        m_post_asset_filename, delegateSoundLoading::Of<&BaseAssetLoaderWithScriptData::OnResAudioCallback>(this));
                    break;
                case engine::ScriptAssetKind::AnimationClip:
                    assets->CancelReserve<AniRequest>(
                        m_post_asset_filename, delegateAniLoading::Of<&BaseAssetLoaderWithScriptData::OnResAnimationCallback>(this));
                    break;
                case engine::ScriptAssetKind::Texture:
                    assets->CancelReserve<ImageRequest>(
                        m_post_asset_filename, delegateImageLoading::Of<&BaseAssetLoaderWithScriptData::OnResTextureCallback>(this));
                    break;
                case engine::ScriptAssetKind::Font: break;
            }
        }
        m_activatedPostAssetInfo.reset();
    }
    // Pending entries are dropped unfilled, and CompletePostLoad is not called for a cleared run.
    m_listPostAssetInfo.clear();
    m_bPostLoadFirst = false;
    m_bPostAsyncLoad = false;
    m_nPostSaveFlag = 0;
}

}  // namespace YARQAssets
