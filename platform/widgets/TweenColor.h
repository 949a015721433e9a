#pragma once
#include "platform/engine/Color.h"
#include "platform/widgets/Tweener.h"

namespace widgets {

// Tweens the colour of the widget on its object.
class TweenColor : public Tweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    static constexpr auto Fields() {
        return engine::FieldList(Tweener::Fields(), engine::F("from", &TweenColor::from), engine::F("to", &TweenColor::to));
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
