/*
 * Subscribes one observer to the progress of several bundles, keeps the latest fraction of each in
 * a map and passes on the mean. Reaching a mean of 1 ends the subscription through Clear.
 */
#include "content/bundles/AssetDownloadChecker.h"

#include "content/bundles/AssetManager.h"

namespace YARQAssets {

void AssetDownloadChecker::CheckPreloadState(const std::vector<std::string>& listToLoad,
                                             const ProgressObserver& progress) {
    m_callbackProgress = progress;
    AssetManager& assets = AssetManager::Instance();
    for (const std::string& entry : listToLoad) {
        const std::string bundle = AssetManager::GetBundleFileName(entry);
        if (bundle.empty() || m_dicBundleNamesToLoad.contains(bundle)) continue;
        // Only bundles whose observer was accepted enter the map, since each entry counts in the
        // mean and is detached later.
        if (assets.AttachProgressState(true, bundle, Observer())) m_dicBundleNamesToLoad[bundle] = 0.0f;
    }
    m_isProcessing = !listToLoad.empty() && !m_dicBundleNamesToLoad.empty();
    // With nothing to follow no progress event would come, so completion is reported here at once.
    if (!m_isProcessing && m_callbackProgress) m_callbackProgress(1.0f);
}

void AssetDownloadChecker::OnAssetProgress(const std::string& bundle_name, float rate) {
    float mean = 1.0f;
    if (!m_dicBundleNamesToLoad.empty()) {
        if (auto it = m_dicBundleNamesToLoad.find(bundle_name); it != m_dicBundleNamesToLoad.end()) it->second = rate;
        float sum = 0;
        for (const auto& [name, fraction] : m_dicBundleNamesToLoad) sum += fraction;
        // Bundles at 1.0 and 0.5 give 0.75, whatever their sizes.
        mean = sum / static_cast<float>(m_dicBundleNamesToLoad.size());
    }
    if (m_callbackProgress) m_callbackProgress(mean);
    if (mean >= 1.0f) Clear();
}

void AssetDownloadChecker::Clear() {
    m_callbackProgress = nullptr;
    // The destructor also comes through here, possibly when no manager exists; detaching is then
    // skipped.
    if (AssetManager* assets = AssetManager::Instance_noneCreate())
        for (const auto& [bundle, fraction] : m_dicBundleNamesToLoad) assets->DetachProgressState(bundle, Observer());
    m_dicBundleNamesToLoad.clear();
    m_isProcessing = false;
}

}  // namespace YARQAssets
