#include "platform/widgets/Texture.h"

namespace widgets {

void Texture::SetMainTexture(std::string_view name) {
    if (mainTexture == name) return;
    mainTexture = name;
    MarkAsChanged();
}

}  // namespace widgets
