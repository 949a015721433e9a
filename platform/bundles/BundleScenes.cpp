/*
 * Finds, loads and empties bundle scenes in the current world by their short name, so two paths
 * with the same file name refer to the same scene.
 */
#include "platform/bundles/BundleScenes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace bundles {
namespace {

engine::Scene* FindScene(std::string_view name) {
    for (const auto& scene : engine::World::current().scenes())
        if (scene->name() == name) return scene.get();
    return nullptr;
}

}  // namespace

std::string BundleScenes::SceneName(std::string_view path) {
    // The folder goes first, so a dot in a folder name is not taken for the extension:
    // "maps.v2/Town.unity" gives "Town".
    if (size_t slash = path.find_last_of('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    if (size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    return std::string(path);
}

bool BundleScenes::LoadAdditive(const AssetBundle& bundle, std::string_view path) {
    const engine::Json* tree = bundle.SceneTree(path);
    if (!tree) return false;
    return engine::World::current().LoadSceneFromJson(SceneName(path), *tree, engine::LoadSceneMode::Additive);
}

bool BundleScenes::IsLoaded(std::string_view path) {
    engine::Scene* scene = FindScene(SceneName(path));
    // Unload destroys the root objects but does not remove the scene itself, so a scene without
    // roots counts as not loaded.
    return scene && scene->rootCount() > 0;
}

void BundleScenes::Unload(std::string_view path) {
    if (engine::Scene* scene = FindScene(SceneName(path)))
        for (engine::GameObject* root : scene->GetRootGameObjects()) engine::DestroyImmediate(root);
}

}  // namespace bundles
