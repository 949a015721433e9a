#include "core/helpers/InputHelper.h"

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

using engine::Input;
using engine::Vector3;

namespace {
Vector3 ToScreen01(Vector3 v) {
    return {v.x / static_cast<float>(engine::Screen::width()), v.y / static_cast<float>(engine::Screen::height()), v.z};
}
}  // namespace

bool InputHelper::IsPressUp() { return Input::touchCount() == 0; }

bool InputHelper::IsPress() { return Input::touchCount() > 0; }

bool InputHelper::IsPressed() {
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

bool InputHelper::IsPressedBackButton() { return Input::GetKeyDown(engine::KeyCode::Escape); }

Vector3 InputHelper::TouchPos() {
    if (Input::touchCount() == 0) return Vector3::zero();
    const engine::Vector2 p = Input::GetTouch(0).position;
    return {p.x, p.y, 0.0f};
}

Vector3 InputHelper::MousePos() { return Input::mousePosition(); }

Vector3 InputHelper::TouchPos01() { return ToScreen01(TouchPos()); }

Vector3 InputHelper::MousePos01() { return ToScreen01(MousePos()); }

std::vector<Vector3> InputHelper::TouchPosArray() {
    std::vector<Vector3> out;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Vector2 p = Input::GetTouch(i).position;
        out.push_back({p.x, p.y, 0.0f});
    }
    return out;
}
