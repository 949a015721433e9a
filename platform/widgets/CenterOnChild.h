#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OwnedFunction.h"
#include "platform/engine/Ref.h"

namespace widgets {

class ScrollView;

// On the content of a scroll view (the nearest enabled one above): centres one of its object's
// children in the view. The scroll view's panel moves by the offset between the child and the view centre (the middle
// of the panel's corners 0 and 2), along the axes the view moves on: at once (forced, the clip
// offset following), or by a SpringPanel to the rounded position with springStrength. When the
// movement ends the scroll view's touch scrolling is switched back on and onFinished runs;
// onCenter runs at once with the new centred object.
class CenterOnChild : public engine::Behaviour {
public:
    float springStrength = 8.0f;
    engine::OwnedFunction<void(engine::GameObject*)> onCenter;
    engine::OwnedFunction<void()> onFinished;

    template <class Self = CenterOnChild>
    static constexpr auto Fields() { return engine::FieldList(engine::F("springStrength", &Self::springStrength)); }

    engine::GameObject* centeredObject() const { return centered_.get(); }
    // Centres the active child nearest to the view centre.
    void Recenter();
    void CenterOn(engine::Transform* target, bool isForce);

private:
    ScrollView* scrollView() const;
    engine::Ref<engine::GameObject> centered_;
};

}  // namespace widgets
