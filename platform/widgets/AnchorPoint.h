#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace widgets {

// One edge of an anchored rectangle, tied to a target: `relative` picks the point between the
// target's two edges on that axis (0 = left or bottom, 1 = right or top, 0.5 = centre) and
// `absolute` adds an offset in the anchored rectangle's parent units. Without a target the
// edge is free.
struct AnchorPoint {
    engine::Ref<engine::Transform> target;
    float relative = 0.0f;
    float absolute = 0.0f;

    explicit operator bool() const { return static_cast<bool>(target); }

    template <class Self = AnchorPoint>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &Self::target), engine::F("relative", &Self::relative),
                                 engine::F("absolute", &Self::absolute));
    }
};

}  // namespace widgets
