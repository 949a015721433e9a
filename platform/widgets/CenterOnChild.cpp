/*
 * Moves a scroll view's panel so that a chosen child lies in the middle of the view. Recenter
 * picks the child and hands it to CenterOn, which measures the offset in the panel's local space,
 * then either moves at once or starts a spring. Both ways share one closing step: a forced move
 * calls it directly, a spring gets it as its onFinished.
 */
#include "platform/widgets/CenterOnChild.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/SpringPanel.h"

namespace widgets {

using engine::Vector3;

// The nearest enabled scroll view on this object or above (else the nearest one).
ScrollView* CenterOnChild::scrollView() const {
    for (const engine::Transform* t = &transform(); t; t = t->parent())
        for (ScrollView* view : t->gameObject().GetComponents<ScrollView>())
            if (view->enabled()) return view;
    return GetComponentInParent<ScrollView>();
}

namespace {
Vector3 ViewCentre(const Panel& panel) {
    const auto c = panel.worldCorners();
    return (c[0] + c[2]) * 0.5f;
}
}  // namespace

void CenterOnChild::Recenter() {
    ScrollView* view = scrollView();
    const Panel* panel = view ? view->panel() : nullptr;
    if (!panel) return;
    const Vector3 centre = ViewCentre(*panel);
    engine::Transform* nearest = nullptr;
    float best = 0;
    const engine::Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        engine::Transform* child = self.GetChild(i);
        if (!child->gameObject().activeInHierarchy()) continue;
        // Squared distances give the same order as real ones; on a tie the earlier child stays.
        const float d = (child->position() - centre).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = child;
            best = d;
        }
    }
    // With no active child this passes null: nothing moves, centered_ is cleared and onCenter
    // receives null.
    CenterOn(nearest, false);
}

void CenterOnChild::CenterOn(engine::Transform* target, bool isForce) {
    ScrollView* view = scrollView();
    Panel* panel = view ? view->panel() : nullptr;
    centered_ = target ? &target->gameObject() : nullptr;
    if (view && panel && target) {
        const engine::Transform& pt = panel->transform();
        Vector3 offset = pt.InverseTransformPoint(target->position()) - pt.InverseTransformPoint(ViewCentre(*panel));
        if (!view->canMoveHorizontally()) offset.x = 0;
        if (!view->canMoveVertically()) offset.y = 0;
        offset.z = 0;
        // The closing step may run much later, so it holds references and checks each one before
        // use.
        engine::Ref<ScrollView> viewRef = view;
        engine::Ref<CenterOnChild> self = this;
        auto finished = [viewRef, self] {
            if (viewRef) viewRef->SetIsScroll(true);
            if (self)
                if (auto handler = self->onFinished) handler();
        };
        view->DisableSpring();
        if (isForce) {
            view->MoveRelative(-offset);
            finished();
        } else {
            // The panel moves against the offset: a child 200 to the right of the centre and a
            // panel at x = 50.4 give -149.6, rounded to -150.
            Vector3 goal = pt.localPosition() - offset;
            goal = {std::nearbyint(goal.x), std::nearbyint(goal.y), std::nearbyint(goal.z)};
            SpringPanel::Begin(&view->gameObject(), goal, springStrength)->onFinished = finished;
        }
    }
    if (auto handler = onCenter) handler(centered_.get());
}

}  // namespace widgets
