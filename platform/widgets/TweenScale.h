#pragma once
#include "platform/engine/Vector3.h"
#include "platform/widgets/Tweener.h"

namespace widgets {

// Tweens its object's local scale from `from` to `to`.
class TweenScale : public Tweener {
public:
    engine::Vector3 from{1, 1, 1};
    engine::Vector3 to{1, 1, 1};

    template <class Self = TweenScale>
    static constexpr auto Fields() {
        return engine::FieldList(Tweener::Fields<Self>(), engine::F("from", &Self::from), engine::F("to", &Self::to));
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
