/*
 * Places the spotlight on a target, sizes its mask, and blocks touches during the opening
 * animation. The Show methods play the popup and put it under the target or the home parent;
 * OnUpdate then raises the blocker and counts down to its release. OnOut releases a blocker still
 * held and returns the screen to its home parent.
 */
#include "ui/screens/PanelPopupTutoScreen.h"

#include <algorithm>

#include "core/helpers/UIUtility.h"
#include "platform/engine/Time.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelMain.h"

void PanelPopupTutoScreen::Awake() {
    ani = GetComponent<engine::Animation>();
}

void PanelPopupTutoScreen::OnIn(bool /*isFirstCall*/) {
    // Arms the release in OnUpdate; the countdown does not run while the animation plays.
    touch_defence_time = 0.01f;
    if (!backTrans) GetParent();
}

void PanelPopupTutoScreen::OnOut(bool /*isCloseAll*/) {
    if (_holdsTouchDefence) {
        // Closed while opening: the blocker it put up would otherwise stay.
        _holdsTouchDefence = false;
        UIPopupPanelManager::Instance().CloseTouchDefence();
    }
    InitParent();
}

void PanelPopupTutoScreen::GetParent() {
    if (PanelMain* main = PrefabManager::Instance().Get<PanelMain>())
        if (engine::Transform* parent = main->transform().parent()) backTrans = parent;
}

void PanelPopupTutoScreen::OnUpdate() {
    UIPopupPanelManager& popups = UIPopupPanelManager::Instance();
    if (ani && ani->isPlaying()) {
        // A blocker that is already open is not claimed, so OnOut will not close it on this
        // screen's behalf.
        if (!popups.IsOpenTouchDefence()) {
            popups.OpenTouchDefence(0);
            _holdsTouchDefence = true;
            // Replayed without a fresh showing (its parent shown again), the release is armed
            // here too; else the blocker would stay up.
            touch_defence_time = std::max(touch_defence_time, 0.01f);
        }
        return;
    }
    // Zero or less means that the release has been done, so CloseTouchDefence runs once for each
    // arming and not on every later frame.
    if (touch_defence_time <= 0) return;
    // With a frame of 0.016 s, the first step takes 0.01 to -0.006 and the blocker is released at
    // once; much shorter frames may need more than one step.
    touch_defence_time -= engine::Time::deltaTime();
    if (touch_defence_time > 0) return;
    _holdsTouchDefence = false;
    popups.CloseTouchDefence();
}

void PanelPopupTutoScreen::SetWindowSize(engine::Vector2 size) {
    // Scales the mask with the window: a 93 by 93 window gives 3500 by 2500. The fields keep the
    // exact values while the widgets get whole numbers, so a width of 100 stores about 3763.44 and
    // sets 3763.
    custom_width = size.x * 7000.0f / 186.0f;
    custom_height = size.y * 5000.0f / 186.0f;
    custom_window_x = size.x;
    custom_window_y = size.y;
    if (texture) texture->SetDimensions(static_cast<float>(static_cast<int>(custom_width)),
                                        static_cast<float>(static_cast<int>(custom_height)));
    if (widget) widget->SetDimensions(static_cast<float>(static_cast<int>(size.x)),
                                      static_cast<float>(static_cast<int>(size.y)));
}

void PanelPopupTutoScreen::SetOffset(float x, float y) {
    if (goOffset) goOffset->transform().SetLocalPosition({x, y, 0});
}

void PanelPopupTutoScreen::Show2DObj(engine::GameObject& go2d, float width, float height, float offset_x,
                                     float offset_y) {
    if (!backTrans) GetParent();
    UIPopupPanelManager::Play(this, UIPopupLevel::Bottom);
    transform().SetParent(&go2d.transform(), false);
    // Zero in the target's own space centres the window on it; SetOffset moves goOffset and leaves
    // this position alone.
    transform().SetLocalPosition({0, 0, 0});
    SetWindowSize({width, height});
    SetOffset(offset_x, offset_y);
}

void PanelPopupTutoScreen::Show3DObj(engine::GameObject& go3d, float width, float height, float offset_x,
                                     float offset_y) {
    if (!backTrans) GetParent();
    if (backTrans) transform().SetParent(backTrans.get(), false);
    // Set after the parent change, because a new parent could otherwise shift the world position
    // just computed.
    transform().SetPosition(UIUtility::Get3DPostoWorldPoint(go3d.transform().position()));
    UIPopupPanelManager::Play(this, UIPopupLevel::Bottom);
    SetWindowSize({width, height});
    SetOffset(offset_x, offset_y);
}

// Without a known home parent the screen stays where it is.
void PanelPopupTutoScreen::InitParent() {
    if (backTrans) transform().SetParent(backTrans.get(), false);
}
