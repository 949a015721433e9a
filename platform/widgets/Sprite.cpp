/*
 * Changes the sprite name, marking the widget changed only when it differs.
 */
#include "platform/widgets/Sprite.h"

namespace widgets {

void Sprite::SetSpriteName(std::string_view name) {
    if (spriteName == name) return;
    spriteName = name;
    MarkAsChanged();
}

}  // namespace widgets
