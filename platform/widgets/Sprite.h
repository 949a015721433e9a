/*
 * Adds an atlas name and a sprite name to ImageWidget, listing both after the base's fields.
 */
#pragma once
#include <string>
#include <string_view>

#include "platform/widgets/ImageWidget.h"

namespace widgets {

// An image from an atlas, by sprite name.
class Sprite : public ImageWidget {
public:
    std::string atlas;
    // Change it through SetSpriteName at run time: a direct write skips MarkAsChanged.
    std::string spriteName;

    template <class Self = Sprite>
    static constexpr auto Fields() {
        return engine::FieldList(ImageWidget::Fields<Self>(), engine::F("atlas", &Self::atlas),
                                 engine::F("spriteName", &Self::spriteName));
    }

    void SetSpriteName(std::string_view name);
};

}  // namespace widgets
