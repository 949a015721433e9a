#pragma once
#include <functional>
#include <string_view>

#include "platform/engine/Scene.h"

namespace engine {

// Scene loading for game code, on the current world. Scenes are "data/scenes/<Name>.json".
class SceneManager {
public:
    // Applied at the end of the current frame. Single: every object not kept across loads is
    // destroyed first.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene* GetActiveScene();
    static void AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
};

}  // namespace engine
