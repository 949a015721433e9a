#pragma once
#include "platform/engine/Animation.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/Widget.h"
#include "simulation/TutorialScreens.h"
#include "ui/framework/UIPopupPanel.h"

// The tutorial's spotlight: a full-screen darkening mask with a window, centred on an interface
// object or over the screen position of a world object, with a size and an offset. It takes no
// touches itself (no collider): a touch in the window reaches what lies under it. While its
// opening animation plays it keeps the touch blocker up; it releases it on the first frame after.
// When it closes it goes back under its home parent (the main screen's parent).
class PanelPopupTutoScreen : public UIPopupPanel, public TutorialSpotlight {
public:
    engine::Ref<engine::Transform> backTrans;
    engine::Ref<engine::GameObject> goCenter;
    engine::Ref<widgets::Texture> texture;
    engine::Ref<widgets::Widget> widget;
    engine::Ref<engine::GameObject> goOffset;
    engine::Ref<engine::Animation> ani;
    float default_window_x = 0;
    float default_window_y = 0;
    float default_width = 0;
    float default_height = 0;
    float custom_window_x = 186;
    float custom_window_y = 186;
    float custom_width = 7000;
    float custom_height = 5000;
    float touch_defence_time = 0;

    template <class Self = PanelPopupTutoScreen>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("backTrans", &Self::backTrans),
                                 engine::F("goCenter", &Self::goCenter),
                                 engine::F("texture", &Self::texture),
                                 engine::F("widget", &Self::widget),
                                 engine::F("goOffset", &Self::goOffset),
                                 engine::F("default_window_x", &Self::default_window_x),
                                 engine::F("default_window_y", &Self::default_window_y),
                                 engine::F("default_width", &Self::default_width),
                                 engine::F("default_height", &Self::default_height),
                                 engine::F("custom_window_x", &Self::custom_window_x),
                                 engine::F("custom_window_y", &Self::custom_window_y),
                                 engine::F("custom_width", &Self::custom_width),
                                 engine::F("custom_height", &Self::custom_height));
    }

    void Show2DObj(engine::GameObject& go2d, float width, float height, float offset_x, float offset_y) override;
    void Show3DObj(engine::GameObject& go3d, float width, float height, float offset_x, float offset_y) override;
    void InitParent() override;
    bool IsShown() override { return _activeSelf() && IsIn(); }
    void CloseNow() override { OutNow(false); }
    engine::GameObject& Object() override { return gameObject(); }

    // The window (and the mask, in proportion: 7000 by 5000 for a 186 by 186 window).
    void SetWindowSize(engine::Vector2 size);
    void SetOffset(float x, float y);
    // Remembers the main screen's parent as the home parent.
    void GetParent();

    void Awake() override;

protected:
    void OnIn(bool isFirstCall) override;
    void OnOut(bool isCloseAll) override;
    void OnUpdate() override;

private:
    // The blocker this screen put up for its opening animation and has not released yet.
    bool _holdsTouchDefence = false;
};
