/*
 * Lists a scene's live root objects, leaving out those marked destroyed but still held in roots_.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& r : roots_)
        if (!r->destroyed()) roots.push_back(r.get());
    return roots;
}

}  // namespace engine
