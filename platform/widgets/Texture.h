#pragma once
#include <string>
#include <string_view>

#include "platform/widgets/ImageWidget.h"

namespace widgets {

// A whole texture, by resource or asset name.
class Texture : public ImageWidget {
public:
    std::string mainTexture;

    static constexpr auto Fields() {
        return engine::FieldList(ImageWidget::Fields(), engine::F("mainTexture", &Texture::mainTexture));
    }

    void SetMainTexture(std::string_view name);
};

}  // namespace widgets
