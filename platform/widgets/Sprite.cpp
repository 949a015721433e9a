#include "platform/widgets/Sprite.h"

#include "platform/engine/TypeRegistry.h"

namespace widgets {

WHISK_COMPONENT(widgets::Sprite, widgets::ImageWidget);

void Sprite::SetSpriteName(std::string_view name) {
    if (spriteName == name) return;
    spriteName = name;
    MarkAsChanged();
}

}  // namespace widgets
