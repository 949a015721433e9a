/*
 * Switches the texture by name and builds the material lazily, once.
 */
#include "platform/widgets/Texture.h"

namespace widgets {

void Texture::SetMainTexture(std::string_view name) {
    if (mainTexture == name) return;
    mainTexture = name;
    MarkAsChanged();
}

engine::Material& Texture::material() {
    // Once built, the material is returned as it is; later changes to shader or shaderProperties
    // don't reach it.
    if (!hasMaterial_) {
        material_.name = shader;
        material_.shader = shader;
        for (const std::string& slot : shaderProperties) material_.SetTexture(slot, "");
        hasMaterial_ = true;
    }
    return material_;
}

}  // namespace widgets
