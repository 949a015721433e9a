#pragma once
#include "platform/widgets/Tweener.h"

namespace widgets {

// Tweens the alpha of the widget on its object, else of the panel on it.
class TweenAlpha : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    static constexpr auto Fields() {
        return engine::FieldList(Tweener::Fields(), engine::F("from", &TweenAlpha::from), engine::F("to", &TweenAlpha::to));
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
