#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Vector3.h"

namespace widgets {

// Moves its object's local position towards `target` on the unscaled clock (the same law as
// SpringPanel) and disables itself on arrival, then calls onFinished.
class SpringPosition : public engine::Behaviour {
public:
    engine::Vector3 target{0, 0, 0};
    float strength = 10.0f;
    engine::OwnedFunction<void()> onFinished;

    template <class Self = SpringPosition>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &Self::target),
                                 engine::F("strength", &Self::strength));
    }

    void Update() override;
};

}  // namespace widgets
