#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/versions/AssetBundleEtcData.h"
#include "content/versions/PostLoadingAssetInfo.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace YARQAssets {

// The script-data reader: adds the components a bundle template's script data names and fills
// their fields through the type registry's field tables (engine/ScriptDataCodec.h). Asset
// fields that name no carried asset are appended to the deferred list when one is given.
class AssetIOUtil {
public:
    static constexpr const char* SEPERATOR_ONEPIECE = "^";
    static constexpr const char* SEPERATOR_BASEASSET = "@";
    static constexpr const char* SEPERATOR_SCRIPTDATA = "#";
    static constexpr const char* SEPERATOR_LOOKUPTABLE = ":";

    // Script data beyond these is refused with an error.
    static constexpr size_t kMaxScriptDataBytes = 1 << 20;
    static constexpr int kMaxScriptDataDepth = 32;

    using AttachedMap = std::map<std::string, bundles::AssetPtr, std::less<>>;

    static bool CheckScriptData(PostLoadingAssetList* result_listDataToLoad, engine::GameObject* root);
    static bool CheckScriptData(PostLoadingAssetList* result_listDataToLoad, const std::vector<engine::GameObject*>& roots);
    // Reads and then destroys the data component; false when nothing was applied.
    static bool ApplyScriptData(PostLoadingAssetList* result_listDataToLoad, AssetBundleEtcData* data_script);
    static void ParseScriptData(PostLoadingAssetList* result_listDataToLoad, const engine::Json& script_data,
                                const std::vector<engine::GameObject*>& roots, const AttachedMap& dic_attached);
    // "0/2/1": the first root's third child's second child; nullptr for a malformed path or
    // one that leads nowhere (a part that is not a decimal number is malformed).
    static engine::GameObject* GetTargetObjectByPath(const std::vector<engine::GameObject*>& roots, std::string_view path);
    // Fills one deferred reference while its component is alive and the asset is of its kind.
    static void ApplyLoadedAsset(const PostLoadingAssetInfo& target, const bundles::AssetPtr& loaded_asset);
    // Whether a deferred kind has a request kind of its own (fonts have none).
    static bool IsPostLoadingType(engine::ScriptAssetKind type);

    static engine::Color GetColor(std::string_view data);
    static engine::Vector2 GetVector2(std::string_view data);
    static engine::Vector3 GetVector3(std::string_view data);
    static engine::Vector4 GetVector4(std::string_view data);
    static engine::Rect GetRect(std::string_view data);
};

}  // namespace YARQAssets
