/*
 * Enters the content components in the engine's type registry, each under a text name and with
 * engine::Behaviour as its base.
 */
#include "content/ContentTypes.h"

#include "content/bundles/AssetManager.h"
#include "content/versions/AssetBundleEtcData.h"
#include "content/versions/AssetLoaderImage.h"
#include "content/versions/LocalVersionChecker.h"
#include "content/versions/SceneAssetBundleLightmaps.h"
#include "content/versions/VersionManager.h"
#include "platform/engine/TypeRegistration.h"

// The names leave out the namespace, as in "AssetBundleEtcData" for
// YARQAssets::AssetBundleEtcData, so they must be unique across namespaces. They are plain strings
// that do not follow when a class is renamed, and whatever looks a type up by name depends on
// their exact spelling.
void RegisterContentTypes() {
    engine::TypeRegistry::Register<YARQAssets::AssetManager, engine::Behaviour>("AssetManager");
    engine::TypeRegistry::Register<LocalVersionChecker, engine::Behaviour>("LocalVersionChecker");
    engine::TypeRegistry::Register<VersionManager, engine::Behaviour>("VersionManager");
    engine::TypeRegistry::Register<YARQAssets::AssetBundleEtcData, engine::Behaviour>("AssetBundleEtcData");
    engine::TypeRegistry::Register<YARQAssets::AssetBundleAttachedData, engine::Behaviour>("AssetBundleAttachedData");
    engine::TypeRegistry::Register<YARQAssets::AssetBundleNamedStringData, engine::Behaviour>("AssetBundleNamedStringData");
    engine::TypeRegistry::Register<YARQAssets::AssetBundleStringData, engine::Behaviour>("AssetBundleStringData");
    engine::TypeRegistry::Register<YARQAssets::AssetLoaderImage, engine::Behaviour>("AssetLoaderImage");
    engine::TypeRegistry::Register<YARQAssets::SceneAssetBundleLightmaps, engine::Behaviour>("SceneAssetBundleLightmaps");
}
