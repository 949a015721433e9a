/*
 * Runs one coroutine per held button: OnPress starts it, and release, deselection or disabling
 * stops it. Enabled buttons list themselves in the static autoPressBtns, through which
 * StopAllAutoPress reaches them.
 */
#include "ui/screens/AutoPressButton.h"

#include <algorithm>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "simulation/TutorialManager.h"

void AutoPressButton::Start() { animation = GetComponent<engine::Animation>(); }

void AutoPressButton::OnEnable() { autoPressBtns.emplace_back(this); }

void AutoPressButton::OnDisable() {
    _isPressed = false;
    StopAutoPress();
    std::erase_if(autoPressBtns, [this](const engine::Ref<AutoPressButton>& b) { return !b || b.get() == this; });
}

void AutoPressButton::OnPress(bool pressed) {
    _isPressed = pressed;
    // Stopped on a press too, so a second press cannot leave two repeats running.
    StopAutoPress();
    if (pressed) coAutoPress = StartCoroutine(AutoPress());
}

void AutoPressButton::OnSelect(bool selected) {
    if (!selected) StopAutoPress();
}

void AutoPressButton::StopAutoPress() {
    if (coAutoPress) StopCoroutine(coAutoPress);
    coAutoPress = {};
}

void AutoPressButton::StopAllAutoPress() {
    // A copy, so that the loop holds even if a button leaves the list meanwhile.
    const std::vector<engine::Ref<AutoPressButton>> buttons = autoPressBtns;
    for (const engine::Ref<AutoPressButton>& button : buttons)
        if (button) button->StopAutoPress();
}

void AutoPressButton::Touch() {
    if (onTouch() && animation) animation->Play();
}

engine::Routine AutoPressButton::AutoPress() {
    float wait = FirstWait;
    Touch();
    co_await engine::WaitForSeconds(wait);
    const int step = TutorialManager::Instance().GetTutorialStep();
    if (step == 12 || step == 18) {
        co_await engine::WaitForSeconds(wait);
        co_return;
    }
    for (int calls = 1;; ++calls) {
        Touch();
        // From 0.3 the waits run 0.15 (calls 1), 0.075 (calls 2), then 0.05 from the third call of
        // the loop on.
        wait = calls < 3 ? wait / 2 : ShortestWait;
        co_await engine::WaitForSeconds(wait);
    }
}
