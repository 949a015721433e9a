/*
 * Turns a touch into a bar value. The touch becomes a ray from the current UI camera, the ray is
 * met with the bar's plane, and the hit, in the bar's local space, becomes a share of the distance
 * between two opposite corners. Press and drag both use the absolute touch position, so the drag
 * delta is ignored. SetValue then clamps and snaps the share.
 */
#include "platform/widgets/Slider.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/UICamera.h"

namespace widgets {

void Slider::OnPress(bool pressed) {
    if (pressed) FollowTouch();
}

void Slider::OnDrag(engine::Vector2) { FollowTouch(); }

void Slider::FollowTouch() {
    Widget* bar = backgroundWidget ? backgroundWidget.get() : GetComponent<Widget>();
    const UICamera* ui = UICamera::current();
    if (!bar || !ui || !ui->camera()) return;
    const Camera::Ray ray = ui->camera()->ScreenPointToRay(UICamera::currentTouchPosition());
    const std::optional<engine::Vector3> hit = ray.PlaneHit(bar->transform());
    if (!hit) return;
    const engine::Vector3 local = bar->transform().InverseTransformPoint(*hit);
    const auto c = bar->localCorners();
    float share = 0;
    switch (fillDirection) {
        // With corners at -50 and 50, a hit at 25 gives 75 / 100 = 0.75; RightToLeft gives 0.25.
        case FillDirection::LeftToRight: share = (local.x - c[0].x) / (c[2].x - c[0].x); break;
        case FillDirection::RightToLeft: share = (c[2].x - local.x) / (c[2].x - c[0].x); break;
        case FillDirection::BottomToTop: share = (local.y - c[0].y) / (c[2].y - c[0].y); break;
        case FillDirection::TopToBottom: share = (c[2].y - local.y) / (c[2].y - c[0].y); break;
    }
    SetValue(share);
}

}  // namespace widgets
