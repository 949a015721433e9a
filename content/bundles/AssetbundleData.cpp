/*
 * Serves assets from one held bundle and keeps the clones prepared from its templates.
 * ReadyToParseScript opens the clone map, CheckParsingScript fills it once per resource name, and
 * Clear destroys the clones before it unloads the bundle.
 */
#include "content/bundles/AssetbundleData.h"

#include "content/versions/AssetIOUtil.h"
#include "platform/bundles/BundleScenes.h"
#include "platform/engine/World.h"

namespace YARQAssets {

AssetPtr AssetbundleData::GetAsset(const std::string& res_name, bundles::AssetKind kind, int32_t save_flag) {
    if (!live()) return nullptr;
    // Flags only accumulate: 1 followed by 4 leaves 5.
    saveFlag |= save_flag;
    return bundle->LoadAsset(res_name, kind);
}

void AssetbundleData::ReadyToParseScript() {
    if (!dicScriptedObject) dicScriptedObject.emplace();
}

AssetPtr AssetbundleData::CheckParsingScript(const std::string& res_name, const AssetPtr& origin_asset,
                                             engine::Transform* parent) {
    if (!dicScriptedObject || !origin_asset || !origin_asset->objectTemplate) return origin_asset;
    // A null entry records an earlier attempt that applied nothing, so the template is not
    // instantiated again.
    if (auto it = dicScriptedObject->find(res_name); it != dicScriptedObject->end())
        return it->second && it->second->clone ? it->second : origin_asset;
    engine::GameObject* clone = engine::Instantiate(origin_asset->objectTemplate.get(), parent);
    if (!clone) return origin_asset;
    clone->SetActive(false);
    if (!AssetIOUtil::CheckScriptData(nullptr, clone)) {
        (*dicScriptedObject)[res_name] = nullptr;
        engine::DestroyImmediate(clone);
        return origin_asset;
    }
    clone->SetName(origin_asset->name);
    // The clone is attached to a copy, which leaves the original asset record unchanged.
    auto prepared = std::make_shared<bundles::BundleAsset>(*origin_asset);
    prepared->clone = clone;
    (*dicScriptedObject)[res_name] = prepared;
    return prepared;
}

void AssetbundleData::Clear() {
    if (dicScriptedObject) {
        for (auto& [name, prepared] : *dicScriptedObject)
            if (prepared && prepared->clone) engine::DestroyImmediate(prepared->clone.get());
        dicScriptedObject.reset();
    }
    if (!live()) return;
    // Scenes are unloaded while the bundle can still list their paths.
    if (bundle->isStreamedSceneAssetBundle())
        for (const std::string& path : bundle->GetAllScenePaths()) bundles::BundleScenes::Unload(path);
    bundle->Unload(true);
}

}  // namespace YARQAssets
