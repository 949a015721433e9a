#pragma once
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/framework/UIPopupPanel.h"

// The campfire screen between two stages: the stage-move line for `delay` seconds (fading out
// over its last 0.2 s), then the background fades in at `alphaSpeed` per second; once it is
// fully in, the reward popup opens (once per showing), play stops and the new-stage sound plays.
class PanelCampfire : public UIPopupPanel {
public:
    engine::Ref<widgets::Label> text;
    engine::Ref<widgets::Sprite> spriteBackground;
    float alpha = 0;
    float alphaSpeed = 0.5f;
    float delay = 2;
    bool result = false;

    template <class Self = PanelCampfire>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("text", &Self::text),
                                 engine::F("spriteBackground", &Self::spriteBackground),
                                 engine::F("alphaSpeed", &Self::alphaSpeed));
    }

protected:
    void OnIn(bool isFirstCall) override;
    void OnUpdate() override;
};
