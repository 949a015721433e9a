/*
 * Keeps the target widget's colour in step with the enabled and pressed state and runs the click
 * handlers; a disabled button ignores presses and clicks.
 */
#include "platform/widgets/Button.h"

#include "platform/engine/GameObject.h"

namespace widgets {

void Button::Start() {
    if (!tweenTarget) tweenTarget = GetComponent<Widget>();
    Tint(isEnabled ? defaultColor : disabledColor);
}

void Button::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Tint(isEnabled ? defaultColor : disabledColor);
}

void Button::OnPress(bool pressed) {
    if (isEnabled) Tint(pressed ? pressedColor : defaultColor);
}

void Button::OnClick() {
    if (!isEnabled) return;
    std::erase_if(onClick, [](const auto& h) { return h.expired(); });
    const auto handlers = onClick;  // a handler may change the list
    for (const auto& h : handlers) h();
}

void Button::Tint(const engine::Color& c) {
    // The widget keeps its own alpha, so a fade set on it survives a change of state.
    if (Widget* w = tweenTarget.get()) w->color = {c.r, c.g, c.b, w->color.a};
}

}  // namespace widgets
