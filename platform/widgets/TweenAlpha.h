#pragma once
#include "platform/widgets/Tweener.h"

namespace widgets {

// Tweens the alpha of the widget on its object, else of the panel on it.
class TweenAlpha : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    template <class Self = TweenAlpha>
    static constexpr auto Fields() {
        return engine::FieldList(Tweener::Fields<Self>(), engine::F("from", &Self::from), engine::F("to", &Self::to));
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
