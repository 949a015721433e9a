// Retention and clearing: the in-game clearing, the full clearing and the selective one.
// Requests dropped by a clearing are answered with an empty result once it has finished, so
// no caller waits for ever; the resource front empties its own tables before it clears.
#include <algorithm>

#include "content/bundles/AssetManager.h"

namespace YARQAssets {

// Both ClearAssets forms call this last, when the tables are already emptied, so a callback that
// makes a new request from inside its answer is not wiped by the clearing it came from. The names
// are copied first because running callbacks may change the record's own list.
void AssetManager::AnswerDropped(const std::vector<std::shared_ptr<ProcessData>>& dropped) {
    for (const std::shared_ptr<ProcessData>& data : dropped) {
        const auto names = data->listResNames;
        for (const auto& [res, type] : names) data->Execute(res, nullptr);
    }
}

// ClearAssets stops the fetch and load routines but not IvkSetNextLoad, so that one is stopped
// here.
void AssetManager::Clear() {
    ClearIngameAssets();
    ClearAssets();
    StopCoroutine("IvkSetNextLoad");
}

void AssetManager::ClearIngameAssets() {
    for (auto it = m_dicLoadedAssetBundles.begin(); it != m_dicLoadedAssetBundles.end();) {
        // A bundle held for Ingame alone drops to 0 and is released; one held for Ingame and
        // another purpose keeps the other flag and stays.
        it->second->saveFlag = DeleteFlag(it->second->saveFlag, SaveFlag::Ingame);
        if (it->second->saveFlag == 0) {
            it->second->Clear();
            it = m_dicLoadedAssetBundles.erase(it);
        } else {
            ++it;
        }
    }
    // Source records are released whatever their use, with no flag test.
    for (auto& [name, source] : m_dicSourceAssetBundles) source->Clear();
    m_dicSourceAssetBundles.clear();
    SetPauseCaching(false);
}

void AssetManager::ClearAssets() {
    // The fetch routine keeps its own references to the record and the fetch, so emptying the
    // members alone would not end it: it would finish and hold a bundle after the clearing.
    StopCoroutine("DownloadAssetbundle");
    m_listBundlesToDownload.clear();
    m_listBundlesToDownloadFirst.clear();
    m_listBundlesToDownloadLate.clear();
    m_activatedDownloadData.reset();
    m_activeFetch.reset();
    m_bPauseLateQueue = false;
    StopCoroutine("LoadAssets");
    StopCoroutine("LoadAssetbundle");
    StopCoroutine("GetNextDownload");
    std::vector<std::shared_ptr<ProcessData>> dropped;
    for (auto& entry : m_dicCallbackData) {
        const std::shared_ptr<ProcessData>& data = entry.second;
        auto inList = [&](const std::vector<std::shared_ptr<ProcessData>>& l) {
            return std::find(l.begin(), l.end(), data) != l.end();
        };
        // Only records queued for loading are handled here; the one being loaded follows below.
        if (inList(m_listBundlesToLoad) || inList(m_listBundlesToLoadFirst)) data->ClearBundle();
        dropped.push_back(data);
    }
    m_dicCallbackData.clear();
    m_listBundlesToLoad.clear();
    m_listBundlesToLoadFirst.clear();
    if (m_activatedLoadData) m_activatedLoadData->ClearBundle();
    m_activatedLoadData.reset();
    for (auto& [name, held] : m_dicLoadedAssetBundles) held->Clear();
    m_dicLoadedAssetBundles.clear();
    m_listPreloadAssets.clear();
    AnswerDropped(dropped);
}

std::optional<std::vector<std::string>> AssetManager::GetBundleListsToPass(
    const std::vector<std::string>& list_assets) const {
    // No value means nothing is to be kept, which the selective ClearAssets treats like an empty
    // list.
    if (list_assets.empty() && m_listPreloadAssets.empty()) return std::nullopt;
    std::vector<std::string> keep;
    // Two assets of the same bundle give one entry, in order of first appearance.
    auto add = [&keep](const std::string& bundle) {
        if (std::find(keep.begin(), keep.end(), bundle) == keep.end()) keep.push_back(bundle);
    };
    for (const std::string& asset : list_assets) add(GetBundleFileName(asset));
    for (const std::string& bundle : m_listPreloadAssets) add(bundle);
    return keep;
}

// Works on held bundles, the normal and first queues and the waiting requests; the late queue, the
// fetch in progress and the source records stay as they are.
void AssetManager::ClearAssets(const std::optional<std::vector<std::string>>& list_using_bundles) {
    const std::vector<std::string> none;
    const std::vector<std::string>& keep = list_using_bundles ? *list_using_bundles : none;
    auto inUse = [&keep](const std::string& bundle) { return std::find(keep.begin(), keep.end(), bundle) != keep.end(); };
    for (auto it = m_dicLoadedAssetBundles.begin(); it != m_dicLoadedAssetBundles.end();) {
        if (inUse(it->first)) {
            ++it;
            continue;
        }
        it->second->Clear();
        it = m_dicLoadedAssetBundles.erase(it);
    }
    for (auto* queue : {&m_listBundlesToDownload, &m_listBundlesToDownloadFirst})
        std::erase_if(*queue, [&](const std::shared_ptr<DownloadData>& d) { return !inUse(d->bundleName); });
    std::vector<std::shared_ptr<ProcessData>> dropped;
    for (auto it = m_dicCallbackData.begin(); it != m_dicCallbackData.end();) {
        // The record being loaded stays even when its bundle is not in the list, because the load
        // is still working on it.
        if (inUse(it->first) || it->second == m_activatedLoadData) {
            ++it;
            continue;
        }
        it->second->ClearBundle();
        dropped.push_back(it->second);
        it = m_dicCallbackData.erase(it);
    }
    // A queued load must go together with its request, or the next load would take up a record
    // that has been dropped.
    for (auto* list : {&m_listBundlesToLoad, &m_listBundlesToLoadFirst})
        std::erase_if(*list, [&](const std::shared_ptr<ProcessData>& p) {
            if (inUse(p->bundleName)) return false;
            p->ClearBundle();
            return true;
        });
    AnswerDropped(dropped);
}

}  // namespace YARQAssets
