#include "ui/widgets/UITextureSubTexture.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Texture.h"

void UITextureSubTexture::Start() {
    if (propertyName.empty() || subTexture.empty()) return;
    if (widgets::Texture* t = GetComponent<widgets::Texture>()) t->material().SetTexture(propertyName, subTexture);
}
