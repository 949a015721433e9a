/*
 * Finishes the references gathered while a tree was built, and counts and routes the errors met on
 * the way.
 */
#include "platform/engine/LoadContext.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

void LoadContext::ResolveAgainst(std::span<GameObject* const> roots) {
    for (Fixup& f : fixups_) {
        std::string_view path = f.path;
        // For "Root/Arm/Hand" the first part picks the root and "Arm/Hand" is searched below it.
        // Without a slash the root itself is the target.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        GameObject* found = nullptr;
        for (GameObject* root : roots)
            if (root->name() == first) {
                // Among roots of the same name the first wins.
                found = root;
                break;
            }
        if (found && slash != std::string_view::npos) {
            Transform* t = found->transform().Find(path.substr(slash + 1));
            found = t ? &t->gameObject() : nullptr;
        }
        if (!found) Error("reference to a missing object: " + f.path);
        f.apply(found);
    }
    fixups_.clear();
}

void LoadContext::Error(const std::string& message) {
    ++errors_;
    if (kept_) kept_->push_back(message);
    else Log::Error(std::string(source_) + ": " + message);
}

}  // namespace engine
