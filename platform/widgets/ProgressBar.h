#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/EnumCodec.h"
#include "platform/widgets/Widget.h"

namespace widgets {

// A bar showing a value from 0 to 1 on its foreground widget: a filled image takes the value
// as its fill amount, any other widget is sized along fillDirection to that share of its
// designed length. With numberOfSteps above 1 the value snaps to that many steps.
class ProgressBar : public engine::Behaviour {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    engine::Ref<Widget> foregroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;

    // Called after the value changed.
    std::vector<engine::OwnedFunction<void()>> onChange;

    template <class Self = ProgressBar>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("value", &Self::value_),
                                 engine::F("foregroundWidget", &Self::foregroundWidget),
                                 engine::F("fillDirection", &Self::fillDirection),
                                 engine::F("numberOfSteps", &Self::numberOfSteps));
    }

    float value() const { return value_; }
    // Kept within 0..1 (and snapped to the steps).
    void SetValue(float v);

    void Awake() override;

protected:
    void Apply();

private:
    float value_ = 1.0f;
    float fullLength_ = -1.0f;
};

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::ProgressBar::FillDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
