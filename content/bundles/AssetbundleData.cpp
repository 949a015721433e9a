#include "content/bundles/AssetbundleData.h"

#include "platform/bundles/BundleScenes.h"

namespace YARQAssets {

AssetPtr AssetbundleData::GetAsset(const std::string& res_name, bundles::AssetKind kind, int32_t save_flag) {
    if (!live()) return nullptr;
    saveFlag |= save_flag;
    return bundle->LoadAsset(res_name, kind);
}

void AssetbundleData::Clear() {
    if (!live()) return;
    if (bundle->isStreamedSceneAssetBundle())
        for (const std::string& path : bundle->GetAllScenePaths()) bundles::BundleScenes::Unload(path);
    bundle->Unload(true);
}

}  // namespace YARQAssets
