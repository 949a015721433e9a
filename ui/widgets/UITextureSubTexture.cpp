#include "ui/widgets/UITextureSubTexture.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Texture.h"

void UITextureSubTexture::Start() {
    if (propertyName.empty() || subTexture.empty()) return;
    // Only a slot the texture's shader has takes it.
    if (widgets::Texture* t = GetComponent<widgets::Texture>())
        if (engine::Material& m = t->material(); m.textures.contains(propertyName)) m.SetTexture(propertyName, subTexture);
}
