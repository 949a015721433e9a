#pragma once
#include "platform/engine/Animation.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/framework/UIPopupPanel.h"

// A one-shot firework over the screen: it plays its sound and closes itself when its
// animation's default clip has run (on the next frame without an animation).
class PanelClearEffect : public UIPopupPanel {
public:
    engine::Ref<engine::Animation> animation;

    template <class Self = PanelClearEffect>
    static constexpr auto Fields() {
        return engine::FieldList(UIPopupPanel::Fields<Self>(), engine::F("animation", &Self::animation));
    }

protected:
    void OnIn(bool isFirstCall) override;

private:
    engine::Routine CloseAfterAnimation(float seconds);
    engine::Coroutine m_routine;
};
