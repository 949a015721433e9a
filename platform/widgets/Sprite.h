#pragma once
#include <string>
#include <string_view>

#include "platform/widgets/ImageWidget.h"

namespace widgets {

// An image from an atlas, by sprite name.
class Sprite : public ImageWidget {
public:
    std::string atlas;
    std::string spriteName;

    static constexpr auto Fields() {
        return engine::FieldList(ImageWidget::Fields(), engine::F("atlas", &Sprite::atlas),
                                 engine::F("spriteName", &Sprite::spriteName));
    }

    void SetSpriteName(std::string_view name);
};

}  // namespace widgets
