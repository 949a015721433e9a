#pragma once
#include <functional>

#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/ScrollView.h"

// Brings an object or a world point into a scroll view's window, at once or by a spring. The
// view centre is the middle of the panel's world corners 0 and 2; offsets are in the panel's
// space. A missing view or panel does nothing.
class ScrollExtension {
public:
    static constexpr float SPRING_STRENGTH = 8.0f;

    // The target's point half a window height below it comes to the view centre: the target
    // stands at the window's top. Only the axes the view moves on change.
    static void SetTop(widgets::ScrollView* scroll, const engine::Transform* target, bool instant);
    static void SetCenter(widgets::ScrollView* scroll, const engine::Transform* trans, bool instant);
    // A world point to the view centre, on all three axes.
    static void SetCenter(widgets::ScrollView* scroll, const engine::Vector3& world_position, bool instant);
    // The panel object moves by -offset: at once with the clip offset following (the shown
    // content moves by exactly the offset), or by a spring to the position rounded to whole units.
    static void MoveScroll(widgets::ScrollView* scroll, const engine::Vector3& offset, bool instant);
    // The panel object's position that puts the window's offset on the point, on the axes the
    // view moves on, never before the start (measured from the rest place, position plus clip
    // offset).
    static engine::Vector3 GetScrollMoveTargetLocalPos(widgets::ScrollView* scroll, const engine::Vector3& world_position);
    // Springs there; on arrival the content is restricted at once, then the callback runs.
    static void Move(widgets::ScrollView* scroll, const engine::Vector3& world_position, float strength,
                     std::function<void()> callback);
    static float GetTempMaxScrollPosY(widgets::ScrollView* scroll, float target_pos, int item_count, int item_size);

private:
    static void MoveToCentre(widgets::ScrollView* scroll, const engine::Vector3& world, bool instant, bool allAxes);
};
