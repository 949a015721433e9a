#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/bundles/AssetCallbacks.h"
#include "platform/engine/Callback.h"

namespace YARQAssets {

// Follows the fetches of a set of bundles and reports their mean progress; clears itself
// once the mean reaches 1. Its observer adds no reference to the fetches it follows.
class AssetDownloadChecker {
public:
    using ProgressObserver = Callback<void(float mean)>;

    ~AssetDownloadChecker() { Clear(); }

    void CheckPreloadState(const std::vector<std::string>& listToLoad, const ProgressObserver& progress);
    bool IsProcessing() const { return m_isProcessing; }
    void Clear();
    void OnAssetProgress(const std::string& bundle_name, float rate);

private:
    delegateProgress Observer() { return delegateProgress::Of<&AssetDownloadChecker::OnAssetProgress>(this); }

    std::map<std::string, float> m_dicBundleNamesToLoad;
    ProgressObserver m_callbackProgress;
    bool m_isProcessing = false;
};

}  // namespace YARQAssets
