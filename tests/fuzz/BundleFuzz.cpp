// A bundle file: the archive and its entry list, bundle.json, then every asset and scene it
// holds read through the bundle.
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::string error;
    auto bundle = bundles::AssetBundle::Open(std::string(fuzz::Text(data, size)), error);
    if (!bundle) return 0;
    using bundles::AssetKind;
    for (AssetKind kind : {AssetKind::Texture, AssetKind::Template, AssetKind::Text, AssetKind::AudioClip,
                           AssetKind::AnimationClip, AssetKind::Material})
        for (const std::string& name : bundle->GetAllAssetNames(kind)) (void)bundle->LoadAsset(name, kind);
    for (const std::string& path : bundle->GetAllScenePaths()) (void)bundle->SceneTree(path);
    bundle->Unload(true);
    return 0;
}
