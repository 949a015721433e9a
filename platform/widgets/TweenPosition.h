#pragma once
#include "platform/engine/Vector3.h"
#include "platform/widgets/Tweener.h"

namespace widgets {

// Tweens its object's local position from `from` to `to`.
class TweenPosition : public Tweener {
public:
    engine::Vector3 from{0, 0, 0};
    engine::Vector3 to{0, 0, 0};

    template <class Self = TweenPosition>
    static constexpr auto Fields() {
        return engine::FieldList(Tweener::Fields<Self>(), engine::F("from", &Self::from), engine::F("to", &Self::to));
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace widgets
