/*
 * Finds scene objects by path below the tree's own object and remembers whether a lookup failed.
 */
#include "platform/behavior/TaskBind.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace behavior {

engine::GameObject* TaskBind::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    if (engine::Transform* found = self_.transform().Find(path)) return &found->gameObject();
    engine::Log::Error(tree_.name + ": no scene object \"" + path + "\" below " + self_.name());
    // Later successful lookups don't reset this, so one check of failed() after binding covers
    // every path.
    failed_ = true;
    return nullptr;
}

}  // namespace behavior
