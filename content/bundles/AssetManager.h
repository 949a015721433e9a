#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/bundles/AssetVersionData.h"
#include "core/singletons/MonoSingleton.h"

namespace YARQAssets {

// The asset-bundle manager: the two asset lists (built into the application and downloaded),
// the lookup table from resource name to bundle names, and the content server's address.
class AssetManager : public MonoSingleton<AssetManager> {
public:
    std::string m_assetBaseUrl;

    // Replaces both lists with the parsed data, as the built-in list when is_attached, else as
    // the downloaded one. Malformed data is reported and leaves the manager without lists.
    void LoadAssetList(bool is_attached, std::span<const uint8_t> data);
    // The downloaded list when present, else the built-in list, else nothing.
    const AssetVersionList* GetActivatedAssetData() const;
    // Rebuilds the map from resource name to bundle names out of the active list.
    void LoadLookupTable();
    const std::map<std::string, std::vector<std::string>>& lookupTable() const { return m_dicLookupTable; }

    // The folder of the built-in bundle copies ("file://" + streaming assets [+ "Android"]),
    // ending in a separator.
    static std::string GetStreamingAssetResourceFolder(bool is_common_os);

private:
    std::optional<AssetVersionList> m_dicAssetData;
    std::optional<AssetVersionList> m_dicAttachedAssetData;
    std::map<std::string, std::vector<std::string>> m_dicLookupTable;
};

}  // namespace YARQAssets
