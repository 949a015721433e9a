#pragma once
#include "platform/widgets/Widget.h"

namespace widgets {

// A widget that draws an image (a sprite or a texture), whole or partly filled: in Filled
// mode only fillAmount (0..1) of it is shown, along fillDirection.
class ImageWidget : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Named so because "type" is the component's own key in templates.
    Type imageType = Type::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1.0f;
    bool invert = false;

    template <class Self = ImageWidget>
    static constexpr auto Fields() {
        return engine::FieldList(Widget::Fields<Self>(), engine::F("imageType", &Self::imageType),
                                 engine::F("fillDirection", &Self::fillDirection),
                                 engine::F("fillAmount", &Self::fillAmount),
                                 engine::F("invert", &Self::invert));
    }

    // Kept within 0..1.
    void SetFillAmount(float amount);
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::ImageWidget::Type, "Simple", "Sliced", "Tiled", "Filled");
WIDGETS_ENUM_CODEC(widgets::ImageWidget::FillDirection, "Horizontal", "Vertical", "Radial90", "Radial180",
                   "Radial360");
