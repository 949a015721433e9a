#include "ui/widgets/UITextureSubTexture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Texture.h"

WHISK_COMPONENT(UITextureSubTexture, engine::Behaviour);

void UITextureSubTexture::Start() {
    if (propertyName.empty() || subTexture.empty()) return;
    if (widgets::Texture* t = GetComponent<widgets::Texture>()) t->material().SetTexture(propertyName, subTexture);
}
