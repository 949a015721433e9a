#include "platform/widgets/Texture.h"

namespace widgets {

void Texture::SetMainTexture(std::string_view name) {
    if (mainTexture == name) return;
    mainTexture = name;
    MarkAsChanged();
}

Material& Texture::material() {
    if (!hasMaterial_) {
        material_.name = shader;
        material_.shader = shader;
        material_.properties = shaderProperties;
        hasMaterial_ = true;
    }
    return material_;
}

}  // namespace widgets
