/*
 * Copies the shared material on first request and points sharedMaterial at the copy, so both name
 * one object.
 */
#include "platform/engine/Renderer.h"

namespace engine {

Material* Renderer::material() {
    if (!own_) {
        if (!sharedMaterial) return nullptr;
        own_ = std::make_shared<Material>(*sharedMaterial);
        own_->name = sharedMaterial->name + " (Instance)";
        sharedMaterial = own_;
        ++materialVersion_;
    }
    return own_.get();
}

}  // namespace engine
