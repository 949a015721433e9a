#pragma once
#include "platform/engine/Color.h"
#include "platform/widgets/Tweener.h"

namespace widgets {

// Tweens the colour of the widget on its object.
class TweenColor : public Tweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();

    template <class Self = TweenColor>
    static constexpr auto Fields() {
        return engine::FieldList(Tweener::Fields<Self>(), engine::F("from", &Self::from), engine::F("to", &Self::to));
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
