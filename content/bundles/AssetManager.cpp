#include "content/bundles/AssetManager.h"

#include <filesystem>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace YARQAssets {

void AssetManager::LoadAssetList(bool is_attached, std::span<const uint8_t> data) {
    m_dicAssetData.reset();
    m_dicAttachedAssetData.reset();
    try {
        (is_attached ? m_dicAttachedAssetData : m_dicAssetData) = AssetVersions::Load(data);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("asset list not loaded: ") + e.what());
    }
}

const AssetVersionList* AssetManager::GetActivatedAssetData() const {
    if (m_dicAssetData) return &*m_dicAssetData;
    if (m_dicAttachedAssetData) return &*m_dicAttachedAssetData;
    return nullptr;
}

void AssetManager::LoadLookupTable() {
    m_dicLookupTable.clear();
    const AssetVersionList* active = GetActivatedAssetData();
    if (!active) return;
    for (const auto& [bundle, entry] : *active) {
        if (!entry.lookuptable || entry.lookuptable->empty()) continue;
        const std::string& names = *entry.lookuptable;
        for (size_t start = 0;;) {
            size_t colon = names.find(':', start);
            m_dicLookupTable[names.substr(start, colon == std::string::npos ? colon : colon - start)].push_back(bundle);
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
    }
}

std::string AssetManager::GetStreamingAssetResourceFolder(bool is_common_os) {
    const std::string streaming = engine::Application::streamingAssetsPath();
    std::string folder = streaming.find("://") == std::string::npos ? "file://" : "";
    folder += is_common_os ? streaming : (std::filesystem::path(streaming) / "Android").string();
    return folder + "/";
}

}  // namespace YARQAssets
