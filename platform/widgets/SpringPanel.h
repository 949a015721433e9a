#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Vector3.h"

namespace widgets {

// Moves the object of a clipping panel towards `target` (a local position) on the unscaled
// clock, shifting the clip offset back by as much, so the content slides under the window
// (as a drag does). Each frame closes the gap by 1 - exp(-strength x dt); within 0.01 units it
// lands on the target, disables itself and calls onFinished once.
class SpringPanel : public engine::Behaviour {
public:
    engine::Vector3 target{0, 0, 0};
    float strength = 10.0f;
    engine::OwnedFunction<void()> onFinished;

    template <class Self = SpringPanel>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("target", &Self::target), engine::F("strength", &Self::strength));
    }

    // Starts (or retargets) the spring of the object, adding it when missing; the finished
    // handler is cleared. Nothing for no object.
    static SpringPanel* Begin(engine::GameObject* go, const engine::Vector3& pos, float strength);
    // Stops the spring of the object, if any, where it is.
    static void Stop(engine::GameObject* go);

    void Update() override;
};

}  // namespace widgets
