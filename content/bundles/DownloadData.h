#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/AssetCallbacks.h"

namespace YARQAssets {

// One queued or running bundle fetch, shared by every request that wants the bundle.
struct DownloadData {
    std::string bundleName;
    std::string bundlePath;  // address at queue time
    int32_t version = 0;     // active-list version at queue time
    std::string hash;        // the list's hash text; empty for none
    int32_t saveFlag = 0;
    std::vector<delegateProgress> callbackProgress;
    int32_t referenceCount = 0;
    bool load_immediately = false;
    bool parse_script = false;
    // Back-off after failed fetches, in real seconds since start.
    double retryAt = 0;
    float retryDelay = 0;
    int32_t failedTries = 0;

    static std::shared_ptr<DownloadData> GetEmpty(const std::string& asset_name, const std::string& full_path,
                                                  int32_t save_flag, int32_t target_version, const std::string& hash,
                                                  bool parse_script, bool load_first, const delegateProgress& progress);
    void UpdateData(int32_t save_flag, const delegateProgress& progress);
    void ClearData(const delegateProgress& progress);
    void AddObserver(const delegateProgress& progress);
    // Removes the last observer equal to this one.
    void RemoveObserver(const delegateProgress& progress);
    void Notify(float fraction) const;
};

}  // namespace YARQAssets
