/*
 * Copies the first shared material on the first call that finds one, and returns that same copy
 * from then on.
 */
#include "platform/widgets/Renderer.h"

namespace widgets {

Material* Renderer::material() {
    if (materialVersion_ == 0) {
        if (sharedMaterials.empty()) return nullptr;
        instance_ = sharedMaterials.front();
        instance_.name += " (Instance)";
        ++materialVersion_;
    }
    return &instance_;
}

}  // namespace widgets
