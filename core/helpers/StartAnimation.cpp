#include "core/helpers/StartAnimation.h"
#include "platform/engine/Ref.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"

void StartAnimation::SetHide(bool is_hide) {
    if (is_hide) PlayOff();
}

void StartAnimation::PlayOff() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void StartAnimation::Active() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void StartAnimation::Rewind() {
    std::vector<engine::Ref<widgets::Tweener>> tweens;
    for (auto* t : GetComponentsInChildren<widgets::TweenAlpha>()) tweens.emplace_back(t);
    for (auto* t : GetComponentsInChildren<widgets::TweenPosition>()) tweens.emplace_back(t);
    for (auto* t : GetComponentsInChildren<widgets::TweenScale>()) tweens.emplace_back(t);
    Active();
    for (const auto& ref : tweens)
        if (widgets::Tweener* tween = ref.get()) {
            tween->PlayForward();
            tween->ResetToBeginning();
        }
    if (is_play) {
        count = backup;
        PlaySound();
    }
}

void StartAnimation::PlaySound() {
    if (count > 0) {
        --count;
        Invoke("PlaySound", invokeTime);
    } else if (count == 0) {
        count = -1;
    }
}
