/*
 * Turns a world point or an object into a movement of the scroll view. SetTop and SetCenter go
 * through MoveToCentre, which measures the offset from the view centre, and on to MoveScroll,
 * which jumps or starts a spring. Move takes its goal from GetScrollMoveTargetLocalPos instead and
 * always uses a spring.
 */
#include "ui/widgets/ScrollExtension.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpringPanel.h"

using engine::Vector3;

void ScrollExtension::MoveToCentre(widgets::ScrollView* scroll, const Vector3& world, bool instant, bool allAxes) {
    const widgets::Panel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel) return;
    const auto c = panel->worldCorners();
    const engine::Transform& pt = panel->transform();
    // Both points are converted to the panel's space before the subtraction, so the panel's own
    // position cancels out and only the distance between them is left.
    Vector3 offset = pt.InverseTransformPoint(world) - pt.InverseTransformPoint((c[0] + c[2]) * 0.5f);
    if (!allAxes) {
        if (!scroll->canMoveHorizontally()) offset.x = 0;
        if (!scroll->canMoveVertically()) offset.y = 0;
        offset.z = 0;
    }
    MoveScroll(scroll, offset, instant);
}

void ScrollExtension::SetTop(widgets::ScrollView* scroll, const engine::Transform* target, bool instant) {
    const widgets::Panel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel || !target) return;
    const float height = panel->finalClipRegion().w;
    MoveToCentre(scroll, target->TransformPoint({0, -height * 0.5f, 0}), instant, false);
}

void ScrollExtension::SetCenter(widgets::ScrollView* scroll, const engine::Transform* trans, bool instant) {
    if (trans) MoveToCentre(scroll, trans->position(), instant, false);
}

void ScrollExtension::SetCenter(widgets::ScrollView* scroll, const Vector3& world_position, bool instant) {
    MoveToCentre(scroll, world_position, instant, true);
}

void ScrollExtension::MoveScroll(widgets::ScrollView* scroll, const Vector3& offset, bool instant) {
    widgets::Panel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel) return;
    engine::Transform& t = scroll->transform();
    const Vector3 goal = t.localPosition() - offset;
    if (instant) {
        // A spring still running would pull the view away from the new position.
        scroll->DisableSpring();
        t.SetLocalPosition(goal);
        // Position and clip offset change by opposite amounts, so the window stays in place while
        // the content moves: an offset of y 50 takes the position from 0 to -50 and the clip
        // offset from 0 to 50.
        panel->SetClipOffset(panel->clipOffset + engine::Vector2{offset.x, offset.y});
        scroll->UpdateScrollbars(true);
        return;
    }
    widgets::SpringPanel::Begin(&scroll->gameObject(),
                                {std::nearbyint(goal.x), std::nearbyint(goal.y), std::nearbyint(goal.z)}, SPRING_STRENGTH);
}

Vector3 ScrollExtension::GetScrollMoveTargetLocalPos(widgets::ScrollView* scroll, const Vector3& world_position) {
    const widgets::Panel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel) return {0, 0, 0};
    const Vector3 v = panel->transform().InverseTransformPoint(world_position);
    const Vector3 p = scroll->transform().localPosition();
    // Adding the clip offset undoes the scrolling done so far: at position y 120 with clip offset
    // -120, the rest place is 0.
    const Vector3 rest{p.x + panel->clipOffset.x, p.y + panel->clipOffset.y, p.z};
    const float x = scroll->canMoveHorizontally() ? std::max(rest.x - v.x, rest.x) : p.x;
    // With a rest place of 0, a point at y -300 gives 300, while one at y 50 would give -50 and is
    // held at 0.
    const float y = scroll->canMoveVertically() ? std::max(rest.y - v.y, rest.y) : p.y;
    return {x, y, -v.z};
}

void ScrollExtension::Move(widgets::ScrollView* scroll, const Vector3& world_position, float strength,
                           std::function<void()> callback) {
    // Without this check a missing panel would make {0, 0, 0} the spring's goal.
    if (!scroll || !scroll->panel()) return;
    widgets::SpringPanel* sp =
        widgets::SpringPanel::Begin(&scroll->gameObject(), GetScrollMoveTargetLocalPos(scroll, world_position), strength);
    engine::Ref<widgets::ScrollView> view = scroll;
    sp->onFinished = [view, callback = std::move(callback)] {
        if (view) view->RestrictWithinBounds(true);
        if (callback) callback();
    };
}

float ScrollExtension::GetTempMaxScrollPosY(widgets::ScrollView* scroll, float target_pos, int item_count, int item_size) {
    const widgets::Panel* panel = scroll ? scroll->panel() : nullptr;
    const float centreY = panel ? panel->baseClipRegion.y : 0.0f;
    const float s = static_cast<float>(item_size);
    // The result never falls below the second value. Ten items of size 100 with the clip centre at
    // 0 give 50 - 900 = -850, so a target of -1000 becomes -850 and one of -300 stays.
    return std::max(target_pos, s * 0.5f - centreY + static_cast<float>(1 - item_count) * s);
}
