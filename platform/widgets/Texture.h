#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/widgets/ImageWidget.h"

namespace widgets {

// A whole texture, by resource or asset name, showing `uvRect` of it (0..1 texture
// coordinates). `shader` names the shader its material is made from, on first use.
class Texture : public ImageWidget {
public:
    std::string mainTexture;
    engine::Rect uvRect{0, 0, 1, 1};
    std::string shader;
    // The texture slots of that shader.
    std::vector<std::string> shaderProperties;

    template <class Self = Texture>
    static constexpr auto Fields() {
        return engine::FieldList(ImageWidget::Fields<Self>(), engine::F("mainTexture", &Self::mainTexture),
                                 engine::F("uvRect", &Self::uvRect), engine::F("shader", &Self::shader),
                                 engine::F("shaderProperties", &Self::shaderProperties));
    }

    void SetMainTexture(std::string_view name);
    // Made from `shader` when the texture has none yet.
    engine::Material& material();

private:
    engine::Material material_;
    bool hasMaterial_ = false;
};

}  // namespace widgets
