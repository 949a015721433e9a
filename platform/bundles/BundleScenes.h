#pragma once
#include <string>
#include <string_view>

#include "platform/bundles/AssetBundle.h"

namespace bundles {

// Scenes carried by a scene bundle, loaded additively into the current world through the
// scene loader. A scene is named after its path without folder and extension.
class BundleScenes {
public:
    static std::string SceneName(std::string_view path);
    // Builds the scene now, added to the loaded scenes; false when the bundle lacks it.
    static bool LoadAdditive(const AssetBundle& bundle, std::string_view path);
    static bool IsLoaded(std::string_view path);
    // Destroys the objects of the scene of that path, if it is loaded.
    static void Unload(std::string_view path);
};

}  // namespace bundles
