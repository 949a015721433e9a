/*
 * Forwards scene requests to World::current(), looked up at each call, so nothing is kept here and
 * a listener belongs to the world current when it was added.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/World.h"

namespace engine {

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    World::current().RequestSceneLoad(name, mode);
}

Scene* SceneManager::GetActiveScene() { return World::current().activeScene(); }

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    World::current().AddSceneLoadedListener(std::move(listener));
}

}  // namespace engine
