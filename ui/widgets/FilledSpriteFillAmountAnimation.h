#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Sprite.h"

// Copies `fillAmount` (driven by an animation clip) into a filled sprite every frame: the
// object's sprite, else the first below it; a sprite that is not filled is left alone.
class FilledSpriteFillAmountAnimation : public engine::Behaviour {
public:
    float fillAmount = 1.0f;

    template <class Self = FilledSpriteFillAmountAnimation>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("fillAmount", &Self::fillAmount));
    }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<widgets::Sprite> m_filledSprite;
};
