/*
 * Eases an object's local position to a target on the unscaled clock. The enabled flag is the
 * running state: Begin raises it on a reused or added component, while Stop and arrival lower it,
 * and only arrival calls onFinished.
 */
#include "platform/widgets/SpringPanel.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"

namespace widgets {

SpringPanel* SpringPanel::Begin(engine::GameObject* go, const engine::Vector3& pos, float strength) {
    if (!engine::IsAlive(go)) return nullptr;
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Stop(engine::GameObject* go) {
    if (!engine::IsAlive(go)) return;
    if (SpringPanel* sp = go->GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void SpringPanel::Update() {
    engine::Transform& t = transform();
    const engine::Vector3 at = t.localPosition();
    // A strength of 13 over 0.1 s keeps exp(-1.3), about 27% of the gap.
    const float keep = std::exp(-strength * engine::Time::unscaledDeltaTime());
    engine::Vector3 next = target + (at - target) * keep;
    const bool arrived = (next - target).magnitude() < 0.01f;
    if (arrived) next = target;
    const engine::Vector3 offset = next - at;
    // The view's MoveRelative shifts the clip offset too, so it must not be shifted again here.
    if (ScrollView* view = GetComponent<ScrollView>()) {
        view->MoveRelative(offset);
    } else {
        t.SetLocalPosition(next);
        if (Panel* p = GetComponent<Panel>()) p->SetClipOffset(p->clipOffset - engine::Vector2{offset.x, offset.y});
    }
    if (!arrived) return;
    // Disabled before the handler runs, so a spring begun by the handler stays enabled.
    SetEnabled(false);
    if (auto handler = onFinished) handler();
}

}  // namespace widgets
