#include "platform/engine/Renderer.h"

#include "platform/engine/TypeRegistry.h"

namespace engine {

WHISK_COMPONENT(Renderer, Component);

Material* Renderer::material() {
    if (!own_) {
        if (!sharedMaterial) return nullptr;
        own_ = std::make_shared<Material>(*sharedMaterial);
        own_->name = sharedMaterial->name + " (Instance)";
        sharedMaterial = own_;
    }
    return own_.get();
}

}  // namespace engine
